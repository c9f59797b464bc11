#pragma once
// The grid's lines: one across the ring for every row, one down it for every column, the
// lines through the display origin (index 0) thicker than the others, black or light grey at
// the part's opacity.

#include "window/GridPart.h"

#include <cstdint>

class CGridLabels final : public CGridPart {
public:
    // One straight line from the origin along x, thin (width 10) or thick (width 30).
    class CLine final : public CSubshape {
    public:
        CLine(int32_t alpha, float length, bool thick, bool light);
        void Draw(CGraphics* graphics) const override;

    private:
        int32_t m_alpha { 255 };
        float m_length { 0 };
        bool m_thick { false };
        bool m_light { false };
    };

    // `alpha` is the lines' opacity, 0 to 255: 255 on the map, 64 in 3D.
    CGridLabels(const CCourse& course, int32_t alpha);
    void Draw(CGraphics* graphics) const override;

private:
    int32_t m_alpha { 255 };
    bool m_light { false };
};
