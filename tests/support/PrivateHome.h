#pragma once
// A private home for a test or fuzz process, so that its preferences, crash log and desktop
// files never touch the user's.

#include <cstdlib>
#include <string>

// A new, empty folder /tmp/<prefix>-XXXXXX; empty when none can be made.
inline std::string MakeTemporaryFolder(const std::string& prefix)
{
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Points HOME and the XDG folders that Qt and the desktop read at `home`.
inline void UseHome(const std::string& home)
{
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
}
