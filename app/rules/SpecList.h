#pragma once
// The rules of one agility organisation: what it calls the obstacles, which kinds it uses,
// the standard sizes and defaults its dialogs offer, its jump heights, the approach safety
// zones of its obstacles and its rule-book links. There are nineteen lists, one row each of
// the table of lists, found by index; they never change once built.
//
// Lengths are in tenths of an inch. A size slot with an index beyond the list's sizes is a
// failed check and gives the list's fallback size; a list without sizes reports and writes
// nothing.

#include "rules/JumpHeightTable.h"
#include "rules/SpecListRow.h"

#include "StringTable.h"

#include <cstdint>
#include <string>

class CLocaleInfo;

class CSpecList {
public:
    static constexpr int32_t kCount = 19;

    using CPlankSize = CSpecListRow::CPlankSize;

    // The list of that row's values; the table of lists builds the nineteen.
    explicit CSpecList(CSpecListRow row);

    // The registry index, 0 to 18; course files store it.
    int32_t GetIndex() const { return m_row.index; }
    // Also the first word of the organisation's preference keys.
    std::wstring GetShortName() const;

    int32_t GetAFrameSizeCount() const { return static_cast<int32_t>(m_row.aFrameSizes.size()); }
    void GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const;
    // The double-bar jump's front and back height marks: at minus and plus this ratio times
    // the jump height along its depth, ending this far below the jump height.
    float GetDoubleJumpMarkRatio() const { return m_row.doubleJumpMarkRatio; }
    float GetDoubleJumpMarkDrop() const { return m_row.doubleJumpMarkDrop; }
    // The collapsed tunnel's standard lengths and its diameter.
    int32_t GetChuteLengthCount() const { return static_cast<int32_t>(m_row.chuteLengths.size()); }
    void GetChuteLength(int32_t index, float& length) const;
    float GetChuteDiameter() const { return m_row.chuteDiameter; }
    int32_t GetDogWalkSizeCount() const { return static_cast<int32_t>(m_row.dogWalkSizes.size()); }
    void GetDogWalkSize(int32_t index, float& plankLength, float& height) const;
    // Whether the organisation uses a kind of that type id: a standard kind unless the list
    // excludes it, any other kind only where the list includes it.
    bool UsesKind(uint32_t typeId, bool standardKind) const
    {
        return standardKind ? m_row.excludedTypes.count(typeId) == 0 : m_row.includedTypes.count(typeId) != 0;
    }
    // Whether the list excludes the name of that display-name id although its kind is used.
    bool ExcludesName(CStringTable::Id nameId) const { return m_row.excludedNameIds.count(nameId) != 0; }
    // The course's jump height is one of these heights.
    const CJumpHeightTable& GetJumpHeights() const { return m_jumpHeights; }
    // The post width of a bar jump with that many bars.
    float GetWidthDefault(int32_t bars) const
    {
        return bars < 2 ? m_row.widthDefault : m_row.widthDefaultSeveralBars;
    }
    // How the 3D models of the single-bar and double-bar jumps lay out their height marks
    // and uprights.
    bool UsesSingleJumpMarkVariant() const { return m_row.usesSingleJumpMarkVariant; }
    bool UsesDoubleJumpExtraMarks() const { return m_row.usesDoubleJumpExtraMarks; }
    bool UsesDoubleJumpAltLayout() const { return m_row.usesDoubleJumpAltLayout; }
    // The ascending flag of new spread-jump data.
    bool GetAscendingDefault() const { return m_row.ascendingDefault; }
    // The pipe tunnel's length and diameter, the weave poles' count and spacing.
    float GetTunnelLength() const { return m_row.tunnelLength; }
    float GetTunnelDiameter() const { return m_row.tunnelDiameter; }
    int32_t GetWeavePoleCount() const { return m_row.weavePoleCount; }
    float GetWeaveSpacing() const { return m_row.weaveSpacing; }
    // Whether the set-up copy starts its reference choice from the course's display origin.
    bool UsesSetUpReferenceDefault() const { return m_row.usesSetUpReferenceDefault; }
    // Whether the organisation has each of its three rule-book commands.
    bool HasRuleLink1() const { return m_row.hasRuleLink1; }
    bool HasRuleLink2() const { return m_row.hasRuleLink2; }
    bool HasRuleLink3() const { return m_row.hasRuleLink3; }
    // The addresses those commands open: settings, under the short name followed by
    // "RuleLink" and the link's digit; empty (the default, and always for a link the list
    // does not have) opens nothing. Where the UI's language has a first rule book of its own,
    // the first link's key is followed by "-" and the language code.
    std::string GetRuleLink1() const;
    std::string GetRuleLink2() const;
    std::string GetRuleLink3() const;
    // The approach safety zones: depth before the obstacle and width across its axis.
    void GetAFrameSafetyZone(float& depth, float& width) const { GetZone(m_row.aFrameZone, depth, width); }
    void GetDogWalkSafetyZone(float& depth, float& width) const { GetZone(m_row.dogWalkZone, depth, width); }
    void GetSeeSawSafetyZone(float& depth, float& width) const { GetZone(m_row.seeSawZone, depth, width); }
    // The wall and the viaduct.
    void GetWallSafetyZone(float& depth, float& width) const { GetZone(m_row.wallZone, depth, width); }
    void GetLongJumpSafetyZone(float& depth, float& width) const { GetZone(m_row.longJumpZone, depth, width); }
    // Bar jumps of two or more bars, the platform jump and the log jump.
    void GetSpreadJumpSafetyZone(float& depth, float& width) const { GetZone(m_row.spreadJumpZone, depth, width); }
    void GetTireSafetyZone(float& depth, float& width) const { GetZone(m_row.tireZone, depth, width); }

    CSpecList(const CSpecList&) = delete;
    CSpecList& operator=(const CSpecList&) = delete;

private:
    friend std::wstring GetObstacleName(const CSpecList& list, CStringTable::Id nameId);

    static void GetZone(const CSpecListRow::CZone& zone, float& depth, float& width)
    {
        depth = zone.depth;
        width = zone.width;
    }
    // The key of rule-book link 1, 2 or 3, and the address stored under a key (empty when
    // none is).
    std::wstring GetRuleLinkKey(int32_t link) const;
    static std::string GetRuleLinkSetting(const std::wstring& key);

    const CSpecListRow m_row;
    const CJumpHeightTable m_jumpHeights;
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
