/*
 * Draws the fence from two kinds of post and two lengths of rope, each built once per Draw and
 * placed many times. The constructor copies what it needs from the course, so a change to the
 * course afterwards doesn't reach an existing part. GetSidePosts works out the side posts afresh
 * at each call and Draw places what it returns. The graphics transform is the state they share:
 * each group of parts sets its own rotation before it is drawn, because the one before leaves its
 * rotation behind.
 */
#include "obstacles/RingFencePart.h"

#include "Check.h"
#include "Graphics.h"
#include "colours/Palette.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/PlacedPart.h"
#include "obstacles/TubeJointPart.h"
#include "paths/PartKey.h"

namespace {

constexpr int32_t kWhiteIndex = 255;
constexpr float kPipe = 10;
constexpr float kLowerRope = 100;
constexpr float kUpperRope = 335;
constexpr float kUpperPipeFrom = 115;
constexpr float kPostTop = 360;
constexpr float kRopeRadius = 5;
constexpr float kRopeLineWidth = 4;
constexpr float kRopeLineTurn = 30;
// Posts keep this far from the corners.
constexpr float kCornerClearance = 360;
constexpr float kUSSpacing = 1200;
// A unit is a tenth of an inch: a metre is about 393.7 units, and the 1200 of kUSSpacing is 10
// feet.
constexpr float kUnitsPerMetre = 1000 / 2.54f;
constexpr int32_t kDefaultMetres = 4;

}

// A post of the fence, with its two rope connectors: a corner post joins a rope along +x and
// one along -y.
class CRingFencePart::CPost final : public CSubshape {
public:
    explicit CPost(bool corner) : m_corner(corner) { KeyInt8(SetTypeKey(), m_corner ? 1 : 0); }

    void Draw(CGraphics* graphics) const override
    {
        const CTubeJointPart cap(kWhiteIndex, kPipe);
        const CTubeJointPart cross(kWhiteIndex, false, kPipe);
        const CTubeJointPart corner(kWhiteIndex, true, true, kPipe);
        const CTubeJointPart& connector = m_corner ? corner : cross;
        const CCylinderPart lower(kWhiteIndex, &connector, kLowerRope, kPipe);
        // The length is taken from where this pipe starts: 335 - 115 = 220, so it ends level with
        // the upper rope.
        const CCylinderPart upper(kWhiteIndex, &connector, kUpperRope - kUpperPipeFrom, kPipe);
        CTransform& transform = graphics->GetTransform();
        DrawAt(graphics, cap, {});
        DrawAt(graphics, lower, {});
        DrawAt(graphics, upper, { 0, 0, kUpperPipeFrom });
        for (const float z : { kLowerRope, kUpperRope }) {
            // The rotation is set afresh for each connector. The upright parts above come first
            // because they need the transform before it is turned.
            transform.SetRotationY(90);
            transform.RotateZ(180);
            DrawAt(graphics, connector, { 0, 0, z });
        }
        // The same cap serves both ends, turned upside down for the top.
        transform.SetRotationX(180);
        DrawAt(graphics, cap, { 0, 0, kPostTop });
    }

private:
    bool m_corner { false };
};

// A rope up the z axis from 0 to its length, with two lines along it so that it stays
// visible where it is thinner than a pixel.
class CRingFencePart::CRope final : public CSubshape {
public:
    explicit CRope(float length) : m_length(length) { KeyFloat16(SetTypeKey(), m_length); }

    void Draw(CGraphics* graphics) const override
    {
        graphics->SetColor(0xFFFFFFFF);
        graphics->DrawCylinder(8, false, false, false, 0, 0, kRopeRadius, 0, m_length);
        // Width and transform are saved before the lines change them and put back at the end, so
        // the caller goes on with its own.
        const float savedWidth = graphics->GetState().m_lineWidth;
        const CTransform saved = graphics->GetTransform();
        graphics->SetLineWidth(kRopeLineWidth);
        graphics->SetStrokeColor(0xFFFFFFFF);
        for (const float turn : { -kRopeLineTurn, kRopeLineTurn }) {
            // The path's x along the rope, its plane turned about the rope's axis.
            CTransform& transform = graphics->GetTransform();
            transform.SetRotationZ(turn);
            transform.RotateY(-90);
            graphics->BeginPolyline(0);
            graphics->MoveTo({ 0, 0 });
            graphics->LineTo({ m_length, 0 });
            graphics->EndPath();
        }
        graphics->SetLineWidth(savedWidth);
        graphics->SetTransform(saved);
    }

private:
    float m_length { 0 };
};

CRingFencePart::CRingFencePart(const CShapeCourse& course)
    : m_width(course.GetWidth()),
      m_height(course.GetHeight()),
      m_originX(course.GetSettings().displayOriginX),
      m_originY(course.GetSettings().displayOriginY)
{
    if (!course.IsMetric()) {
        m_spacing = kUSSpacing;
    } else {
        const int32_t metres = course.GetSettings().metricGridSpacing;
        m_spacing = static_cast<float>(metres >= 3 && metres <= 5 ? metres : kDefaultMetres) * kUnitsPerMetre;
    }
    // The key takes in every field that Draw depends on; a new field that alters the drawing
    // belongs here too.
    CArchiveWriter& key = SetTypeKey();
    KeyFloat16(key, m_width);
    KeyFloat16(key, m_height);
    KeyInt8(key, m_originX);
    KeyInt8(key, m_originY);
    KeyFloat16(key, m_spacing);
}

void CRingFencePart::Draw(CGraphics* graphics) const
{
    const CPost side(false);
    const CPost corner(true);
    const CRope alongX(m_width);
    const CRope alongY(m_height);
    CTransform& transform = graphics->GetTransform();
    const float w = m_width;
    const float h = m_height;

    // Two ropes on each side.
    transform.SetRotationY(90);
    for (const CVector3& at : { CVector3 { 0, 0, kLowerRope }, CVector3 { 0, 0, kUpperRope }, CVector3 { 0, -h, kLowerRope },
                                CVector3 { 0, -h, kUpperRope } })
        DrawAt(graphics, alongX, at);
    // The first two turns point the rope's z axis along -y, from y 0 to -h; the last only spins
    // the rope about its own length.
    transform.SetRotationZ(90);
    transform.RotateY(-90);
    transform.RotateZ(180);
    for (const CVector3& at : { CVector3 { 0, 0, kLowerRope }, CVector3 { 0, 0, kUpperRope }, CVector3 { w, 0, kLowerRope },
                                CVector3 { w, 0, kUpperRope } })
        DrawAt(graphics, alongY, at);

    // The corners, each turned so that its ropes run along the ring's sides.
    const struct {
        CVector3 at;
        float turn;
    } corners[] = { { { 0, 0, 0 }, 0 }, { { w, 0, 0 }, -90 }, { { w, -h, 0 }, 180 }, { { 0, -h, 0 }, 90 } };
    for (const auto& c : corners) {
        // At the corner (w, 0) the turn of -90 takes the post's +x rope to -y and its -y rope to
        // -x, the two sides that meet there.
        transform.SetRotationZ(c.turn);
        DrawAt(graphics, corner, c.at);
    }

    // Side posts on the grid lines.
    for (const CPostPlace& post : GetSidePosts()) {
        transform.SetRotationZ(post.turn);
        DrawAt(graphics, side, post.at);
    }
}

std::vector<CRingFencePart::CPostPlace> CRingFencePart::GetSidePosts() const
{
    const float w = m_width;
    const float h = m_height;
    // These values stand if a check below fails. Index 0, 1 or 2 picks the start, middle or end of
    // a side: with a width of 6000, index 1 gives x0 = 3000. Here y counts down the ring from 0 to
    // h, and is negated when a post is stored.
    float x0 = 0;
    float y0 = h;
    if (ZCHECK(m_originX >= 0 && m_originX <= 2))
        x0 = w * static_cast<float>(m_originX) / 2;
    if (ZCHECK(m_originY >= 0 && m_originY <= 2))
        y0 = h * static_cast<float>(m_originY) / 2;
    std::vector<CPostPlace> posts;
    for (int k = 0;; ++k) {
        // Step 0 may place nothing, as an origin in a corner lies within the clearance, so only
        // later steps can end the walk. Ending at the first empty step relies on a spacing above
        // 360: the smallest, 3 metres, is about 1181 units, so step 1 already clears the corner it
        // starts from.
        bool placed = false;
        for (const float sign : { -1.0f, 1.0f }) {
            // Both signs give the same place at step 0, which would double its posts.
            if (k == 0 && sign > 0)
                continue;
            const float offset = sign * static_cast<float>(k) * m_spacing;
            const float x = x0 + offset;
            // Width and height are tested apart, so the longer sides go on getting posts after the
            // shorter ones are full.
            if (x > kCornerClearance && x < w - kCornerClearance) {
                posts.push_back({ { x, 0, 0 }, 0 });
                posts.push_back({ { x, -h, 0 }, 0 });
                placed = true;
            }
            const float y = y0 + offset;
            if (y > kCornerClearance && y < h - kCornerClearance) {
                posts.push_back({ { 0, -y, 0 }, 90 });
                posts.push_back({ { w, -y, 0 }, 90 });
                placed = true;
            }
        }
        // A spacing of nothing would place the same posts for ever.
        if (k > 0 && (!placed || m_spacing <= 0))
            break;
    }
    return posts;
}
