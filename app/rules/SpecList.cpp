/*
 * Answers questions about one organisation's rules from its row of values, and picks a list by
 * index or by region. The constructor takes the row over and derives the jump-height table from
 * it; both are const from then on, so the getters only read. The size getters share SizeAt, which
 * settles bad indexes in one place. The rule-link getters check that the link exists, build a
 * preference key and read the address stored under it.
 */
#include "rules/SpecList.h"

#include "measure/RegionSettings.h"
#include "rules/SpecListTable.h"

#include "Check.h"
#include "LocaleInfo.h"
#include "Preferences.h"
#include "Utf8.h"
#include "measure/AppTexts.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

void ReportBadSizeIndex()
{
    ZFAIL();
}

// Entry `index` of `sizes`. With several sizes, an index beyond them is a failed check and
// gives `fallback`, the last size unless given; a single size stands for any index; with none
// any index is a failed check and gives no size.
template <typename T>
std::optional<T> SizeAt(const std::vector<T>& sizes, int32_t index, const std::optional<T>& fallback = std::nullopt)
{
    // Tested before the range, so with one size an index of 3 or -1 gives that size and reports
    // nothing.
    if (sizes.size() == 1)
        return sizes.front();
    if (index >= 0 && static_cast<size_t>(index) < sizes.size())
        return sizes[static_cast<size_t>(index)];
    ReportBadSizeIndex();
    // Has to come before back(), which is undefined on an empty vector; a fallback is not used for
    // an empty list either.
    if (sizes.empty())
        return std::nullopt;
    return fallback ? fallback : sizes.back();
}

CJumpHeightTable MakeJumpHeights(const CSpecListRow& row)
{
    CJumpHeightTable heights;
    for (const CSpecListRow::CJumpHeight& height : row.jumpHeights)
        heights.AddHeight(height.inches, height.planks, height.length, row.jumpLengthUnit);
    return heights;
}

}

// The class declares m_row before m_jumpHeights, so it is initialised first. The heights must be
// made from m_row, since `row` has already been moved from.
CSpecList::CSpecList(CSpecListRow row)
    : m_row(std::move(row))
    , m_jumpHeights(MakeJumpHeights(m_row))
{
}

std::wstring CSpecList::GetShortName() const
{
    return m_row.shortNameId != 0 ? GetString(m_row.shortNameId) : m_row.shortName;
}

// Without sizes both outputs keep what the caller put in them, so the caller should set them
// beforehand.
void CSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    if (const std::optional<CPlankSize> size = SizeAt(m_row.aFrameSizes, index, m_row.aFrameFallback)) {
        plankLength = size->length;
        apexHeight = size->height;
    }
}

void CSpecList::GetChuteLength(int32_t index, float& length) const
{
    if (const std::optional<float> size = SizeAt(m_row.chuteLengths, index))
        length = *size;
}

void CSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    if (const std::optional<CPlankSize> size = SizeAt(m_row.dogWalkSizes, index)) {
        plankLength = size->length;
        height = size->height;
    }
}

std::string CSpecList::GetRuleLink1() const
{
    return HasRuleLink1() ? GetRuleLinkSetting(GetRuleLinkKey(1)) : std::string();
}

std::string CSpecList::GetRuleLink2() const
{
    return HasRuleLink2() ? GetRuleLinkSetting(GetRuleLinkKey(2)) : std::string();
}

std::string CSpecList::GetRuleLink3() const
{
    return HasRuleLink3() ? GetRuleLinkSetting(GetRuleLinkKey(3)) : std::string();
}

// With the short name "UKC", link 2 gives "UKCRuleLink2". Link 1 gives "UKCRuleLink1-fr" if the
// UI's code is "fr" and the row lists it, else "UKCRuleLink1".
std::wstring CSpecList::GetRuleLinkKey(int32_t link) const
{
    const std::wstring key = GetShortName() + L"RuleLink" + std::to_wstring(link);
    if (link != 1 || m_row.ruleLink1Languages.empty())
        return key;
    // The UI's language code.
    const std::wstring language = GetString(UiText::En);
    return m_row.ruleLink1Languages.count(language) ? key + L"-" + language : key;
}

std::string CSpecList::GetRuleLinkSetting(const std::wstring& key)
{
    return CUtf8::Encode(GetPrefString(key, std::wstring()));
}

const CSpecList& GetSpecList(int32_t index)
{
    const std::array<CSpecList, CSpecList::kCount>& lists = GetSpecListTable();
    if (!ZCHECK(index >= 0))
        return lists[0];
    return lists[index < CSpecList::kCount ? static_cast<size_t>(index) : 0];
}

int32_t DefaultSpecListIndex(const CLocaleInfo& region)
{
    // By region code: AU, CA, GB, NZ, US.
    constexpr std::array<int32_t, 5> kIndexByRegion = { 14, 4, 7, 12, 1 };
    constexpr int32_t kFCIIndex = 6;
    // The country number is used as a position in the array: 2 gives list 7, while -1 or 5 would
    // fall outside it and gives list 6.
    if (region.m_country < 0 || region.m_country >= static_cast<int32_t>(kIndexByRegion.size()))
        return kFCIIndex;
    return kIndexByRegion[region.m_country];
}

int32_t DefaultSpecListIndex()
{
    return DefaultSpecListIndex(GetRegionSettings());
}

std::wstring GetObstacleName(const CSpecList& list, CStringTable::Id nameId)
{
    const auto found = list.m_row.nameOverrides.find(nameId);
    return found != list.m_row.nameOverrides.end() ? found->second : GetString(nameId);
}
