#include "shapes/ShapeKindTable.h"

namespace {

// Columns: type id, jump, bar jump, display-name id, further name ids, file names, colour
// parts, standard, edit-on-create default, edit-on-create choice, version-3 id.
const std::vector<CShapeKindRow>& BuildRows()
{
    static const std::vector<CShapeKindRow> rows {
        { 150, true, true, 2667, { 2605, 2657 }, {}, { 17, 21, 14, 13, 2 }, true, false, true, 0 },
        { 10, false, false, 2561, {},
          { "AFrame", "AFrameAKC9Feet", "AFrameAKC8Feet", "AFrameFCI", "AFrameUKC", "AFrameUSDAA" },
          { 16, 2, 6, 4 }, true, false, true, 0 },
        { 20, true, true, 2668, { 2607, 2659 }, { "NonWingedDoubleJump", "SpreadJump" }, { 17, 21, 14, 13, 2 }, true,
          false, true, 0 },
        { 25, false, false, 2563, {}, {}, { 0 }, false, false, true, 190 },
        { 30, true, false, 2565, {}, {}, { 17, 21, 0 }, false, false, true, 0 },
        { 40, true, false, 2567, {}, { "BrushJump" }, { 17, 21, 14, 13, 2 }, true, true, true, 0 },
        { 50, false, false, 2569, {}, { "CollapsedTunnel" }, { 30, 31, 2, 7 }, true, false, true, 0 },
        { 60, false, false, 2575, {}, { "CrawlTunnel" }, { 8, 17 }, false, false, true, 0 },
        { 70, false, false, 2577, {}, { "Crossover", "Crossover3Planks", "Crossover4Planks" }, { 16, 2, 6 }, false,
          true, true, 0 },
        { 80, false, false, 2579, {}, {}, { 5 }, true, true, true, 0 },
        { 90, false, false, 2581, {}, { "DogPath" }, { 15, 25, 26 }, true, true, true, 0 },
        { 100, false, false, 2583, {}, { "DogWalk", "DogWalk36Feet", "DogWalk24Feet" }, { 16, 2, 6, 4 }, true, false,
          true, 0 },
        { 110, false, false, 2625, {}, { "StartLine", "FinishLine", "StartFinishLine" }, { 15, 25, 26 }, true, true,
          true, 0 },
        { 113, false, false, 2585, {}, {}, { 17, 14 }, false, false, true, 350 },
        { 115, true, false, 2587, {}, {}, { 17, 12 }, false, false, true, 320 },
        { 120, false, false, 2589, {}, { "HoopTunnel" }, { 12, 17 }, false, false, true, 0 },
        { 130, false, false, 2591, {}, {}, { 5 }, true, true, true, 0 },
        { 140, false, false, 2593, {}, { "HandlerPath", "JudgePath" }, { 15, 25, 26 }, true, true, true, 0 },
        // Found under no name: it reads older courses and is the legacy kind of 330.
        { 160, true, true, 2669, {}, {}, { 17, 21, 14, 13, 2 }, true, false, true, 0 },
        { 170, true, false, 2595, {}, { "LogJump" }, { 17, 21, 14, 13, 2 }, false, true, true, 0 },
        { 180, true, false, 2597, {}, { "LongJump" }, { 17, 18, 21, 22 }, true, false, true, 0 },
        { 190, false, false, 2613, {}, { "ObstacleNumber", "CircledText" }, { 15, 25, 26 }, true, true, true, 0 },
        { 200, true, true, 2665, { 2601, 2653 }, { "NonWingedOneJump", "WingedOneJump" }, { 17, 21, 14, 13, 2 }, true,
          false, true, 0 },
        { 210, true, false, 2615, {}, { "PanelJump" }, { 17, 21, 14, 13, 2 }, true, true, true, 0 },
        { 220, false, false, 2617, {}, { "PauseBox" }, { 21, 22, 23, 24, 17 }, false, false, true, 0 },
        { 230, true, false, 2619, {}, { "PicketFenceJump" }, { 17, 14, 13, 2, 18 }, false, false, true, 0 },
        { 240, false, false, 2621, {}, { "PlatformJump" }, { 6, 16, 17, 21 }, false, false, true, 0 },
        { 250, false, false, 2623, {}, { "SeeSaw" }, { 16, 2, 6 }, true, false, true, 0 },
        { 260, true, true, 2666, { 2603, 2655 }, { "NonWingedSingleJump", "WingedJump" }, { 17, 21, 14, 13, 2 }, true,
          false, true, 0 },
        { 270, false, false, 2627, {}, { "HandlerArea" }, { 15, 25, 26 }, true, true, true, 0 },
        { 280, false, false, 2629, {}, { "SwayBridge" }, { 16, 2, 6, 4 }, false, false, true, 0 },
        { 290, false, false, 2631, {}, { "SwingPlank" }, { 16, 2, 4 }, false, false, true, 0 },
        { 300, false, false, 2633, {}, { "Table" }, { 16, 6, 17 }, true, false, true, 0 },
        // Text always opens its dialog when placed.
        { 310, false, false, 2635, {}, { "Text" }, { 25, 26, 15 }, true, true, false, 0 },
        { 320, true, false, 2637, {}, { "TireJump" }, { 28, 29, 3, 19, 17 }, true, false, true, 0 },
        { 330, true, true, 2669, { 2609, 2661 }, { "NonWingedTripleJump", "ExtendedSpreadJump" },
          { 17, 21, 14, 13, 2 }, true, false, true, 0 },
        { 340, false, false, 2639, {}, { "Tunnel" }, { 30, 31 }, true, true, true, 0 },
        { 350, false, false, 2641, {}, { "UnusableArea" }, { 15 }, true, true, true, 0 },
        { 357, true, false, 2645, {}, { "WallJump" }, { 1 }, true, false, true, 210 },
        { 353, true, false, 2643, {}, { "Viaduct" }, { 1 }, true, false, true, 210 },
        { 360, true, false, 2647, {}, { "WaterJump" }, { 17, 18, 21 }, false, false, true, 0 },
        { 370, false, false, 2649, {}, { "WeavePoles" }, { 21, 2, 17, 4 }, true, true, true, 0 },
        { 380, true, false, 2651, {}, { "WindowJump" }, { 8, 9, 17 }, false, false, true, 0 },
        { 390, true, false, 2663, {}, { "WishingWellJump" }, { 17, 21, 1 }, false, false, true, 0 },
        { 400, false, false, 2571, {}, {}, { 8 }, false, false, true, 380 },
        { 410, false, false, 2573, {}, { "TangoMat" }, { 16, 17, 21 }, false, false, true, 220 },
    };
    return rows;
}

}

std::span<const CShapeKindRow> GetShapeKindRows()
{
    return BuildRows();
}
