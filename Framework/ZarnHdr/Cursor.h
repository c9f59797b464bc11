#pragma once
// The mouse cursor: a small value around one platform cursor. A panel shows its cursor over its
// own view (the platform's view of the panel applies it); cursors are compared by identity.
// The standard ones are made on first use and kept for the process.

#include "Bitmap.h"
#include "Geometry.h"

#include <memory>
#include <string_view>

class CCursor {
public:
    // The platform's cursor; only the platform layer sees inside it. It lets its platform
    // objects go before the application object ends; the cursor then shows as the default.
    struct CNative;

    // The platform's standard shapes.
    enum class Shape { Arrow, IBeam, Crosshair, ResizeLeftRight, PointingHand, ClosedHand, SizeAll };

    explicit CCursor(std::shared_ptr<CNative> native) : m_native(std::move(native)) {}
    CCursor(const CCursor&) = delete;
    CCursor& operator=(const CCursor&) = delete;

    const CNative& GetNative() const { return *m_native; }

    // A cursor drawn from a square text picture, rows from the top: "~" opaque white, "#" opaque
    // black, a blank transparent, with the hot spot at that pixel.
    static std::unique_ptr<CCursor> FromArt(std::string_view picture, int hotX, int hotY);
    // The picture as a bitmap. The side is the whole number nearest to the square root of the
    // length; a picture that is not square, or holds another character, fails a check and is
    // drawn all the same: missing pixels and other characters are transparent.
    static CBitmap DrawArt(std::string_view picture);

    // Each the same object on every call.
    static const CCursor& Arrow();
    static const CCursor& IBeam();
    static const CCursor& Crosshair();
    static const CCursor& ResizeLeftRight();
    static const CCursor& PointingHand();
    static const CCursor& ClosedHand();
    // The platform's four-way arrow for moving.
    static const CCursor& SizeAll();
    // The four-way arrow of the picture below, hot spot (8, 8).
    static const CCursor& Move();

    static constexpr std::string_view kMovePicture = "                "
                                                     "        ~       "
                                                     "       ~#~      "
                                                     "      ~###~     "
                                                     "     ~#####~    "
                                                     "    ~~~~#~~~~   "
                                                     "   ~#~ ~#~ ~#~  "
                                                     "  ~##~~~#~~~##~ "
                                                     " ~#############~"
                                                     "  ~##~~~#~~~##~ "
                                                     "   ~#~ ~#~ ~#~  "
                                                     "    ~~~~#~~~~   "
                                                     "     ~#####~    "
                                                     "      ~###~     "
                                                     "       ~#~      "
                                                     "        ~       ";

private:
    std::shared_ptr<CNative> m_native;
};

// The platform's part.
std::shared_ptr<CCursor::CNative> MakeNativeCursor(CCursor::Shape shape);
// The bitmap at its natural size, with the hot spot at that pixel from the top-left.
std::shared_ptr<CCursor::CNative> MakeNativeCursor(const CBitmap& image, int hotX, int hotY);
