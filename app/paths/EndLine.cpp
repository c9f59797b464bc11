/*
 * Turns a drag, a record or old text into two stored ends, and draws a line and two lettered
 * circles from them. Stored ends lie 200 beyond the drawn ones, except while the line is being
 * created, when they are the same; GetDrawnEndA() and GetDrawnEndB() hide the difference. Creation
 * goes through ResetToDefaults(), MoveTo(), DragTo() and EndMove(), a later edit through
 * BeginHandleDrag(), Bend() and EndHandleDrag(). The line kind decides the letters and which
 * portals are attached, so portals must be rebuilt after the kind or an end changes.
 */
#include "paths/EndLine.h"

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "MemberSubshape.h"
#include "Preferences.h"
#include "StringTable.h"
#include "shapes/ShellServices.h"
#include "dialogs/StartFinishDlg.h"
#include "measure/AppTexts.h"
#include "paths/EndCircle.h"
#include "paths/PartKey.h"
#include "shapes/ShapeFace.h"

#include <cmath>
#include <string>

namespace {

// A drag that never takes end B this far from end A is taken for a click.
constexpr float kFarDistance = 120;
// The band that marks a line against a comparison course, either side of it.
constexpr float kBandHalfWidth = 75;
constexpr float kLineZ = 0.1f;
constexpr float kBandZ = 0;
constexpr float kLightGridCircleScale = 0.75f;
// Old text coordinates are inches.
constexpr float kUnitsPerInch = 10;

// Halves round upwards for both signs, 2.5 to 3 and -2.5 to -2, so a shift by whole units does not
// change how a point rounds.
CPoint RoundPoint(CPoint p)
{
    return { std::floor(p.x + 0.5f), std::floor(p.y + 0.5f) };
}

float ReadInches(std::istream& line)
{
    int value = 0;
    // After a failed read the stream stays failed, so the coordinates that follow become 0 as
    // well.
    if (!(line >> value))
        return 0;
    return static_cast<float>(value) * kUnitsPerInch;
}

float NewCircleScale()
{
    return GetPrefInt(L"PrefShowLightColorGrid", 0) != 0 ? kLightGridCircleScale : 1;
}

}

CEndLine::CEndLine()
    : m_circleScale(NewCircleScale())
{
}

bool CEndLine::HasCirclesOfANewLine() const
{
    return m_circleScale == NewCircleScale();
}

CPoint CEndLine::GetHandle(int handle) const
{
    return handle == 0 ? m_endA : m_endB;
}

CPoint CEndLine::GetInset() const
{
    CPoint d = m_endB - m_endA;
    float length = Length2D(d);
    // Ends that all but coincide give no direction, so the inset runs along x instead of being
    // divided by a length near zero.
    if (length < 0.1f) {
        d.x = 1;
        length = 1;
    }
    return d * (kInset / length);
}

CPoint CEndLine::GetDrawnEndA() const
{
    return m_creating ? m_endA : m_endA + GetInset();
}

CPoint CEndLine::GetDrawnEndB() const
{
    return m_creating ? m_endB : m_endB - GetInset();
}

// The ends go to course coordinates first, so a rotation in the old placement ends up in them. The
// middle is rounded too, which keeps the stored ends whole: ends at 0 and 5 have their middle at
// 2.5, rounded to 3, and are stored as -3 and 2.
void CEndLine::Normalize()
{
    const CTransform& placement = GetPlacement();
    const CPoint a = RoundPoint(placement.Apply2D(m_endA));
    const CPoint b = RoundPoint(placement.Apply2D(m_endB));
    const CPoint centre = RoundPoint((a + b) * 0.5f);
    m_endA = a - centre;
    m_endB = b - centre;
    CTransform translation;
    translation.SetTranslation2D(centre);
    SetPlacement(translation);
}

void CEndLine::MoveTo(CPoint /*point*/)
{
    // Zero is where ResetToDefaults() puts end A. DragTo() maps offsets from the placement, so
    // these values are relative as well.
    GetStickyX().AddValue(0);
    GetStickyY().AddValue(0);
}

void CEndLine::DragTo(CPoint point)
{
    const CPoint relative = point - GetPlacement().GetTranslation2D();
    m_endB = RoundPoint({ GetStickyX().Map(relative.x), GetStickyY().Map(relative.y) });
    if (Length2D(m_endA - m_endB) > kFarDistance)
        m_movedFar = true;
}

void CEndLine::EndMove()
{
    GetStickyX().Clear();
    GetStickyY().Clear();
    Normalize();
    // Taken once, before either end moves, so that both go out alike. Drawn ends at -300 and 300
    // are stored at -500 and 500; with m_creating cleared below, the getters take the 200 off
    // again and the picture stays put.
    const CPoint inset = GetInset();
    m_endA = m_endA - inset;
    m_endB = m_endB + inset;
    m_creating = false;
    if (!m_movedFar)
        ShowHint(UiText::TipDragDrawShape, L"StartFinish", 1);
}

void CEndLine::ApplyRotationOffset()
{
    m_endA.x = -m_endA.x;
    m_endB.x = -m_endB.x;
}

CPortal* CEndLine::FindPortal(const CPortal* portal, bool& reversed) const
{
    reversed = false;
    const CEndLinePortal* pairs[][2] = { { &m_startA, &m_startB }, { &m_finishA, &m_finishB } };
    for (const auto& pair : pairs) {
        for (int i = 0; i < 2; ++i)
            if (portal == pair[i])
                return const_cast<CEndLinePortal*>(pair[1 - i]);
    }
    ZFAIL();
    return nullptr;
}

void CEndLine::BeginHandleDrag(int handle)
{
    Normalize();
    const CTransform& placement = GetPlacement();
    const CPoint other = placement.Apply2D(handle == 0 ? m_endB : m_endA);
    const CPoint dragged = placement.Apply2D(handle == 0 ? m_endA : m_endB);
    // Course coordinates here, unlike in MoveTo(), because Bend() maps the point before taking it
    // through the placement.
    GetStickyX().AddValue(other.x);
    GetStickyY().AddValue(other.y);
    GetStickyX().SetOffset(dragged.x);
    GetStickyY().SetOffset(dragged.y);
}

void CEndLine::EndHandleDrag()
{
    GetStickyX().Clear();
    GetStickyY().Clear();
}

int CEndLine::Bend(int handle, CPoint point)
{
    const CPoint snapped { GetStickyX().Map(point.x), GetStickyY().Map(point.y) };
    // This call leaves a pure translation to invert; the second one finds the new middle. With
    // ends at -500 and 500 about 0, dragging end B to 700 moves the middle to 100 and stores -600
    // and 600.
    Normalize();
    (handle == 0 ? m_endA : m_endB) = RoundPoint(GetPlacement().InverseApply2D(snapped));
    Normalize();
    return handle;
}

void CEndLine::ReverseDirection()
{
    if (IsKind(LineKind::Start))
        m_lineKind = static_cast<int32_t>(LineKind::Finish);
    else if (IsKind(LineKind::Finish))
        m_lineKind = static_cast<int32_t>(LineKind::Start);
    // The portals attached depend on the kind. A start-finish line keeps its kind, and the ends
    // are not swapped.
    Rebuild();
}

void CEndLine::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* lineDialog = dynamic_cast<CStartFinishDlg*>(dialog);
    if (!ZCHECK(lineDialog))
        return;
    lineDialog->SetKind(m_lineKind);
}

void CEndLine::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* lineDialog = dynamic_cast<const CStartFinishDlg*>(dialog);
    if (!ZCHECK(lineDialog))
        return;
    if (!lineDialog->IsKindMixed())
        m_lineKind = lineDialog->GetKind();
}

void CEndLine::ResetToDefaults()
{
    m_creating = true;
    m_endA = {};
    m_endB = {};
}

void CEndLine::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    std::string first;
    std::string second;
    line >> first >> second;
    if (first == "S" && second == "S")
        m_lineKind = static_cast<int32_t>(LineKind::Start);
    else if (first == "F" && second == "F")
        m_lineKind = static_cast<int32_t>(LineKind::Finish);
    else
        m_lineKind = static_cast<int32_t>(LineKind::StartFinish);
    m_endA.x = ReadInches(line);
    m_endA.y = ReadInches(line);
    m_endB.x = ReadInches(line);
    m_endB.y = ReadInches(line);
    // The old text's ends are taken as the drawn ones and pushed out as in EndMove(): 0 and 600
    // are stored as -200 and 800.
    const CPoint inset = GetInset();
    m_endA = m_endA - inset;
    m_endB = m_endB + inset;
}

void CEndLine::WriteRecord(CArchive& archive) const
{
    // The archive's calls take variables by reference and this method is const, hence the copies.
    // SerializeExtra() must read the fields in this same order.
    int32_t kind = m_lineKind;
    CPoint a = m_endA;
    CPoint b = m_endB;
    archive.SerializeInt8(kind);
    archive.SerializePoint(a);
    archive.SerializePoint(b);
}

void CEndLine::SerializeExtra(CArchive& archive)
{
    if (!archive.IsReading()) {
        WriteRecord(archive);
        return;
    }
    archive.SerializeInt8(m_lineKind);
    archive.SerializePoint(m_endA);
    archive.SerializePoint(m_endB);
}

void CEndLine::AddDrawKey(CArchiveWriter& key) const
{
    KeyBool(key, m_creating);
    // Taken from the preferences when the line was made, not from its record.
    KeyExactFloat(key, m_circleScale);
}

void CEndLine::RebuildDerived()
{
    // Each end doubles as the vector from the middle to it, so the portals of a pair get opposite
    // directions. This relies on the ends being centred by Normalize().
    m_startA.SetLine(m_endA);
    m_finishA.SetLine(m_endA);
    m_startB.SetLine(m_endB);
    m_finishB.SetLine(m_endB);
    const bool starts = !IsKind(LineKind::Finish);
    const bool finishes = !IsKind(LineKind::Start);
    for (CEndLinePortal* portal : { &m_startA, &m_startB })
        AttachPortal(portal, starts);
    for (CEndLinePortal* portal : { &m_finishA, &m_finishB })
        AttachPortal(portal, finishes);
}

void CEndLine::DrawLine(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    const CPoint a = GetDrawnEndA();
    const CPoint b = GetDrawnEndB();
    // A line of this course that the comparison course lacks, or that it holds, stands out
    // on the map.
    if (!m_creating && GetFaceMode() == FaceMode::Map && GetDisplayState() != DisplayState::Normal) {
        const CPoint inset = GetInset();
        // The inset turned a quarter and cut from 200 to 75: (200, 0) gives (0, 75), for a band
        // 150 wide.
        const CPoint side = CPoint { -inset.y, inset.x } * (kBandHalfWidth / kInset);
        graphics->SetFillZ(kBandZ);
        graphics->SetFillColor(GetBackgroundColour());
        graphics->BeginPath(false, true, 0);
        graphics->MoveTo(a + side);
        graphics->LineTo(b + side);
        graphics->LineTo(b - side);
        graphics->LineTo(a - side);
        graphics->EndPath();
    }
    graphics->SetStrokeZ(kLineZ);
    graphics->BeginPolyline(1);
    graphics->MoveTo(a);
    graphics->LineTo(b);
    graphics->EndPath();
}

void CEndLine::Describe2D(CGraphics* graphics) const
{
    CMemberSubshape<const CEndLine, void (CEndLine::*)(CGraphics*) const> line(this, &CEndLine::DrawLine);
    // The key stands for the picture DrawLine() makes, so new state which that method comes to
    // read has to be added here.
    CArchiveWriter& key = line.SetTypeKey();
    KeyInt8(key, static_cast<int32_t>(GetFaceMode()));
    KeyInt8(key, GetForegroundColourIndex());
    KeyInt8(key, static_cast<int32_t>(GetDisplayState()));
    SetRecordKeyVersion(key);
    WriteRecord(key);
    AddDrawKey(key);

    CEndCircle circles[2];
    // A start line shows S twice and a finish line F twice; any other kind has S at end A and F at
    // end B.
    const CStringTable::Id letters[2] = { IsKind(LineKind::Finish) ? UiText::LetterF : UiText::LetterS,
                                          IsKind(LineKind::Start) ? UiText::LetterS : UiText::LetterF };
    const CPoint ends[2] = { GetDrawnEndA(), GetDrawnEndB() };
    for (int i = 0; i < 2; ++i) {
        circles[i].SetText(GetString(letters[i]));
        circles[i].SetFace(static_cast<CTextLabel::Face>(GetFaceMode()));
        circles[i].SetFromShape(*this, false);
        circles[i].SetPosition(ends[i]);
    }
    graphics->Subshape(&line, kAsDrawn, 0);
    for (const CEndCircle& circle : circles)
        circle.DrawInto(graphics, m_circleScale);
}
