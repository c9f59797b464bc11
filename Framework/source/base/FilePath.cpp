#include "FilePath.h"

#include "Check.h"
#include "PathUtils.h"
#include "Utf8.h"

#include <algorithm>

namespace {

// The system's file calls end a path at NUL, and UTF-8 holds only code points: any other
// character would give the name of another file.
bool SystemCannotTake(wchar_t c)
{
    return c == L'\0' || !IsCodePoint(c);
}

}

std::wstring CFilePath::GetFileName() const
{
    std::wstring name;
    SplitPath(m_path, name, 1, 2);
    return name;
}

std::string CFilePath::GetFileSystemRepresentation() const
{
    if (!ZCHECK(std::none_of(m_path.begin(), m_path.end(), SystemCannotTake)))
        return {};
    return CUtf8::Encode(m_path);
}
