#pragma once
// Every kind's identity: the type id its shapes are stored under and the string id of its
// display name. The kind table, the builders, the palette and the organisation lists name a
// kind by these constants, so that its numbers stand here alone.

#include "StringTable.h"

#include <cstdint>

struct CShapeKind {
    uint32_t typeId;
    CStringTable::Id nameId;
};

namespace Kind {

inline constexpr CShapeKind AFrame { 10, 2561 };
inline constexpr CShapeKind AscendingDoubleJump { 20, 2668 };
inline constexpr CShapeKind Barrel { 25, 2563 };
inline constexpr CShapeKind BarrelJump { 30, 2565 };
inline constexpr CShapeKind BrushJump { 40, 2567 };
inline constexpr CShapeKind CollapsedTunnel { 50, 2569 };
inline constexpr CShapeKind CrawlTunnel { 60, 2575 };
inline constexpr CShapeKind Crossover { 70, 2577 };
inline constexpr CShapeKind DogFigure { 80, 2579 };
inline constexpr CShapeKind DogPath { 90, 2581 };
inline constexpr CShapeKind DogWalk { 100, 2583 };
inline constexpr CShapeKind EndLine { 110, 2625 };
inline constexpr CShapeKind Gate { 113, 2585 };
inline constexpr CShapeKind Hoop { 115, 2587 };
inline constexpr CShapeKind HoopTunnel { 120, 2589 };
inline constexpr CShapeKind HumanFigure { 130, 2591 };
inline constexpr CShapeKind HumanPath { 140, 2593 };
inline constexpr CShapeKind LevelDoubleJump { 150, 2667 };
// The legacy kind of TripleJump, found under no name of its own.
inline constexpr CShapeKind TripleBarJump { 160, 2669 };
inline constexpr CShapeKind LogJump { 170, 2595 };
inline constexpr CShapeKind LongJump { 180, 2597 };
inline constexpr CShapeKind ObstacleNumber { 190, 2613 };
inline constexpr CShapeKind OneBarJump { 200, 2665 };
inline constexpr CShapeKind PanelJump { 210, 2615 };
inline constexpr CShapeKind PauseBox { 220, 2617 };
inline constexpr CShapeKind PicketFenceJump { 230, 2619 };
inline constexpr CShapeKind PlatformJump { 240, 2621 };
inline constexpr CShapeKind SeeSaw { 250, 2623 };
inline constexpr CShapeKind SingleBarJump { 260, 2666 };
inline constexpr CShapeKind StraightLine { 270, 2627 };
inline constexpr CShapeKind SwayBridge { 280, 2629 };
inline constexpr CShapeKind SwingPlank { 290, 2631 };
inline constexpr CShapeKind Table { 300, 2633 };
inline constexpr CShapeKind Text { 310, 2635 };
inline constexpr CShapeKind TireJump { 320, 2637 };
inline constexpr CShapeKind TripleJump { 330, 2669 };
inline constexpr CShapeKind Tunnel { 340, 2639 };
inline constexpr CShapeKind UnusableArea { 350, 2641 };
inline constexpr CShapeKind Viaduct { 353, 2643 };
inline constexpr CShapeKind WallJump { 357, 2645 };
inline constexpr CShapeKind WaterJump { 360, 2647 };
inline constexpr CShapeKind WeavePoles { 370, 2649 };
inline constexpr CShapeKind WindowJump { 380, 2651 };
inline constexpr CShapeKind WishingWell { 390, 2663 };
inline constexpr CShapeKind MiniChute { 400, 2571 };
inline constexpr CShapeKind TangoMat { 410, 2573 };

}

// The names a bar-jump kind is found under: its wingless and its winged variant.
namespace KindName {

inline constexpr CStringTable::Id WinglessOneBarJump = 2601;
inline constexpr CStringTable::Id WingedOneBarJump = 2653;
inline constexpr CStringTable::Id WinglessSingleBarJump = 2603;
inline constexpr CStringTable::Id WingedSingleBarJump = 2655;
inline constexpr CStringTable::Id WinglessLevelDoubleJump = 2605;
inline constexpr CStringTable::Id WingedLevelDoubleJump = 2657;
inline constexpr CStringTable::Id WinglessAscendingDoubleJump = 2607;
inline constexpr CStringTable::Id WingedAscendingDoubleJump = 2659;
inline constexpr CStringTable::Id WinglessTripleJump = 2609;
inline constexpr CStringTable::Id WingedTripleJump = 2661;

}
