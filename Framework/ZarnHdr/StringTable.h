#pragma once
// Every text the user sees, by numeric id (2000 to 2761), with numbered placeholders
// ("%1" to "%9") filled from arguments. The framework holds its own texts; the application
// gives the others (GetApplicationTexts), so that each id has one text.

#include <cstdint>
#include <span>
#include <string>

class CStringTable {
public:
    using Id = int32_t;
    static constexpr Id kFirstId = 2000;
    static constexpr Id kLastId = 2761;

    struct CEntry {
        Id id;
        const wchar_t* text;
    };

    // The raw text of an id (no placeholders filled); an id out of range, or one that no
    // table holds, gives id 2000's.
    static const std::wstring& GetText(Id id);
};

// The application's texts, each at an id of the range that the framework's own table
// leaves free; a text at an id out of the range or already given is a failed check and
// left out. The application defines it; a program of the framework alone gets the
// framework's stand-in, which gives none.
std::span<const CStringTable::CEntry> GetApplicationTexts();

// The name of each of the framework's texts, so that its number stands only in the table.
namespace UiText {
enum Id : CStringTable::Id {
#define ZTEXT(name, id, text) name = id,
#include "StringTableTexts.inc"
#undef ZTEXT
};
}

// `args` is a null-terminated list of argument texts; argument k takes the place of each "%k"
// of the text, and a placeholder without an argument stays as it is. Text that an argument
// brings is never filled.
void FormatString(CStringTable::Id id, const std::wstring* const* args, std::wstring& result);

std::wstring GetString(CStringTable::Id id);
std::wstring GetString(CStringTable::Id id, const std::wstring& text1);
// The number in decimal as the only argument.
std::wstring GetString(CStringTable::Id id, int number);
std::wstring GetString(CStringTable::Id id, const std::wstring& text1, const std::wstring& text2);
std::wstring GetString(CStringTable::Id id, const std::wstring& text1, const std::wstring& text2,
                       const std::wstring& text3);
std::wstring GetString(CStringTable::Id id, const std::wstring& text1, const std::wstring& text2,
                       const std::wstring& text3, const std::wstring& text4);
