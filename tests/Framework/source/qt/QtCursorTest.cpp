/*
 * Checks how CCursor objects become QCursors: those drawn from a picture must carry its pixels and
 * hot spot, and the standard ones must map to Qt's own shapes. The picture cases are single tests,
 * while the shapes run as one parameterized test over a table.
 */
#include "Cursor.h"

#include "QtCursor.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(QtCursorTest, MoveCursorIsItsPictureWithTheHotSpotAtTheCentre)
{
    const QCursor cursor = ToQCursor(CCursor::Move());
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(8, 8));
    // The pixmap's own format depends on the platform, so it is converted before pixels are
    // compared as ARGB values.
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(16, 16));
    // Row 8 of the picture: white, then black from column 2 to 14, then white.
    EXPECT_EQ(image.pixel(1, 8), qRgba(255, 255, 255, 255));
    EXPECT_EQ(image.pixel(8, 8), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

TEST(QtCursorTest, ArtCursorTakesItsHotSpot)
{
    // Four characters give a 2 x 2 picture, so the art is a square with its rows written one after
    // another.
    const auto cursor = CCursor::FromArt("#~~#", 1, 0);
    EXPECT_EQ(ToQCursor(*cursor).hotSpot(), QPoint(1, 0));
    EXPECT_EQ(ToQCursor(*cursor).pixmap().size(), QSize(2, 2));
}

// Holds the function that gives the cursor, not the cursor, so it is fetched only when its test
// runs.
struct CShapeCase {
    const char* name;
    const CCursor& (*cursor)();
    Qt::CursorShape shape;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// otherwise a failure would print the case as raw bytes.
void PrintTo(const CShapeCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtStandardCursorTest : public testing::TestWithParam<CShapeCase> {};

TEST_P(QtStandardCursorTest, IsThePlatformsCursorOfThatName)
{
    EXPECT_EQ(ToQCursor(GetParam().cursor()).shape(), GetParam().shape);
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, QtStandardCursorTest,
                         testing::Values(CShapeCase { "Arrow", &CCursor::Arrow, Qt::ArrowCursor },
                                         CShapeCase { "IBeam", &CCursor::IBeam, Qt::IBeamCursor },
                                         CShapeCase { "Crosshair", &CCursor::Crosshair, Qt::CrossCursor },
                                         CShapeCase { "ResizeLeftRight", &CCursor::ResizeLeftRight, Qt::SizeHorCursor },
                                         CShapeCase { "PointingHand", &CCursor::PointingHand, Qt::PointingHandCursor },
                                         CShapeCase { "ClosedHand", &CCursor::ClosedHand, Qt::ClosedHandCursor }),
                         [](const testing::TestParamInfo<CShapeCase>& info) { return info.param.name; });

}
