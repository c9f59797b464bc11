#pragma once
// The property dialog frame of the posable figures. It poses a private copy of the figure's
// model in a large pose-edit pane beside four small previews (top, right, front, left; the
// front one active), offers the figure's preset poses in a list whose empty first entry
// stands for a pose that matches none, and edits the figure's scale in percent. Without
// accelerated graphics there are no panes: the list and the fields still apply.
//
// Remembered under the kind's prefix: "Pose" (the pose's bytes at the current format version,
// read only when they hold a whole pose within the joints' ranges) and "Scale" (100).
//
// Several figures, one dialog: poses that differ make the pose mixed (the previews show the
// default pose and OK leaves every figure's pose alone) until the user drags a handle or
// chooses a preset; scales that differ show an empty field.

#include "IntegerEdit.h"
#include "PopupList.h"
#include "StaticText.h"
#include "dialogs/DialogPreviewPane.h"
#include "dialogs/PoseEditPane.h"
#include "dialogs/ShapePropertiesDlg.h"

#include <array>
#include <cstdint>

class CJointTable;

class CFigureDlg : public CShapePropertiesDlg {
public:
    static constexpr int32_t kDefaultScale = 100;
    static constexpr int32_t kMinScale = 50;
    static constexpr int32_t kMaxScale = 1000;
    static constexpr int32_t kScaleStep = 10;
    static constexpr float kPoseEditSide = 320;
    static constexpr float kPreviewSide = 80;
    // Top, right, front, left, from the top of the preview column down.
    static constexpr size_t kPreviewCount = 4;
    static constexpr size_t kFrontPreview = 2;

    // What a derived constructor hands over once its model and pose exist.
    struct CFigureSetup {
        // The scale of every figure in house mode, where the field is disabled.
        int32_t houseScale { 120 };
        // The pose of the derived dialog's model, which it owns.
        CJointTable* pose { nullptr };
        // The eye height of the side previews: a dog's (else a person's).
        bool dogEye { false };
        // Controls above the pose list and below it; none: null.
        CControl* upperPanel { nullptr };
        CControl* lowerPanel { nullptr };
        // How far the side previews stand from the figure, and how high the top one.
        float viewDistance { 0 };
        float topHeight { 0 };
    };

    ~CFigureDlg() override;

    // Whether the figure's settings beside its joint values are all definite, so that the pose
    // may be remembered and matched against the presets.
    virtual bool IsPoseComplete() const { return true; }
    // Brings the derived dialog's own controls in line with the pose.
    virtual void ShowPoseExtras() {}

    // The first figure's scale is shown; a later different one leaves it empty (0).
    void SetScale(int32_t scale);
    // The scale; 0 (mixed) fails a check.
    int32_t GetScale() const;
    bool IsScaleMixed() const { return m_scale == 0; }
    const CJointTable& GetPose() const { return *m_pose; }
    bool IsPoseMixed() const { return m_poseMixed; }

    // Keeps the panes and the pose list in step with the pose. Not after a drag, the panes
    // draw afresh and a mixed pose stops there; after one, the pose is definite. With
    // `selectMatch` the list selects the preset that equals the pose (the empty entry for
    // none); without, it keeps a selection that still matches and else goes to the empty one.
    void RefreshPreviews(bool afterDrag, bool selectMatch);

    // Whether the panes are laid out: only with accelerated graphics.
    bool ShowsPanes() const { return m_showsPanes; }
    CPoseEditPane& GetPoseEditPane() { return m_poseEditPane; }
    CDialogPreviewPane& GetPreviewPane(size_t index) { return m_previews.at(index); }
    CPopupList& GetPoseList() { return m_poseList; }
    CIntegerEdit& GetScaleField() { return m_scaleField; }

protected:
    CFigureDlg(CShapeCourse* course, CStringTable::Id nameId);

    // Takes the pose and the remembered one, sets up the panes and lays the dialog out.
    void InitFigure(const CFigureSetup& setup);
    // The pose shown is a placeholder for the figures' differing poses.
    void SetPoseMixed() { m_poseMixed = true; }

    // Reads an edited scale (a bad one refuses OK, telling the user) and remembers the pose
    // when it is definite and complete, and the scale unless mixed.
    void OnDefault() override;
    // Shows the scale and selects the preset that matches the pose.
    void OnInitDialog() override;

private:
    void OnPresetChosen(CPopupList* list);
    void SetUpPreviews(bool dogEye, float viewDistance, float topHeight);
    void LayOut(const CFigureSetup& setup);
    // The list entry of the first preset that equals the pose; 0 when none does.
    int32_t FindMatchingEntry() const;

    bool m_poseMixed { false };
    int32_t m_scale { kDefaultScale };
    CJointTable* m_pose { nullptr };
    bool m_showsPanes { false };
    CPoseEditPane m_poseEditPane { kPoseEditSide, kPoseEditSide };
    std::array<CDialogPreviewPane, kPreviewCount> m_previews { {
        { m_poseEditPane, kPreviewSide, kPreviewSide },
        { m_poseEditPane, kPreviewSide, kPreviewSide },
        { m_poseEditPane, kPreviewSide, kPreviewSide },
        { m_poseEditPane, kPreviewSide, kPreviewSide },
    } };
    CStaticText m_poseLabel;
    CPopupList m_poseList { false };
    CStaticText m_scaleLabel;
    CIntegerEdit m_scaleField { kMinScale, kMaxScale, kScaleStep };
    CGrid m_previewColumn { GridGrowth::Down };
    CGrid m_poseRow { GridGrowth::Right };
    CGrid m_scaleRow { GridGrowth::Right };
    // Its cells beyond the controls stay stretchable, so that it stands as tall as the panes.
    CGrid m_controlsColumn { 1, 8 };
    CGrid m_outerRow { GridGrowth::Right };
};
