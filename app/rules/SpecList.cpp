#include "rules/SpecList.h"

#include "rules/AACSpecList.h"
#include "rules/ADAASpecList.h"
#include "rules/AKCSpecList.h"
#include "rules/ANKCSpecList.h"
#include "rules/ASCASpecList.h"
#include "rules/CHUKSpecList.h"
#include "rules/CKCSpecList.h"
#include "rules/CPESpecList.h"
#include "rules/FCISpecList.h"
#include "rules/GenericSpecList.h"
#include "rules/HoopersSpecList.h"
#include "rules/KCSpecList.h"
#include "rules/NADACSpecList.h"
#include "rules/NZKCSpecList.h"
#include "measure/RegionSettings.h"
#include "rules/RestrictedSpecList.h"
#include "shapes/ShapeType.h"
#include "rules/TDAASpecList.h"
#include "rules/UKCSpecList.h"
#include "rules/UKISpecList.h"
#include "rules/USDAASpecList.h"

#include "Check.h"
#include "LocaleInfo.h"
#include "Preferences.h"
#include "Utf8.h"

#include <array>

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

void CSpecList::AddNameOverride(CStringTable::Id nameId, const std::wstring& name)
{
    m_nameOverrides.emplace(nameId, name);
}

void CSpecList::AddExcludedType(uint32_t typeId)
{
    m_excludedTypes.insert(typeId);
}

void CSpecList::AddExcludedNameId(CStringTable::Id nameId)
{
    m_excludedNameIds.insert(nameId);
}

void CSpecList::AddIncludedType(uint32_t typeId)
{
    m_includedTypes.insert(typeId);
}

void CSpecList::ReportBadSizeIndex()
{
    ZFAIL();
}

std::string CSpecList::GetRuleLinkSetting(const std::wstring& key)
{
    return CUtf8::Encode(GetPrefString(key, std::wstring()));
}

std::wstring CSpecList::GetRuleLinkKey(int32_t link) const
{
    return GetShortName() + L"RuleLink" + std::to_wstring(link);
}

void CSpecList::Fill()
{
    FillNameOverrides();
    FillKindSets();
}

const CSpecList& GetSpecList(int32_t index)
{
    // Every list in index order, built and filled on the first lookup; they are destroyed at
    // exit in reverse order.
    static const std::array<CSpecList*, CSpecList::kCount> registry = [] {
        static CGenericSpecList generic;
        static CAKCSpecList akc;
        static CUSDAASpecList usdaa;
        static CNADACSpecList nadac;
        static CAACSpecList aac;
        static CUKCSpecList ukc;
        static CFCISpecList fci;
        static CKCSpecList kennelClub;
        static CCKCSpecList ckc;
        static CRestrictedSpecList restricted;
        static CASCASpecList asca;
        static CCPESpecList cpe;
        static CNZKCSpecList nzkc;
        static CTDAASpecList tdaa;
        static CADAASpecList adaa;
        static CUKISpecList uki;
        static CCHUKSpecList chuk;
        static CHoopersSpecList hoopers;
        static CANKCSpecList ankc;
        const std::array<CSpecList*, CSpecList::kCount> lists = { &generic, &akc,  &usdaa,      &nadac, &aac,
                                                                  &ukc,     &fci,  &kennelClub, &ckc,   &restricted,
                                                                  &asca,    &cpe,  &nzkc,       &tdaa,  &adaa,
                                                                  &uki,     &chuk, &hoopers,    &ankc };
        for (CSpecList* list : lists)
            list->Fill();
        return lists;
    }();
    if (!ZCHECK(index >= 0))
        return *registry[0];
    return *registry[index < CSpecList::kCount ? index : 0];
}

int32_t DefaultSpecListIndex(const CLocaleInfo& region)
{
    // By region code: AU, CA, GB, NZ, US.
    constexpr std::array<int32_t, 5> kIndexByRegion = { 14, 4, 7, 12, 1 };
    constexpr int32_t kFCIIndex = 6;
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
    const auto found = list.m_nameOverrides.find(nameId);
    return found != list.m_nameOverrides.end() ? found->second : GetString(nameId);
}

bool IsTypeAllowed(const CSpecList& list, uint32_t typeId)
{
    const CShapeType* type = FindShapeType(typeId);
    if (!type)
        return false;
    if (type->IsStandardKind())
        return list.m_excludedTypes.count(typeId) == 0;
    return list.m_includedTypes.count(typeId) != 0;
}

bool IsNameIdAllowed(const CSpecList& list, CStringTable::Id nameId)
{
    const CShapeType* type = FindShapeTypeByNameId(nameId);
    return type && IsTypeAllowed(list, type->GetTypeId(nullptr)) && list.m_excludedNameIds.count(nameId) == 0;
}
