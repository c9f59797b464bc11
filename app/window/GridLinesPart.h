#pragma once
// The grid's numbers: beside each line, at both of its ends, its distance from the display
// origin in feet or metres, 15 units inside the ring's edge (below a row's line, left of a
// column's line). The number labels are made once per number and kept for the run. The key
// holds the grid, the face, the light grid and, in 3D, the course's view that sizes the numbers.

#include "paths/TextLabel.h"
#include "window/GridPart.h"

#include <cstdint>

class CGridLinesPart final : public CGridPart {
public:
    CGridLinesPart(const CCourse& course, CTextLabel::Face face);
    void Draw(CGraphics* graphics) const override;

    // The kept label of a number, made on first use.
    static CTextLabel& GetNumberLabel(int32_t number);

private:
    CTextLabel::Face m_face { CTextLabel::Face::Map };
    bool m_light { false };
};
