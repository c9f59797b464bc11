#include "PathUtils.h"

#include "Check.h"
#include "FilePath.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <locale>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions a new file gets: the target's own when it exists, else the usual ones.
mode_t PermissionsFor(const std::string& target)
{
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAndSync(const std::string& file, const std::function<bool(std::ostream&)>& write)
{
    std::ofstream stream(file, std::ios::out | std::ios::binary | std::ios::trunc);
    stream.imbue(std::locale::classic());
    bool ok = stream.is_open() && write(stream);
    stream.close();
    ok = ok && !stream.fail();
    if (!ok)
        return false;
    const int fd = open(file.c_str(), O_RDONLY);
    ok = fd >= 0 && fsync(fd) == 0;
    if (fd >= 0)
        close(fd);
    return ok;
}

// The file a save replaces: a symbolic link is followed to its target, link by link, so that
// the link stays a link. A name that is no link, or names nothing yet, is its own target;
// empty for a chain of links that does not end.
std::string SaveTarget(const std::string& name)
{
    constexpr int kMostLinks = 40;
    std::filesystem::path target = name;
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error)))
            return target.string();
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            return {};
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return {};
}

// Whether other names share the target's bytes (hard links): a move into place would leave
// them with the old file.
bool HasOtherNames(const std::string& target)
{
    struct stat existing {};
    return stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) && existing.st_nlink > 1;
}

// Copies `size` bytes from the start of one open file over the start of the other, which
// then ends there, and syncs it.
bool CopyBytes(int from, int to, off_t size)
{
    std::string chunk(1 << 16, '\0');
    for (off_t done = 0; done < size;) {
        const ssize_t got = pread(from, chunk.data(), chunk.size(), done);
        if (got <= 0)
            return false;
        for (ssize_t put = 0; put < got;) {
            const ssize_t written = pwrite(to, chunk.data() + put, static_cast<size_t>(got - put), done + put);
            if (written <= 0)
                return false;
            put += written;
        }
        done += got;
    }
    return ftruncate(to, size) == 0 && fsync(to) == 0;
}

enum class CopyOutcome { Copied, Untouched, Damaged };

// Writes the complete new file over the target in place, so that every name of the target
// sees the new bytes. Room for them is taken first: a full disk refuses the copy before the
// target is touched.
CopyOutcome CopyOver(const std::string& finished, const std::string& target)
{
    const int from = open(finished.c_str(), O_RDONLY);
    const int to = from < 0 ? -1 : open(target.c_str(), O_WRONLY);
    struct stat written {};
    CopyOutcome outcome = CopyOutcome::Untouched;
    if (to >= 0 && fstat(from, &written) == 0 && (written.st_size == 0 || posix_fallocate(to, 0, written.st_size) == 0))
        outcome = CopyBytes(from, to, written.st_size) ? CopyOutcome::Copied : CopyOutcome::Damaged;
    if (to >= 0 && close(to) != 0 && outcome == CopyOutcome::Copied)
        outcome = CopyOutcome::Damaged;
    if (from >= 0)
        close(from);
    return outcome;
}

}

void SplitPath(const std::wstring& path, std::wstring& result, int first, int last)
{
    // Parts in the wrong order hold no text.
    if (!ZCHECK(first <= last)) {
        result.clear();
        return;
    }

    // Find the last separator and the dot of the extension; a dot before the separator
    // belongs to a folder.
    constexpr size_t none = std::wstring::npos;
    const size_t n = path.size();
    const size_t s = path.find_last_of(L"/\\");
    size_t d = path.rfind(L'.');
    if (d != none && s != none && d < s)
        d = none;

    // Where each part starts and ends.
    const size_t starts[] = { 0, s == none ? 0 : s + 1, d == none ? n : d + 1 };
    const size_t ends[] = { s == none ? 0 : s, d == none ? n : d, n };

    // A part number out of range starts at the extension and ends with the path.
    size_t start = starts[2];
    if (ZCHECK(first >= 0 && first <= 2))
        start = starts[first];
    size_t end = n;
    if (ZCHECK(last >= 0 && last <= 2))
        end = ends[last];

    // An out-of-range last part may still end before the start.
    result = start <= end ? path.substr(start, end - start) : std::wstring();
}

void OpenInputFile(std::ifstream& stream, const std::wstring& path)
{
    stream.open(CFilePath(path).GetFileSystemRepresentation(), std::ios::in | std::ios::binary);
}

namespace {

std::error_code LastSystemError()
{
    return { errno, std::generic_category() };
}

// Why a file of that kind is not read; empty for a regular file.
std::error_code KindError(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    return std::make_error_code(S_ISDIR(mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
}

std::error_code ReadToEnd(int fd, std::string& bytes)
{
    char chunk[16384];
    for (;;) {
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count == 0)
            return {};
        if (count > 0)
            bytes.append(chunk, static_cast<size_t>(count));
        else if (errno != EINTR)
            return LastSystemError();
    }
}

}

std::error_code ReadRegularFile(const std::wstring& path, std::string& bytes)
{
    bytes.clear();
    const std::string name = CFilePath(path).GetFileSystemRepresentation();

    // A device is not even opened: opening some of them does something.
    struct stat file {};
    if (stat(name.c_str(), &file) != 0)
        return LastSystemError();
    if (std::error_code error = KindError(file.st_mode))
        return error;

    // Without waiting, as a FIFO put in the file's place would wait for a writer; the file
    // opened is looked at again, as it may have been replaced.
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return LastSystemError();
    std::error_code error = fstat(fd, &file) == 0 ? KindError(file.st_mode) : LastSystemError();
    if (!error)
        error = ReadToEnd(fd, bytes);
    close(fd);
    if (error)
        bytes.clear();
    return error;
}

void OpenOutputFile(std::ofstream& stream, const std::wstring& path)
{
    OpenOutputFile(stream, path, FileMode::Binary);
}

void OpenOutputFile(std::ofstream& stream, const std::wstring& path, FileMode mode)
{
    const std::ios::openmode binary = mode == FileMode::Binary ? std::ios::binary : std::ios::openmode();
    stream.open(CFilePath(path).GetFileSystemRepresentation(), std::ios::out | std::ios::trunc | binary);
}

namespace {

// Empty when the system cannot make it.
std::string CanonicalForm(const std::string& bytes)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(bytes, error), error);
    return error ? std::string() : canonical.string();
}

}

bool NamesSameFile(const std::wstring& a, const std::wstring& b)
{
    const std::string first = CFilePath(a).GetFileSystemRepresentation();
    if (first.empty())
        return false;
    const std::string second = CFilePath(b).GetFileSystemRepresentation();
    if (second.empty())
        return false;

    // Every name of a file, hard links among them, leads to its device and inode.
    struct stat firstFile {};
    struct stat secondFile {};
    if (stat(first.c_str(), &firstFile) == 0 && stat(second.c_str(), &secondFile) == 0)
        return firstFile.st_dev == secondFile.st_dev && firstFile.st_ino == secondFile.st_ino;

    // A name that does not lead to a file yet stands for the one it would make.
    const std::string canonical = CanonicalForm(first);
    return !canonical.empty() && canonical == CanonicalForm(second);
}

bool WriteFileReplacing(const std::wstring& path, const std::function<bool(std::ostream&)>& write)
{
    const std::string name = CFilePath(path).GetFileSystemRepresentation();
    const std::string target = name.empty() ? std::string() : SaveTarget(name);
    if (target.empty())
        return false;

    // A name of its own beside the target, so that the move stays on one file system.
    std::string partial = target + ".XXXXXX";
    const int fd = mkstemp(partial.data());
    if (fd < 0)
        return false;
    fchmod(fd, PermissionsFor(target));
    close(fd);

    if (!WriteAndSync(partial, write)) {
        std::remove(partial.c_str());
        return false;
    }
    if (!HasOtherNames(target)) {
        const bool moved = std::rename(partial.c_str(), target.c_str()) == 0;
        if (!moved)
            std::remove(partial.c_str());
        return moved;
    }

    // A file of several names is written over in place, since a move would part it from them.
    const CopyOutcome outcome = CopyOver(partial, target);
    // Once the target is damaged, the file beside it is the only whole copy.
    if (outcome != CopyOutcome::Damaged)
        std::remove(partial.c_str());
    return outcome == CopyOutcome::Copied;
}
