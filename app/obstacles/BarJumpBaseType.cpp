#include "obstacles/BarJumpBaseType.h"

#include "ArchiveWriter.h"
#include "Check.h"
#include "Graphics.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/UprightShape.h"
#include "obstacles/WingData.h"
#include "paths/PartKey.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"

#include <map>

namespace {

constexpr float kBarDiameter = 15;

// The bar jumps: bars, one-bar, one-way, older kind, wingless and winged shift.
const std::map<uint32_t, CBarJumpBaseType::CLayout>& Layouts()
{
    static const std::map<uint32_t, CBarJumpBaseType::CLayout> layouts {
        { Kind::SingleBarJump.typeId, { 1, false, false, 0, 0, 0 } },
        { Kind::OneBarJump.typeId, { 1, true, false, 0, 0, 0 } },
        { Kind::AscendingDoubleJump.typeId, { 2, false, true, 150, 60, 0 } },
        { Kind::LevelDoubleJump.typeId, { 2, false, false, 0, 0, 0 } },
        { Kind::TripleJump.typeId, { 3, false, true, 160, 120, 120 } },
        { Kind::TripleBarJump.typeId, { 3, false, false, 0, 0, 0 } },
    };
    return layouts;
}

CBarJumpBaseType::CLayout LayoutOf(uint32_t typeId)
{
    const auto found = Layouts().find(typeId);
    if (!ZCHECK(found != Layouts().end()))
        return {};
    return found->second;
}

constexpr float kBarSpacing = 120;
constexpr float kStub = 60;
constexpr float kArrowGap = 150;
constexpr float kArrowTail = 200;
constexpr float kArrowShaftEnd = 125;
constexpr float kArrowHead = 150;
constexpr float kZoneDepth = 120;
// Old text files give widths in whole inches, and these when the line holds none.
constexpr float kUnitsPerInch = 10;
constexpr float kLegacyPostWidth = 540;
constexpr float kLegacyWingWidth = 300;

constexpr float kBackgroundZ = 0;
constexpr float kStyleFillZ = 0.2f;
constexpr float kOneBarFillZ = 1.8f;
constexpr float kOneBarTextZ = 2.8f;

// A whole number from the line, or none.
bool ReadInches(std::istream& line, float& value)
{
    int32_t inches = 0;
    if (!(line >> inches))
        return false;
    value = static_cast<float>(inches) * kUnitsPerInch;
    return true;
}

}

// The bars of the map symbol, in the shape's frame.
class CBarJumpBaseType::CMainShape2D final : public CSubshape {
public:
    CMainShape2D(const CLayout& layout, const CJump& jump, const CWingData& wings) : m_layout(layout), m_jump(jump)
    {
        m_postWidth = wings.GetPostWidth();
        m_wingWidth = wings.GetWingWidth();
        CArchiveWriter& key = SetTypeKey();
        KeyInt8(key, m_layout.barCount);
        KeyBool(key, m_layout.oneWay);
        KeyInt8(key, jump.GetForegroundColourIndex());
        KeyInt8(key, static_cast<int32_t>(jump.GetDisplayState()));
        CWingData record = wings;
        record.Serialize(key);
        // The zones drawn, and where.
        m_zones = ShowApproachSafetyZone() && m_layout.barCount >= 2;
        KeyBool(key, m_zones);
        if (m_zones) {
            jump.GetCourse()->GetSpecList().GetSpreadJumpSafetyZone(m_zoneDistance, m_zoneWidth);
            KeyFloat16(key, m_zoneDistance);
            KeyFloat16(key, m_zoneWidth);
        }
    }

    void Draw(CGraphics* graphics) const override
    {
        // The shape's style; the first and last bar.
        m_jump.PrepareDrawingStyle(graphics);
        const int32_t n = m_layout.barCount;
        const float h = m_postWidth / 2;
        const float y0 = m_layout.oneWay ? 0 : -static_cast<float>(n - 1) * kBarSpacing / 2;
        const float y1 = y0 + static_cast<float>(n - 1) * kBarSpacing;

        // The background: outlined under several bars, a comparison shape's filled under one.
        graphics->SetFillColor(m_jump.GetBackgroundColour());
        if (n >= 2) {
            graphics->SetFillZ(kBackgroundZ);
            graphics->BeginPath(true, true, 0);
            graphics->AddRect(CRect(-h, y0, h, y1));
            graphics->EndPath();
            graphics->SetFillZ(kStyleFillZ);
        } else if (m_jump.GetDisplayState() != DisplayState::Normal) {
            graphics->SetFillZ(kBackgroundZ);
            graphics->BeginPath(false, true, 0);
            graphics->AddRect(CRect(-h, y0 - kStub, h, y1 + kStub));
            graphics->EndPath();
            graphics->SetFillZ(kStyleFillZ);
        }

        // The bars the rectangle's edges are not, and 5. the stubs of wingless posts.
        graphics->BeginPolyline(0);
        const float first = n == 1 ? y0 : y0 + kBarSpacing;
        const float last = n == 1 ? y0 : y1 - kBarSpacing;
        for (float y = first; y <= last; y += kBarSpacing) {
            graphics->MoveTo({ -h, y });
            graphics->LineTo({ h, y });
        }
        if (m_wingWidth == 0) {
            for (const float x : { -h, h }) {
                graphics->MoveTo({ x, y0 - kStub });
                graphics->LineTo({ x, y0 });
                graphics->MoveTo({ x, y1 + kStub });
                graphics->LineTo({ x, y1 });
            }
        }
        graphics->EndPath();

        // The way a spread is jumped.
        if (m_layout.oneWay) {
            const float x = h + m_wingWidth + kArrowGap;
            const float m = (y0 + y1) / 2;
            graphics->BeginPolyline(0);
            graphics->MoveTo({ x, m + kArrowTail });
            graphics->LineTo({ x, m - kArrowShaftEnd });
            graphics->EndPath();
            graphics->DrawArrowHead({ x, m - kArrowTail }, { 0, -10000 }, kArrowHead);
        }

        // The approach zones, measured from the origin.
        if (m_zones) {
            const float d = m_zoneDistance;
            const float w = m_zoneWidth / 2;
            DrawApproachZones(graphics, m_jump, { CRect(-w, -(d + kZoneDepth), w, -d), CRect(-w, d, w, d + kZoneDepth) });
        }
    }

private:
    CLayout m_layout;
    const CJump& m_jump;
    float m_postWidth { 0 };
    float m_wingWidth { 0 };
    bool m_zones { false };
    float m_zoneDistance { 0 };
    float m_zoneWidth { 0 };
};

// The "1" of the one-bar kind.
class CBarJumpBaseType::COneBar final : public CSubshape {
public:
    explicit COneBar(const CJump& jump) : m_jump(jump)
    {
        CArchiveWriter& key = SetTypeKey();
        KeyInt8(key, jump.GetTextColourIndex());
        KeyInt8(key, jump.GetBackgroundColourIndex());
    }

    void Draw(CGraphics* graphics) const override
    {
        graphics->SetFillZ(kOneBarFillZ);
        graphics->SetTextZ(kOneBarTextZ);
        graphics->SetFillColor(m_jump.GetBackgroundColour());
        graphics->SetTextColor(m_jump.GetTextColour());
        graphics->SetFont(CFont(false, 240));
        graphics->SetTextAlignment(1, 2);
        graphics->DrawText(L"1", {});
    }

private:
    const CJump& m_jump;
};

CBarJumpBaseType::CBarJumpBaseType(const CShapeKindRow& row) : CBarJumpType(row), m_layout(LayoutOf(row.typeId)) {}

CStringTable::Id CBarJumpBaseType::GetWinglessNameId() const
{
    const CShapeKindRow* row = GetRow();
    return row && row->furtherNameIds.size() == 2 ? row->furtherNameIds[0] : kUnsetNameId;
}

CStringTable::Id CBarJumpBaseType::GetWingedNameId() const
{
    const CShapeKindRow* row = GetRow();
    return row && row->furtherNameIds.size() == 2 ? row->furtherNameIds[1] : kUnsetNameId;
}

std::string CBarJumpBaseType::GetWinglessName() const
{
    const CShapeKindRow* row = GetRow();
    return row && row->fileNames.size() == 2 ? row->fileNames[0] : std::string();
}

std::string CBarJumpBaseType::GetWingedName() const
{
    const CShapeKindRow* row = GetRow();
    return row && row->fileNames.size() == 2 ? row->fileNames[1] : std::string();
}

float CBarJumpBaseType::GetDefaultPostWidth(const CSpecList& list) const
{
    return list.GetWidthDefault(m_layout.barCount);
}

CBarJumpType::WingMode CBarJumpBaseType::GetWingMode(CStringTable::Id nameId) const
{
    if (nameId != kUnsetNameId && nameId == GetWinglessNameId())
        return WingMode::Wingless;
    ZCHECK(nameId != kUnsetNameId && nameId == GetWingedNameId());
    return WingMode::Winged;
}

void CBarJumpBaseType::ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const
{
    // The form, and the older kind a spread without "T" is.
    const CBarJumpBaseType* kind = this;
    const bool wingless = !fileName.empty() && fileName == GetWinglessName();
    if (!wingless)
        ZCHECK(fileName == GetWingedName());
    if (wingless && m_layout.barCount >= 2) {
        std::string word;
        line >> word;
        if (word != "T") {
            kind = dynamic_cast<const CBarJumpBaseType*>(FindShapeType(m_layout.legacyTypeId));
            if (!ZCHECK(kind))
                return;
            jump.SetType(kind);
        }
    }

    // The widths.
    auto* wings = dynamic_cast<CWingData*>(jump.GetJumpData());
    if (!ZCHECK(wings))
        return;
    float postWidth = -1;
    float wingWidth = 0;
    const bool read = ReadInches(line, postWidth);
    if (!wingless)
        ReadInches(line, wingWidth);
    if (!read || postWidth < 0) {
        postWidth = kLegacyPostWidth;
        if (!wingless)
            wingWidth = kLegacyWingWidth;
    }
    wings->SetSizes(postWidth, wingless ? 0 : wingWidth);

    // The placement of the file's origin.
    const float shift = wingless ? kind->m_layout.winglessShift : kind->m_layout.wingedShift;
    if (shift != 0) {
        CTransform placement = jump.GetPlacement();
        placement.SetTranslation2D(placement.Apply2D({ 0, -shift }));
        jump.SetPlacement(placement);
    }
}

void CBarJumpBaseType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    Draw2DWings(graphics, jump);
    const CMainShape2D bars(m_layout, jump, *wings);
    graphics->Subshape(&bars, kAsDrawn, 0);
    if (m_layout.oneBar) {
        const COneBar digit(jump);
        graphics->Subshape(&digit, kUprightInScene, 0);
    }
}

void CBarJumpBaseType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const int32_t colour = jump.GetPartColourIndex(kUprightPart);
    const CModel3D model { *wings, jump.GetCourse()->GetJumpHeight(), colour,
                           CBandedPart(colour, jump.GetPartColourIndex(kBandPart), wings->GetPostWidth(), kBarDiameter) };
    DescribeModel3D(graphics, jump, model);
}

void CBarJumpBaseType::DrawSideFrames(CGraphics* graphics, const CJump& jump, const CWingData& wings,
                                      std::initializer_list<const CHeightMarksPart*> left,
                                      std::initializer_list<const CHeightMarksPart*> right)
{
    const int32_t frame = jump.GetPartColourIndex(kFramePart);
    const int32_t slat = jump.GetPartColourIndex(kSlatPart);
    const int32_t foot = jump.GetPartColourIndex(kFootPart);
    const bool winged = wings.GetWingWidth() != 0;
    const float half = wings.GetPostWidth() / 2;
    CTransform& transform = graphics->GetTransform();
    for (const bool isLeft : { true, false }) {
        CUprightShape side(frame, slat, foot, winged);
        for (const CHeightMarksPart* upright : isLeft ? left : right)
            side.AddUpright(*upright);
        side.Finish();
        transform.SetTranslation(isLeft ? -half : half, 0, 0);
        transform.SetRotationZ(isLeft ? 0 : 180);
        graphics->Subshape(&side, kAsDrawn, 0);
    }
    if (winged) {
        const CUprightShape wing(frame, slat, wings.GetWingWidth());
        transform.SetTranslation(-half, 0, 0);
        transform.SetRotationZ(-90);
        graphics->Subshape(&wing, kAsDrawn, 0);
        transform.SetTranslation(half, 0, 0);
        transform.SetRotationZ(90);
        graphics->Subshape(&wing, kAsDrawn, 0);
    }
    transform.ClearTranslation();
    transform.ClearRotation();
}
