#include "StringTable.h"

#include "Check.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

struct CEntry {
    CStringTable::Id id;
    const wchar_t* text;
};

constexpr CEntry kEntries[] = {
#define ZTEXT(name, id, text) { id, text },
#include "StringTableTexts.inc"
#undef ZTEXT
};

constexpr size_t kTextCount = CStringTable::kLastId - CStringTable::kFirstId + 1;

// Entry k must hold id 2000 + k, so that an id indexes the table directly.
constexpr bool EveryIdInPlace()
{
    for (size_t k = 0; k < std::size(kEntries); ++k)
        if (kEntries[k].id != CStringTable::kFirstId + static_cast<CStringTable::Id>(k))
            return false;
    return true;
}

static_assert(std::size(kEntries) == kTextCount, "the table must hold every id from 2000 to 2761");
static_assert(EveryIdInPlace(), "the table must list its ids in order without gaps");

const std::array<std::wstring, kTextCount>& Texts()
{
    static const std::array<std::wstring, kTextCount> texts = [] {
        std::array<std::wstring, kTextCount> t;
        for (size_t k = 0; k < kTextCount; ++k)
            t[k] = kEntries[k].text;
        return t;
    }();
    return texts;
}

// 1 to 9 for the digits of a placeholder, else 0.
size_t PlaceholderNumber(wchar_t digit)
{
    return digit >= L'1' && digit <= L'9' ? static_cast<size_t>(digit - L'0') : 0;
}

bool IsValidId(CStringTable::Id id)
{
    return id >= CStringTable::kFirstId && id <= CStringTable::kLastId;
}

}

const std::wstring& CStringTable::GetText(Id id)
{
    if (!IsValidId(id))
        id = kFirstId;
    return Texts()[static_cast<size_t>(id - kFirstId)];
}

void FormatString(CStringTable::Id id, const std::wstring* const* args, std::wstring& result)
{
    if (!ZCHECK(IsValidId(id)))
        id = CStringTable::kFirstId;
    const std::wstring& text = CStringTable::GetText(id);
    size_t argumentCount = 0;
    while (args && argumentCount < 9 && args[argumentCount])
        ++argumentCount;

    // One pass over the text itself, so that a "%k" inside an argument is never taken for a
    // placeholder.
    std::wstring filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t k = i + 1 < text.size() && text[i] == L'%' ? PlaceholderNumber(text[i + 1]) : 0;
        if (k == 0 || k > argumentCount) {
            filled.push_back(text[i]);
            continue;
        }
        filled += *args[k - 1];
        ++i;
    }
    result = std::move(filled);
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

std::wstring GetString(CStringTable::Id id, int number)
{
    return GetString(id, std::to_wstring(number));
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
