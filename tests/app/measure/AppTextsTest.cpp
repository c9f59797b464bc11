#include "ErrorLog.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Id = CStringTable::Id;

const CStringTable::CEntry kAppTexts[] = {
#define ZTEXT(name, id, text) { id, text },
#include "measure/AppTexts.inc"
#undef ZTEXT
};

size_t Count(const std::wstring& text, const std::wstring& part)
{
    size_t count = 0;
    for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::wstring Placeholder(int k)
{
    return { L'%', static_cast<wchar_t>(L'0' + k) };
}

// The ids whose callers fill placeholders, with the number of arguments they pass.
const std::map<Id, int> kArgumentCounts = {
    { UiText::Untitled, 1 }, // untitled course: running number
    { UiText::SetUp, 1 }, // set-up copy: course title
    { UiText::Image, 2 }, { UiText::ImageWholeMap, 2 }, // save formats: description, suffix
    { UiText::SummaryCourse, 1 }, { UiText::SummaryRing, 2 }, // summary: title; ring width, height
    { UiText::SummaryPlanks, 1 }, { UiText::SummaryLong, 1 }, { UiText::SummaryPlanks2, 1 }, { UiText::SummaryLong2, 1 }, // detail texts: a length
    { UiText::SummaryPolesApart, 2 }, // weave poles: count, spacing
    { UiText::EditMenuUndo2, 1 }, { UiText::EditMenuRedo2, 1 }, // undo and redo labels
    { UiText::EditMenuProperties3, 1 }, { UiText::PropertyProperties, 1 }, { UiText::PropertyShowDialogWhen, 1 }, { UiText::ColorUseTheseColors, 1 }, // a kind's name
    { UiText::AboutVersion, 1 }, // version text
    { UiText::AFramePlanksApex, 2 }, { UiText::CrossoverStandardPlanksHigh, 2 }, { UiText::DogWalkPlanksHigh, 2 }, // plank length, height
    { UiText::ChuteEmpty, 1 }, { UiText::CrossoverStandardWidth, 1 }, { UiText::TunnelStandard, 1 }, { UiText::TunnelStandard2, 1 }, { UiText::SeesawStandard, 1 }, { UiText::TireStandardWidth, 1 }, { UiText::TireStandardTire, 1 }, // a standard size
    { UiText::DogPathFollowingNumbers, 1 }, { UiText::DogPathFollowingNumbers2, 2 }, { UiText::DogPathFollowingNumbers3, 3 }, // number group descriptions
    { UiText::DogPathWholeLength, 1 }, // a dog path's whole length
    { UiText::MessageTrevalleHasRun, 1 }, // failed site and version
    { UiText::MessageRingTopBottom, 1 }, { UiText::MessageRingLeftRight, 1 }, // size limit
    { UiText::MessageLengthTypeNumber, 1 }, { UiText::MessageWholeNumberPlease, 1 }, // text as typed
    { UiText::MessageCouldOpenedError, 2 }, // path or address, status
    { UiText::MessageMailProgramCould, 1 }, // status
    { UiText::MessagePleaseTypeValue, 2 }, // minimum, maximum
    { UiText::MessageCourseCouldSaved, 1 }, // path
    { UiText::MessageNumberCouldMean, 2 }, // the two readings
    { UiText::MessageDoWantSave, 1 }, // course title
    { UiText::MessageCourseHoldsMost, 1 }, // the most shapes a course holds
};

// The string table serves the application's own text at each of its ids: an id that the
// framework's table also held would show the framework's text there.
TEST(AppTexts, TheStringTableServesEachOfThem)
{
    ASSERT_EQ(GetApplicationTexts().size(), std::size(kAppTexts));
    for (const CStringTable::CEntry& entry : kAppTexts)
        EXPECT_EQ(CStringTable::GetText(entry.id), entry.text) << entry.id;
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(AppTexts, EveryIdHasAText)
{
    for (Id id = CStringTable::kFirstId; id <= CStringTable::kLastId; ++id)
        EXPECT_FALSE(CStringTable::GetText(id).empty()) << id;
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(AppTexts, PlaceholdersMatchWhatTheCallersFill)
{
    for (Id id = CStringTable::kFirstId; id <= CStringTable::kLastId; ++id) {
        const std::wstring& text = CStringTable::GetText(id);
        auto found = kArgumentCounts.find(id);
        const int arguments = found == kArgumentCounts.end() ? 0 : found->second;
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(Count(text, Placeholder(k)), k <= arguments ? 1u : 0u) << id << " %" << k;
    }
}

TEST(AppTexts, TextsUseThreeDotsNotTheEllipsisCharacter)
{
    // Callers strip a trailing "..." from command titles.
    for (Id id = CStringTable::kFirstId; id <= CStringTable::kLastId; ++id)
        EXPECT_EQ(CStringTable::GetText(id).find(L'\u2026'), std::wstring::npos) << id;
}

std::vector<std::wstring> Split(const std::wstring& list)
{
    std::vector<std::wstring> words;
    std::wstringstream in(list);
    for (std::wstring word; std::getline(in, word, L';');)
        words.push_back(word);
    return words;
}

TEST(AppTexts, UnitWordsReadBackAsTheirOwnUnit)
{
    // A typed unit word ends at a blank or a digit, and is compared lower-cased without one trailing ".".
    std::map<std::wstring, Id> owner;
    for (Id id = UiText::UnitInches; id <= UiText::UnitMeters; ++id) {
        const auto words = Split(CStringTable::GetText(id));
        ASSERT_FALSE(words.empty()) << id;
        for (std::wstring word : words) {
            ASSERT_FALSE(word.empty()) << id;
            EXPECT_TRUE(std::none_of(word.begin(), word.end(),
                                     [](wchar_t c) { return c == L' ' || std::iswdigit(c); }))
                << id;
            std::transform(word.begin(), word.end(), word.begin(), [](wchar_t c) { return std::towlower(c); });
            if (word.size() > 1 && word.back() == L'.')
                word.pop_back();
            auto [at, added] = owner.emplace(word, id);
            EXPECT_TRUE(added || at->second == id) << id;
        }
    }
}

TEST(AppTexts, OrganisationShortNamesAreSafeKeyPrefixes)
{
    const std::set<std::wstring> fixedNames = { L"AKC", L"USDAA", L"NADAC", L"AAC", L"UKC", L"FCI",
                                                L"Kennel Club", L"CKC", L"ASCA", L"CPE", L"NZKC",
                                                L"TDAA", L"ADAA", L"UKI", L"CHUK", L"Hoopers", L"ANKC" };
    const std::wstring generic = CStringTable::GetText(UiText::ListGeneric), restricted = CStringTable::GetText(UiText::ListExtras);
    for (const std::wstring& name : { generic, restricted }) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](wchar_t c) { return c < 128 && std::iswalnum(c); }));
        EXPECT_FALSE(fixedNames.count(name));
    }
    EXPECT_NE(generic, restricted);
}

TEST(AppTexts, LanguageCodeIsTwoLowerCaseLetters)
{
    const std::wstring& code = CStringTable::GetText(UiText::En);
    ASSERT_EQ(code.size(), 2u);
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](wchar_t c) { return c >= L'a' && c <= L'z'; }));
}

TEST(AppTexts, KindNamesAreDistinct)
{
    // The Select dialog groups shapes by display name, so two kinds must never share one.
    std::vector<Id> nameIds;
    for (Id id = UiText::KindAFrame; id <= UiText::KindWishingWellJump; id += 2)
        if (id != UiText::KindMultiple && id != UiText::Unused2611)
            nameIds.push_back(id);
    for (Id id = UiText::FamilyOneBarJump; id <= UiText::FamilyJump; ++id)
        nameIds.push_back(id);
    std::map<std::wstring, Id> seen;
    for (Id id : nameIds) {
        auto [at, added] = seen.emplace(CStringTable::GetText(id), id);
        EXPECT_TRUE(added) << id << " repeats " << at->second;
    }
}

}
