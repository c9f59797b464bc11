/*
 * Checks how CTileIterator cuts a picture into tiles no larger than a given limit. Tiles walks an
 * iterator to its end and collects origin and size of each stop, so the cases can compare whole
 * lists, in row order from the top left.
 */
#include "TileIterator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Tile {
    float x;
    float y;
    float width;
    float height;
    bool operator==(const Tile&) const = default;
};

std::vector<Tile> Tiles(CSize image, CSize limit)
{
    std::vector<Tile> tiles;
    // The cap of 100 turns a walk that never ends into a wrong tile count instead of a hang.
    for (CTileIterator walk(image, limit); !walk.IsDone() && tiles.size() < 100; walk.Next())
        tiles.push_back({ walk.GetTileOrigin().x, walk.GetTileOrigin().y, walk.GetTileSize().width,
                          walk.GetTileSize().height });
    return tiles;
}

void PrintTo(const Tile& t, std::ostream* os)
{
    *os << "(" << t.x << ", " << t.y << ", " << t.width << " x " << t.height << ")";
}

TEST(TileIteratorTest, EqualTilesWithinTheScreenLeftToRightThenDown)
{
    // 6000 / 1920 is a little over 3, so four columns of 1500; 4000 / 1080 also needs four rows,
    // of 1000. That makes 16 tiles.
    const std::vector<Tile> tiles = Tiles({ 6000, 4000 }, { 1920, 1080 });
    ASSERT_EQ(tiles.size(), 16u);
    const std::vector<Tile> firstRow { { 0, 0, 1500, 1000 }, { 1500, 0, 1500, 1000 }, { 3000, 0, 1500, 1000 },
                                       { 4500, 0, 1500, 1000 } };
    EXPECT_EQ(std::vector<Tile>(tiles.begin(), tiles.begin() + 4), firstRow);
    EXPECT_EQ(tiles[4], (Tile { 0, 1000, 1500, 1000 }));
    EXPECT_EQ(tiles[15], (Tile { 4500, 3000, 1500, 1000 }));
}

// As few columns and rows as the screen allows, of whole pixels: the last ones take what is left.
TEST(TileIteratorTest, APictureSplitsIntoTheFewestEqualPieces)
{
    // In the last row 5761 is one pixel too wide for three columns. A quarter of it, 1440.25,
    // rounds up to 1441, and the fourth column gets 5761 - 3 * 1441 = 1438.
    const struct {
        CSize image;
        std::vector<Tile> tiles;
    } rows[] = {
        { { 2000, 1500 }, { { 0, 0, 1000, 750 }, { 1000, 0, 1000, 750 }, { 0, 750, 1000, 750 }, { 1000, 750, 1000, 750 } } },
        { { 2001, 1080 }, { { 0, 0, 1001, 1080 }, { 1001, 0, 1000, 1080 } } },
        { { 1920, 1081 }, { { 0, 0, 1920, 541 }, { 0, 541, 1920, 540 } } },
        { { 5761, 100 }, { { 0, 0, 1441, 100 }, { 1441, 0, 1441, 100 }, { 2882, 0, 1441, 100 }, { 4323, 0, 1438, 100 } } },
    };
    for (const auto& row : rows)
        EXPECT_EQ(Tiles(row.image, { 1920, 1080 }), row.tiles) << row.image.width << " x " << row.image.height;
}

TEST(TileIteratorTest, PictureWithinTheScreenIsOneTile)
{
    EXPECT_EQ(Tiles({ 800, 600 }, { 1920, 1080 }), (std::vector<Tile> { { 0, 0, 800, 600 } }));
}

TEST(TileIteratorTest, WithoutAScreenTilesAreOfTheFallbackSize)
{
    // A default limit stands for no screen. The width splits in three, 1667 + 1667 + 1666, and the
    // height in two.
    const std::vector<Tile> tiles = Tiles({ 5000, 3000 }, {});
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[0], (Tile { 0, 0, 1667, 1500 }));
    EXPECT_EQ(tiles[2], (Tile { 3334, 0, 1666, 1500 }));
    EXPECT_EQ(tiles[5], (Tile { 3334, 1500, 1666, 1500 }));
}

TEST(TileIteratorTest, EmptyPictureHasNoTiles)
{
    // One side of zero is enough to leave nothing to walk.
    for (CSize image : { CSize { 0, 0 }, CSize { 0, 100 }, CSize { 100, 0 } })
        EXPECT_TRUE(Tiles(image, { 1920, 1080 }).empty());
}

TEST(TileIteratorTest, QtGraphicsLimit)
{
    EXPECT_EQ(GetOffscreenLimit(true).width, 5000);
    EXPECT_EQ(GetOffscreenLimit(true).height, 5000);
}

}
