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
    for (CTileIterator walk(image, limit); !walk.IsDone() && tiles.size() < 100; walk.Next())
        tiles.push_back({ walk.GetTileOrigin().x, walk.GetTileOrigin().y, walk.GetTileSize().width,
                          walk.GetTileSize().height });
    return tiles;
}

void PrintTo(const Tile& t, std::ostream* os)
{
    *os << "(" << t.x << ", " << t.y << ", " << t.width << " x " << t.height << ")";
}

TEST(TileIteratorTest, ScreenSizedTilesLeftToRightThenDown)
{
    const std::vector<Tile> tiles = Tiles({ 6000, 4000 }, { 1920, 1080 });
    ASSERT_EQ(tiles.size(), 16u);
    const std::vector<Tile> firstRow { { 0, 0, 1920, 1080 }, { 1920, 0, 1920, 1080 }, { 3840, 0, 1920, 1080 },
                                       { 5760, 0, 240, 1080 } };
    EXPECT_EQ(std::vector<Tile>(tiles.begin(), tiles.begin() + 4), firstRow);
    EXPECT_EQ(tiles[4], (Tile { 0, 1080, 1920, 1080 }));
    EXPECT_EQ(tiles[15], (Tile { 5760, 3240, 240, 760 }));
}

TEST(TileIteratorTest, PictureWithinTheScreenIsOneTile)
{
    EXPECT_EQ(Tiles({ 800, 600 }, { 1920, 1080 }), (std::vector<Tile> { { 0, 0, 800, 600 } }));
}

TEST(TileIteratorTest, WithoutAScreenTilesAreOfTheFallbackSize)
{
    const std::vector<Tile> tiles = Tiles({ 5000, 3000 }, {});
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[0], (Tile { 0, 0, 2048, 2048 }));
    EXPECT_EQ(tiles[2], (Tile { 4096, 0, 904, 2048 }));
    EXPECT_EQ(tiles[5], (Tile { 4096, 2048, 904, 952 }));
}

TEST(TileIteratorTest, EmptyPictureHasNoTiles)
{
    for (CSize image : { CSize { 0, 0 }, CSize { 0, 100 }, CSize { 100, 0 } })
        EXPECT_TRUE(Tiles(image, { 1920, 1080 }).empty());
}

TEST(TileIteratorTest, QtGraphicsLimit)
{
    EXPECT_EQ(GetOffscreenLimit(true).width, 5000);
    EXPECT_EQ(GetOffscreenLimit(true).height, 5000);
}

}
