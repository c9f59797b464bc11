#pragma once
// The layer drawables of the course scenes, one class each, every one drawing its course as
// it stands when it is rendered: the ring layers of the map and of the 3D view, the 3D
// shapes, the coordinate labels and the selection's handles. A scene keeps one of each and
// renews its key whenever the layer is rebuilt, so that every renderer draws it again; the
// drawables each of them makes inside (grid, border, footer) have keys of their settings and
// reuse the renderers' recordings.

#include "Subshape.h"
#include "paths/TextLabel.h"

class CCourse;

// Slot 0 of the map: the credit line, the border of the margins, the grid as the background
// kind asks (1 the outline, 2 also the lines, 3 also their numbers), the score-sheet footer
// and the comparison shapes.
class CMapRingLayer final : public CSubshape {
public:
    explicit CMapRingLayer(const CCourse& course) : m_course(course) {}
    void Draw(CGraphics* graphics) const override;

private:
    const CCourse& m_course;
};

// Slot 0 of the 3D view: the grass unless the course hides it, and faintly the border, the
// grid lines with the outline (background kind 2 or more) and the footer.
class CRingLayer3D final : public CSubshape {
public:
    explicit CRingLayer3D(const CCourse& course) : m_course(course) {}
    void Draw(CGraphics* graphics) const override;

private:
    const CCourse& m_course;
};

// Slot 2 of the 3D view: the fence round the ring (with any background but none), the grid's
// numbers with background kind 3, then the comparison shapes' and the main shapes' 3D faces,
// the main ones pickable.
class CShapesLayer3D final : public CSubshape {
public:
    explicit CShapesLayer3D(const CCourse& course) : m_course(course) {}
    void Draw(CGraphics* graphics) const override;

private:
    const CCourse& m_course;
};

// Slot 3: the course's coordinate labels on the face of the scene.
class CCoordinateLabelLayer final : public CSubshape {
public:
    CCoordinateLabelLayer(const CCourse& course, CTextLabel::Face face) : m_course(course), m_face(face) {}
    void Draw(CGraphics* graphics) const override;

private:
    const CCourse& m_course;
    CTextLabel::Face m_face;
};

// Slot 4: the handles of the selected shapes.
class CSelectionLayer final : public CSubshape {
public:
    explicit CSelectionLayer(const CCourse& course) : m_course(course) {}
    void Draw(CGraphics* graphics) const override;

private:
    const CCourse& m_course;
};
