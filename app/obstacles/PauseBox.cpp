/*
 * Draws the box as a framed letter on the map and as a frame of pipes in 3D. The 3D frame is one
 * quarter drawn four times, turned to each side in its own band colour, while the frame colour is
 * shared. Each quarter brings the fitting for one corner only, so the corners are complete only
 * when all four are drawn.
 */
#include "obstacles/PauseBox.h"

#include "Graphics.h"
#include "StringTable.h"
#include "measure/AppTexts.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/SquarePart.h"
#include "obstacles/TubeJointPart.h"
#include "paths/PartKey.h"
#include "paths/TextLabel.h"

#include <array>

namespace {

constexpr std::array<CPoint, 4> kHandles { { { -240, -240 }, { -240, 240 }, { 240, -240 }, { 240, 240 } } };

// The bands of the four sides, then the frame.
constexpr std::array<int32_t, 4> kBandParts { 21, 22, 23, 24 };
constexpr int32_t kFramePart = 17;

// Each side: four pipes and three bands between them fill the 480 exactly.
constexpr float kPipeSize = 15;
// Along a side, 4 pipes of 97.5 and 3 bands of 30 make 390 + 90 = 480, twice kHalfSide; changing
// one length means changing another.
constexpr float kPipeLength = 97.5f;
constexpr float kBandLength = 30;
constexpr float kPipeStep = kPipeLength + kBandLength;
// The axis lies half a pipe's thickness up, so that the pipes rest on the ground.
constexpr float kAxisHeight = kPipeSize / 2;

}

CPauseBox::CQuarter::CQuarter(int32_t bandColourIndex, int32_t frameColourIndex)
    : m_bandColourIndex(bandColourIndex), m_frameColourIndex(frameColourIndex)
{
    // The key carries the two colours, the only values in which one quarter's drawing differs from
    // another's. A new field that alters Draw belongs here too.
    CArchiveWriter& key = SetTypeKey();
    KeyInt8(key, m_bandColourIndex);
    KeyInt8(key, m_frameColourIndex);
}

void CPauseBox::CQuarter::Draw(CGraphics* graphics) const
{
    const float s = kHalfSide;

    // The corner fitting: a ball with a stub along this side (+x) and one along the side
    // that ends here (+y).
    const CTubeJointPart corner(static_cast<uint32_t>(m_frameColourIndex), false, false, kPipeSize);
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ -s, -s, kAxisHeight });
    graphics->GetTransform().RotateZ(90);
    graphics->GetTransform().RotateX(90);
    graphics->Subshape(&corner, kAsDrawn, 0);
    graphics->PopState();

    // The pipes and the bands between them, along +x.
    const CCylinderPart pipe(m_frameColourIndex, nullptr, kPipeLength, kPipeSize);
    const CCylinderPart band(m_bandColourIndex, nullptr, kBandLength, kPipeSize);
    auto drawAlong = [graphics, s](const CCylinderPart& part, float x) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ x, -s, kAxisHeight });
        graphics->GetTransform().RotateY(90);
        graphics->Subshape(&part, kAsDrawn, 0);
        graphics->PopState();
    };
    // Pipes start at -240, -112.5, 15 and 142.5, the last ending at 240; the bands fill the gaps
    // from -142.5, -15 and 112.5.
    for (int k = 0; k < 4; ++k)
        drawAlong(pipe, static_cast<float>(k) * kPipeStep - s);
    for (int k = 0; k < 3; ++k)
        drawAlong(band, static_cast<float>(k) * kPipeStep - s + kPipeLength);
}

CPoint CPauseBox::GetHandle(int handle) const
{
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // modulo: -1 gives corner 3, and 5 gives corner 1.
    return kHandles[static_cast<size_t>((handle % 4 + 4) % 4)];
}

std::span<const CPoint> CPauseBox::GetHandles() const
{
    return kHandles;
}

void CPauseBox::Describe2D(CGraphics* graphics) const
{
    const CSquarePart square(*this, 2 * kHalfSide);
    graphics->Subshape(&square, kAsDrawn, 0);

    CTextLabel label(false);
    label.SetText(GetString(UiText::LetterP));
    label.SetFace(CTextLabel::Face::Map);
    label.SetFramed(false);
    label.SetFromShape(*this, false);
    label.DrawInto(graphics, 1.0f);
}

void CPauseBox::Describe3D(CGraphics* graphics) const
{
    const int32_t frame = GetPartColourIndex(kFramePart);
    const float turns[] = { 0, 90, 180, -90 };
    for (size_t side = 0; side < kBandParts.size(); ++side) {
        const CQuarter quarter(GetPartColourIndex(kBandParts[side]), frame);
        graphics->PushState();
        graphics->GetTransform().RotateZ(turns[side]);
        graphics->Subshape(&quarter, kAsDrawn, 0);
        graphics->PopState();
    }
}
