#pragma once
// The rules of one agility organisation: what it calls the obstacles, which kinds it uses,
// the standard sizes and defaults its dialogs offer, its jump heights, the approach safety
// zones of its obstacles and its rule-book links. There are nineteen lists, each the one
// object of its own class, found by index; they never change once built.
//
// Lengths are in tenths of an inch. A size slot with an index beyond the list's sizes is a
// failed check and gives the list's fallback size; a list without sizes reports and writes
// nothing.

#include "StringTable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

class CJumpHeightTable;
class CLocaleInfo;

class CSpecList {
public:
    static constexpr int32_t kCount = 19;

    // A standard size of the lists' own tables: a plank length with its height.
    struct CPlankSize {
        float length { 0 };
        float height { 0 };
    };

    // The registry index, 0 to 18; course files store it.
    virtual int32_t GetIndex() const = 0;
    // Also the first word of the organisation's preference keys.
    virtual std::wstring GetShortName() const = 0;

    virtual int32_t GetAFrameSizeCount() const = 0;
    virtual void GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const = 0;
    // The double-bar jump's front and back height marks: at minus and plus this ratio times
    // the jump height along its depth, ending this far below the jump height.
    virtual float GetDoubleJumpMarkRatio() const { return 0.75f; }
    virtual float GetDoubleJumpMarkDrop() const { return 40; }
    // The collapsed tunnel's standard lengths and its diameter.
    virtual int32_t GetChuteLengthCount() const = 0;
    virtual void GetChuteLength(int32_t index, float& length) const = 0;
    virtual float GetChuteDiameter() const { return 240; }
    virtual int32_t GetDogWalkSizeCount() const = 0;
    virtual void GetDogWalkSize(int32_t index, float& plankLength, float& height) const = 0;
    // The course's jump height is one of these heights.
    virtual const CJumpHeightTable& GetJumpHeights() const = 0;
    // The post width of a bar jump with that many bars.
    virtual float GetWidthDefault(int32_t /*bars*/) const { return 540; }
    // How the 3D models of the single-bar and double-bar jumps lay out their height marks
    // and uprights.
    virtual bool UsesSingleJumpMarkVariant() const { return false; }
    virtual bool UsesDoubleJumpExtraMarks() const { return false; }
    virtual bool UsesDoubleJumpAltLayout() const { return false; }
    // The ascending flag of new spread-jump data.
    virtual bool GetAscendingDefault() const { return true; }
    // The pipe tunnel's length and diameter, the weave poles' count and spacing.
    virtual float GetTunnelLength() const { return 1800; }
    virtual float GetTunnelDiameter() const { return 240; }
    virtual int32_t GetWeavePoleCount() const { return 12; }
    virtual float GetWeaveSpacing() const { return 240; }
    // Whether the set-up copy starts its reference choice from the course's display origin.
    virtual bool UsesSetUpReferenceDefault() const { return false; }
    // Whether the organisation has each of its three rule-book commands.
    virtual bool HasRuleLink1() const { return false; }
    virtual bool HasRuleLink2() const { return false; }
    virtual bool HasRuleLink3() const { return false; }
    // The addresses those commands open: settings, under the short name followed by
    // "RuleLink" and the link's digit; empty (the default, and always for a link the list
    // does not have) opens nothing.
    virtual std::string GetRuleLink1() const;
    virtual std::string GetRuleLink2() const;
    virtual std::string GetRuleLink3() const;
    // The approach safety zones: depth before the obstacle and width across its axis.
    virtual void GetAFrameSafetyZone(float& depth, float& width) const = 0;
    virtual void GetDogWalkSafetyZone(float& depth, float& width) const = 0;
    virtual void GetSeeSawSafetyZone(float& depth, float& width) const = 0;
    // The wall and the viaduct.
    virtual void GetWallSafetyZone(float& depth, float& width) const = 0;
    virtual void GetLongJumpSafetyZone(float& depth, float& width) const = 0;
    // Bar jumps of two or more bars, the platform jump and the log jump.
    virtual void GetSpreadJumpSafetyZone(float& depth, float& width) const = 0;
    virtual void GetTireSafetyZone(float& depth, float& width) const = 0;

    CSpecList(const CSpecList&) = delete;
    CSpecList& operator=(const CSpecList&) = delete;

protected:
    CSpecList() = default;
    // The lists live as long as the process and are never deleted through the base.
    ~CSpecList() = default;

    // Each list adds its own names and kind sets once, when the registry builds it.
    virtual void FillNameOverrides() = 0;
    virtual void FillKindSets() = 0;
    // An id already present keeps its first entry.
    void AddNameOverride(CStringTable::Id nameId, const std::wstring& name);
    void AddExcludedType(uint32_t typeId);
    void AddExcludedNameId(CStringTable::Id nameId);
    void AddIncludedType(uint32_t typeId);

    // Entry `index` of `sizes`. With several sizes, an index beyond them is a failed check
    // and gives `fallback`, the last size unless given; a single size stands for any index.
    template <typename T, size_t N>
    static T SizeAt(const T (&sizes)[N], int32_t index)
    {
        return SizeAt(sizes, index, sizes[N - 1]);
    }
    template <typename T, size_t N>
    static T SizeAt(const T (&sizes)[N], int32_t index, const T& fallback)
    {
        if (N == 1 || (index >= 0 && static_cast<size_t>(index) < N))
            return N == 1 ? sizes[0] : sizes[index];
        ReportBadSizeIndex();
        return fallback;
    }
    static void ReportBadSizeIndex();
    // The rule-book address stored under the key, empty when none is.
    static std::string GetRuleLinkSetting(const std::wstring& key);
    // The key of rule-book link 1, 2 or 3.
    std::wstring GetRuleLinkKey(int32_t link) const;

private:
    friend const CSpecList& GetSpecList(int32_t index);
    friend std::wstring GetObstacleName(const CSpecList& list, CStringTable::Id nameId);
    friend bool IsTypeAllowed(const CSpecList& list, uint32_t typeId);
    friend bool IsNameIdAllowed(const CSpecList& list, CStringTable::Id nameId);

    void Fill();

    std::map<CStringTable::Id, std::wstring> m_nameOverrides;
    std::set<uint32_t> m_excludedTypes;
    std::set<CStringTable::Id> m_excludedNameIds;
    std::set<uint32_t> m_includedTypes;
};

// The list of that index. An index above 18 gives the generic list 0; a negative one is a
// failed check and gives it too.
const CSpecList& GetSpecList(int32_t index);

// The index of the organisation of the region: 14 for AU, 4 for CA, 7 for GB, 12 for NZ,
// 1 for US, 6 elsewhere.
int32_t DefaultSpecListIndex(const CLocaleInfo& region);
// The same for the machine's region settings.
int32_t DefaultSpecListIndex();

// The organisation's own name for an obstacle name id, else the UI string of the id.
std::wstring GetObstacleName(const CSpecList& list, CStringTable::Id nameId);
// Whether the organisation uses the kind of that type id: a standard kind unless the list
// excludes it, any other kind only where the list includes it. An unknown id is not used.
bool IsTypeAllowed(const CSpecList& list, uint32_t typeId);
// Whether the organisation uses the kind named by that display-name id under that name: its
// kind is allowed and the list does not exclude the name. An unknown id is not used.
bool IsNameIdAllowed(const CSpecList& list, CStringTable::Id nameId);
