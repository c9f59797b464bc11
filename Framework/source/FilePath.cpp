#include "FilePath.h"

#include "Check.h"
#include "PathUtils.h"
#include "Utf8.h"

#include <algorithm>

namespace {

// The system's file calls end a path at NUL; a character whose low 16 bits are 0 would
// become one and cut the path short.
bool BecomesNul(wchar_t c)
{
    return (static_cast<uint32_t>(c) & 0xFFFF) == 0;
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
    if (!ZCHECK(std::none_of(m_path.begin(), m_path.end(), BecomesNul)))
        return {};
    return CUtf8::Encode(m_path);
}
