#pragma once
// The map's shape layer: the 2D face of every visible main shape of the course, in drawing
// order, each with its pick id; the comparison shapes belong to the ring layer.

#include "Subshape.h"

class CCourse;

class CLineShapesLayer final : public CSubshape {
public:
    explicit CLineShapesLayer(const CCourse& course) : m_course(course) {}

    // Two passes over the shapes: every 2D face brought up to date, then each visible one
    // drawn at its shape's placement with pick id ((4 x index) & 0x1FFFC) + 1, the index
    // counting every shape from 0, drawn or not.
    void Draw(CGraphics* graphics) const override;

private:
    const CCourse& m_course;
};
