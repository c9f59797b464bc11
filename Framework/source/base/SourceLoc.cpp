/*
 * Builds source locations that register themselves with the error log, and prints them with their
 * values. Print writes stem and line and leaves the rest to PrintValue; the free functions write
 * pointers, strings and colours in a fixed form, with strings reduced to printable ASCII.
 */
#include "SourceLoc.h"

#include "ErrorLog.h"
#include "SourceLocValue.h"

#include <cstring>
#include <ostream>
#include <set>
#include <string>

// Initialized before any constructor runs, so locations built during static initialization can
// read it.
uint32_t g_sourceLocCounter = 0;

namespace {

// The stem of a source path: its last component without the suffix. Sites are few and
// each is built once, so the stems are interned for the life of the process.
const char* InternStem(const char* file)
{
    // Elements of a std::set never move, so the returned pointers stay valid as more stems are
    // added. The set is never deleted, which keeps them valid during static destruction too.
    static std::set<std::string>* stems = new std::set<std::string>;
    std::string stem(file ? file : "");
    if (auto slash = stem.find_last_of("/\\"); slash != std::string::npos)
        stem.erase(0, slash + 1);
    // Only the last suffix goes: "src/a.test.cpp" gives "a.test". A leading dot is no suffix, so
    // ".name" stays whole.
    if (auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    return stems->insert(stem).first->c_str();
}

const char kHexDigits[] = "0123456789ABCDEF";

}

CSourceLoc::CSourceLoc(const char* file, uint32_t line)
    : m_stem(InternStem(file))
    , m_line(line)
    , m_stamp(g_sourceLocCounter)
{
    CErrorLog::GetObject().Register(this);
}

void CSourceLoc::Print(std::ostream& out) const
{
    out << m_stem << ':' << m_line << ' ';
    PrintValue(out);
    out << '\n';
    // Flushed entry by entry, so that those already printed are not lost if a later one crashes.
    out.flush();
}

std::ostream& PrintPointer(std::ostream& out, const void* p)
{
    out << std::hex;
    // Null is written as 0 here, since the library's own text for it varies. The stream is left in
    // decimal for the numbers that follow.
    if (p)
        out << p;
    else
        out << 0;
    return out << std::dec;
}

std::ostream& PrintEscaped(std::ostream& out, const std::string& s)
{
    for (unsigned char c : s) {
        // The backslash is escaped as well, so that a "\x0A" in the output can only stand for a
        // newline byte.
        if (c < 0x20 || c >= 0x7F || c == '\\')
            out << "\\x" << kHexDigits[c >> 4] << kHexDigits[c & 0xF];
        else
            out << static_cast<char>(c);
    }
    return out;
}

std::ostream& PrintEscapedWide(std::ostream& out, const std::wstring& s)
{
    for (wchar_t wc : s) {
        uint32_t c = static_cast<uint32_t>(wc);
        if (c < 0x20 || c > 0x7E || c == '\\') {
            // Always four digits, taken from the low 16 bits: U+00E9 gives "\x00E9".
            out << "\\x" << kHexDigits[(c >> 12) & 0xF] << kHexDigits[(c >> 8) & 0xF]
                << kHexDigits[(c >> 4) & 0xF] << kHexDigits[c & 0xF];
        } else {
            out << static_cast<char>(c);
        }
    }
    return out;
}

std::ostream& PrintColor(std::ostream& out, CColor c)
{
    return out << "RGBA(" << ColorRed(c) << ',' << ColorGreen(c) << ',' << ColorBlue(c) << ','
               << ColorAlpha(c) << ')';
}
