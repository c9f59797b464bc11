/*
 * Edits a working copy of the course's 3D camera through a choice list and number fields. Picking
 * an entry other than free makes the camera work out its own placement, and the two update methods
 * then show the result and lock the fields that entry controls. A typed pitch reaches the copy at
 * once, while x, y, height and heading wait for OK. Positions pass through a display anchor in
 * both directions, with y negated as well. OK reads the fields still open to the user into the
 * copy and only then gives it to the course.
 */
#include "coursedialogs/CameraDlg.h"

#include "LayoutItem.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CStringTable::Id kTitle = UiText::CameraCamera;
// The list's texts in entry order: the eye-level ids run the other way.
constexpr CStringTable::Id kEntryTexts[] = { UiText::CameraFreeCamera, UiText::CameraZoomFit, UiText::CameraWholeCourse,
                                             UiText::CameraHumanEyeLevel, UiText::CameraDogEyeLevel };
// The first two steps are inches: five feet for x and y, one foot for the height. A metric course
// steps all three by kMetricStep.
constexpr int32_t kPositionUsStep = 60;
constexpr int32_t kHeightUsStep = 12;
constexpr int32_t kMetricStep = 100;
constexpr int32_t kHeadingLimit = 360;
constexpr int32_t kAngleStep = 5;

// The whole inches of a bound in units, cut towards zero.
int32_t Inches(float units)
{
    // A unit is a tenth of an inch: 1239 becomes 123 and -1239 becomes -123, so a range that spans
    // zero is narrowed, not widened.
    return static_cast<int32_t>(std::trunc(units / 10));
}

// A field whose range runs between two bounds in units, in either order.
CLengthEdit LengthField(const CCourse& course, float a, float b, int32_t usStep)
{
    // A direction of -1 swaps which bound is the larger, and so does the negated y, so the two are
    // sorted before they become the field's minimum and maximum.
    return CLengthEdit(Inches(std::min(a, b)), Inches(std::max(a, b)), usStep, kMetricStep, course.IsMetric(),
                       LengthUnit::kFeetInches);
}

CAlignAnchor DisplayAnchor(const CCourse& course)
{
    CAlignAnchor anchor;
    anchor.Set({ course.GetWidth(), course.GetHeight() }, course.GetSettings().displayOriginX,
               course.GetSettings().displayOriginY);
    return anchor;
}

CCameraDlg::Entry OpeningEntry(const CViewCamera& camera)
{
    // The fitting modes are settled first; only a free camera is tested for standing at eye level,
    // where the argument false asks for the human view and true for the dog's.
    switch (camera.GetMode()) {
    case CViewCamera::Mode::WholeCourse:
        return CCameraDlg::kWholeCourse;
    case CViewCamera::Mode::ZoomToFit:
        return CCameraDlg::kZoomToFit;
    case CViewCamera::Mode::Free:
        break;
    }
    if (camera.IsEyeLevelView(false))
        return CCameraDlg::kHumanEye;
    if (camera.IsEyeLevelView(true))
        return CCameraDlg::kDogEye;
    return CCameraDlg::kFree;
}

bool IsFitting(CCameraDlg::Entry entry)
{
    return entry == CCameraDlg::kZoomToFit || entry == CCameraDlg::kWholeCourse;
}

bool IsEyeLevel(CCameraDlg::Entry entry)
{
    return entry == CCameraDlg::kHumanEye || entry == CCameraDlg::kDogEye;
}

}

// The anchor and the camera copy are declared ahead of the fields and so are initialised before
// them. The ranges of m_x and m_y read the anchor, so that order of declaration must stay.
CCameraDlg::CCameraDlg(CCourse* course)
    : CDialog(kTitle), m_course(course), m_anchor(DisplayAnchor(*course)), m_camera(course->GetViewSettings()),
      m_choiceLabel(GetString(UiText::CameraCamera2)), m_positionHeading(GetString(UiText::CameraPosition)), m_xLabel(GetString(UiText::CameraX)),
      m_yLabel(GetString(UiText::CameraY)), m_heightLabel(GetString(UiText::CameraEyeHeight)), m_angleHeading(GetString(UiText::CameraDirection)),
      m_pitchLabel(GetString(UiText::CameraPitchDegrees)), m_headingLabel(GetString(UiText::CameraHeadingDegrees)),
      m_x(LengthField(*course, (CViewCamera::s_positionBounds.xmin - m_anchor.m_offsetX) * m_anchor.m_directionX,
                      (CViewCamera::s_positionBounds.xmax - m_anchor.m_offsetX) * m_anchor.m_directionX,
                      kPositionUsStep)),
      m_y(LengthField(*course, (-CViewCamera::s_positionBounds.ymin - m_anchor.m_offsetY) * m_anchor.m_directionY,
                      (-CViewCamera::s_positionBounds.ymax - m_anchor.m_offsetY) * m_anchor.m_directionY,
                      kPositionUsStep)),
      m_height(LengthField(*course, CViewCamera::s_positionBounds.zmin, CViewCamera::s_positionBounds.zmax, kHeightUsStep)),
      m_pitch(0, 90, kAngleStep), m_heading(-kHeadingLimit, kHeadingLimit, kAngleStep)
{
    SetHelpKey(L"Camera");
    for (const CStringTable::Id text : kEntryTexts)
        m_choice.AddItem(GetString(text));
    // Entry values equal list positions, which is what lets GetEntry cast the selection. It must
    // be set before the update calls below, as they decide by it what to enable.
    m_choice.SetSelection(OpeningEntry(m_camera));
    m_choice.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CCameraDlg::OnModeChanged);
    // Typing and stepping are separate events, so both are routed to the same handler.
    m_pitch.m_textChangedEvent = MakeMemberEvent<CSpinEdit*>(this, &CCameraDlg::OnPitchChanged);
    m_pitch.m_steppedEvent = MakeMemberEvent<CSpinEdit*>(this, &CCameraDlg::OnPitchChanged);
    UpdatePositionFields(true);
    UpdateAngleFields(true);
    BuildLayout();
}

void CCameraDlg::BuildLayout()
{
    m_choiceRow.SetCell(0, 0, &m_choiceLabel);
    m_choiceRow.SetCell(1, 0, &CSpacer::HGap8);
    m_choiceRow.SetCell(2, 0, &m_choice);

    m_positionGrid.SetCell(0, 0, &CSpacer::HGap14);
    m_positionGrid.SetCell(1, 0, &m_xLabel);
    m_positionGrid.SetCell(2, 0, &CSpacer::HGap8);
    m_positionGrid.SetCell(3, 0, &m_x);
    m_positionGrid.SetCell(1, 1, &CSpacer::VGap12);
    m_positionGrid.SetCell(1, 2, &m_yLabel);
    m_positionGrid.SetCell(3, 2, &m_y);
    m_positionGrid.SetCell(1, 3, &CSpacer::VGap12);
    m_positionGrid.SetCell(1, 4, &m_heightLabel);
    m_positionGrid.SetCell(3, 4, &m_height);

    m_angleGrid.SetCell(0, 0, &CSpacer::HGap14);
    m_angleGrid.SetCell(1, 0, &m_pitchLabel);
    m_angleGrid.SetCell(2, 0, &CSpacer::HGap8);
    m_angleGrid.SetCell(3, 0, &m_pitch);
    m_angleGrid.SetCell(1, 1, &CSpacer::VGap12);
    m_angleGrid.SetCell(1, 2, &m_headingLabel);
    m_angleGrid.SetCell(3, 2, &m_heading);

    m_positionHeading.SetWantsMnemonic(false);
    m_angleHeading.SetWantsMnemonic(false);
    m_column.Append(&m_choiceRow);
    m_column.Append(&CSpacer::VGap16);
    m_column.Append(&m_positionHeading);
    m_column.Append(&CSpacer::VGap12);
    m_column.Append(&m_positionGrid);
    m_column.Append(&CSpacer::VGap16);
    m_column.Append(&m_angleHeading);
    m_column.Append(&CSpacer::VGap12);
    m_column.Append(&m_angleGrid);
    SetContent(&m_column);
}

void CCameraDlg::UpdatePositionFields(bool initial)
{
    const Entry entry = GetEntry();
    const CVector3 eye = m_camera.GetPosition();
    m_x.SetEnabled(!IsFitting(entry));
    m_y.SetEnabled(!IsFitting(entry));
    // An eye-level choice places the eye too: its x and y are shown, to be edited from there.
    if (initial || entry != kFree) {
        // With an offset of 1200 and a direction of -1, an eye at x 900 shows as (900 - 1200) * -1
        // = 300. In the free entry this is skipped after the first pass, which keeps what the user
        // has typed.
        m_x.SetValue((eye.x - m_anchor.m_offsetX) * m_anchor.m_directionX);
        m_y.SetValue((-eye.y - m_anchor.m_offsetY) * m_anchor.m_directionY);
    }
    m_height.SetEnabled(entry == kFree);
    if (initial || entry != kFree)
        m_height.SetValue(eye.z);
}

void CCameraDlg::UpdateAngleFields(bool initial)
{
    const Entry entry = GetEntry();
    m_pitch.SetEnabled(!IsEyeLevel(entry));
    if (initial || entry != kFree)
        m_pitch.SetValue(m_camera.GetPitch());
    // An eye-level view leaves the heading to the user, so a typed one survives the switch; only
    // the fitting entries overwrite it.
    m_heading.SetEnabled(!IsFitting(entry));
    if (initial || IsFitting(entry))
        m_heading.SetValue(m_camera.GetHeading());
}

void CCameraDlg::OnModeChanged(CPopupList*)
{
    switch (GetEntry()) {
    // The camera stays where the previous entry put it, so a fitted or eye-level view can serve as
    // the start for free editing.
    case kFree:
        break;
    case kZoomToFit:
        m_camera.ZoomToFit(false);
        break;
    case kWholeCourse:
        // The copy dates from the dialog's construction, so the viewport size is taken from the
        // course again before the view is set.
        m_camera.SetViewportSize(m_course->GetViewSettings().GetViewportSize());
        m_camera.SetWholeCourseView(false);
        break;
    case kHumanEye:
        m_camera.SetEyeLevelView(false);
        break;
    case kDogEye:
        m_camera.SetEyeLevelView(true);
        break;
    }
    UpdatePositionFields(false);
    UpdateAngleFields(false);
}

void CCameraDlg::OnPitchChanged(CSpinEdit*)
{
    const Entry entry = GetEntry();
    if (IsEyeLevel(entry))
        return;
    int32_t pitch = 0;
    // An empty or unreadable text leaves the camera at the last pitch it was given.
    if (m_pitch.GetText().empty() || !m_pitch.GetValue(pitch, false))
        return;
    const bool level = pitch == 0;
    m_camera.SetPitch(pitch);
    // The fit depends on the pitch and is redone after each change; its argument is true just for
    // a pitch of 0.
    if (entry == kZoomToFit)
        m_camera.ZoomToFit(level);
    // Only the position is refreshed: rewriting the pitch field here would disturb the text being
    // typed.
    UpdatePositionFields(false);
}

void CCameraDlg::OnDefault()
{
    const Entry entry = GetEntry();
    CVector3 eye = m_camera.GetPosition();
    if (!IsFitting(entry)) {
        float shownX = 0;
        float shownY = 0;
        // The first refused field ends the reading, so the later ones are not asked.
        if (!m_x.GetEditedValue(shownX, true) || !m_y.GetEditedValue(shownY, true))
            return;
        // At eye level the height field is disabled and eye.z keeps the height the camera chose.
        if (entry == kFree && !m_height.GetEditedValue(eye.z, true))
            return;
        // This undoes the display conversion, and works because a direction of 1 or -1 is its own
        // inverse: a shown 300 with offset 1200 and direction -1 gives 300 * -1 + 1200 = 900.
        eye.x = shownX * m_anchor.m_directionX + m_anchor.m_offsetX;
        eye.y = -(shownY * m_anchor.m_directionY + m_anchor.m_offsetY);
        m_camera.SetPosition(eye);
    }
    if (!IsEyeLevel(entry)) {
        int32_t pitch = 0;
        if (!m_pitch.GetValue(pitch, true))
            return;
        m_camera.SetPitch(pitch);
    }
    if (!IsFitting(entry)) {
        int32_t heading = 0;
        if (!m_heading.GetValue(heading, true))
            return;
        m_camera.SetHeading(heading);
    }
    // Nothing before this line touches the course, so a refusal above can leave the working copy
    // partly updated without harm to it.
    m_course->SetViewSettings(m_camera);
    m_course->StateChanged();
    CDialog::OnDefault();
}
