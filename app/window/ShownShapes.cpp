#include "window/ShownShapes.h"

#include "shapes/Shape.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

template <typename T>
void AppendBytes(std::string& look, const T& value)
{
    look.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The look's first part: the shape's category, whether it shows and its placement.
void AppendPlace(std::string& looks, const CShape& shape)
{
    AppendBytes(looks, shape.GetCategory());
    AppendBytes(looks, shape.IsVisible());
    const CTransform& placement = shape.GetPlacement();
    looks.append(reinterpret_cast<const char*>(placement.GetMatrix()), 16 * sizeof(float));
    AppendBytes(looks, placement.GetScale());
}

// The bytes of the look's first part, and where the face key starts after the pixels.
constexpr size_t kPlaceBytes = sizeof(ShapeCategory) + sizeof(bool) + 17 * sizeof(float);
constexpr size_t kKeyStart = kPlaceBytes + sizeof(CRect);

// What a shape's drawing on the map depends on, bytes to compare, appended to `looks`.
void AppendLook(std::string& looks, CShape& shape, const CRect& pixels)
{
    AppendPlace(looks, shape);
    AppendBytes(looks, pixels);
    shape.UpdateFaceKey(CShape::FaceMode::Map);
    looks += shape.GetFace2D().GetKey();
}

// Whether the shape, unselected, has the look but for its pixels, which its place and face
// decide. `place` is room for the first part.
bool HasLookButPixels(CShape& shape, std::string_view look, std::string& place)
{
    if (shape.IsSelected() || look.size() < kKeyStart)
        return false;
    place.clear();
    AppendPlace(place, shape);
    if (look.substr(0, kPlaceBytes) != place)
        return false;
    shape.UpdateFaceKey(CShape::FaceMode::Map);
    return look.substr(kKeyStart) == shape.GetFace2D().GetKey();
}

constexpr size_t kNoPlace = static_cast<size_t>(-1);

// A look's hash over its first bytes, which hold the shape's placement and pixels: shapes of
// one look there are few, and the rest of a look, the face key, is long.
struct CLookHash {
    static constexpr size_t kHashedBytes = 96;
    size_t operator()(std::string_view look) const
    {
        return std::hash<std::string_view> {}(look.substr(0, kHashedBytes)) ^ look.size();
    }
};

}

void CShownShapes::ShownOf(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf, size_t lookBytes,
                           CShownList& shown)
{
    shown.Clear();
    shown.shapes.reserve(shapes.size());
    shown.looks.reserve(lookBytes);
    for (CShape* shape : shapes) {
        const CRect pixels = pixelsOf(*shape);
        const size_t start = shown.looks.size();
        if (!shape->IsSelected())
            AppendLook(shown.looks, *shape, pixels);
        shown.shapes.push_back({ shape, pixels, start, shown.looks.size() - start });
    }
}

void CShownShapes::Note(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf)
{
    ShownOf(shapes, pixelsOf, m_lookBytes, m_before);
    m_lookBytes = m_before.looks.size();
    m_noted = true;
}

void CShownShapes::Forget()
{
    m_before.Clear();
    m_noted = false;
}

std::vector<CRect> CShownShapes::TakeChangedParts(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf)
{
    if (!m_noted)
        m_before.Clear();
    m_noted = false;
    const CShownList& before = m_before;

    // Each shape at the address of one noted with its look but for the pixels takes that one's
    // place when the order allows; the others are looked at whole.
    // The places noted by address, sorted: a table of a node a shape would cost more.
    std::vector<std::pair<const CShape*, size_t>> placeOf;
    placeOf.reserve(before.shapes.size());
    for (size_t i = 0; i < before.shapes.size(); ++i)
        placeOf.emplace_back(before.shapes[i].shape, i);
    std::ranges::sort(placeOf, {}, &std::pair<const CShape*, size_t>::first);
    std::vector<size_t> sameAs;
    sameAs.reserve(shapes.size());
    std::vector<bool> hasSame(before.shapes.size(), false);
    for (CShape* shape : shapes) {
        const auto found = std::ranges::lower_bound(placeOf, shape, {}, &std::pair<const CShape*, size_t>::first);
        const bool same = found != placeOf.end() && found->first == shape
            && HasLookButPixels(*shape, before.LookOf(before.shapes[found->second]), m_look);
        sameAs.push_back(same ? found->second : kNoPlace);
        if (same)
            hasSame[found->second] = true;
    }

    // The places in the order of the other shapes noted with each look, ascending, as a chain:
    // the first place of each look, and after each place the next one of its look.
    std::unordered_map<std::string_view, size_t, CLookHash> firstOf;
    firstOf.reserve(before.shapes.size());
    std::vector<size_t> nextOf(before.shapes.size(), kNoPlace);
    for (size_t i = before.shapes.size(); i-- > 0;) {
        if (before.shapes[i].lookSize == 0 || hasSame[i])
            continue;
        const auto entry = firstOf.try_emplace(before.LookOf(before.shapes[i]), kNoPlace).first;
        nextOf[i] = std::exchange(entry->second, i);
    }

    // Each shape now takes the first shape noted with its look past the last one taken, so
    // that the shapes taken keep their order; the category leads the look, and the order
    // runs through the categories in turn. As the last place taken only grows, the places
    // before it leave their chains for good.
    std::vector<bool> taken(before.shapes.size(), false);
    std::vector<CRect> changed;
    size_t next = 0;
    size_t index = 0;
    for (CShape* shape : shapes) {
        const size_t same = sameAs[index++];
        if (same != kNoPlace && same >= next) {
            taken[same] = true;
            next = same + 1;
            continue;
        }
        const CRect pixels = pixelsOf(*shape);
        auto found = firstOf.end();
        if (!shape->IsSelected()) {
            m_look.clear();
            AppendLook(m_look, *shape, pixels);
            found = firstOf.find(m_look);
        }
        if (found != firstOf.end()) {
            size_t& place = found->second;
            while (place != kNoPlace && place < next)
                place = nextOf[place];
            if (place != kNoPlace) {
                taken[place] = true;
                next = place + 1;
                place = nextOf[place];
                continue;
            }
        }
        changed.push_back(pixels);
    }
    for (size_t i = 0; i < before.shapes.size(); ++i) {
        if (!taken[i])
            changed.push_back(before.shapes[i].pixels);
    }
    return changed;
}
