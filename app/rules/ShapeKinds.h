/*
 * Gives the shape kinds their compile-time pairs of numbers, a type id and a display-name id, plus
 * separate name ids for the winged and wingless forms of bar jumps. An organisation's list checks
 * the type id against its excluded or included kinds, while GetObstacleName looks a name id up
 * among the list's own names first and then among the UI strings. The type id says what a shape is
 * and the name id only what it is called, so two kinds may share a name but not a type id.
 * Organisation lists also write these type ids as bare numbers, which must agree with the values
 * here.
 */
#pragma once
// Every kind's identity: the type id its shapes are stored under and the text of its display
// name. The kind table, the builders, the palette and the organisation lists name a kind by
// these constants, so that its type id stands here alone.

#include "StringTable.h"
#include "measure/AppTexts.h"

#include <cstdint>

// A plain aggregate filled by position, so the type id has to come first inside the braces.
struct CShapeKind {
    // Stored shapes carry this number, so changing it would cut existing courses off from their
    // kind.
    uint32_t typeId;
    CStringTable::Id nameId;
};

namespace Kind {

inline constexpr CShapeKind AFrame { 10, UiText::KindAFrame };
inline constexpr CShapeKind AscendingDoubleJump { 20, UiText::FamilyAscendingDoubleJump };
// The steps of ten leave gaps, so 25 fits between 20 and 30 without renumbering its neighbours;
// 113, 115, 353 and 357 sit in gaps in the same way.
inline constexpr CShapeKind Barrel { 25, UiText::KindBarrel };
inline constexpr CShapeKind BarrelJump { 30, UiText::KindBarrelJump };
inline constexpr CShapeKind BrushJump { 40, UiText::KindBrushJump };
inline constexpr CShapeKind CollapsedTunnel { 50, UiText::KindCollapsedTunnel };
inline constexpr CShapeKind CrawlTunnel { 60, UiText::KindCrawlTunnel };
inline constexpr CShapeKind Crossover { 70, UiText::KindCrossover };
inline constexpr CShapeKind DogFigure { 80, UiText::KindDogFigure };
inline constexpr CShapeKind DogPath { 90, UiText::KindDogPath };
inline constexpr CShapeKind DogWalk { 100, UiText::KindDogWalk };
inline constexpr CShapeKind EndLine { 110, UiText::KindStartFinishLine };
inline constexpr CShapeKind Gate { 113, UiText::KindGate };
inline constexpr CShapeKind Hoop { 115, UiText::KindHoop };
inline constexpr CShapeKind HoopTunnel { 120, UiText::KindHoopTunnel };
inline constexpr CShapeKind HumanFigure { 130, UiText::KindHumanFigure };
inline constexpr CShapeKind HumanPath { 140, UiText::KindHandlerJudgePath };
inline constexpr CShapeKind LevelDoubleJump { 150, UiText::FamilyLevelDoubleJump };
// The legacy kind of TripleJump, found under no name of its own.
inline constexpr CShapeKind TripleBarJump { 160, UiText::FamilyTripleJump };
inline constexpr CShapeKind LogJump { 170, UiText::KindLogJump };
inline constexpr CShapeKind LongJump { 180, UiText::KindLongJump };
inline constexpr CShapeKind ObstacleNumber { 190, UiText::KindObstacleNumber };
inline constexpr CShapeKind OneBarJump { 200, UiText::FamilyOneBarJump };
inline constexpr CShapeKind PanelJump { 210, UiText::KindPanelJump };
inline constexpr CShapeKind PauseBox { 220, UiText::KindPauseBox };
inline constexpr CShapeKind PicketFenceJump { 230, UiText::KindPicketFenceJump };
inline constexpr CShapeKind PlatformJump { 240, UiText::KindPlatformJump };
inline constexpr CShapeKind SeeSaw { 250, UiText::KindSeesaw };
inline constexpr CShapeKind SingleBarJump { 260, UiText::FamilySingleBarJump };
inline constexpr CShapeKind StraightLine { 270, UiText::KindStraightLine };
inline constexpr CShapeKind SwayBridge { 280, UiText::KindSwayBridge };
inline constexpr CShapeKind SwingPlank { 290, UiText::KindSwingPlank };
inline constexpr CShapeKind Table { 300, UiText::KindTable };
inline constexpr CShapeKind Text { 310, UiText::KindText };
inline constexpr CShapeKind TireJump { 320, UiText::KindTireJump };
// Shares its name id with TripleBarJump, so a lookup by name cannot tell the two apart. Excluding
// both takes both type ids, 330 and 160.
inline constexpr CShapeKind TripleJump { 330, UiText::FamilyTripleJump };
// The pipe tunnel only; the collapsed tunnel has its own id, 50, so a list can drop one and keep
// the other.
inline constexpr CShapeKind Tunnel { 340, UiText::KindPipeTunnel };
inline constexpr CShapeKind UnusableArea { 350, UiText::KindUnusableArea };
// A kind apart from WallJump, although both take the wall's safety zone; a list that uses neither
// has to exclude both 353 and 357.
inline constexpr CShapeKind Viaduct { 353, UiText::KindViaduct };
inline constexpr CShapeKind WallJump { 357, UiText::KindWall };
inline constexpr CShapeKind WaterJump { 360, UiText::KindWaterJump };
inline constexpr CShapeKind WeavePoles { 370, UiText::KindWeavePoles };
inline constexpr CShapeKind WindowJump { 380, UiText::KindWindowJump };
inline constexpr CShapeKind WishingWell { 390, UiText::KindWishingWellJump };
// From here the ids continue after the highest one, 390, and no longer follow the order of the
// names.
inline constexpr CShapeKind MiniChute { 400, UiText::KindMiniChute };
inline constexpr CShapeKind TangoMat { 410, UiText::KindTangoMat };

}

// The names a bar-jump kind is found under: its wingless and its winged variant.
namespace KindName {

// Each form has a name id beside that of its family, so a list can exclude the name of one form
// while the kind, which is tested by type id, stays in use.
inline constexpr CStringTable::Id WinglessOneBarJump = UiText::KindWinglessOneBar;
inline constexpr CStringTable::Id WingedOneBarJump = UiText::KindWingedOneBar;
inline constexpr CStringTable::Id WinglessSingleBarJump = UiText::KindWinglessSingleBar;
inline constexpr CStringTable::Id WingedSingleBarJump = UiText::KindWingedSingleBar;
inline constexpr CStringTable::Id WinglessLevelDoubleJump = UiText::KindWinglessLevelDouble;
inline constexpr CStringTable::Id WingedLevelDoubleJump = UiText::KindWingedLevelDouble;
inline constexpr CStringTable::Id WinglessAscendingDoubleJump = UiText::KindWinglessAscendingDouble;
inline constexpr CStringTable::Id WingedAscendingDoubleJump = UiText::KindWingedAscendingDouble;
inline constexpr CStringTable::Id WinglessTripleJump = UiText::KindWinglessTripleJump;
inline constexpr CStringTable::Id WingedTripleJump = UiText::KindWingedTripleJump;

}
