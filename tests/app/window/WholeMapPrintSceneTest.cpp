// The printed page: its margins, its grid of cells and where each picture sits in its cell,
// against values worked out from the paper by hand, and the area remembered per kind of view.

#include "Bitmap.h"
#include "PageSetup.h"
#include "Preferences.h"
#include "TileIterator.h"
#include "course/Course.h"
#include "window/CourseImage.h"
#include "window/WholeMapPrintScene.h"

#include "RecordingGraphics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A page set-up at 300 per inch with unprintable edges of `edge` all round.
CPageSetup Paper(float width, float height, float edge)
{
    CPageSetup setup;
    setup.m_paperWidth = width;
    setup.m_paperHeight = height;
    setup.m_printableWidth = width - 2 * edge;
    setup.m_printableHeight = height - 2 * edge;
    setup.m_leftMargin = edge;
    setup.m_topMargin = edge;
    return setup;
}

class WholeMapPrintSceneTest : public testing::Test {
protected:
    WholeMapPrintSceneTest()
    {
        // The drawing area with its border: 1200 x 800.
        m_course.RestoreRingSize(1180, 780);
        m_course.SetMargins({});
    }

    CCourse m_course;
};

struct CMarginCase {
    const char* name;
    float edge;
    int cells;
    float margin;
};

void PrintTo(const CMarginCase& row, std::ostream* out)
{
    *out << row.name;
}

class PrintMarginTest : public WholeMapPrintSceneTest, public testing::WithParamInterface<CMarginCase> {};

INSTANTIATE_TEST_SUITE_P(
    Edges, PrintMarginTest,
    testing::Values(CMarginCase { "OneCellGetsHalfAnInch", 75, 1, 150 },
                    CMarginCase { "TwoCellsGetThreeEighths", 75, 2, 112.5f },
                    CMarginCase { "AWideEdgeGetsAnEighthMore", 300, 2, 337.5f },
                    CMarginCase { "NoCellIsLaidOutAsOne", 0, 0, 0 }),
    [](const testing::TestParamInfo<CMarginCase>& info) { return std::string(info.param.name); });

TEST_P(PrintMarginTest, TheMarginsAreTheEdgesAndAnEighthButNotLessThanTheLeast)
{
    const CPageSetup setup = Paper(2550, 3300, GetParam().edge);
    CWholeMapPrintScene page(setup);
    for (int i = 0; i < GetParam().cells; ++i)
        page.AddCourse(&m_course, true);
    page.ResetForPrint();
    EXPECT_EQ(page.GetMargins().width, GetParam().margin);
    EXPECT_EQ(page.GetMargins().height, GetParam().margin);
}

struct CGridCase {
    const char* name;
    float width;
    float height;
    int cells;
    int columns;
    int rows;
};

void PrintTo(const CGridCase& row, std::ostream* out)
{
    *out << row.name;
}

class PrintGridTest : public WholeMapPrintSceneTest, public testing::WithParamInterface<CGridCase> {};

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintGridTest,
    testing::Values(CGridCase { "FourOnASquareAreaAreTwoByTwo", 3000, 3000, 4, 2, 2 },
                    CGridCase { "TwoOnAPortraitPageStack", 2550, 3300, 2, 1, 2 },
                    CGridCase { "TwoOnALandscapePageSideBySide", 3300, 2550, 2, 2, 1 },
                    CGridCase { "ThreeOnASquareAreaTieToMoreColumns", 3000, 3000, 3, 2, 2 },
                    CGridCase { "OneIsOne", 2550, 3300, 1, 1, 1 }),
    [](const testing::TestParamInfo<CGridCase>& info) { return std::string(info.param.name); });

TEST_P(PrintGridTest, TheGridGivesTheLargestCells)
{
    const CPageSetup setup = Paper(GetParam().width, GetParam().height, 75);
    CWholeMapPrintScene page(setup);
    for (int i = 0; i < GetParam().cells; ++i)
        page.AddCourse(i == 1 ? nullptr : &m_course, true);
    page.ResetForPrint();
    EXPECT_EQ(page.GetColumns(), GetParam().columns);
    EXPECT_EQ(page.GetRows(), GetParam().rows);
}

// Four cells on a square paper of 3000 with margins of 112.5: the area is 2775 square, the
// gap 2775 * 10 / 2 / 135 = 102.78, a cell (2775 + 102.78) / 2 = 1438.89 each way, of which
// 1336.11 hold the picture. A 3:2 map fits 1336 x 890 (floored), centred in its cell.
TEST_F(WholeMapPrintSceneTest, EachPictureKeepsItsAspectCentredInItsCellAndABlankTakesAPlace)
{
    const CPageSetup setup = Paper(3000, 3000, 75);
    CWholeMapPrintScene page(setup);
    page.AddCourse(&m_course, true);
    page.AddCourse(nullptr, true);
    page.AddCourse(&m_course, true);
    page.AddCourse(&m_course, true);
    page.ResetForPrint();
    const float cell = (2775 + 2775.0f * 10 / 2 / 135) / 2;
    const float inner = cell - 2775.0f * 10 / 2 / 135;
    const std::vector<CWholeMapPrintScene::CPrintCell>& cells = page.GetCells();
    ASSERT_EQ(cells.size(), 4u);
    const CRect& last = cells[3].rect;
    EXPECT_EQ(last.x1 - last.x0, 1336);
    EXPECT_EQ(last.y1 - last.y0, 890);
    const float centreX = 112.5f + cell + inner / 2;
    const float centreY = 112.5f + cell + inner / 2;
    EXPECT_NEAR((last.x0 + last.x1) / 2, centreX, 1);
    EXPECT_NEAR((last.y0 + last.y1) / 2, centreY, 1);
    // The first sits one cell up and left; printing keeps no snapshots.
    EXPECT_NEAR(cells[0].rect.x0, last.x0 - cell, 1);
    EXPECT_NEAR(cells[0].rect.y0, last.y0 - cell, 1);
    EXPECT_EQ(cells[0].snapshot.GetWidth(), 0u);
    EXPECT_EQ(page.CountCourses(), 3);
    EXPECT_EQ(page.m_background, 0u);
}

// A device that keeps every image drawn on it, with its rectangle.
class CImageRecorder final : public CRecordingGraphics {
public:
    void DrawImage(const CBitmap* bitmap, const CRect& rect) override { m_images.emplace_back(*bitmap, rect); }

    std::vector<std::pair<CBitmap, CRect>> m_images;
};

// Printed, each course cell is drawn tile by tile in the walk's order, each tile at its place
// with the pixels of that piece of the cell's picture; a blank cell draws nothing.
TEST_F(WholeMapPrintSceneTest, APrintedPageDrawsEachCellsTilesInOrderAtTheirPlaces)
{
    CCourse tall;
    tall.RestoreRingSize(780, 1180);
    tall.SetMargins({});
    const CPageSetup setup = Paper(3000, 3000, 75);
    CWholeMapPrintScene page(setup);
    page.AddCourse(&m_course, true);
    page.AddCourse(nullptr, true);
    page.AddCourse(&tall, true);
    page.ResetForPrint();
    CImageRecorder device;
    page.Draw(&device);

    std::vector<std::pair<CBitmap, CRect>> expected;
    for (const CWholeMapPrintScene::CPrintCell& cell : page.GetCells()) {
        if (!cell.course)
            continue;
        const CSize whole { cell.rect.x1 - cell.rect.x0, cell.rect.y1 - cell.rect.y0 };
        for (CTileIterator tiles(whole); !tiles.IsDone(); tiles.Next()) {
            CBitmap piece(tiles.GetTileSize());
            ASSERT_TRUE(RenderCourseImage(*cell.course, piece, true, whole, tiles.GetTileOrigin()));
            const float x = cell.rect.x0 + tiles.GetTileOrigin().x;
            const float y = cell.rect.y0 + tiles.GetTileOrigin().y;
            expected.emplace_back(piece, CRect { x, y, x + tiles.GetTileSize().width, y + tiles.GetTileSize().height });
        }
    }
    ASSERT_EQ(device.m_images.size(), expected.size());
    // Some cell takes more than one tile.
    EXPECT_GT(expected.size(), 2u);
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [bitmap, rect] = device.m_images[i];
        const auto& [wanted, wantedRect] = expected[i];
        EXPECT_EQ(rect.x0, wantedRect.x0) << "tile " << i;
        EXPECT_EQ(rect.y0, wantedRect.y0) << "tile " << i;
        EXPECT_EQ(rect.x1, wantedRect.x1) << "tile " << i;
        EXPECT_EQ(rect.y1, wantedRect.y1) << "tile " << i;
        EXPECT_TRUE(bitmap.GetPixels() == wanted.GetPixels()) << "tile " << i;
    }
}

TEST_F(WholeMapPrintSceneTest, ThePreviewShrinksThePageIntoSnapshotsOfTheCellsSize)
{
    const CPageSetup setup = Paper(2480, 3508, 75);
    CWholeMapPrintScene page(setup);
    page.AddCourse(&m_course, true);
    page.SetPreviewSize({ 283, 400 });
    page.UpdateScale();
    EXPECT_FLOAT_EQ(page.GetScale(), 3508.0f / 400);
    EXPECT_EQ(page.m_background, 0xFFFFFFFFu);
    const CWholeMapPrintScene::CPrintCell& cell = page.GetCells().front();
    EXPECT_EQ(static_cast<float>(cell.snapshot.GetWidth()), cell.rect.x1 - cell.rect.x0);
    EXPECT_EQ(static_cast<float>(cell.snapshot.GetHeight()), cell.rect.y1 - cell.rect.y0);
    // The area within the margins of 150, in preview points.
    EXPECT_GE(cell.rect.x0, 150 / page.GetScale() - 1);
    EXPECT_LE(cell.rect.x1, (2480 - 150) / page.GetScale() + 1);
    page.ResetForPrint();
    EXPECT_EQ(page.GetCells().front().snapshot.GetWidth(), 0u);
}

TEST_F(WholeMapPrintSceneTest, TheAreaIsRememberedPerKindOfView)
{
    EXPECT_EQ(CWholeMapPrintScene::WholeMapPrefKey(m_course), L"PrintSceneWholeMapFFT");
    const CPageSetup setup = Paper(2550, 3300, 75);
    CWholeMapPrintScene page(setup);
    page.SetCourse(&m_course);
    EXPECT_TRUE(page.FirstWholeMapFlag());

    CCourse shown3D;
    CCourseSettings settings = shown3D.GetSettings();
    settings.show3D = true;
    shown3D.SetSettings(settings);
    EXPECT_EQ(CWholeMapPrintScene::WholeMapPrefKey(shown3D), L"PrintSceneWholeMapTFT");
    CWholeMapPrintScene page3D(setup);
    page3D.AddCourse(nullptr, true);
    page3D.SetCourse(&shown3D);
    EXPECT_EQ(page3D.FirstCourse(), &shown3D);
    EXPECT_FALSE(page3D.FirstWholeMapFlag());

    // Stored from the first course cell, and read by the next page.
    page3D.AddCourse(&m_course, true);
    page3D.SaveWholeMapPref();
    EXPECT_EQ(GetPrefInt(L"PrintSceneWholeMapTFT", -1), 0);
    SetPrefInt(L"PrintSceneWholeMapFFT", 0);
    CWholeMapPrintScene next(setup);
    next.SetCourse(&m_course);
    EXPECT_FALSE(next.FirstWholeMapFlag());
}

}
