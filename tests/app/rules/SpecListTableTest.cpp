/*
 * Compares the rule lists returned by GetSpecList with a hand-typed table that has one row per
 * list. GoogleTest runs each parameterised test once for every row of kRows; the fixture fetches
 * the list at the row's index, and the test reads sizes, defaults, flags, zones, jump heights,
 * names or allowed kinds from it and compares them with the row. Small helpers turn the list's
 * output parameters into values that can be compared whole. The rule-link test also writes
 * preferences, which have to be in place before the links are read. A last test, outside the
 * fixture, makes sure that rows and list indices match one to one.
 */
#include "obstacles/ShapeTypeLookup.h"
#include "rules/JumpHeightTable.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include "ExpectedCheck.h"
#include "Preferences.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Each of the nineteen lists against the organisations' own tables: every value a list gives,
// typed from those tables. The jump heights are the entries AddHeight stores for the heights
// the organisation gives (lengths in tenths of an inch, centimetres to the nearest tenth).

namespace {

// Used for A-frames and dog walks alike. The defaulted comparison is exact on both floats, so an
// expected value has to be typed as the very number the list gives.
struct CSize {
    float length { 0 };
    float height { 0 };
    bool operator==(const CSize&) const = default;
};

// GoogleTest calls this for each element when a vector of sizes differs, so a failure reads as
// "1080 x 660" rather than as bytes. It has to stay in the namespace of CSize to be found.
void PrintTo(const CSize& size, std::ostream* out)
{
    *out << size.length << " x " << size.height;
}

// Depth comes first, the same order in which ZoneOf passes the two floats to a getter. Swapping
// the members would compile and compare the wrong numbers.
struct CZone {
    float depth { 0 };
    float width { 0 };
    bool operator==(const CZone&) const = default;
};

// Prints in the order of the braces in the zone tables, so a reported "720 x 360" can be searched
// for as { 720, 360 }.
void PrintTo(const CZone& zone, std::ostream* out)
{
    *out << zone.depth << " x " << zone.width;
}

// The planks stand between height and length, so { 120, 3, 240 } reads as 3 planks over 240 units
// at height 120. Height and length are both in tenths of an inch, as the table stores them.
struct CHeight {
    float height { 0 };
    int32_t planks { 0 };
    float length { 0 };
    bool operator==(const CHeight&) const = default;
};

// The entry { 120, 3, 240 } prints as "120: 3 planks, 240".
void PrintTo(const CHeight& entry, std::ostream* out)
{
    *out << entry.height << ": " << entry.planks << " planks, " << entry.length;
}

// Columns: mark ratio, mark drop, chute diameter, width for one bar and for two or more, tunnel
// length and diameter, weave-pole count and spacing.
struct CDefaults {
    // Rows fill this struct by position, and most columns are floats, so two exchanged numbers
    // still compile. A new column belongs at the end, or every positional row has to be changed
    // with it.
    float markRatio { 0 };
    float markDrop { 0 };
    float chuteDiameter { 0 };
    // Expected from GetWidthDefault for 0 bars as well as for 1; the next column covers 2 and
    // more.
    float widthOneBar { 0 };
    float widthSeveralBars { 0 };
    float tunnelLength { 0 };
    float tunnelDiameter { 0 };
    // The only whole number among the columns: the row at index 5 has 9 poles where the shared
    // defaults have 12.
    int32_t weavePoles { 0 };
    float weaveSpacing { 0 };
};

// Columns: single-jump mark variant, double-jump extra marks and alternative layout, ascending
// spreads, set-up reference, rule links 1 to 3.
struct CFlags {
    // Also filled by position, with eight bools that the compiler cannot tell apart. The row at
    // index 2 reads true, true, false, true, false, true, true, true: mark variant and extra marks
    // on, normal layout, ascending spreads, no set-up reference, and all three links. It is the
    // one row with this first flag set.
    bool singleJumpMarkVariant { false };
    bool doubleJumpExtraMarks { false };
    // Set in the row at index 1 alone, as is the set-up reference below, so that row is the only
    // one showing that these two getters can return true.
    bool doubleJumpAltLayout { false };
    bool ascending { false };
    bool setUpReference { false };
    // The three link flags are used twice: against the HasRuleLink getters, and to decide whether
    // a link test expects an address or an empty string.
    bool ruleLink1 { false };
    bool ruleLink2 { false };
    bool ruleLink3 { false };
};

// Columns: A-frame, dog walk, seesaw, wall and viaduct, long jump, spreads, tire.
struct CZones {
    // The seven zones are filled by position from nested braces. Each has the same type, so the
    // order of the columns is what ties a pair of numbers to its obstacle.
    CZone aFrame;
    CZone dogWalk;
    CZone seeSaw;
    CZone wall;
    CZone longJump;
    CZone spreadJump;
    CZone tire;
};

// The expected content of one list. Rows use designated initialisers, which must follow the order
// of these members, and a member that a row leaves out keeps the default given here: no sizes, no
// names of its own, no exclusions.
struct CListRow {
    // Becomes the last part of the GoogleTest name, so it may hold only letters, digits and
    // underscores and must differ from row to row. That is why it is kept apart from shortName,
    // which contains a space in the row at index 7.
    const char* testName { "" };
    // The argument to GetSpecList. It also has to equal the row's position in kRows, which
    // SpecListTableRows checks.
    int32_t index { 0 };
    // Serves as the expected short name and as the start of the preference keys for the rule
    // links, so a change here also changes which preferences are written.
    const wchar_t* shortName { L"" };
    // In the order in which the list numbers them. The count matters as well as the values: none,
    // one, or several sizes each lead to a different expectation for an index outside the list.
    std::vector<CSize> aFrameSizes {};
    // What an index beyond several A-frame sizes gives, where it is not the last size.
    std::optional<CSize> aFrameFallback {};
    // Lengths alone; the chute's diameter does not vary by entry and stands among the defaults.
    std::vector<float> chuteLengths {};
    std::vector<CSize> dogWalkSizes {};
    CDefaults defaults {};
    CFlags flags {};
    CZones zones {};
    // Must be in ascending order of height, because the whole sequence is compared with the
    // entries in the order in which the table gives them.
    std::vector<CHeight> jumpHeights {};
    // The highest stored height that is not above 240. The row at index 14 has 260 and 220 and so
    // expects 220.
    float defaultHeight { 0 };
    // Holds only names that differ from the general ones. For an id that is absent, the test
    // expects the text GetString gives.
    std::map<CStringTable::Id, std::wstring> names {};
    // Has an effect only for kinds outside kOptionalKinds. Optional ones, such as 360, appear in
    // several rows too, but they are off already unless includedTypes has them.
    std::set<uint32_t> excludedTypes {};
    // Turns off single names while the kind itself stays allowed. In the row at index 6 kind 260
    // is allowed, and its winged name with it, but the wingless name is not.
    std::set<CStringTable::Id> excludedNameIds {};
    // The counterpart for kinds in kOptionalKinds, which count as off until a row lists them here.
    std::set<uint32_t> includedTypes {};
};

// GoogleTest prints the parameter of a failing test. The name alone identifies the row; without
// this function the output would be the bytes of the struct, with its containers' internals.
void PrintTo(const CListRow& row, std::ostream* out)
{
    *out << row.testName;
}

// In column order: mark ratio 0.75, mark drop 40, chute diameter 240, both widths 540, tunnel 1800
// by 240, then 12 poles 240 apart.
constexpr CDefaults kUsual { 0.75f, 40, 240, 540, 540, 1800, 240, 12, 240 };
// Differs from kUsual in one column, the width for two or more bars: 600 instead of 540.
// GetWidthDefault therefore has to give different answers for 1 and 2 in the rows that use it.
constexpr CDefaults kWiderSpreads { 0.75f, 40, 240, 540, 600, 1800, 240, 12, 240 };
// The zones most lists share, the narrower wall, the wider contacts, and one size for all.
constexpr CZones kUsualZones { { 720, 600 },  { 720, 360 }, { 720, 360 }, { 720, 1080 },
                               { 720, 840 },  { 720, 840 }, { 1200, 720 } };
// Only the fourth pair departs from kUsualZones: the wall's width is 840 instead of 1080.
constexpr CZones kWallNarrowZones { { 720, 600 },  { 720, 360 }, { 720, 360 }, { 720, 840 },
                                    { 720, 840 },  { 720, 840 }, { 1200, 720 } };
// The dog walk and the seesaw get a width of 600 instead of 360, the width the A-frame has in
// kUsualZones already.
constexpr CZones kWideContactZones { { 720, 600 },  { 720, 600 }, { 720, 600 }, { 720, 1080 },
                                     { 720, 840 },  { 720, 840 }, { 1200, 720 } };
// With seven equal pairs, the rows that use this cannot show that a getter returns the zone of
// another obstacle; the rows with differing zones do that.
constexpr CZones kEvenZones { { 720, 600 }, { 720, 600 }, { 720, 600 }, { 720, 600 },
                              { 720, 600 }, { 720, 600 }, { 720, 600 } };

// One row per list, placed at the position of its index. To change an expectation, edit the row;
// to add a list, append a row with the next index and let CSpecList::kCount grow with it. The
// lengths in the first row follow the derived values, such as 260 with 2 * 260 = 520 and 5 planks,
// while other rows depart from them: the row at index 15 has 1 plank for 160 units.
const CListRow kRows[] = {
    {
        .testName = "Generic",
        .index = 0,
        .shortName = L"Generic",
        .aFrameSizes = { { 1080, 660 }, { 960, 540 } },
        .chuteLengths = { 1080, 1200, 1320, 1440, 1560 },
        .dogWalkSizes = { { 1440, 480 }, { 960, 360 } },
        .defaults = kUsual,
        .flags = { false, false, false, true, false, false, false, false },
        .zones = kUsualZones,
        .jumpHeights = { { 40, 1, 80 },   { 60, 2, 120 },  { 80, 2, 160 },  { 100, 2, 200 },
                         { 120, 3, 240 }, { 140, 3, 280 }, { 160, 3, 320 }, { 180, 4, 360 },
                         { 200, 4, 400 }, { 220, 4, 440 }, { 240, 5, 480 }, { 260, 5, 520 } },
        .defaultHeight = 240,
        .includedTypes = { 220, 360, 390, 115, 25, 113, 410, 400 },
    },
    {
        .testName = "AKC",
        .index = 1,
        .shortName = L"AKC",
        .aFrameSizes = { { 1080, 660 }, { 1080, 600 } },
        .chuteLengths = { 1080 },
        .dogWalkSizes = { { 1440, 480 } },
        .defaults = kWiderSpreads,
        .flags = { false, true, true, true, true, true, true, false },
        .zones = kWallNarrowZones,
        .jumpHeights = { { 40, 1, 80 },   { 80, 2, 160 },  { 120, 3, 240 }, { 160, 3, 320 },
                         { 200, 4, 400 }, { 240, 4, 480 }, { 260, 5, 540 } },
        .defaultHeight = 240,
        .names = { { UiText::KindCollapsedTunnel, L"Closed Tunnel" },
                   { UiText::KindLongJump, L"Broad Jump" },
                   { UiText::KindPanelJump, L"Panel Jump" },
                   { UiText::KindSeesaw, L"Seesaw" },
                   { UiText::KindTireJump, L"Tire Jump" },
                   { UiText::KindPipeTunnel, L"Open Tunnel" },
                   { UiText::KindTable, L"Pause Table" },
                   { UiText::KindWinglessLevelDouble, L"Wingless Double Bar Jump" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Ascending Spread Jump" },
                   { UiText::KindWinglessTripleJump, L"Wingless Triple Bar Jump" },
                   { UiText::KindWingedLevelDouble, L"Winged Double Bar Jump" },
                   { UiText::KindWingedAscendingDouble, L"Winged Ascending Spread Jump" },
                   { UiText::KindWingedTripleJump, L"Winged Triple Bar Jump" },
                   { UiText::FamilyLevelDoubleJump, L"Double Bar Jump" },
                   { UiText::FamilyAscendingDoubleJump, L"Ascending Spread Jump" },
                   { UiText::FamilyTripleJump, L"Triple Bar Jump" } },
        .excludedTypes = { 40, 360, 50 },
    },
    {
        .testName = "USDAA",
        .index = 2,
        .shortName = L"USDAA",
        .aFrameSizes = { { 1080, 660 }, { 1080, 600 } },
        .chuteLengths = { 1620 },
        .dogWalkSizes = { { 1440, 510 } },
        .defaults = kWiderSpreads,
        .flags = { true, true, false, true, false, true, true, true },
        .zones = kWideContactZones,
        .jumpHeights = { { 40, 1, 80 },   { 80, 2, 160 },  { 120, 2, 240 },
                         { 160, 3, 320 }, { 200, 4, 400 }, { 240, 5, 480 } },
        .defaultHeight = 240,
        .names = { { UiText::KindCollapsedTunnel, L"Collapsed Tunnel" },
                   { UiText::KindLongJump, L"Long Jump" },
                   { UiText::KindSeesaw, L"See-Saw" },
                   { UiText::KindTireJump, L"Tire Jump" },
                   { UiText::KindPipeTunnel, L"Pipe Tunnel" },
                   { UiText::KindWinglessOneBar, L"Wingless One-Bar Hurdle" },
                   { UiText::KindWinglessSingleBar, L"Wingless Hurdle" },
                   { UiText::KindWinglessLevelDouble, L"Wingless Parallel Spread Hurdle" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Ascending Spread Hurdle" },
                   { UiText::KindWinglessTripleJump, L"Wingless Extended Spread Hurdle" },
                   { UiText::KindWingedOneBar, L"Winged One-Bar Hurdle" },
                   { UiText::KindWingedSingleBar, L"Winged Hurdle" },
                   { UiText::KindWingedLevelDouble, L"Winged Parallel Spread Hurdle" },
                   { UiText::KindWingedAscendingDouble, L"Winged Ascending Spread Hurdle" },
                   { UiText::KindWingedTripleJump, L"Winged Extended Spread Hurdle" },
                   { UiText::FamilyOneBarJump, L"One-Bar Hurdle" },
                   { UiText::FamilySingleBarJump, L"Hurdle" },
                   { UiText::FamilyLevelDoubleJump, L"Parallel Spread Hurdle" },
                   { UiText::FamilyAscendingDoubleJump, L"Ascending Spread Hurdle" },
                   { UiText::FamilyTripleJump, L"Extended Spread Hurdle" } },
        .excludedTypes = { 40, 360, 50 },
    },
    {
        .testName = "NADAC",
        .index = 3,
        .shortName = L"NADAC",
        .aFrameSizes = { { 960, 560 }, { 1080, 600 } },
        .chuteLengths = { 1200 },
        .dogWalkSizes = { { 1440, 480 } },
        .defaults = kUsual,
        .flags = { false, false, false, true, false, true, true, false },
        .zones = kUsualZones,
        .jumpHeights = { { 40, 1, 80 }, { 80, 2, 160 }, { 120, 3, 240 }, { 160, 3, 320 }, { 200, 4, 400 } },
        .defaultHeight = 200,
        .names = { { UiText::KindTireJump, L"Tire Jump" },
                   { UiText::KindPipeTunnel, L"Open Tunnel" },
                   { UiText::KindWinglessSingleBar, L"Wingless Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Jump" },
                   { UiText::FamilySingleBarJump, L"Jump" } },
        .excludedTypes = { 300, 200, 150, 330, 210, 180, 360, 40, 357, 353, 20, 250, 50 },
        .includedTypes = { 115, 25 },
    },
    {
        .testName = "AAC",
        .index = 4,
        .shortName = L"AAC",
        .aFrameSizes = { { 1080, 600 }, { 1080, 660 } },
        .chuteLengths = { 1260 },
        .dogWalkSizes = { { 1440, 480 } },
        .defaults = kUsual,
        .flags = { false, false, false, false, false, true, false, true },
        .zones = kWallNarrowZones,
        .jumpHeights = { { 40, 1, 80 },   { 80, 2, 160 },  { 120, 3, 240 },
                         { 160, 3, 320 }, { 200, 4, 400 }, { 240, 5, 480 } },
        .defaultHeight = 240,
        .names = { { UiText::KindCollapsedTunnel, L"Collapsible Tunnel" },
                   { UiText::KindLongJump, L"Broad Jump" },
                   { UiText::KindSeesaw, L"Teeter" },
                   { UiText::KindTireJump, L"Tire Jump" },
                   { UiText::KindPipeTunnel, L"Flexible Tunnel" },
                   { UiText::KindWinglessOneBar, L"Wingless One-Bar Jump" },
                   { UiText::KindWinglessSingleBar, L"Wingless Bar Jump" },
                   { UiText::KindWinglessLevelDouble, L"Wingless Double Bar Jump" },
                   { UiText::KindWinglessTripleJump, L"Wingless Ascending Spread Jump" },
                   { UiText::KindWingedOneBar, L"Winged One-Bar Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Bar Jump" },
                   { UiText::KindWingedLevelDouble, L"Winged Double Bar Jump" },
                   { UiText::KindWingedTripleJump, L"Winged Ascending Spread Jump" },
                   { UiText::FamilyOneBarJump, L"One-Bar Jump" },
                   { UiText::FamilySingleBarJump, L"Bar Jump" },
                   { UiText::FamilyLevelDoubleJump, L"Double Bar Jump" },
                   { UiText::FamilyTripleJump, L"Ascending Spread Jump" } },
        .excludedTypes = { 20, 360, 50 },
        .includedTypes = { 220 },
    },
    {
        .testName = "UKC",
        .index = 5,
        .shortName = L"UKC",
        .aFrameSizes = { { 960, 480 }, { 800, 420 }, { 1080, 500 } },
        .chuteLengths = { 1320 },
        .dogWalkSizes = { { 960, 360 }, { 1440, 480 } },
        .defaults = { 0.75f, 40, 240, 480, 480, 1920, 240, 9, 240 },
        .flags = { false, false, false, false, false, true, false, false },
        .zones = kUsualZones,
        .jumpHeights = { { 40, 1, 80 }, { 80, 2, 160 }, { 140, 3, 280 }, { 200, 4, 400 } },
        .defaultHeight = 200,
        .names = { { UiText::KindBrushJump, L"Bush Fence Hurdle" },
                   { UiText::KindCollapsedTunnel, L"Closed Tunnel" },
                   { UiText::KindTable, L"Pause Table" },
                   { UiText::KindLongJump, L"Long Hurdle" },
                   { UiText::KindPanelJump, L"High Hurdle" },
                   { UiText::KindSeesaw, L"Teeter-Totter" },
                   { UiText::KindTireJump, L"Tire/Hoop Jump" },
                   { UiText::KindPipeTunnel, L"Open Tunnel" },
                   { UiText::KindWaterJump, L"Water Hurdle" },
                   { UiText::KindWinglessOneBar, L"Wingless Single Bar Hurdle" },
                   { UiText::KindWinglessSingleBar, L"Wingless Rail Fence Hurdle" },
                   { UiText::KindWinglessTripleJump, L"Wingless Spread Hurdle" },
                   { UiText::KindWingedOneBar, L"Winged Single Bar Hurdle" },
                   { UiText::KindWingedSingleBar, L"Winged Rail Fence Hurdle" },
                   { UiText::KindWingedTripleJump, L"Winged Spread Hurdle" },
                   { UiText::FamilyOneBarJump, L"Single Bar Hurdle" },
                   { UiText::FamilySingleBarJump, L"Rail Fence Hurdle" },
                   { UiText::FamilyTripleJump, L"Spread Hurdle" } },
        .excludedTypes = { 150, 20, 50, 360, 357, 353, 380, 240 },
        .includedTypes = { 170, 230, 120, 280, 290, 220, 25 },
    },
    {
        .testName = "FCI",
        .index = 6,
        .shortName = L"FCI",
        .aFrameSizes = { { 1080, 684 } },
        .chuteLengths = { 1140 },
        .dogWalkSizes = { { 1440, 480 } },
        .defaults = { 0.75f, 80, 235, 540, 540, 1417, 240, 12, 240 },
        .flags = { false, false, false, true, false, true, true, false },
        .zones = { { 1200, 600 }, { 1200, 360 }, { 1200, 360 }, { 960, 1080 }, { 960, 840 }, { 960, 840 },
                   { 1200, 720 } },
        // 45, 80, 80 and 135 cm.
        .jumpHeights = { { 120, 2, 177 }, { 160, 3, 315 }, { 200, 4, 315 }, { 240, 4, 531 } },
        .defaultHeight = 240,
        .names = { { UiText::KindSeesaw, L"See-saw" },
                   { UiText::KindPipeTunnel, L"Tube Tunnel" },
                   { UiText::KindCollapsedTunnel, L"Flat Tunnel" },
                   { UiText::KindWeavePoles, L"Weaving Poles" },
                   { UiText::KindBrushJump, L"Brush Hurdle" },
                   { UiText::KindTireJump, L"Tyre" },
                   { UiText::KindLongJump, L"Long Jump" },
                   { UiText::KindViaduct, L"Viaduct" },
                   { UiText::KindWall, L"Wall" },
                   { UiText::KindWinglessSingleBar, L"Wingless Single Jump" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Spread Hurdle" },
                   { UiText::KindWinglessTripleJump, L"Wingless Triple Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Single Jump" },
                   { UiText::KindWingedAscendingDouble, L"Winged Spread Hurdle" },
                   { UiText::KindWingedTripleJump, L"Winged Triple Jump" },
                   { UiText::FamilyAscendingDoubleJump, L"Spread Hurdle" },
                   { UiText::FamilyOneBarJump, L"Single Jump" },
                   { UiText::FamilyTripleJump, L"Triple Jump" } },
        .excludedTypes = { 150, 330, 300, 50 },
        .excludedNameIds = { UiText::KindWinglessSingleBar, UiText::KindWinglessOneBar, UiText::KindWinglessAscendingDouble },
    },
    {
        .testName = "KennelClub",
        .index = 7,
        .shortName = L"Kennel Club",
        .aFrameSizes = { { 1080, 670 } },
        .chuteLengths = { 1560 },
        .dogWalkSizes = { { 1440, 480 } },
        .defaults = { 0.85f, 80, 240, 540, 540, 1800, 240, 12, 230 },
        .flags = { false, false, false, true, false, true, true, false },
        .zones = kUsualZones,
        // 60, 90, 120 and 150 cm.
        .jumpHeights = { { 120, 2, 236 }, { 160, 3, 354 }, { 200, 4, 472 }, { 240, 5, 591 } },
        .defaultHeight = 240,
        .names = { { UiText::KindAFrame, L"\"A\" Ramp" },
                   { UiText::KindCollapsedTunnel, L"Collapsible Tunnel" },
                   { UiText::KindLongJump, L"Long Jump" },
                   { UiText::KindSeesaw, L"See-Saw" },
                   { UiText::KindTireJump, L"Hoop Jump" },
                   { UiText::KindPipeTunnel, L"Pipe Tunnel" },
                   { UiText::KindWeavePoles, L"Weaving Poles" },
                   { UiText::KindBrushJump, L"Brush Fence" },
                   { UiText::KindWinglessOneBar, L"Wingless One-Bar Hurdle" },
                   { UiText::KindWinglessSingleBar, L"Wingless Hurdle" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Rising Spread Jump" },
                   { UiText::KindWingedOneBar, L"Winged One-Bar Hurdle" },
                   { UiText::KindWingedSingleBar, L"Winged Hurdle" },
                   { UiText::KindWingedAscendingDouble, L"Winged Rising Spread Jump" },
                   { UiText::FamilyOneBarJump, L"One-Bar Hurdle" },
                   { UiText::FamilySingleBarJump, L"Hurdle" },
                   { UiText::FamilyAscendingDoubleJump, L"Rising Spread Jump" } },
        .excludedTypes = { 150, 330, 353 },
        .includedTypes = { 220, 360, 390 },
    },
    {
        .testName = "CKC",
        .index = 8,
        .shortName = L"CKC",
        .aFrameSizes = { { 960, 590 }, { 1080, 660 } },
        .chuteLengths = { 1620 },
        .dogWalkSizes = { { 1440, 480 }, { 960, 360 } },
        .defaults = kUsual,
        .flags = { false, false, false, true, false, true, true, false },
        .zones = kUsualZones,
        .jumpHeights = { { 40, 1, 80 },   { 80, 2, 160 },  { 120, 3, 240 },
                         { 160, 4, 320 }, { 200, 5, 400 }, { 240, 5, 480 } },
        .defaultHeight = 240,
        .names = { { UiText::KindCollapsedTunnel, L"Closed Tunnel" },
                   { UiText::KindPanelJump, L"Panel Jump" },
                   { UiText::KindSeesaw, L"Teeter" },
                   { UiText::KindTable, L"Pause Table" },
                   { UiText::KindTireJump, L"Tire Jump" },
                   { UiText::KindPipeTunnel, L"Open Tunnel" },
                   { UiText::KindWinglessOneBar, L"Wingless One Bar Jump" },
                   { UiText::KindWinglessSingleBar, L"Wingless Bar Jump" },
                   { UiText::KindWinglessLevelDouble, L"Wingless Double Bar Jump" },
                   { UiText::KindWinglessTripleJump, L"Wingless Ascending Spread Jump or Triple Bar Jump" },
                   { UiText::KindWingedOneBar, L"Winged One Bar Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Bar Jump" },
                   { UiText::KindWingedLevelDouble, L"Winged Double Bar Jump" },
                   { UiText::KindWingedTripleJump, L"Winged Ascending Spread Jump or Triple Bar Jump" },
                   { UiText::FamilyOneBarJump, L"One Bar Jump" },
                   { UiText::FamilySingleBarJump, L"Bar Jump" },
                   { UiText::FamilyLevelDoubleJump, L"Double Bar Jump" },
                   { UiText::FamilyTripleJump, L"Ascending Spread Jump or Triple Bar Jump" } },
        .excludedTypes = { 20, 360, 50 },
    },
    {
        .testName = "Restricted",
        .index = 9,
        .shortName = L"Extras",
        .defaults = kUsual,
        .flags = { false, false, false, true, false, false, false, false },
        .zones = kUsualZones,
        .jumpHeights = { { 240, 5, 480 } },
        .defaultHeight = 240,
        .excludedTypes = { 310, 190, 90,  140, 110, 270, 130, 80,  350, 250, 10, 100, 370, 300,
                           340, 50,  320, 180, 210, 357, 353, 40,  360, 200, 260, 150, 20, 330 },
        .includedTypes = { 30, 60, 70, 240, 380 },
    },
    {
        .testName = "ASCA",
        .index = 10,
        .shortName = L"ASCA",
        .aFrameSizes = { { 1080, 600 } },
        .chuteLengths = { 1320, 1440 },
        .dogWalkSizes = { { 960, 360 }, { 1440, 500 } },
        .defaults = kUsual,
        .flags = { false, false, false, true, false, true, false, true },
        .zones = kUsualZones,
        .jumpHeights = { { 40, 1, 80 },   { 80, 2, 160 },  { 120, 3, 240 },
                         { 160, 3, 320 }, { 200, 4, 400 }, { 240, 5, 480 } },
        .defaultHeight = 240,
        .names = { { UiText::KindCollapsedTunnel, L"Closed Tunnel" },
                   { UiText::KindSeesaw, L"Teeter-Totter" },
                   { UiText::KindTireJump, L"Tire Jump" },
                   { UiText::KindPipeTunnel, L"Open Tunnel" },
                   { UiText::KindWinglessSingleBar, L"Wingless Jump" },
                   { UiText::KindWinglessLevelDouble, L"Wingless Double Bar Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Jump" },
                   { UiText::KindWingedLevelDouble, L"Winged Double Bar Jump" },
                   { UiText::FamilySingleBarJump, L"Jump" },
                   { UiText::FamilyLevelDoubleJump, L"Double Bar Jump" } },
        .excludedTypes = { 300, 200, 20, 330, 210, 180, 360, 40, 357, 353 },
    },
    {
        .testName = "CPE",
        .index = 11,
        .shortName = L"CPE",
        .aFrameSizes = { { 1080, 600 } },
        .chuteLengths = { 1320 },
        .dogWalkSizes = { { 960, 360 }, { 1440, 480 } },
        .defaults = { 0.5f, 40, 240, 540, 540, 1800, 240, 12, 220 },
        .flags = { false, false, false, true, false, true, true, false },
        .zones = { { 720, 1560 }, { 720, 1200 }, { 720, 1200 }, { 720, 960 }, { 720, 960 }, { 720, 1080 },
                   { 1200, 600 } },
        .jumpHeights = { { 40, 1, 80 },   { 80, 2, 160 },  { 120, 4, 240 },
                         { 160, 4, 320 }, { 200, 5, 400 }, { 240, 5, 480 } },
        .defaultHeight = 240,
        .names = { { UiText::KindCollapsedTunnel, L"Closed Tunnel" },
                   { UiText::KindSeesaw, L"Teeter-Totter" },
                   { UiText::KindTireJump, L"Tire Jump" },
                   { UiText::KindTable, L"Pause Table" },
                   { UiText::KindPipeTunnel, L"Open Tunnel" },
                   { UiText::KindLongJump, L"Broad Jump" },
                   { UiText::FamilyOneBarJump, L"Single Bar Jump" },
                   { UiText::KindWinglessSingleBar, L"Wingless Vertical Bar Jump" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Double Jump" },
                   { UiText::KindWinglessTripleJump, L"Wingless Triple Spread Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Vertical Bar Jump" },
                   { UiText::KindWingedAscendingDouble, L"Winged Double Jump" },
                   { UiText::KindWingedTripleJump, L"Winged Triple Spread Jump" },
                   { UiText::FamilySingleBarJump, L"Jump" },
                   { UiText::FamilyAscendingDoubleJump, L"Double Jump" },
                   { UiText::FamilyTripleJump, L"Triple Spread Jump" } },
        .excludedTypes = { 150, 40, 353, 50 },
        .includedTypes = { 115, 25 },
    },
    {
        .testName = "NZKC",
        .index = 12,
        .shortName = L"NZKC",
        .aFrameSizes = { { 1084, 648 }, { 1104, 660 }, { 1123, 672 }, { 1140, 684 } },
        .aFrameFallback = CSize { 1080, 684 },
        .chuteLengths = { 1380 },
        .dogWalkSizes = { { 1180, 430 } },
        .defaults = kUsual,
        .flags = { false, false, false, false, false, true, false, true },
        .zones = kUsualZones,
        // 45, 45, 70, 95 and 130 cm.
        .jumpHeights = { { 100, 2, 177 }, { 120, 2, 177 }, { 140, 3, 276 }, { 200, 4, 374 }, { 240, 5, 512 } },
        .defaultHeight = 240,
        .names = { { UiText::KindCollapsedTunnel, L"Collapsible Tunnel/Tube" },
                   { UiText::KindSeesaw, L"See-Saw" },
                   { UiText::KindTireJump, L"Hoop" },
                   { UiText::KindPipeTunnel, L"Pipe Tunnel" },
                   { UiText::KindWeavePoles, L"Weaving Poles" },
                   { UiText::KindLongJump, L"Long Jump" },
                   { UiText::KindWinglessSingleBar, L"Wingless Hurdle" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Asymetrical Spread Jump" },
                   { UiText::KindWinglessTripleJump, L"Wingless Multiple Bar Ascending Spread Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Hurdle" },
                   { UiText::KindWingedAscendingDouble, L"Winged Asymetrical Spread Jump" },
                   { UiText::KindWingedTripleJump, L"Winged Multiple Bar Ascending Spread Jump" },
                   { UiText::FamilySingleBarJump, L"Hurdle" },
                   { UiText::FamilyAscendingDoubleJump, L"Asymetrical Spread Jump" },
                   { UiText::FamilyTripleJump, L"Multiple Bar Ascending Spread Jump" } },
        .excludedTypes = { 150, 360, 353, 357, 390, 50, 70 },
    },
    {
        .testName = "TDAA",
        .index = 13,
        .shortName = L"TDAA",
        .aFrameSizes = { { 800, 440 }, { 840, 470 }, { 960, 530 }, { 1080, 600 } },
        .chuteLengths = { 1200 },
        .dogWalkSizes = { { 960, 330 }, { 1200, 420 }, { 1440, 510 } },
        .defaults = { 0.75f, 40, 160, 300, 300, 960, 160, 12, 240 },
        .flags = { false, false, false, true, false, true, true, false },
        .zones = kUsualZones,
        // The 2-inch jump's long jump is raised to 6 inches.
        .jumpHeights = { { 20, 1, 60 }, { 40, 1, 80 }, { 80, 2, 160 }, { 120, 3, 240 }, { 160, 3, 320 } },
        .defaultHeight = 160,
        .names = { { UiText::KindCollapsedTunnel, L"Collapsed Tunnel" },
                   { UiText::KindSeesaw, L"Teeter" },
                   { UiText::KindTireJump, L"Tire" },
                   { UiText::KindPipeTunnel, L"Pipe Tunnel" },
                   { UiText::KindWinglessSingleBar, L"Non-winged Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Jump" },
                   { UiText::FamilySingleBarJump, L"Jump" } },
        .excludedTypes = { 200, 330, 160, 150, 20, 180, 357, 353, 50 },
    },
    {
        .testName = "ADAA",
        .index = 14,
        .shortName = L"ADAA",
        .aFrameSizes = { { 1080, 690 }, { 1080, 660 }, { 1080, 630 } },
        .chuteLengths = { 1440 },
        .dogWalkSizes = { { 1440, 520 } },
        .defaults = { 0.75f, 50, 240, 540, 540, 1800, 240, 12, 220 },
        .flags = { false, false, false, true, false, true, false, true },
        .zones = kWallNarrowZones,
        .jumpHeights = { { 60, 2, 120 }, { 100, 3, 200 }, { 160, 4, 320 }, { 220, 4, 440 }, { 260, 5, 520 } },
        .defaultHeight = 220,
        .names = { { UiText::KindCollapsedTunnel, L"Collapsible Tunnel" },
                   { UiText::KindSeesaw, L"See-Saw" },
                   { UiText::KindTireJump, L"Tyre" },
                   { UiText::KindPipeTunnel, L"Pipe Tunnel" },
                   { UiText::KindLongJump, L"Long Jump" },
                   { UiText::KindBrushJump, L"Brush Hurdle" },
                   { UiText::KindWinglessSingleBar, L"Wingless Hurdle" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Double Spread Hurdle" },
                   { UiText::KindWinglessTripleJump, L"Wingless Triple Spread Hurdle" },
                   { UiText::KindWingedSingleBar, L"Wing Hurdle" },
                   { UiText::KindWingedAscendingDouble, L"Winged Double Spread Hurdle" },
                   { UiText::KindWingedTripleJump, L"Winged Triple Spread Hurdle" },
                   { UiText::FamilySingleBarJump, L"Single Hurdle" },
                   { UiText::FamilyAscendingDoubleJump, L"Double Spread Hurdle" },
                   { UiText::FamilyTripleJump, L"Triple Spread Hurdle" } },
        .excludedTypes = { 360, 150, 160, 200 },
    },
    {
        .testName = "UKI",
        .index = 15,
        .shortName = L"UKI",
        .aFrameSizes = { { 1080, 670 }, { 1080, 630 } },
        .chuteLengths = { 1620 },
        .dogWalkSizes = { { 1440, 510 } },
        .defaults = kWiderSpreads,
        .flags = { false, false, false, true, false, true, false, false },
        .zones = kUsualZones,
        .jumpHeights = { { 40, 1, 60 },   { 80, 1, 160 },  { 120, 2, 240 }, { 160, 3, 320 },
                         { 200, 4, 400 }, { 220, 5, 440 }, { 240, 5, 480 } },
        .defaultHeight = 240,
        .names = { { UiText::KindLongJump, L"Long Jump" },
                   { UiText::KindSeesaw, L"Teeter" },
                   { UiText::KindTireJump, L"Tire Jump" },
                   { UiText::KindPipeTunnel, L"Pipe Tunnel" },
                   { UiText::KindWinglessSingleBar, L"Wingless Jump" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Ascending Spread Jump" },
                   { UiText::KindWingedSingleBar, L"Winged Jump" },
                   { UiText::KindWingedAscendingDouble, L"Winged Ascending Spread Jump" },
                   { UiText::FamilySingleBarJump, L"Jump" },
                   { UiText::FamilyAscendingDoubleJump, L"Ascending Spread Jump" } },
        .excludedTypes = { 50, 200, 210, 360, 40, 150, 330 },
    },
    {
        .testName = "CHUK",
        .index = 16,
        .shortName = L"CHUK",
        .aFrameSizes = { { 960, 560 }, { 1080, 600 } },
        .chuteLengths = { 1200 },
        .dogWalkSizes = { { 1440, 480 } },
        .defaults = kUsual,
        .flags = { false, false, false, true, false, true, false, false },
        .zones = kEvenZones,
        .jumpHeights = { { 40, 1, 80 } },
        .defaultHeight = 40,
        .names = { { UiText::KindPipeTunnel, L"Pipe Tunnel" } },
        .excludedTypes = { 10,  20,  30,  40,  50,  60,  70,  100, 113, 120, 150, 160, 170, 180, 200, 210,
                           220, 230, 240, 250, 260, 280, 290, 300, 320, 330, 353, 357, 360, 370, 380, 390 },
        .includedTypes = { 115, 25, 400, 410 },
    },
    {
        .testName = "Hoopers",
        .index = 17,
        .shortName = L"Hoopers",
        .aFrameSizes = { { 960, 560 }, { 1080, 600 } },
        .chuteLengths = { 1200 },
        .dogWalkSizes = { { 1440, 480 } },
        .defaults = kUsual,
        .flags = { false, false, false, true, false, false, false, false },
        .zones = kEvenZones,
        .jumpHeights = { { 40, 1, 80 } },
        .defaultHeight = 40,
        .excludedTypes = { 10,  20,  30,  40,  50,  60,  70,  100, 120, 150, 160, 170, 180, 200, 210,
                           220, 230, 240, 250, 260, 280, 290, 300, 320, 330, 353, 357, 360, 380, 390 },
        .includedTypes = { 115, 25, 113, 410 },
    },
    {
        .testName = "ANKC",
        .index = 18,
        .shortName = L"ANKC",
        .aFrameSizes = { { 1080, 670 }, { 1080, 630 } },
        .chuteLengths = { 1620 },
        .dogWalkSizes = { { 1380, 480 } },
        .defaults = kWiderSpreads,
        .flags = { false, false, false, true, false, true, false, false },
        .zones = kWideContactZones,
        // 40, 60, 80, 100 and 120 cm.
        .jumpHeights = { { 80, 2, 157 }, { 120, 2, 236 }, { 160, 3, 315 }, { 200, 4, 394 }, { 240, 4, 472 } },
        .defaultHeight = 240,
        .names = { { UiText::KindAFrame, L"Scramble" },
                   { UiText::KindLongJump, L"Broad Jump" },
                   { UiText::KindSeesaw, L"Seesaw" },
                   { UiText::KindTireJump, L"Hoop" },
                   { UiText::KindPipeTunnel, L"Flexible Tunnel" },
                   { UiText::KindWeavePoles, L"Weaving Poles" },
                   { UiText::KindWinglessOneBar, L"Wingless One-Bar Hurdle" },
                   { UiText::KindWinglessSingleBar, L"Wingless Hurdle" },
                   { UiText::KindWinglessAscendingDouble, L"Wingless Spread Hurdle" },
                   { UiText::KindWingedOneBar, L"Winged One-Bar Hurdle" },
                   { UiText::KindWingedSingleBar, L"Winged Hurdle" },
                   { UiText::KindWingedAscendingDouble, L"Winged Spread Hurdle" },
                   { UiText::FamilyOneBarJump, L"One-Bar Hurdle" },
                   { UiText::FamilySingleBarJump, L"Hurdle" },
                   { UiText::FamilyAscendingDoubleJump, L"Spread Hurdle" } },
        .excludedTypes = { 50, 200, 210, 360, 40, 150, 330, 300, 353, 357 },
    },
};

// Every type id of a kind, and those a list must switch on.
const std::vector<uint32_t> kAllTypeIds = { 10,  20,  25,  30,  40,  50,  60,  70,  80,  90,  100, 110,
                                            113, 115, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210,
                                            220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320, 330,
                                            340, 350, 353, 357, 360, 370, 380, 390, 400, 410 };
// Membership here decides which of a row's two sets KindAllowed reads. Moving an id in or out
// changes the expectation for all rows at once, so the sets in the rows have to be gone through as
// well.
const std::set<uint32_t> kOptionalKinds = { 25,  30,  60,  70,  113, 115, 120, 170, 220,
                                            230, 240, 280, 290, 360, 380, 390, 400, 410 };
// The bar jumps' wingless and winged names, with the kind each names.
const std::map<CStringTable::Id, uint32_t> kBarJumpNames = { { UiText::KindWinglessOneBar, 200 }, { UiText::KindWingedOneBar, 200 }, { UiText::KindWinglessSingleBar, 260 },
                                                             { UiText::KindWingedSingleBar, 260 }, { UiText::KindWinglessLevelDouble, 150 }, { UiText::KindWingedLevelDouble, 150 },
                                                             { UiText::KindWinglessAscendingDouble, 20 },  { UiText::KindWingedAscendingDouble, 20 },  { UiText::KindWinglessTripleJump, 330 },
                                                             { UiText::KindWingedTripleJump, 330 } };
// Every name id some list gives a name of its own.
const std::vector<CStringTable::Id> kOverridableNames = { UiText::KindAFrame, UiText::KindBrushJump, UiText::KindCollapsedTunnel, UiText::KindLongJump, UiText::KindWinglessOneBar, UiText::KindWinglessSingleBar, UiText::KindWinglessLevelDouble, UiText::KindWinglessAscendingDouble,
                                                          UiText::KindWinglessTripleJump, UiText::KindPanelJump, UiText::KindSeesaw, UiText::KindTable, UiText::KindTireJump, UiText::KindPipeTunnel, UiText::KindViaduct, UiText::KindWall,
                                                          UiText::KindWaterJump, UiText::KindWeavePoles, UiText::KindWingedOneBar, UiText::KindWingedSingleBar, UiText::KindWingedLevelDouble, UiText::KindWingedAscendingDouble, UiText::KindWingedTripleJump, UiText::FamilyOneBarJump,
                                                          UiText::FamilySingleBarJump, UiText::FamilyLevelDoubleJump, UiText::FamilyAscendingDoubleJump, UiText::FamilyTripleJump };

// GoogleTest builds a new fixture for each test and row. The fixture keeps no data of its own:
// both the expected row and the list are looked up from the test parameter on each call.
class SpecListTable : public testing::TestWithParam<CListRow> {
protected:
    const CListRow& Row() const { return GetParam(); }
    // Goes by the row's index, not by its position. Two rows with the same index would test one
    // list twice and leave another untested, which SpecListTableRows guards against.
    const CSpecList& List() const { return GetSpecList(GetParam().index); }

    // Works out the expected answer for a kind from the row. Kinds outside kAllTypeIds are not
    // tested through it, except as the kinds behind the bar-jump names.
    bool KindAllowed(uint32_t typeId) const
    {
        // An optional kind needs an entry in includedTypes; another kind is allowed unless
        // excludedTypes has it. Kind 220 is optional, so the row at index 0, which includes it,
        // expects it on, and the row at index 1, which does not mention it, expects it off. Kind
        // 40 is not optional, so the exclusion at index 1 turns it off.
        return kOptionalKinds.count(typeId) ? Row().includedTypes.count(typeId) != 0
                                            : Row().excludedTypes.count(typeId) == 0;
    }
};

// Collects the sizes through the list's own count and indexed getter, so that a wrong count, a
// wrong order and a wrong value all show up in a single comparison of vectors.
std::vector<CSize> AFrameSizes(const CSpecList& list)
{
    // The count comes from the list, not from the row, so the loop stays inside the range the list
    // claims. A count of zero gives an empty vector and no getter call.
    std::vector<CSize> sizes(static_cast<size_t>(list.GetAFrameSizeCount()));
    // The getter writes straight into the element through its two reference parameters. An element
    // it did not write would keep 0 x 0 and fail the comparison.
    for (size_t i = 0; i < sizes.size(); ++i)
        list.GetAFrameSize(static_cast<int32_t>(i), sizes[i].length, sizes[i].height);
    return sizes;
}

// The same reading as in AFrameSizes, but through the dog walk's own count and getter, which are
// independent of the A-frame's.
std::vector<CSize> DogWalkSizes(const CSpecList& list)
{
    std::vector<CSize> sizes(static_cast<size_t>(list.GetDogWalkSizeCount()));
    for (size_t i = 0; i < sizes.size(); ++i)
        list.GetDogWalkSize(static_cast<int32_t>(i), sizes[i].length, sizes[i].height);
    return sizes;
}

// A chute entry is a single number, so the getter has one output parameter and the result is a
// vector of plain floats.
std::vector<float> ChuteLengths(const CSpecList& list)
{
    std::vector<float> lengths(static_cast<size_t>(list.GetChuteLengthCount()));
    for (size_t i = 0; i < lengths.size(); ++i)
        list.GetChuteLength(static_cast<int32_t>(i), lengths[i]);
    return lengths;
}

// Ties the index passed to GetSpecList to the list that comes back; the remaining tests rely on
// that to compare the right pair.
TEST_P(SpecListTable, SitsAtItsIndexUnderItsShortName)
{
    EXPECT_EQ(List().GetIndex(), Row().index);
    EXPECT_EQ(List().GetShortName(), Row().shortName);
}

// Order is part of the expectation: the rows at index 3 and index 4 list their A-frame sizes in
// opposite orders of length or height, and a sorted result would fail for one of them.
TEST_P(SpecListTable, OffersItsStandardSizesInOrder)
{
    EXPECT_EQ(AFrameSizes(List()), Row().aFrameSizes);
    EXPECT_EQ(ChuteLengths(List()), Row().chuteLengths);
    EXPECT_EQ(DogWalkSizes(List()), Row().dogWalkSizes);
}

// Several sizes: past the last and before the first a failed check and the fallback; one size:
// it, for any index; none: a failed check and nothing written. `read` reads entry `index`
// into a value that starts as `untouched`.
template <typename T>
void ExpectBeyondTheSizes(const std::vector<T>& sizes, const std::optional<T>& fallback, const T& untouched, auto read)
{
    // The first index past the end, as entries are numbered from 0: with four sizes it is 4. It is
    // signed because the getters take an int32_t and are also called with -1.
    const int32_t beyond = static_cast<int32_t>(sizes.size());
    // A lone size answers any index, tried here with 4 and -1. The fallback plays no part, and no
    // failed check is expected, which is why this branch returns before the counter is created.
    if (sizes.size() == 1) {
        EXPECT_EQ(read(beyond + 3), sizes.front());
        EXPECT_EQ(read(-1), sizes.front());
        return;
    }
    // Created fresh in each call, so the three calls of one test count separately and an earlier
    // obstacle's failed checks do not add to a later one's.
    CExpectedCheck expected("SpecList");
    if (sizes.empty()) {
        // Index 0 is already outside an empty list. The value the reader started with must come
        // back, which shows that the getter left its output parameters alone.
        EXPECT_EQ(read(0), untouched);
        EXPECT_EQ(expected.GetCount(), 1);
        return;
    }
    // Without a fallback in the row, the last size is expected. The row at index 12 has one: its
    // last A-frame size is 1140 x 684, but index 4 has to give 1080 x 684.
    EXPECT_EQ(read(beyond), fallback.value_or(sizes.back()));
    // A negative index gets the same answer as one past the end, not the first size.
    EXPECT_EQ(read(-1), fallback.value_or(sizes.back()));
    // One failed check for each of the two reads above; a getter that reported only one of the
    // directions would leave the count at 1.
    EXPECT_EQ(expected.GetCount(), 2);
}

// Runs the shared expectation for the three size lists of a row. They can take different branches:
// the row at index 0 has several of each, while the row at index 1 has several A-frame sizes but
// one chute length and one dog-walk size.
TEST_P(SpecListTable, GivesItsFallbackBeyondItsSizes)
{
    const CSpecList& list = List();
    // No row has a negative size, so -1 can only mean that nothing was written. Zero would be less
    // telling, since it could also have been written as a cleared value.
    const CSize untouchedSize { -1, -1 };
    const float untouchedLength = -1;
    // Each call starts from a new copy of the untouched value, so a result from an earlier index
    // cannot carry over into the next read.
    ExpectBeyondTheSizes(Row().aFrameSizes, Row().aFrameFallback, untouchedSize, [&](int32_t index) {
        CSize size = untouchedSize;
        list.GetAFrameSize(index, size.length, size.height);
        return size;
    });
    // The empty optional is spelled with its type because T is deduced from this argument too;
    // std::nullopt would not compile here. It means that the last length is the expected fallback.
    ExpectBeyondTheSizes(Row().chuteLengths, std::optional<float>(), untouchedLength, [&](int32_t index) {
        float length = untouchedLength;
        list.GetChuteLength(index, length);
        return length;
    });
    // Dog-walk sizes have no fallback member in the rows, so for several sizes the last one is
    // expected: 960 x 360 in the row at index 0.
    ExpectBeyondTheSizes(Row().dogWalkSizes, std::optional<CSize>(), untouchedSize, [&](int32_t index) {
        CSize size = untouchedSize;
        list.GetDogWalkSize(index, size.length, size.height);
        return size;
    });
}

// The floats are compared exactly, which holds only while list and row use the same values in
// float precision; 0.85f typed as a double on one side would not match.
TEST_P(SpecListTable, GivesItsDefaults)
{
    const CDefaults& expected = Row().defaults;
    EXPECT_EQ(List().GetDoubleJumpMarkRatio(), expected.markRatio);
    EXPECT_EQ(List().GetDoubleJumpMarkDrop(), expected.markDrop);
    EXPECT_EQ(List().GetChuteDiameter(), expected.chuteDiameter);
    // No bars counts as one bar, so the switch to the other width lies between 1 and 2. With
    // kWiderSpreads the four calls give 540, 540, 600 and 600.
    EXPECT_EQ(List().GetWidthDefault(0), expected.widthOneBar);
    EXPECT_EQ(List().GetWidthDefault(1), expected.widthOneBar);
    EXPECT_EQ(List().GetWidthDefault(2), expected.widthSeveralBars);
    EXPECT_EQ(List().GetWidthDefault(3), expected.widthSeveralBars);
    EXPECT_EQ(List().GetTunnelLength(), expected.tunnelLength);
    EXPECT_EQ(List().GetTunnelDiameter(), expected.tunnelDiameter);
    EXPECT_EQ(List().GetWeavePoleCount(), expected.weavePoles);
    EXPECT_EQ(List().GetWeaveSpacing(), expected.weaveSpacing);
}

// Compares flag by flag instead of as a whole, so a failure names the getter that disagrees.
TEST_P(SpecListTable, GivesItsFlags)
{
    const CFlags& expected = Row().flags;
    EXPECT_EQ(List().UsesSingleJumpMarkVariant(), expected.singleJumpMarkVariant);
    EXPECT_EQ(List().UsesDoubleJumpExtraMarks(), expected.doubleJumpExtraMarks);
    EXPECT_EQ(List().UsesDoubleJumpAltLayout(), expected.doubleJumpAltLayout);
    EXPECT_EQ(List().GetAscendingDefault(), expected.ascending);
    EXPECT_EQ(List().UsesSetUpReferenceDefault(), expected.setUpReference);
    EXPECT_EQ(List().HasRuleLink1(), expected.ruleLink1);
    EXPECT_EQ(List().HasRuleLink2(), expected.ruleLink2);
    EXPECT_EQ(List().HasRuleLink3(), expected.ruleLink3);
}

// Checks that a link is given out only where the list has that rule book, and that its address
// comes from the preferences.
TEST_P(SpecListTable, OpensTheRuleBooksOfTheLinksItHas)
{
    // Built from the short name, not from the test name: the row at index 9 is called Restricted
    // but writes ExtrasRuleLink1 to ExtrasRuleLink3.
    const std::wstring prefix = std::wstring(Row().shortName) + L"RuleLink";
    // All three preferences are written whatever the row's flags say. An empty answer for a
    // missing link then results from the list itself and not from an absent preference. The
    // addresses differ in their last digit, so a getter that reads another link's key is noticed.
    SetPrefString(prefix + L"1", std::wstring(L"http://127.0.0.1/1"));
    SetPrefString(prefix + L"2", std::wstring(L"http://127.0.0.1/2"));
    SetPrefString(prefix + L"3", std::wstring(L"http://127.0.0.1/3"));
    // The keys hold wide strings, while the links are compared with narrow ones, so the text has
    // been converted by the time it gets here.
    EXPECT_EQ(List().GetRuleLink1(), Row().flags.ruleLink1 ? "http://127.0.0.1/1" : "");
    EXPECT_EQ(List().GetRuleLink2(), Row().flags.ruleLink2 ? "http://127.0.0.1/2" : "");
    EXPECT_EQ(List().GetRuleLink3(), Row().flags.ruleLink3 ? "http://127.0.0.1/3" : "");
}

// Takes the getter as a pointer to a const member function, so one helper serves all seven zones.
// A getter passed here must have exactly this signature, with depth as the first output and width
// as the second.
CZone ZoneOf(const CSpecList& list, void (CSpecList::*slot)(float&, float&) const)
{
    // No zone in the rows is negative, so -1 in a failure message points to an output that the
    // getter did not write.
    CZone zone { -1, -1 };
    (list.*slot)(zone.depth, zone.width);
    return zone;
}

// The getters are paired with the members by hand, one line for each zone; a new zone needs its
// member in CZones, its column in the zone tables and its line here.
TEST_P(SpecListTable, GivesItsApproachSafetyZones)
{
    const CZones& expected = Row().zones;
    EXPECT_EQ(ZoneOf(List(), &CSpecList::GetAFrameSafetyZone), expected.aFrame);
    EXPECT_EQ(ZoneOf(List(), &CSpecList::GetDogWalkSafetyZone), expected.dogWalk);
    EXPECT_EQ(ZoneOf(List(), &CSpecList::GetSeeSawSafetyZone), expected.seeSaw);
    EXPECT_EQ(ZoneOf(List(), &CSpecList::GetWallSafetyZone), expected.wall);
    EXPECT_EQ(ZoneOf(List(), &CSpecList::GetLongJumpSafetyZone), expected.longJump);
    EXPECT_EQ(ZoneOf(List(), &CSpecList::GetSpreadJumpSafetyZone), expected.spreadJump);
    EXPECT_EQ(ZoneOf(List(), &CSpecList::GetTireSafetyZone), expected.tire);
}

// Covers the heights a list registers as well as what the table made of them, such as lengths
// converted from centimetres: 80 cm is 314.96 units and is expected as 315.
TEST_P(SpecListTable, HoldsItsJumpHeights)
{
    // Held by reference, so the loop and the default height below read the same table of the list
    // without copying it.
    const CJumpHeightTable& heights = List().GetJumpHeights();
    std::vector<CHeight> entries;
    // The height is the key and is not part of the entry, so the two are joined here into the
    // three values a row lists.
    for (const auto& [height, entry] : heights.GetEntries())
        entries.push_back({ height, entry.planks, entry.length });
    // A vector comparison, so a missing, extra or misplaced height fails just as a wrong plank
    // count does.
    EXPECT_EQ(entries, Row().jumpHeights);
    // Not always the last entry: the row at index 1 goes up to 260 but expects 240.
    EXPECT_EQ(heights.GetDefaultHeight(), Row().defaultHeight);
}

// Checks both the names a list replaces and those it leaves alone, so a name given to a list by
// mistake fails as well.
TEST_P(SpecListTable, NamesTheObstaclesItsOwnWay)
{
    // Goes through kOverridableNames rather than the row's own map. An id that is added to a row
    // has to be added there too, or its name is not compared.
    for (CStringTable::Id nameId : kOverridableNames) {
        const auto own = Row().names.find(nameId);
        // For the row at index 16, only the pipe tunnel has an entry; the other ids must come out
        // as the general string.
        EXPECT_EQ(GetObstacleName(List(), nameId), own != Row().names.end() ? own->second : GetString(nameId))
            << nameId;
    }
}

// Checks kinds by type id and then the bar jumps by name id, because one kind goes by a wingless
// and a winged name that can be allowed separately.
TEST_P(SpecListTable, OffersItsKindsUnderTheirNames)
{
    // Allowed and forbidden kinds are both checked. In the row at index 9 that leaves 160, which
    // is neither optional nor excluded, and the five included kinds 30, 60, 70, 240 and 380.
    for (uint32_t typeId : kAllTypeIds)
        EXPECT_EQ(IsTypeAllowed(List(), typeId), KindAllowed(typeId)) << "type " << typeId;
    // A name is expected only if its kind is allowed and the name itself is not excluded. The row
    // at index 6 excludes kind 150, so both names of that kind are off; it allows kind 20 but
    // excludes its wingless name, so only the winged one is on.
    for (const auto& [nameId, typeId] : kBarJumpNames)
        EXPECT_EQ(IsNameIdAllowed(List(), nameId), KindAllowed(typeId) && Row().excludedNameIds.count(nameId) == 0)
            << "name " << nameId;
}

// Each row becomes its own set of tests named after testName, so a single list can be run with a
// filter and a failure shows at once which list it concerns.
INSTANTIATE_TEST_SUITE_P(Lists, SpecListTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<CListRow>& info) { return info.param.testName; });

// Needs no fixture, since it looks at the table of rows and not at a list. It catches a row that
// was left out, doubled or put in the wrong place.
TEST(SpecListTableRows, OneForEachIndex)
{
    // An assertion that ends the test, because the loop below runs to CSpecList::kCount and would
    // read past the end of a shorter array.
    ASSERT_EQ(std::size(kRows), static_cast<size_t>(CSpecList::kCount));
    // With the counts equal, a match at each position means that every index from 0 up to the last
    // occurs exactly once.
    for (int32_t index = 0; index < CSpecList::kCount; ++index)
        EXPECT_EQ(kRows[index].index, index);
}

}
