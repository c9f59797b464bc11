#include "PathUtils.h"

#include "Check.h"
#include "FilePath.h"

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

void OpenOutputFile(std::ofstream& stream, const std::wstring& path)
{
    stream.open(CFilePath(path).GetFileSystemRepresentation(),
                std::ios::out | std::ios::binary | std::ios::trunc);
}
