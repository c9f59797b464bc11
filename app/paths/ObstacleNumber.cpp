/*
 * Keeps a number's style, inverted flag and text in step with its course group, and draws the
 * marker from those three values. Loading and the dialog follow one order: leave the group, change
 * the values, then join the group that matches them. Drawing runs from Describe2D, which fills the
 * label part, to Draw, which also records the marker size that GetHandle reads. FindObstacle ties
 * a number to its obstacle by position alone, so no link is stored.
 */
#include "paths/ObstacleNumber.h"

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Graphics.h"
#include "Check.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/ObstacleNumberDlg.h"
#include "paths/ObsNumGroup.h"
#include "paths/PartKey.h"
#include "shapes/Portal.h"

#include <utility>

namespace {

// The mask is 1 | 4 = 5, so line, start line and finish line portals (2, 8 and 16) are passed
// over.
constexpr uint32_t kObstacleKinds = CPortal::kReverse | CPortal::kJump;
// Old text keeps this many characters of the number.
constexpr size_t kLegacyTextLength = 2;

}

CObstacleNumber::CObstacleNumber() : CTextLabel(true) {}

CObstacleNumber::~CObstacleNumber()
{
    LeaveGroup();
}

// Offsets are half sizes from the marker's centre, with negative y above. With a size of (200,
// 200), handle 2 is (0, -200).
CPoint CObstacleNumber::GetHandle(int handle) const
{
    switch (handle) {
    case 1:
        return { m_markerSize.width, 0 };
    case 2:
        return { 0, -m_markerSize.height };
    case 3:
        return { 0, m_markerSize.height };
    default:
        return { -m_markerSize.width, 0 };
    }
}

// Overwrites m_group without removing the number from an earlier group, so a number that is in one
// must call LeaveGroup first.
void CObstacleNumber::JoinGroup(bool loading)
{
    if (GetDisplayState() == DisplayState::Comparison || !GetCourse()) {
        m_group = nullptr;
        return;
    }
    m_group = &GetCourse()->FindOrAddObsNumGroup(m_style, m_inverted, &m_text);
    m_group->Add(this, loading);
}

void CObstacleNumber::LeaveGroup()
{
    // m_group is already null when Remove runs, so a second call does nothing.
    if (CObsNumGroup* group = std::exchange(m_group, nullptr))
        group->Remove(this);
}

const CPortal* CObstacleNumber::FindObstacle() const
{
    const CShapeCourse* course = GetCourse();
    if (!course)
        return nullptr;
    const CPoint at = GetPlacement().GetTranslation2D();
    CPoint direction;
    if (const CPortal* near = course->FindPortalNear(at, kObstacleKinds, PortalDirection::TowardPoint, direction,
                                                     kNearbyRadius))
        return near;
    // Reached only when nothing lies within kNearbyRadius; -1 lifts the distance limit.
    return course->FindPortalNear(at, kObstacleKinds, PortalDirection::TowardPoint, direction, -1);
}

// A line "x T 123" gives an inverted number with the text "12". With fewer than three words the
// text stays empty. The cast through unsigned char keeps bytes above 127 from turning into
// negative values.
void CObstacleNumber::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    m_style = &::GetNumberStyle(static_cast<int32_t>(CNumberStyle::Index::Oval));
    std::string unused;
    std::string inverted;
    std::string number;
    line >> unused >> inverted >> number;
    m_inverted = inverted == "T";
    m_text.clear();
    for (size_t i = 0; i < number.size() && i < kLegacyTextLength; ++i)
        m_text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(number[i])));
    JoinGroup(true);
}

void CObstacleNumber::SerializeExtra(CArchive& archive)
{
    // The number must be out of its group before the text changes, since the group orders by it.
    // Writing changes nothing, so membership is left alone.
    if (archive.IsReading())
        LeaveGroup();
    int32_t style = static_cast<int32_t>(m_style->GetIndex());
    SerializeNumberStyle(archive, style);
    m_style = &::GetNumberStyle(style);
    archive.Serialize(m_inverted);
    archive.Serialize(m_text);
    if (archive.IsReading())
        JoinGroup(true);
}

void CObstacleNumber::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* numberDialog = dynamic_cast<CObstacleNumberDlg*>(dialog);
    if (!ZCHECK(numberDialog))
        return;
    numberDialog->SetNumberStyle(*m_style);
    numberDialog->SetStyleFlag(m_inverted);
    numberDialog->SetText(m_text);
}

void CObstacleNumber::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* numberDialog = dynamic_cast<const CObstacleNumberDlg*>(dialog);
    if (!ZCHECK(numberDialog))
        return;
    // Chosen before leaving the group, so nothing Remove does can alter which text is applied.
    std::wstring text = numberDialog->CanApplyText() ? numberDialog->GetText() : m_text;
    LeaveGroup();
    if (!numberDialog->IsStyleMixed()) {
        m_style = &numberDialog->GetNumberStyle();
        m_inverted = numberDialog->GetStyleFlag();
    }
    m_text = std::move(text);
    JoinGroup(false);
}

void CObstacleNumber::AddDrawKey(CArchiveWriter& key) const
{
    KeyInt8(key, IsVisible() ? 1 : 0);
}

bool CObstacleNumber::IsVisible() const
{
    return GetCourse()->GetSettings().showNumbers;
}

void CObstacleNumber::AppendKey(CArchiveWriter& key) const
{
    KeyInt8(key, static_cast<int32_t>(m_style->GetIndex()));
    KeyBool(key, m_inverted);
}

void CObstacleNumber::Describe2D(CGraphics* graphics) const
{
    // The label part is the number's own drawable: drawing fills it afresh.
    CTextLabel& label = const_cast<CObstacleNumber&>(*this);
    label.SetText(m_text);
    label.SetFace(static_cast<Face>(GetFaceMode()));
    label.SetFromShape(*this, false);
    label.DrawInto(graphics, 1.0f);
}

void CObstacleNumber::Draw(CGraphics* graphics) const
{
    ApplyStyle(graphics);
    CDrawingState& state = graphics->GetState();
    // A text in the fill's own colour on a solid fill would not show: nothing is drawn.
    const bool shows = state.m_brushType != kSolidBrush || state.m_textColor != state.m_fillColor;
    if (m_inverted)
        std::swap(state.m_fillColor, state.m_textColor);
    // Called even when nothing is to show, so that m_markerSize, and with it the handles, is still
    // measured.
    m_markerSize = m_style->DrawAndMeasure(*graphics, *this, shows);
}
