#pragma once
// Paths as wide strings: their parts, the files they name, and comparison without case.

#include <fstream>
#include <functional>
#include <string>
#include <system_error>

// Copies the parts `first` to `last` of a path into `result`: part 0 is the folder (up to
// the last "/" or "\", without it), 1 the name (up to the last "." after the folder), 2 the
// extension (after that "."). SplitPath(path, name, 1, 2) gives the file name.
void SplitPath(const std::wstring& path, std::wstring& result, int first, int last);

// Open the file in binary mode through its file-system representation; the output file is
// truncated. A failure shows in the stream's state.
void OpenInputFile(std::ifstream& stream, const std::wstring& path);
void OpenOutputFile(std::ofstream& stream, const std::wstring& path);

// Reads the whole of a regular file into `bytes` through its file-system representation; empty
// when it was read. Anything else is neither waited for nor read: a folder gives EISDIR, any
// other kind of file (a FIFO, a device, a socket) EINVAL; a failed open or read gives the
// system's error. `bytes` then holds nothing.
std::error_code ReadRegularFile(const std::wstring& path, std::string& bytes);

// How an output file is opened: line ends written as given, or in the system's text form.
// This system's text files hold the same bytes, so both write exactly what is given.
enum class FileMode { Binary, Text };

// Opens the file for writing in that mode through its file-system representation,
// truncated. A failure shows in the stream's state.
void OpenOutputFile(std::ofstream& stream, const std::wstring& path, FileMode mode);

// Whether the platform's case-insensitive comparison finds the two texts equal.
bool EqualsNoCase(const std::wstring& a, const std::wstring& b);

// Whether the two paths name one file: when both lead to a file, whether it is the same file
// (device and inode), so that a link or a second hard link names its file; else whether
// their canonical forms (absolute, every link resolved) are equal, case and all, as the file
// system sees names, with the normalised absolute form standing in for a part of a path that
// does not exist. A path the system cannot take names no file.
bool NamesSameFile(const std::wstring& a, const std::wstring& b);

// Writes a whole file through `write` into a new file beside the target (in the classic
// locale), then moves it into place, so that the target is either the old file or the
// complete new one. A symbolic link is followed to the file it names, which is replaced; the
// link stays. A file that other names share (hard links) is written over in place once the
// new file is complete and the disk has room for it, so that every name sees the new bytes;
// should that copy break off, the complete new file stays beside the target. False when any
// step fails or `write` says so; the target is then untouched (but for a broken-off copy)
// and nothing is left beside it (but for that copy's new file).
bool WriteFileReplacing(const std::wstring& path, const std::function<bool(std::ostream&)>& write);
