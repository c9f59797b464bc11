#pragma once
// What may stand where a course file is expected and holds nothing to read: a missing file, a
// folder, a FIFO that no program writes to, a device that never ends and a regular file whose
// read fails; each with the system error that reading it gives.

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <sys/stat.h>
#include <vector>

struct CUnreadableFile {
    const char* name;
    // The system error a read of it gives.
    int reason;
    // Makes it in the folder, or names one of the system's; gives its path.
    std::filesystem::path (*make)(const std::filesystem::path& folder);
};

inline void PrintTo(const CUnreadableFile& file, std::ostream* out)
{
    *out << file.name;
}

inline std::vector<CUnreadableFile> UnreadableFiles()
{
    return {
        { "Missing", ENOENT, [](const std::filesystem::path& folder) { return folder / "Missing.agl"; } },
        { "Folder", EISDIR,
          [](const std::filesystem::path& folder) {
              std::filesystem::create_directory(folder / "Folder.agl");
              return folder / "Folder.agl";
          } },
        { "Fifo", EINVAL,
          [](const std::filesystem::path& folder) {
              mkfifo((folder / "Fifo.agl").c_str(), 0600);
              return folder / "Fifo.agl";
          } },
        { "EndlessDevice", EINVAL, [](const std::filesystem::path&) { return std::filesystem::path("/dev/zero"); } },
        // The process's own memory, read from address 0, which is never mapped.
        { "ReadFails", EIO, [](const std::filesystem::path&) { return std::filesystem::path("/proc/self/mem"); } },
    };
}
