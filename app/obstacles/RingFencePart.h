#pragma once
// The fence of white pipe posts and ropes round the ring that the 3D view shows when the
// course has a background: two ropes on every side, a post at each corner and side posts on
// the grid lines of the coordinate display, none within 360 of a corner. Drawn in the 3D
// frame of the course, where the ring runs from x 0 to its width and from y 0 to minus its
// height.

#include "Subshape.h"
#include "Vector3.h"

#include <cstdint>
#include <vector>

class CShapeCourse;

class CRingFencePart final : public CSubshape {
public:
    // The ring's size, the course's display origin and its grid's spacing: every 10 feet, or
    // every 3, 4 or 5 metres as the course's metric grid says (4 for any other value).
    explicit CRingFencePart(const CShapeCourse& course);

    void Draw(CGraphics* graphics) const override;

    float GetPostSpacing() const { return m_spacing; }

    // A side post: where it stands and its turn about z (90 on the sides along y).
    struct CPostPlace {
        CVector3 at;
        float turn { 0 };
    };
    // On the grid lines, outward from the display origin both ways, none within 360 of a
    // corner; the walk ends at the first step that places none.
    std::vector<CPostPlace> GetSidePosts() const;

private:
    class CPost;
    class CRope;

    float m_width { 0 };
    float m_height { 0 };
    int32_t m_originX { 0 };
    int32_t m_originY { 0 };
    float m_spacing { 0 };
};
