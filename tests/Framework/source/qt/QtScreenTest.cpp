/*
 * Compares the main screen size and the offscreen limit with Qt's first screen, and checks that an
 * area wider than the screen is walked in tiles that fit it.
 */
#include "Screen.h"
#include "TileIterator.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(QtScreenTest, OffscreenLimitWithoutQtGraphicsIsTheFirstScreen)
{
    ASSERT_FALSE(QGuiApplication::screens().isEmpty());
    const QSize screen = QGuiApplication::screens().front()->geometry().size();
    EXPECT_EQ(GetMainScreenSize().width, screen.width());
    EXPECT_EQ(GetOffscreenLimit(false).width, screen.width());
    EXPECT_EQ(GetOffscreenLimit(false).height, screen.height());
}

TEST(QtScreenTest, TilesAreAtMostTheScreen)
{
    const CSize screen = GetMainScreenSize();
    // Four equal columns, each within the screen.
    CTileIterator walk({ 3 * screen.width + 1, screen.height });
    // One unit more than three screens needs a fourth column: with a screen 800 wide, 2401 / 4 is
    // 600.25, so a tile is 601.
    EXPECT_EQ(walk.GetTileSize().width, std::ceil((3 * screen.width + 1) / 4));
    EXPECT_LE(walk.GetTileSize().width, screen.width);
    EXPECT_EQ(walk.GetTileSize().height, screen.height);
}

}
