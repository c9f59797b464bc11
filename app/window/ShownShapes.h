#pragma once
// Where a course's shapes show on the map, noted before undo or redo replaces them, and the
// parts of the view that differ after. A shape shows as one noted before when it draws the
// same face (its face key), at the same placement over the same pixels, and keeps its place
// in the drawing order against the other such shapes of its category; a selected shape never
// does, as its handles may change inside its pixels. Every other shape's pixels, where it was
// and where it is, change.
//
// Undo takes most shapes back as they were, the same objects: a shape still at the address of
// one noted is first compared with that one alone, without its pixels, which an unselected
// shape's placement and face decide while the view stays.

#include "Geometry.h"
#include "shapes/ShapeCourse.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CShape;

class CShownShapes {
public:
    // The pixels of the view that a shape covers: for an unselected one, what its placement and
    // its 2D face decide, the view kept from the note to the take.
    using PixelsOf = std::function<CRect(const CShape&)>;

    void Note(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf);
    bool IsNoted() const { return m_noted; }
    void Forget();
    // The pixels of every shape that does not show as one noted, before and now; the note
    // is forgotten.
    std::vector<CRect> TakeChangedParts(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf);

private:
    struct CShown {
        // Its address only: the shape may be gone.
        const CShape* shape { nullptr };
        CRect pixels;
        // Where the look lies in the list's looks: category, placement, pixels and face key;
        // empty for a selected shape.
        size_t lookStart { 0 };
        size_t lookSize { 0 };
    };
    // The shapes in drawing order, their looks in one string.
    struct CShownList {
        std::vector<CShown> shapes;
        std::string looks;
        std::string_view LookOf(const CShown& shown) const
        {
            return std::string_view(looks).substr(shown.lookStart, shown.lookSize);
        }
        // Empty, with its room kept.
        void Clear()
        {
            shapes.clear();
            looks.clear();
        }
    };
    // Into `shown`, whose room is kept: a course of many shapes asks for megabytes a step.
    // `lookBytes`: about how long the looks are, so that the string grows once.
    static void ShownOf(const CShapeCourse::ShapeSet& shapes, const PixelsOf& pixelsOf, size_t lookBytes,
                        CShownList& shown);

    CShownList m_before;
    // The look of a shape after the step, kept only for its room.
    std::string m_look;
    bool m_noted { false };
    // The length of the looks last noted.
    size_t m_lookBytes { 0 };
};
