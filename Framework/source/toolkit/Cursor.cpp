/*
 * Turns either a standard platform shape or a square of text characters into a cursor, and hands
 * out the common ones by reference. A text picture goes through DrawArt to a bitmap and from there
 * to the platform's cursor. Each shared cursor is made on the first request for it and is never
 * deleted, so a reference to it stays good until the process ends.
 */
#include "Cursor.h"

#include "Check.h"

#include <cmath>

// DrawArt takes the side from the length, so 256 characters give the 16 by 16 square in whose
// middle Move puts its hot spot.
static_assert(CCursor::kMovePicture.size() == 16 * 16);

namespace {
constexpr CColor kTransparent = 0;
constexpr CColor kOpaqueBlack = MakeColor(0, 0, 0);

// Made on the first call and kept for the process.
const CCursor& Standard(CCursor::Shape shape)
{
    return *new CCursor(MakeNativeCursor(shape));
}
}

CBitmap CCursor::DrawArt(std::string_view picture)
{
    // The side of the square nearest to the length.
    const auto side = static_cast<size_t>(std::lround(std::sqrt(static_cast<double>(picture.size()))));
    // A length of 250 gives side 16 and leaves six pixels transparent; 230 gives side 15 and the
    // last five characters go unread.
    ZCHECK(side * side == picture.size());

    // Row by row from the top; a short picture leaves the rest transparent.
    CBitmap bitmap(CSize { static_cast<float>(side), static_cast<float>(side) });
    bool known = true;
    std::vector<CColor>& pixels = bitmap.GetPixels();
    for (size_t y = 0; y < side; ++y) {
        for (size_t x = 0; x < side; ++x) {
            const size_t i = y * side + x;
            CColor color = kTransparent;
            if (i < picture.size()) {
                switch (picture[i]) {
                case '~':
                    color = CBitmap::kOpaqueWhite;
                    break;
                case '#':
                    color = kOpaqueBlack;
                    break;
                case ' ':
                    break;
                default:
                    known = false;
                    break;
                }
            }
            // The picture's top row lands in the last row of the vector: with side 16, character 3
            // goes to pixel 15 * 16 + 3 = 243.
            pixels[(side - 1 - y) * side + x] = color;
        }
    }
    ZCHECK(known);
    return bitmap;
}

std::unique_ptr<CCursor> CCursor::FromArt(std::string_view picture, int hotX, int hotY)
{
    // The platform's cursor from the picture at its natural size.
    return std::make_unique<CCursor>(MakeNativeCursor(DrawArt(picture), hotX, hotY));
}

const CCursor& CCursor::Arrow()
{
    static const CCursor& cursor = Standard(Shape::Arrow);
    return cursor;
}

const CCursor& CCursor::IBeam()
{
    static const CCursor& cursor = Standard(Shape::IBeam);
    return cursor;
}

const CCursor& CCursor::Crosshair()
{
    static const CCursor& cursor = Standard(Shape::Crosshair);
    return cursor;
}

const CCursor& CCursor::ResizeLeftRight()
{
    static const CCursor& cursor = Standard(Shape::ResizeLeftRight);
    return cursor;
}

const CCursor& CCursor::PointingHand()
{
    static const CCursor& cursor = Standard(Shape::PointingHand);
    return cursor;
}

const CCursor& CCursor::ClosedHand()
{
    static const CCursor& cursor = Standard(Shape::ClosedHand);
    return cursor;
}

const CCursor& CCursor::SizeAll()
{
    static const CCursor& cursor = Standard(Shape::SizeAll);
    return cursor;
}

const CCursor& CCursor::Move()
{
    // release() gives up ownership, so nothing destroys this cursor at exit while a reference may
    // still be held.
    static const CCursor& cursor = *FromArt(kMovePicture, 8, 8).release();
    return cursor;
}
