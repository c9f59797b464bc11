#include "window/ShapePaletteImage.h"
#include "obstacles/ShapeTypeLookup.h"

#include "Bitmap.h"
#include "Color.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "paths/ObstacleNumber.h"
#include "paths/TextShape.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>

namespace {

// The picture is drawn this many times larger and averaged down, so that edges come out
// smooth.
constexpr int32_t kSamples = 4;
// The shape stands at the middle of a ring much larger than itself, so that the ring's
// outline never reaches the picture.
constexpr float kRingSide = 20000;
constexpr float kBorder = 10;
// Room around the shape's bounds, as a share of their larger side.
constexpr float kPadding = 0.04f;
// A shape this many times longer than wide is turned this far, which lays it from the upper
// left to the lower right.
constexpr float kLongShapeRatio = 3;
constexpr float kLongShapeAngle = 45;
// A shape this many times longer than wide would still come out as a line thinner than a
// pixel or two: the picture shows its start close up, this many times its width across.
constexpr float kCloseUpRatio = 13;
constexpr float kCloseUpWidths = 6;
// Room around the shape's bounds where the first picture looks for what the shape draws.
constexpr float kSearchRoom = 0.5f;
// What a text's picture reads: a text placed from the palette starts empty.
constexpr const wchar_t* kPictureText = L"Abc";
// How far the placing drag goes, diagonally.
constexpr float kDragLength = 600;

// The shape placed on the course as the user places it, by a click and a drag, then turned
// by the angle: one of the kind, or for a kind not built the number marker with its
// initials; null when the kind makes none. A kind drawn by dragging (a line, a path) is drawn
// from the lower left to the upper right. A kind whose template would open on choosing it
// (the user's choice is off here; a kind without the choice keeps it) is made from its
// defaults instead, so that no dialog waits.
const CShape* PlaceShape(const CPaletteEntry& entry, CCourse& course, float angle)
{
    const bool built = IsPaletteKindBuilt(entry);
    const CStringTable::Id nameId = built ? entry.titleId : UiText::KindObstacleNumber;
    const CShapeType* type = FindShapeTypeByNameId(nameId);
    if (!type)
        return nullptr;
    const CPoint centre { kRingSide / 2, kRingSide / 2 };
    const CPoint from { centre.x - kDragLength / 2, centre.y + kDragLength / 2 };
    const CPoint to { centre.x + kDragLength / 2, centre.y - kDragLength / 2 };
    if (type->HasEditOnCreateChoice())
        type->SetEditOnCreate(false);
    CShape* shape = nullptr;
    if (!type->GetEditOnCreate() && !course.BeginCreateShape(nameId) && course.GetCreationType()) {
        course.PlaceNewShape(from);
        shape = course.GetShapeBeingPlaced();
        course.DragNewShape(to);
        course.FinishNewShape(to);
    } else {
        CTransform placement;
        placement.SetTranslation2D(centre);
        std::unique_ptr<CShape> made = CreateShapeAt(*type, &course, placement, nullptr);
        if (!made)
            return nullptr;
        shape = made.release();
        course.InsertIntoShapeSet(shape);
        shape->SetSelected(true);
    }
    if (!shape)
        return nullptr;
    if (auto* number = dynamic_cast<CObstacleNumber*>(shape)) {
        number->SetNumberText(built ? std::wstring(L"1") : PaletteInitials(entry));
        number->SetInverted(!built);
    }
    if (auto* text = dynamic_cast<CTextShape*>(shape))
        text->SetText(kPictureText);
    if (angle != 0) {
        course.SetUpRotationSnap();
        course.RotateSelectionBy(angle);
    }
    shape->SetSelected(false);
    shape->Rebuild();
    return shape;
}

// A square about the rectangle's centre, its larger side grown by the share on each side.
CRect SquareAbout(const CRect& rect, float grow)
{
    const float side = std::max({ rect.x1 - rect.x0, rect.y1 - rect.y0, 1.0f }) * (1 + 2 * grow);
    const float cx = (rect.x0 + rect.x1) / 2;
    const float cy = (rect.y0 + rect.y1) / 2;
    return { cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2 };
}

// The square of the side in the area's upper left corner, where a turned long shape starts.
CRect UpperLeftSquare(const CRect& area, float side)
{
    return { area.x0, area.y0, area.x0 + side, area.y0 + side };
}

// The course's map drawn for the area, square, into a picture `pixels` wide.
bool RenderArea(CCourse& course, const CRect& area, float pixels, CBitmap& picture)
{
    const float scale = pixels / (area.x1 - area.x0);
    const float whole = std::round((kRingSide + 2 * kBorder) * scale);
    const CPoint offset { std::round((area.x0 + kBorder) * scale), std::round((area.y0 + kBorder) * scale) };
    picture.SetSize({ pixels, pixels });
    return RenderCourseImage(course, picture, true, { whole, whole }, offset, CourseImageDevice::QtGraphics);
}

// The part of the area that the picture of it shows drawn (not white); the area itself when
// nothing is.
CRect DrawnPart(const CBitmap& picture, const CRect& area)
{
    size_t x0 = picture.GetWidth();
    size_t y0 = picture.GetHeight();
    size_t x1 = 0;
    size_t y1 = 0;
    for (size_t y = 0; y < picture.GetHeight(); ++y) {
        for (size_t x = 0; x < picture.GetWidth(); ++x) {
            if ((picture.GetPixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
    if (x1 <= x0)
        return area;
    const float unit = (area.x1 - area.x0) / static_cast<float>(picture.GetWidth());
    return { area.x0 + static_cast<float>(x0) * unit, area.y0 + static_cast<float>(y0) * unit,
             area.x0 + static_cast<float>(x1) * unit, area.y0 + static_cast<float>(y1) * unit };
}

// A colour drawn over white, taken back to the colour over nothing that would look the same.
CColor UnblendWhite(CColor pixel)
{
    const uint32_t r = ColorRed(pixel);
    const uint32_t g = ColorGreen(pixel);
    const uint32_t b = ColorBlue(pixel);
    const uint32_t lowest = std::min({ r, g, b });
    const uint32_t alpha = 255 - lowest;
    if (alpha == 0)
        return MakeColor(0, 0, 0, 0);
    const auto channel = [alpha](uint32_t c) {
        return static_cast<uint32_t>(std::lround(255.0 - (255.0 - c) * 255.0 / alpha));
    };
    return MakeColor(channel(r), channel(g), channel(b), alpha);
}

// Each pixel of the result the average of a block of kSamples x kSamples, weighted by alpha.
void Reduce(const CBitmap& large, CBitmap& image)
{
    const size_t width = image.GetWidth();
    const size_t height = image.GetHeight();
    std::vector<CColor>& pixels = image.GetPixels();
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < width; ++x) {
            double sum[4] = {};
            for (size_t sy = 0; sy < kSamples; ++sy) {
                for (size_t sx = 0; sx < kSamples; ++sx) {
                    const CColor c = UnblendWhite(large.GetPixel(x * kSamples + sx, y * kSamples + sy));
                    const double a = ColorAlpha(c);
                    sum[0] += ColorRed(c) * a;
                    sum[1] += ColorGreen(c) * a;
                    sum[2] += ColorBlue(c) * a;
                    sum[3] += a;
                }
            }
            CColor out = MakeColor(0, 0, 0, 0);
            if (sum[3] > 0) {
                const auto channel = [&sum](int i) { return static_cast<uint32_t>(std::lround(sum[i] / sum[3])); };
                out = MakeColor(channel(0), channel(1), channel(2),
                                static_cast<uint32_t>(std::lround(sum[3] / (kSamples * kSamples))));
            }
            // Rows from the bottom, as the bitmap keeps them.
            pixels[(height - 1 - y) * width + x] = out;
        }
    }
}

}

bool IsPaletteKindBuilt(const CPaletteEntry& entry)
{
    if (entry.titleId == CShapePalette::kMultipleId)
        return false;
    const CShapeType* type = FindShapeTypeByNameId(entry.titleId);
    return type && type->CreateShape() != nullptr;
}

std::wstring PaletteInitials(const CPaletteEntry& entry)
{
    std::wstring initials;
    bool wordStart = true;
    for (const wchar_t c : CStringTable::GetText(entry.titleId)) {
        if (wordStart && std::iswupper(static_cast<wint_t>(c)) && initials.size() < 2)
            initials += c;
        wordStart = c == L' ' || c == L'-';
    }
    return initials;
}

bool RenderPaletteImage(const CPaletteEntry& entry, int32_t size, CBitmap& image)
{
    // A first picture of the shape's bounds with room around finds what is drawn; the
    // picture then shows that, at kSamples times the size. A long shape is placed again
    // across the diagonal, where it shows larger; a very long one shows its start.
    const float large = static_cast<float>(size * kSamples);
    CBitmap picture;
    CRect drawn;
    float length = 0;
    float across = 0;
    for (const float angle : { 0.0f, kLongShapeAngle }) {
        CCourse course;
        course.SetRingSize({ kRingSide, kRingSide });
        course.SetMargins({});
        // No grid: the picture shows the shape alone.
        CCourseSettings settings = course.GetSettings();
        settings.background = 0;
        course.SetSettings(settings);
        const CShape* shape = PlaceShape(entry, course, angle);
        if (!shape)
            return false;
        const CRect search = SquareAbout(shape->GetBounds(), kSearchRoom);
        if (!RenderArea(course, search, large, picture))
            return false;
        drawn = DrawnPart(picture, search);
        if (angle == 0) {
            length = std::max(drawn.x1 - drawn.x0, drawn.y1 - drawn.y0);
            across = std::min(drawn.x1 - drawn.x0, drawn.y1 - drawn.y0);
        }
        const bool isLong = length > kLongShapeRatio * across;
        if (angle != 0 || !isLong) {
            CRect shown = SquareAbout(drawn, kPadding);
            if (length > kCloseUpRatio * across)
                shown = UpperLeftSquare(shown, kCloseUpWidths * across);
            if (!RenderArea(course, shown, large, picture))
                return false;
            break;
        }
    }
    image.SetSize({ static_cast<float>(size), static_cast<float>(size) });
    Reduce(picture, image);
    return true;
}
