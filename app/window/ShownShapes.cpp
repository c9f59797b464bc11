#include "window/ShownShapes.h"

#include "shapes/Shape.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

template <typename T>
void AppendBytes(std::string& look, const T& value)
{
    look.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// What a shape's drawing on the map depends on, bytes to compare.
std::string LookOf(CShape& shape, const CRect& pixels)
{
    std::string look;
    AppendBytes(look, shape.GetCategory());
    AppendBytes(look, shape.IsVisible());
    const CTransform& placement = shape.GetPlacement();
    look.append(reinterpret_cast<const char*>(placement.GetMatrix()), 16 * sizeof(float));
    AppendBytes(look, placement.GetScale());
    AppendBytes(look, pixels);
    shape.UpdateFaceKey(CShape::FaceMode::Map);
    look += shape.GetFace2D().GetKey();
    return look;
}

}

std::vector<CShownShapes::CShown> CShownShapes::ShownOf(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf)
{
    std::vector<CShown> shown;
    shown.reserve(shapes.size());
    for (CShape* shape : shapes) {
        const CRect pixels = pixelsOf(*shape);
        shown.push_back({ pixels, shape->IsSelected() ? std::string() : LookOf(*shape, pixels) });
    }
    return shown;
}

void CShownShapes::Note(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf)
{
    m_before = ShownOf(shapes, pixelsOf);
    m_noted = true;
}

void CShownShapes::Forget()
{
    m_before.clear();
    m_noted = false;
}

std::vector<CRect> CShownShapes::TakeChangedParts(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf)
{
    const std::vector<CShown> before = std::exchange(m_before, {});
    m_noted = false;
    const std::vector<CShown> after = ShownOf(shapes, pixelsOf);

    // The places in the order of the shapes noted with each look, ascending.
    std::unordered_map<std::string_view, std::vector<size_t>> placesOf;
    for (size_t i = 0; i < before.size(); ++i) {
        if (!before[i].look.empty())
            placesOf[before[i].look].push_back(i);
    }

    // Each shape now takes the first shape noted with its look past the last one taken, so
    // that the shapes taken keep their order; the category leads the look, and the order
    // runs through the categories in turn.
    std::vector<bool> taken(before.size(), false);
    std::vector<CRect> changed;
    size_t next = 0;
    for (const CShown& now : after) {
        const auto found = now.look.empty() ? placesOf.end() : placesOf.find(now.look);
        if (found != placesOf.end()) {
            const std::vector<size_t>& places = found->second;
            const auto place = std::lower_bound(places.begin(), places.end(), next);
            if (place != places.end()) {
                taken[*place] = true;
                next = *place + 1;
                continue;
            }
        }
        changed.push_back(now.pixels);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!taken[i])
            changed.push_back(before[i].pixels);
    }
    return changed;
}
