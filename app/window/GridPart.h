#pragma once
// The coordinate grid over the ring, worked out from the course: a line every grid spacing
// (whole feet on a course in US units, whole metres on a metric one), counted from the
// course's display origin in the directions its origin codes give. Only lines that lie inside
// the ring by more than 390 units across and 350 units down are drawn, so that none runs
// along an edge. The grid's drawables (the lines, their numbers) derive from this part; each
// is made afresh for every drawing, and equal settings give equal keys.
//
// Course coordinates: the ring runs from x 0 to its width and from y 0 to its height, y down.

#include "Subshape.h"
#include "shapes/AlignAnchor.h"

#include <cstdint>

class CArchiveWriter;
class CCourse;


// The grey of the light grid: RGB 145, 145, 145.
constexpr uint32_t kLightGridColour = 0x919191;

class CGridPart : public CSubshape {
public:
    // No columns or rows when first is above last.
    int32_t GetFirstColumn() const { return m_firstColumn; }
    int32_t GetLastColumn() const { return m_lastColumn; }
    int32_t GetFirstRow() const { return m_firstRow; }
    int32_t GetLastRow() const { return m_lastRow; }
    // The grid count: metres on a metric course, else feet; and the spacing it gives in
    // course units. A count below 1 gives no grid.
    int32_t GetGridCount() const { return m_gridCount; }
    float GetSpacing() const { return m_spacing; }
    // Where column i and row j lie, in course coordinates.
    float GetColumnX(int32_t i) const;
    float GetRowY(int32_t j) const;

protected:
    explicit CGridPart(const CCourse& course);

    // Starts the drawable's key with the grid's settings; the derived part appends its own.
    CArchiveWriter& WriteGridKey();

    const CCourse& m_course;
    float m_ringWidth { 0 };
    float m_ringHeight { 0 };

private:
    CAlignAnchor m_anchor;
    int32_t m_originX { 0 };
    int32_t m_originY { 0 };
    bool m_metric { false };
    int32_t m_gridCount { 0 };
    float m_spacing { 0 };
    int32_t m_firstColumn { 1 };
    int32_t m_lastColumn { 0 };
    int32_t m_firstRow { 1 };
    int32_t m_lastRow { 0 };
};
