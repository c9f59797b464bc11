/*
 * Joins the framework's and the application's texts into one table indexed by id, and fills the
 * placeholders %1 to %9 in them. The table is built on first use and does not change afterwards.
 * The GetString overloads end in FormatString, which takes its arguments as an array of pointers
 * closed by a null. An id without a text is replaced by the first id of the range.
 */
#include "StringTable.h"

#include "Check.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <utility>

namespace {

using CEntry = CStringTable::CEntry;

// The included list is expanded through ZTEXT, which keeps the id and text of each line and drops
// the name.
constexpr CEntry kFrameworkTexts[] = {
#define ZTEXT(name, id, text) { id, text },
#include "StringTableTexts.inc"
#undef ZTEXT
};

constexpr size_t kTextCount = CStringTable::kLastId - CStringTable::kFirstId + 1;

bool IsInRange(CStringTable::Id id)
{
    return id >= CStringTable::kFirstId && id <= CStringTable::kLastId;
}

// Strictly rising ids rule out duplicates, so at build time it is settled that Add refuses no
// framework text for its range or for an id given twice.
constexpr bool EveryFrameworkIdInOrder()
{
    for (size_t k = 0; k < std::size(kFrameworkTexts); ++k)
        if (kFrameworkTexts[k].id < CStringTable::kFirstId || kFrameworkTexts[k].id > CStringTable::kLastId
            || (k > 0 && kFrameworkTexts[k].id <= kFrameworkTexts[k - 1].id))
            return false;
    return true;
}

static_assert(EveryFrameworkIdInOrder(), "the framework's texts must lie in the range, in id order, each id once");

// The text of each id, empty where no table gives one: the framework's texts, then the
// application's at the ids left free. A text at an id out of the range or already given is
// left out and counted.
struct CTexts {
    std::array<std::wstring, kTextCount> text;
    std::array<bool, kTextCount> given {};
    size_t refused { 0 };

    void Add(const CEntry& entry)
    {
        const auto k = static_cast<size_t>(entry.id - CStringTable::kFirstId);
        // The range test must come first: an id below the first wraps to a huge index, which
        // given[k] may not be asked for.
        if (!IsInRange(entry.id) || !entry.text || given[k]) {
            ++refused;
            return;
        }
        text[k] = entry.text;
        given[k] = true;
    }
};

CTexts MakeTexts()
{
    CTexts texts;
    for (const CEntry& entry : kFrameworkTexts)
        texts.Add(entry);
    // Added second, so an application text cannot replace one of the framework's; it is refused
    // and counted.
    for (const CEntry& entry : GetApplicationTexts())
        texts.Add(entry);
    return texts;
}

const CTexts& Texts()
{
    static const CTexts texts = MakeTexts();
    // Checked once the table stands, since the report of a failed check asks for texts itself.
    static std::atomic<bool> checked { false };
    // The flag is set before the check runs, so a report that comes back here for its own texts
    // skips the check instead of recursing. A check inside MakeTexts would re-enter the unfinished
    // initialization of the static table.
    if (!checked.exchange(true))
        ZCHECK(texts.refused == 0);
    return texts;
}

// 1 to 9 for the digits of a placeholder, else 0.
size_t PlaceholderNumber(wchar_t digit)
{
    return digit >= L'1' && digit <= L'9' ? static_cast<size_t>(digit - L'0') : 0;
}

bool HasText(CStringTable::Id id)
{
    return IsInRange(id) && Texts().given[static_cast<size_t>(id - CStringTable::kFirstId)];
}

}

// The reference points into the static table and outlives the call. If the first id has no text
// either, the result is an empty string.
const std::wstring& CStringTable::GetText(Id id)
{
    if (!HasText(id))
        id = kFirstId;
    return Texts().text[static_cast<size_t>(id - kFirstId)];
}

void FormatString(CStringTable::Id id, const std::wstring* const* args, std::wstring& result)
{
    if (!ZCHECK(HasText(id)))
        id = CStringTable::kFirstId;
    const std::wstring& text = CStringTable::GetText(id);
    size_t argumentCount = 0;
    // Counting stops at the closing null, or at nine, the highest placeholder there is.
    while (args && argumentCount < 9 && args[argumentCount])
        ++argumentCount;

    // One pass over the text itself, so that a "%k" inside an argument is never taken for a
    // placeholder.
    std::wstring filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "%1 of %2" with the arguments "3" and "%1" gives "3 of %1". A "%" at the very end, a
        // "%0" and a placeholder without an argument are copied as they stand.
        const size_t k = i + 1 < text.size() && text[i] == L'%' ? PlaceholderNumber(text[i + 1]) : 0;
        if (k == 0 || k > argumentCount) {
            filled.push_back(text[i]);
            continue;
        }
        filled += *args[k - 1];
        // Skips the digit; the loop's own step skips the "%".
        ++i;
    }
    // Assigned only now, so an argument may be the result string itself.
    result = std::move(filled);
}

std::wstring GetString(CStringTable::Id id)
{
    // With no arguments, placeholders in the text stay visible.
    const std::wstring* args[] = { nullptr };
    std::wstring result;
    FormatString(id, args, result);
    return result;
}

std::wstring GetString(CStringTable::Id id, const std::wstring& text1)
{
    // The array holds pointers to the caller's strings, which need to live only until FormatString
    // returns.
    const std::wstring* args[] = { &text1, nullptr };
    std::wstring result;
    FormatString(id, args, result);
    return result;
}

std::wstring GetString(CStringTable::Id id, int number)
{
    // The number goes in as plain decimal digits, without grouping.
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
    // The closing null is what ends the count in FormatString; without it the loop would read past
    // the array.
    const std::wstring* args[] = { &text1, &text2, &text3, &text4, nullptr };
    std::wstring result;
    FormatString(id, args, result);
    return result;
}
