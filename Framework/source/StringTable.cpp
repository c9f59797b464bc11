/*
 * Looks up fixed texts by id and fills numbered placeholders in them. The GetString overloads put
 * the addresses of their arguments in a null-ended array for FormatString, which copies the text
 * out of GetText's cache and edits only that copy. An id with no text of its own gives an empty
 * text.
 */
#include "StringTable.h"

#include "Check.h"

#include <array>

namespace {

// The texts, in id order from 2000.
const std::array<const wchar_t*, CStringTable::kLastId - CStringTable::kFirstId + 1>& Texts()
{
    static const std::array<const wchar_t*, CStringTable::kLastId - CStringTable::kFirstId + 1> texts = [] {
        std::array<const wchar_t*, CStringTable::kLastId - CStringTable::kFirstId + 1> t {};
        // No entry may stay null, since GetText assigns the entry to a std::wstring, which must
        // not be given a null pointer.
        t.fill(L"");
        t[2013 - 2000] = L"Cancel";
        t[2015 - 2000] = L"OK";
        t[2016 - 2000] = L"Save";
        t[2017 - 2000] = L"Don't Save";
        t[2714 - 2000] = L"An internal error occurred (%1).";
        return t;
    }();
    return texts;
}

}

const std::wstring& CStringTable::GetText(Id id)
{
    // Filled on first use and kept until the program ends, so a returned reference stays valid.
    static std::array<std::wstring, kLastId - kFirstId + 1> cache;
    // Without this the index below would leave the array.
    if (id < kFirstId || id > kLastId)
        id = kFirstId;
    std::wstring& text = cache[static_cast<size_t>(id - kFirstId)];
    if (text.empty())
        text = Texts()[static_cast<size_t>(id - kFirstId)];
    return text;
}

// The args must end with a null, and none may point at the result, which is overwritten before
// they are read. With id 2714 and the single argument "5", the result is "An internal error
// occurred (5).".
void FormatString(CStringTable::Id id, const std::wstring* const* args, std::wstring& result)
{
    if (!ZCHECK(id >= CStringTable::kFirstId && id <= CStringTable::kLastId))
        id = CStringTable::kFirstId;
    result = CStringTable::GetText(id);
    for (int k = 1; args && args[k - 1] && k <= 9; ++k) {
        const wchar_t placeholder[] = { L'%', static_cast<wchar_t>(L'0' + k), 0 };
        // Only the first occurrence of each placeholder is replaced, and an argument without a
        // placeholder is dropped.
        if (auto at = result.find(placeholder); at != std::wstring::npos)
            result.replace(at, 2, *args[k - 1]);
    }
}

std::wstring GetString(CStringTable::Id id)
{
    const std::wstring* args[] = { nullptr };
    std::wstring result;
    FormatString(id, args, result);
    return result;
}

std::wstring GetString(CStringTable::Id id, const std::wstring& text1)
{
    const std::wstring* args[] = { &text1, nullptr };
    std::wstring result;
    FormatString(id, args, result);
    return result;
}

std::wstring GetString(CStringTable::Id id, const std::wstring& text1, const std::wstring& text2)
{
    const std::wstring* args[] = { &text1, &text2, nullptr };
    std::wstring result;
    FormatString(id, args, result);
    return result;
}

std::wstring GetString(CStringTable::Id id, const std::wstring& text1, const std::wstring& text2,
                       const std::wstring& text3)
{
    const std::wstring* args[] = { &text1, &text2, &text3, nullptr };
    std::wstring result;
    FormatString(id, args, result);
    return result;
}

std::wstring GetString(CStringTable::Id id, const std::wstring& text1, const std::wstring& text2,
                       const std::wstring& text3, const std::wstring& text4)
{
    const std::wstring* args[] = { &text1, &text2, &text3, &text4, nullptr };
    std::wstring result;
    FormatString(id, args, result);
    return result;
}
