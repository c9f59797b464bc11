#include "obstacles/Table.h"

#include "ArchiveWriter.h"
#include "Graphics.h"
#include "StringTable.h"
#include "measure/AppTexts.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/SquarePart.h"
#include "obstacles/TubeJointPart.h"
#include "paths/TextLabel.h"

#include <array>

namespace {

constexpr std::array<CPoint, 4> kHandles { { { -180, -180 }, { -180, 180 }, { 180, -180 }, { 180, 180 } } };

// Colour parts of the 3D table.
constexpr int32_t kTopPart = 6;
constexpr int32_t kSkirtPart = 16;
constexpr int32_t kLegPart = 17;

// The top is 5 thick, the skirt below it 35 deep; legs stand 25 in from the corners.
constexpr float kTopThickness = 5;
constexpr float kSkirtDepth = 40;
constexpr float kLegInset = 155;
constexpr float kTubeSize = 20;
constexpr float kLegFoot = 10;

// Box faces left out: the top's underside; the skirt's top and underside.
constexpr uint32_t kTopSkipMask = 16;
constexpr uint32_t kSkirtSkipMask = 48;

}

void CTable::AddDrawKey(CArchiveWriter& key) const
{
    float height = GetCourse()->GetJumpHeight();
    key.SerializeFloat16(height);
}

std::span<const CPoint> CTable::GetHandles() const
{
    return kHandles;
}

void CTable::Describe2D(CGraphics* graphics) const
{
    const CSquarePart square(*this, 2 * kHalfSide);
    graphics->Subshape(&square, kAsDrawn, 0);
    CTextLabel label(false);
    label.SetText(GetString(UiText::LetterT));
    label.SetFromShape(*this, false);
    label.DrawInto(graphics, 1.0f);
}

void CTable::Describe3D(CGraphics* graphics) const
{
    const float h = GetCourse()->GetJumpHeight();
    graphics->SetColor(GetPartColour(kTopPart));
    graphics->DrawBox(CBox(-kHalfSide, kHalfSide, -kHalfSide, kHalfSide, h - kTopThickness, h), kTopSkipMask);
    graphics->SetColor(GetPartColour(kSkirtPart));
    graphics->DrawBox(CBox(-kHalfSide, kHalfSide, -kHalfSide, kHalfSide, h - kSkirtDepth, h - kTopThickness),
                      kSkirtSkipMask);
    // A table too low for its skirt stands on nothing.
    if (h <= kSkirtDepth)
        return;

    // One leg with its foot rail and corner joint, turned to each corner.
    const uint32_t colour = static_cast<uint32_t>(GetPartColourIndex(kLegPart));
    const CCylinderPart leg(colour, nullptr, h - 50, kTubeSize);
    const CCylinderPart rail(colour, nullptr, 2 * kLegInset, kTubeSize);
    const CTubeJointPart joint(colour, true, false, kTubeSize);
    for (int corner = 0; corner < 4; ++corner) {
        graphics->PushState();
        graphics->GetTransform().RotateZ(90.0f * static_cast<float>(corner));
        graphics->GetTransform().TranslateLocal({ -kLegInset, -kLegInset, kLegFoot });
        graphics->Subshape(&leg, kAsDrawn, 0);
        graphics->Subshape(&joint, kAsDrawn, 0);
        graphics->GetTransform().RotateY(90);
        graphics->Subshape(&rail, kAsDrawn, 0);
        graphics->PopState();
    }
}
