/*
 * Holds the fixed data of every shape kind in one table and turns a row into a shape type. The
 * table is made once, at the first request, and handed out as a read-only view, so callers share
 * the same rows. To build a type, a caller passes one row together with its own list of builders;
 * the two are joined by type id alone, and the matching builder gets the whole row. The table
 * knows nothing of the builders, so a kind can have a row and still yield no type.
 */
#include "shapes/ShapeKindTable.h"

#include <algorithm>

namespace {

// Columns: type id, jump, bar jump, display-name id, further name ids, file names, colour
// parts, standard, edit-on-create default, edit-on-create choice, version-3 id.
const std::vector<CShapeKindRow>& BuildRows()
{
    // Values are matched to columns by position, so two neighbouring flags swapped by mistake
    // still compile. An empty {} keeps the place of a list that has no entries. Barrel, for
    // example, reads: no jump, no bar jump, no further names, no file names, colour part 0, not
    // standard, dialog off by default but open to choice, version-3 id 190. The jump flags don't
    // follow from the names: PlatformJump has false, Viaduct true. Each row with bar jump set has
    // jump set too. Version-3 ids aren't unique: WallJump and Viaduct both hold 210, so a
    // first-match search in table order meets WallJump.
    static const std::vector<CShapeKindRow> rows {
        { Kind::LevelDoubleJump.typeId, true, true, Kind::LevelDoubleJump.nameId,
            { KindName::WinglessLevelDoubleJump, KindName::WingedLevelDoubleJump }, {}, { 17, 21, 14, 13, 2 }, true,
            false, true, 0 },
        { Kind::AFrame.typeId, false, false, Kind::AFrame.nameId, {},
            { "AFrame", "AFrameAKC9Feet", "AFrameAKC8Feet", "AFrameFCI", "AFrameUKC", "AFrameUSDAA" }, { 16, 2, 6, 4 },
            true, false, true, 0 },
        { Kind::AscendingDoubleJump.typeId, true, true, Kind::AscendingDoubleJump.nameId,
            { KindName::WinglessAscendingDoubleJump, KindName::WingedAscendingDoubleJump },
            { "NonWingedDoubleJump", "SpreadJump" }, { 17, 21, 14, 13, 2 }, true, false, true, 0 },
        { Kind::Barrel.typeId, false, false, Kind::Barrel.nameId, {}, {}, { 0 }, false, false, true, 190 },
        { Kind::BarrelJump.typeId, true, false, Kind::BarrelJump.nameId, {}, {}, { 17, 21, 0 }, false, false, true, 0 },
        { Kind::BrushJump.typeId, true, false, Kind::BrushJump.nameId, {}, { "BrushJump" }, { 17, 21, 14, 13, 2 }, true,
            true, true, 0 },
        { Kind::CollapsedTunnel.typeId, false, false, Kind::CollapsedTunnel.nameId, {}, { "CollapsedTunnel" },
            { 30, 31, 2, 7 }, true, false, true, 0 },
        { Kind::CrawlTunnel.typeId, false, false, Kind::CrawlTunnel.nameId, {}, { "CrawlTunnel" }, { 8, 17 }, false,
            false, true, 0 },
        { Kind::Crossover.typeId, false, false, Kind::Crossover.nameId, {},
            { "Crossover", "Crossover3Planks", "Crossover4Planks" }, { 16, 2, 6 }, false, true, true, 0 },
        { Kind::DogFigure.typeId, false, false, Kind::DogFigure.nameId, {}, {}, { 5 }, true, true, true, 0 },
        { Kind::DogPath.typeId, false, false, Kind::DogPath.nameId, {}, { "DogPath" }, { 15, 25, 26 }, true, true, true,
            0 },
        { Kind::DogWalk.typeId, false, false, Kind::DogWalk.nameId, {}, { "DogWalk", "DogWalk36Feet", "DogWalk24Feet" },
            { 16, 2, 6, 4 }, true, false, true, 0 },
        { Kind::EndLine.typeId, false, false, Kind::EndLine.nameId, {},
            { "StartLine", "FinishLine", "StartFinishLine" }, { 15, 25, 26 }, true, true, true, 0 },
        { Kind::Gate.typeId, false, false, Kind::Gate.nameId, {}, {}, { 17, 14 }, false, false, true, 350 },
        { Kind::Hoop.typeId, true, false, Kind::Hoop.nameId, {}, {}, { 17, 12 }, false, false, true, 320 },
        { Kind::HoopTunnel.typeId, false, false, Kind::HoopTunnel.nameId, {}, { "HoopTunnel" }, { 12, 17 }, false,
            false, true, 0 },
        { Kind::HumanFigure.typeId, false, false, Kind::HumanFigure.nameId, {}, {}, { 5 }, true, true, true, 0 },
        { Kind::HumanPath.typeId, false, false, Kind::HumanPath.nameId, {}, { "HandlerPath", "JudgePath" },
            { 15, 25, 26 }, true, true, true, 0 },
        // Found under no name: it reads older courses and is the legacy kind of the triple jump.
        { Kind::TripleBarJump.typeId, true, true, Kind::TripleBarJump.nameId, {}, {}, { 17, 21, 14, 13, 2 }, true,
            false, true, 0 },
        { Kind::LogJump.typeId, true, false, Kind::LogJump.nameId, {}, { "LogJump" }, { 17, 21, 14, 13, 2 }, false,
            true, true, 0 },
        { Kind::LongJump.typeId, true, false, Kind::LongJump.nameId, {}, { "LongJump" }, { 17, 18, 21, 22 }, true,
            false, true, 0 },
        { Kind::ObstacleNumber.typeId, false, false, Kind::ObstacleNumber.nameId, {},
            { "ObstacleNumber", "CircledText" }, { 15, 25, 26 }, true, true, true, 0 },
        { Kind::OneBarJump.typeId, true, true, Kind::OneBarJump.nameId,
            { KindName::WinglessOneBarJump, KindName::WingedOneBarJump }, { "NonWingedOneJump", "WingedOneJump" },
            { 17, 21, 14, 13, 2 }, true, false, true, 0 },
        { Kind::PanelJump.typeId, true, false, Kind::PanelJump.nameId, {}, { "PanelJump" }, { 17, 21, 14, 13, 2 }, true,
            true, true, 0 },
        { Kind::PauseBox.typeId, false, false, Kind::PauseBox.nameId, {}, { "PauseBox" }, { 21, 22, 23, 24, 17 }, false,
            false, true, 0 },
        { Kind::PicketFenceJump.typeId, true, false, Kind::PicketFenceJump.nameId, {}, { "PicketFenceJump" },
            { 17, 14, 13, 2, 18 }, false, false, true, 0 },
        { Kind::PlatformJump.typeId, false, false, Kind::PlatformJump.nameId, {}, { "PlatformJump" }, { 6, 16, 17, 21 },
            false, false, true, 0 },
        { Kind::SeeSaw.typeId, false, false, Kind::SeeSaw.nameId, {}, { "SeeSaw" }, { 16, 2, 6 }, true, false, true,
            0 },
        { Kind::SingleBarJump.typeId, true, true, Kind::SingleBarJump.nameId,
            { KindName::WinglessSingleBarJump, KindName::WingedSingleBarJump }, { "NonWingedSingleJump", "WingedJump" },
            { 17, 21, 14, 13, 2 }, true, false, true, 0 },
        { Kind::StraightLine.typeId, false, false, Kind::StraightLine.nameId, {}, { "HandlerArea" }, { 15, 25, 26 },
            true, true, true, 0 },
        { Kind::SwayBridge.typeId, false, false, Kind::SwayBridge.nameId, {}, { "SwayBridge" }, { 16, 2, 6, 4 }, false,
            false, true, 0 },
        { Kind::SwingPlank.typeId, false, false, Kind::SwingPlank.nameId, {}, { "SwingPlank" }, { 16, 2, 4 }, false,
            false, true, 0 },
        { Kind::Table.typeId, false, false, Kind::Table.nameId, {}, { "Table" }, { 16, 6, 17 }, true, false, true, 0 },
        // Text always opens its dialog when placed.
        { Kind::Text.typeId, false, false, Kind::Text.nameId, {}, { "Text" }, { 25, 26, 15 }, true, true, false, 0 },
        { Kind::TireJump.typeId, true, false, Kind::TireJump.nameId, {}, { "TireJump" }, { 28, 29, 3, 19, 17 }, true,
            false, true, 0 },
        { Kind::TripleJump.typeId, true, true, Kind::TripleJump.nameId,
            { KindName::WinglessTripleJump, KindName::WingedTripleJump },
            { "NonWingedTripleJump", "ExtendedSpreadJump" }, { 17, 21, 14, 13, 2 }, true, false, true, 0 },
        { Kind::Tunnel.typeId, false, false, Kind::Tunnel.nameId, {}, { "Tunnel" }, { 30, 31 }, true, true, true, 0 },
        { Kind::UnusableArea.typeId, false, false, Kind::UnusableArea.nameId, {}, { "UnusableArea" }, { 15 }, true,
            true, true, 0 },
        { Kind::WallJump.typeId, true, false, Kind::WallJump.nameId, {}, { "WallJump" }, { 1 }, true, false, true,
            210 },
        { Kind::Viaduct.typeId, true, false, Kind::Viaduct.nameId, {}, { "Viaduct" }, { 1 }, true, false, true, 210 },
        { Kind::WaterJump.typeId, true, false, Kind::WaterJump.nameId, {}, { "WaterJump" }, { 17, 18, 21 }, false,
            false, true, 0 },
        { Kind::WeavePoles.typeId, false, false, Kind::WeavePoles.nameId, {}, { "WeavePoles" }, { 21, 2, 17, 4 }, true,
            true, true, 0 },
        { Kind::WindowJump.typeId, true, false, Kind::WindowJump.nameId, {}, { "WindowJump" }, { 8, 9, 17 }, false,
            false, true, 0 },
        { Kind::WishingWell.typeId, true, false, Kind::WishingWell.nameId, {}, { "WishingWellJump" }, { 17, 21, 1 },
            false, false, true, 0 },
        { Kind::MiniChute.typeId, false, false, Kind::MiniChute.nameId, {}, {}, { 8 }, false, false, true, 380 },
        { Kind::TangoMat.typeId, false, false, Kind::TangoMat.nameId, {}, { "TangoMat" }, { 16, 17, 21 }, false, false,
            true, 220 },
    };
    // Returned by reference to the static vector, which lives until the program ends. A copy
    // returned by value would die at the end of the caller's return statement and leave the span
    // made from it pointing at freed rows.
    return rows;
}

}

// The span holds just a pointer and a count, so calling this repeatedly costs little: only the
// first call builds the rows. They come in the order written above and never move, since the
// vector is const, so a caller may keep the span or a reference to a row.
std::span<const CShapeKindRow> GetShapeKindRows() { return BuildRows(); }

// Finds the builder for the row's kind and returns what it makes, or null when the list has none
// for that type id; callers must allow for null. Nothing is remembered here: a second call with
// the same row runs the builder again. The row reaches the builder by reference, so a type that
// refers back to it needs a row that outlives it, as those from GetShapeKindRows do.
const CShapeType* BuildFromTable(std::span<const CKindBuilder> builders, const CShapeKindRow& row)
{
    // A linear search comparing each builder's typeId with the row's. If two builders share an id,
    // the earlier one wins and the later is never run, so the order of the list matters only among
    // duplicates. An empty list gives end() at once.
    const auto builder = std::ranges::find(builders, row.typeId, &CKindBuilder::typeId);
    // The end test must come first, as end() refers to no builder. A builder that itself returned
    // null would look to the caller just like a missing one.
    return builder == builders.end() ? nullptr : builder->build(row);
}
