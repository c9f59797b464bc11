/*
 * Shows a figure's pose in an editing pane and four previews, beside a list of presets and a
 * scale. A derived dialog owns the pose and hands it over through InitFigure, which must run
 * before the pose is used here. Drags in the editing pane and choices from the list both change
 * that one pose and then meet in RefreshPreviews, which brings the panes and the list's selection
 * into line. OnDefault checks the scale, then remembers pose and scale for the next dialog. A
 * scale of 0 and m_poseMixed mark values on which the selected figures disagree.
 */
#include "dialogs/FigureDlg.h"

#include "ArchiveWriter.h"
#include "Check.h"
#include "GraphicsSystems.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "SkinnedModel.h"
#include "shapes/ViewCamera.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "measure/CourseFormatVersion.h"
#include "measure/HouseMode.h"
#include "paths/JointTable.h"

namespace {

constexpr CStringTable::Id kPoseLabel = UiText::FigurePose;
constexpr CStringTable::Id kScaleLabel = UiText::FigureScale;
// Marks the end of the presets within the ids a pose lists. InitFigure and FindMatchingEntry stop
// at it and OnPresetChosen refuses it, so that list entries and ids stay in step.
constexpr CStringTable::Id kEndOfPresets = UiText::Trevalle;
constexpr size_t kWrittenPoseCapacity = 100;
// The previews' working camera: the top view of this square, seen in the pose-edit pane.
constexpr CRect kPreviewViewRect { -1000, -1000, 1000, 1000 };
// These index m_previews, whose order is also the order in which LayOut stacks the panes.
constexpr size_t kTopPreview = 0;
constexpr size_t kRightPreview = 1;
constexpr size_t kLeftPreview = 3;

std::wstring PoseKey(const std::wstring& prefix)
{
    return prefix + L"Pose";
}

std::wstring ScaleKey(const std::wstring& prefix)
{
    return prefix + L"Scale";
}

}

CFigureDlg::CFigureDlg(CShapeCourse* course, CStringTable::Id nameId)
    : CShapePropertiesDlg(course, nameId), m_poseLabel(GetString(kPoseLabel)), m_scaleLabel(GetString(kScaleLabel))
{
    m_scale = GetPrefInt(ScaleKey(GetPrefPrefix(false)), kDefaultScale, { kMinScale, kMaxScale });
}

CFigureDlg::~CFigureDlg() = default;

void CFigureDlg::InitFigure(const CFigureSetup& setup)
{
    // The pose, in the remembered one when that is whole.
    m_pose = setup.pose;
    if (!ZCHECK(m_pose))
        return;
    // Read with the same format version that OnDefault sets on its writer; the two must change
    // together.
    const std::string remembered = GetPrefString(PoseKey(GetPrefPrefix(false)), std::string());
    if (!remembered.empty())
        m_pose->ReadStoredPose(remembered, kCourseFormatMajor, kCourseFormatMinor);

    // House mode fixes the scale.
    if (IsHouseMode()) {
        // Replaces the remembered scale that the constructor read.
        m_scale = setup.houseScale;
        m_scaleField.SetEnabled(false);
    }

    // Every pane shows the pose.
    m_poseEditPane.SetFigure(m_pose, [this] { RefreshPreviews(true, true); });
    for (CDialogPreviewPane& preview : m_previews)
        preview.SetContent(m_pose->GetModel());

    // The previews' directions.
    SetUpPreviews(setup.dogEye, setup.viewDistance, setup.topHeight);

    // The preset list and the layout.
    m_poseList.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CFigureDlg::OnPresetChosen);
    // The blank entry at 0 stands for a pose that matches no preset, so the preset at index 0 of
    // the ids is entry 1.
    m_poseList.AddItem(L"");
    for (CStringTable::Id id : m_pose->GetPresetIds()) {
        if (id == kEndOfPresets)
            break;
        m_poseList.AddItem(GetString(id));
    }
    LayOut(setup);
}

// One camera is moved from view to view, and each pane is given its transform before the next
// move, so the order of the calls matters.
void CFigureDlg::SetUpPreviews(bool dogEye, float viewDistance, float topHeight)
{
    CViewCamera camera;
    camera.Reset(true);
    camera.SetViewRect(kPreviewViewRect);
    camera.SetViewportSize({ kPoseEditSide, kPoseEditSide });

    // From above, the figure's head towards the bottom of the pane.
    camera.SetPosition({ 0, 0, topHeight });
    camera.SetHeading(180);
    m_previews[kTopPreview].SetViewTransform(camera.GetTransform());

    // The side views at the eye height of a dog or of a person.
    camera.SetEyeLevelView(dogEye);
    // Read after SetEyeLevelView, which sets the height, because each SetPosition below replaces
    // all three coordinates. With a distance of 660 the front view stands at y 660, the left at x
    // -660 and the right at x 660.
    const float eyeHeight = camera.GetPosition().z;
    camera.SetPosition({ 0, viewDistance, eyeHeight });
    m_previews[kFrontPreview].SetViewTransform(camera.GetTransform());
    camera.SetPosition({ -viewDistance, 0, eyeHeight });
    camera.SetHeading(-90);
    m_previews[kLeftPreview].SetViewTransform(camera.GetTransform());
    camera.SetPosition({ viewDistance, 0, eyeHeight });
    camera.SetHeading(90);
    m_previews[kRightPreview].SetViewTransform(camera.GetTransform());

    // Comes last, once the front preview has its direction, since the editing pane takes its own
    // from the active pane.
    m_poseEditPane.SetActivePane(&m_previews[kFrontPreview]);
}

void CFigureDlg::LayOut(const CFigureSetup& setup)
{
    m_poseRow.Append(&m_poseLabel);
    m_poseRow.Append(&CSpacer::HGap8);
    m_poseRow.Append(&m_poseList);
    m_poseRow.AppendSpacer();
    m_scaleRow.Append(&m_scaleLabel);
    m_scaleRow.Append(&CSpacer::HGap8);
    m_scaleRow.Append(&m_scaleField);
    m_scaleRow.AppendSpacer();

    // A running index, because the upper and lower panels are optional. With only a lower panel
    // the column has five cells: pose row, gap, panel, gap, scale row.
    int32_t cell = 0;
    const auto addControl = [this, &cell](CLayoutItem* item) { m_controlsColumn.SetCellAt(cell++, item); };
    if (setup.upperPanel) {
        addControl(setup.upperPanel);
        addControl(&CSpacer::VGap16);
    }
    addControl(&m_poseRow);
    if (setup.lowerPanel) {
        addControl(&CSpacer::VGap16);
        addControl(setup.lowerPanel);
    }
    addControl(&CSpacer::VGap16);
    addControl(&m_scaleRow);

    // Without an accelerated graphics system the panes are left out and the dialog consists of the
    // controls alone.
    m_showsPanes = HasAcceleratedSystem();
    if (m_showsPanes) {
        for (CDialogPreviewPane& preview : m_previews)
            m_previewColumn.Append(&preview);
        m_outerRow.Append(&m_previewColumn);
        m_outerRow.Append(&CSpacer::HGap12);
        m_outerRow.Append(&m_poseEditPane);
        m_outerRow.Append(&CSpacer::HGap16);
    }
    m_outerRow.Append(&m_controlsColumn);
    m_outerRow.AppendSpacer();
    Layout(&m_outerRow);
}

// Once two scales differ, 0 marks them as mixed; OnInitDialog then leaves the field alone, and
// OnDefault stores no scale unless the user enters one.
void CFigureDlg::SetScale(int32_t scale)
{
    if (FeedMixed(IsFirstShape(), m_scale, scale))
        m_scale = 0;
}

int32_t CFigureDlg::GetScale() const
{
    ZCHECK(m_scale != 0);
    return m_scale;
}

// After a drag the pose is the user's own and so definite, which ends the mixed state, and the
// panes are not refreshed from here. Otherwise they are redrawn first, and a mixed pose stops
// before the list is touched.
void CFigureDlg::RefreshPreviews(bool afterDrag, bool selectMatch)
{
    // The panes draw the pose afresh; a mixed pose matches no preset.
    if (!afterDrag) {
        m_poseEditPane.Refresh();
        for (CDialogPreviewPane& preview : m_previews)
            preview.Refresh();
        if (m_poseMixed)
            return;
    } else {
        m_poseMixed = false;
    }

    // A pose whose extra settings are not all definite is no preset.
    if (!IsPoseComplete())
        return;

    // 3 and 4. The matching preset's entry, or the empty one.
    const int32_t match = FindMatchingEntry();
    // With selectMatch the list goes to the match, or to 0 without one. Without it, a selection
    // that is already the match stays, and another gives way to the empty entry.
    if (selectMatch || m_poseList.GetSelection() != match)
        m_poseList.SetSelection(selectMatch ? match : 0);
}

// Counts from 1 because of the blank entry, so the preset at index 2 gives 3. Joint values and
// extra state must both agree, and the first such preset wins.
int32_t CFigureDlg::FindMatchingEntry() const
{
    int32_t entry = 1;
    for (CStringTable::Id id : m_pose->GetPresetIds()) {
        if (id == kEndOfPresets)
            break;
        const CJointTable& preset = m_pose->GetPresetPose(id);
        if (m_pose->EqualValues(preset) && m_pose->EqualExtraState(preset))
            return entry;
        ++entry;
    }
    return 0;
}

void CFigureDlg::OnPresetChosen(CPopupList* list)
{
    const int32_t entry = list->GetSelection();
    const std::vector<CStringTable::Id> ids = m_pose->GetPresetIds();
    // The blank entry at 0 changes nothing; above it, the entry less one is the index into the
    // ids.
    if (entry < 1 || static_cast<size_t>(entry) > ids.size() || ids[static_cast<size_t>(entry) - 1] == kEndOfPresets)
        return;
    const CJointTable& preset = m_pose->GetPresetPose(ids[static_cast<size_t>(entry) - 1]);
    m_pose->CopyValues(preset);
    m_pose->CopyExtraState(preset);
    // Cleared before RefreshPreviews, which would otherwise stop early and leave the list
    // unchecked. ShowPoseExtras comes last because a derived dialog may judge by the new pose, as
    // the dog's does for its jumping preset.
    m_poseMixed = false;
    NewUniqueKey(m_pose->GetModel());
    RefreshPreviews(false, false);
    ShowPoseExtras();
}

void CFigureDlg::OnInitDialog()
{
    if (m_scale != 0)
        m_scaleField.SetValue(m_scale);
    RefreshPreviews(false, true);
    CShapePropertiesDlg::OnInitDialog();
}

void CFigureDlg::OnDefault()
{
    // An edited scale must be a number in the range.
    if (m_scaleField.IsModified()) {
        // Read into a local, so a refused entry leaves m_scale as it was. This check precedes the
        // preferences below, so a refusal here stores neither pose nor scale.
        int32_t scale = 0;
        if (!m_scaleField.GetValue(scale, false) && !m_scaleField.GetValue(scale, true))
            return;
        m_scale = scale;
    }

    // A definite, complete pose is remembered at the current format version.
    const std::wstring prefix = GetPrefPrefix(false);
    // A mixed or incomplete pose leaves the one remembered earlier in place.
    if (!m_poseMixed && IsPoseComplete()) {
        CArchiveWriter writer(kWrittenPoseCapacity);
        writer.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
        m_pose->Serialize(writer);
        SetPrefString(PoseKey(prefix), writer.GetData());
    }

    // So is a scale that is not mixed.
    if (m_scale != 0)
        SetPrefInt(ScaleKey(prefix), m_scale);
    CShapePropertiesDlg::OnDefault();
}
