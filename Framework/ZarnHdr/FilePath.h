#pragma once
// A file path as the framework keeps it (a wide string), and the form in which it goes to
// the system's file calls.

#include <string>

class CFilePath {
public:
    // Places the running application knows of itself.
    enum Location {
        // The program's data folder, <bin>/../share/trevalle, which holds resources/ and help/;
        // the build tree and an installed prefix are laid out alike.
        DataFolder,
    };

    explicit CFilePath(const std::wstring& path) : m_path(path) {}
    // A failure to find the place is reported as a failed system call; the path stays empty.
    explicit CFilePath(Location location);

    const std::wstring& GetPath() const { return m_path; }
    // The last component of the path, its extension kept.
    std::wstring GetFileName() const;
    // The UTF-8 path for the system's file calls, each character one code point. A path the
    // system cannot take (one holding NUL, a surrogate or a value above U+10FFFF) fails a
    // check and gives the empty text, so that no other file is opened in its place.
    std::string GetFileSystemRepresentation() const;

private:
    std::wstring m_path;
};
