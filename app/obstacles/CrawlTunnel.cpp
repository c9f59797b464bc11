/*
 * Draws the crawl tunnel flat in plan and solid in 3D. Describe3D draws the cover itself, then
 * submits one frame part at four places; that part leads to DrawFrame, which assembles pipes and
 * joints relative to whatever transform is current. The cover follows the course's jump height,
 * while the frames are fixed by the constants below.
 */
#include "obstacles/CrawlTunnel.h"

#include "ArchiveWriter.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/TubeJointPart.h"

namespace {

constexpr int32_t kCoverPart = 8;
constexpr int32_t kFramePart = 17;

// The frames: pipes of 15; the U's sides 157.5 off the axis, its foot pipes 7.5 up and its
// top 307.5 up; feet and ridge 240 long, reaching the next frame.
constexpr float kPipe = 15;
// The 7.5 in this and the next two values is half of kPipe, so they change together with it.
constexpr float kSideY = 157.5f;
constexpr float kFootZ = 7.5f;
constexpr float kTopZ = 307.5f;
constexpr float kRun = 240;
constexpr float kCoverHalfLength = 362;
// The frames stand at these places along the tunnel, the last two turned round.
constexpr float kFrameX[] = { -360, -120, 120, 360 };

CTransform At(const CTransform& origin, float x, float y, float z)
{
    CTransform transform = origin;
    transform.TranslateLocal({ x, y, z });
    return transform;
}

}

CPoint CCrawlTunnel::GetHandle(int handle) const
{
    // Handle 0 gives -360 and handle 1 gives +360.
    return { static_cast<float>(2 * handle - 1) * kHalfLength, 0 };
}

void CCrawlTunnel::AddDrawKey(CArchiveWriter& key) const
{
    // The height belongs to the course, not to this shape, so the key has to carry it for a change
    // to show.
    float height = GetCourse()->GetJumpHeight();
    key.SerializeFloat16(height);
}

void CCrawlTunnel::Describe2D(CGraphics* graphics) const
{
    graphics->BeginPath(true, true, 0);
    graphics->AddRect({ -kHalfLength, -kHalfWidth, kHalfLength, kHalfWidth });
    graphics->EndPath();
    // The lengthwise centre line, then cross lines at the two inner places of kFrameX.
    for (const auto& [from, to] : { std::pair { CPoint { -kHalfLength, 0 }, CPoint { kHalfLength, 0 } },
                                   std::pair { CPoint { -120, kHalfWidth }, CPoint { -120, -kHalfWidth } },
                                   std::pair { CPoint { 120, kHalfWidth }, CPoint { 120, -kHalfWidth } } }) {
        graphics->BeginPolyline(0);
        graphics->MoveTo(from);
        graphics->LineTo(to);
        graphics->EndPath();
    }
}

void CCrawlTunnel::Describe3D(CGraphics* graphics) const
{
    // The cover.
    const float height = GetCourse()->GetJumpHeight();
    graphics->SetColor(GetPartColour(kCoverPart));
    // Equal z bounds make the cover a sheet without thickness.
    graphics->DrawBox({ -kCoverHalfLength, kCoverHalfLength, -kHalfWidth, kHalfWidth, height, height }, 0);

    // The frames.
    CPart frame(this, &CCrawlTunnel::DrawFrame);
    int32_t colour = GetPartColourIndex(kFramePart);
    // A frame varies only in its colour; anything else DrawFrame comes to depend on must join this
    // key.
    frame.SetTypeKey().SerializeInt8(colour);
    for (float x : kFrameX) {
        CTransform at;
        at.SetTranslation(x, 0, 0);
        // Turned frames run towards -x, so the one at 360 ends at 120 instead of passing the
        // tunnel's end.
        if (x > 0)
            at.RotateZ(180);
        graphics->SetTransform(at);
        graphics->Subshape(&frame, kAsDrawn, 0);
    }
}

void CCrawlTunnel::DrawFrame(CGraphics* graphics) const
{
    const uint32_t colour = static_cast<uint32_t>(GetPartColourIndex(kFramePart));
    // Parts are placed from this copy because place overwrites the current transform; the last
    // line restores it.
    const CTransform origin = graphics->GetTransform();
    const auto place = [&](const CSubshape& part, const CTransform& at) {
        graphics->SetTransform(at);
        graphics->Subshape(&part, kAsDrawn, 0);
    };

    // The connectors: elbows at the U's corners, tees where the next frame's pipes join.
    const CTubeJointPart elbow(colour, false, false, kPipe);
    const CTubeJointPart tee(colour, true, true, kPipe);
    const CTubeJointPart through(colour, false, true, kPipe);

    // The feet and the ridge along +x; the uprights, stopping short under the corner's elbow;
    // the top bar across.
    const CCylinderPart run(colour, nullptr, kRun, kPipe);
    const CCylinderPart upright(colour, &elbow, kTopZ - kFootZ, kPipe);
    const CCylinderPart top(colour, nullptr, 2 * kSideY, kPipe);
    // These points hold y and z, not x and y: two feet and the ridge.
    for (const CPoint& start : { CPoint { -kSideY, kFootZ }, CPoint { kSideY, kFootZ }, CPoint { 0, kTopZ } }) {
        CTransform along = At(origin, 0, start.x, start.y);
        along.RotateY(90);
        place(run, along);
    }
    for (float y : { -kSideY, kSideY })
        place(upright, At(origin, 0, y, kFootZ));
    CTransform across = At(origin, 0, -kSideY, kTopZ);
    // Turns the pipe from +z to +y, so its 315 units span -157.5 to 157.5.
    across.RotateX(-90);
    place(top, across);

    for (float y : { -kSideY, kSideY }) {
        place(elbow, At(origin, 0, y, kFootZ));
        CTransform corner = At(origin, 0, y, kTopZ);
        // After both turns the elbow's z axis points down the upright and its x axis inwards along
        // the top bar.
        corner.RotateZ(y < 0 ? 90.0f : -90.0f);
        corner.RotateX(180);
        place(elbow, corner);
        place(through, At(origin, kRun, y, kFootZ));
    }
    CTransform centre = At(origin, 0, 0, kTopZ);
    centre.RotateZ(-90);
    place(tee, centre);
    place(through, At(origin, kRun, 0, kTopZ));
    graphics->SetTransform(origin);
}
