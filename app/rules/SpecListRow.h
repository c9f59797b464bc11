#pragma once
// The values of one organisation's list: one row of the table of lists. A field that has a
// value here (the generic list's) keeps it unless the row gives another; the others every row
// gives.
//
// Lengths are in tenths of an inch.

#include "rules/JumpHeightTable.h"

#include "StringTable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct CSpecListRow {
    // A standard size: a plank length with its height.
    struct CPlankSize {
        float length { 0 };
        float height { 0 };
    };
    // An approach safety zone: depth before the obstacle and width across its axis.
    struct CZone {
        float depth { 0 };
        float width { 0 };
    };
    // A jump height in whole inches with its long jump, as CJumpHeightTable::AddHeight takes
    // them: planks 0 for as many as the length needs, length 0 for twice the height.
    struct CJumpHeight {
        int32_t inches { 0 };
        int32_t planks { 0 };
        float length { 0 };
    };

    // The registry index, 0 to 18.
    int32_t index { 0 };
    // The short name, also the first word of the organisation's preference keys; where
    // `shortNameId` is not 0 the name is that UI string instead.
    std::wstring shortName {};
    CStringTable::Id shortNameId { 0 };

    // The standard sizes, in the order the dialogs offer them. An index beyond several sizes
    // gives the last, or the A-frame's own fallback where the row has one.
    std::vector<CPlankSize> aFrameSizes {};
    std::optional<CPlankSize> aFrameFallback {};
    std::vector<float> chuteLengths {};
    std::vector<CPlankSize> dogWalkSizes {};

    // The dialogs' and the 3D models' defaults.
    float doubleJumpMarkRatio { 0.75f };
    float doubleJumpMarkDrop { 40 };
    float chuteDiameter { 240 };
    // The post width of a bar jump with one bar, and with two or more.
    float widthDefault { 540 };
    float widthDefaultSeveralBars { widthDefault };
    bool usesSingleJumpMarkVariant { false };
    bool usesDoubleJumpExtraMarks { false };
    bool usesDoubleJumpAltLayout { false };
    bool ascendingDefault { true };
    float tunnelLength { 1800 };
    float tunnelDiameter { 240 };
    int32_t weavePoleCount { 12 };
    float weaveSpacing { 240 };
    bool usesSetUpReferenceDefault { false };

    // Which of the three rule-book commands the organisation has, and the UI languages that
    // have a first rule book of their own.
    bool hasRuleLink1 { false };
    bool hasRuleLink2 { false };
    bool hasRuleLink3 { false };
    std::set<std::wstring> ruleLink1Languages {};

    // The approach safety zones; the wall's is also the viaduct's, and the spread jump's that
    // of bar jumps with two or more bars, the platform jump and the log jump.
    CZone aFrameZone { 720, 600 };
    CZone dogWalkZone { 720, 360 };
    CZone seeSawZone { 720, 360 };
    CZone wallZone { 720, 1080 };
    CZone longJumpZone { 720, 840 };
    CZone spreadJumpZone { 720, 840 };
    CZone tireZone { 1200, 720 };

    // The jump heights, with the unit their long-jump lengths are given in.
    std::vector<CJumpHeight> jumpHeights {};
    CJumpHeightTable::Unit jumpLengthUnit { CJumpHeightTable::Unit::Inches };

    // The organisation's own names of obstacles, by display-name id.
    std::map<CStringTable::Id, std::wstring> nameOverrides {};
    // Standard kinds it does not use, names of kinds it uses that it does not, and other
    // kinds that it uses.
    std::set<uint32_t> excludedTypes {};
    std::set<CStringTable::Id> excludedNameIds {};
    std::set<uint32_t> includedTypes {};
};
