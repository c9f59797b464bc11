/*
 * Joins a choice of height to the figure dialog, with m_height carrying all three choices in one
 * number. The setters, called for one dog after another, fill m_pose and m_height; OnInitDialog
 * turns the height into a selected button, and OnDefault turns the button back into a height. A
 * button the user clicks reaches m_height only in OnDefault, so GetCustomHeight is to be asked
 * after that.
 */
#include "dialogs/DogShapeDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "SkinnedModel.h"
#include "dialogs/MixedValue.h"
#include "figures/FigureModels.h"
#include "measure/AppTexts.h"

#include <cmath>

namespace {

constexpr CStringTable::Id kHeightHeading = UiText::DogHeightAboveGround;
constexpr CStringTable::Id kGroundLabel = UiText::DogGround;
constexpr CStringTable::Id kJumpHeightLabel = UiText::DogJumpHeight;
constexpr CStringTable::Id kCustomLabel = UiText::DogCustomHeight;
// The custom height's range and steps: 0 to 84 inches, by an inch or 5 cm.
constexpr int32_t kMaxCustomInches = 84;
constexpr int32_t kUsStep = 1;
constexpr int32_t kMetricStep = 5;

constexpr CFigureDlg::CFigureSetup kDogSetup { .houseScale = 120,
                                               .dogEye = true,
                                               .viewDistance = 660,
                                               .topHeight = 840 };

}

// m_model is declared before m_pose, which is built on it, so that order must stay.
CDogShapeDlg::CDogShapeDlg(CShapeCourse* course)
    : CFigureDlg(course, kNameId), m_model(MakeDogModel()), m_pose(m_model.get()),
      m_heightHeading(GetString(kHeightHeading)), m_groundButton(&m_heightGrid, GetString(kGroundLabel), false),
      m_jumpHeightButton(&m_heightGrid, GetString(kJumpHeightLabel), false),
      m_customButton(&m_heightGrid, GetString(kCustomLabel), false),
      m_customField(0, kMaxCustomInches, kUsStep, kMetricStep, IsMetricCourse(course))
{
    m_customRow.Append(&m_customButton);
    m_customRow.Append(&CSpacer::HGap8);
    m_customRow.Append(&m_customField);
    m_customRow.AppendSpacer();
    m_heightGrid.SetCell(0, 0, &CSpacer::HGap14);
    m_heightGrid.SetCell(1, 0, &m_groundButton);
    m_heightGrid.SetCell(1, 1, &CSpacer::VGap6);
    m_heightGrid.SetCell(1, 2, &m_jumpHeightButton);
    m_heightGrid.SetCell(1, 3, &CSpacer::VGap6);
    m_heightGrid.SetCell(1, 4, &m_customRow);
    m_heightPanel.Append(&m_heightHeading);
    m_heightPanel.Append(&CSpacer::VGap12);
    m_heightPanel.Append(&m_heightGrid);
    for (CRadioButton* button : { &m_groundButton, &m_jumpHeightButton, &m_customButton })
        button->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CDogShapeDlg::OnHeightChoiceChanged);

    // The constant setup lacks the addresses of this dialog's own pose and panel, so a copy takes
    // them. InitFigure is called here because the base constructor runs before these members
    // exist.
    CFigureSetup setup = kDogSetup;
    setup.pose = &m_pose;
    setup.lowerPanel = &m_heightPanel;
    InitFigure(setup);
}

// Defined here, where CSkinnedModel is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the model.
CDogShapeDlg::~CDogShapeDlg() = default;

void CDogShapeDlg::SetPose(const CDogPose& pose)
{
    if (GetShapeCount() < 2) {
        m_pose.CopyValues(pose);
    } else if (!m_pose.EqualValues(pose)) {
        // Later dogs are compared with this default pose, but one that equals it does not take the
        // mixed state back.
        m_pose.CopyValues(m_pose.GetPresetPose(CDogPose::kFirstPresetId));
        SetPoseMixed();
    }
}

// The separate flag is needed because 0 is also the height on the ground. Heights of 24 and -1 end
// as 0 and mixed.
void CDogShapeDlg::SetCustomHeight(float height)
{
    if (FeedMixed(IsFirstShape(), m_height, height)) {
        m_height = 0;
        m_heightMixed = true;
    }
}

float CDogShapeDlg::GetCustomHeight() const
{
    return ZCHECK(!m_heightMixed) ? m_height : kOnTheGround;
}

void CDogShapeDlg::ShowPoseExtras()
{
    if (m_pose.EqualValues(m_pose.GetPresetPose(kJumpingPreset))) {
        m_height = kAtJumpHeight;
        m_heightMixed = false;
        m_jumpHeightButton.Select();
        m_customField.SetValue(0);
    } else if (!m_customButton.IsSelected()) {
        // Also reached with the jump height selected, so leaving the jumping preset puts the dog
        // back on the ground, while a custom height of 24 stays.
        m_height = kOnTheGround;
        m_heightMixed = false;
        m_groundButton.Select();
        m_customField.SetValue(0);
    }
    EnableCustomField();
}

void CDogShapeDlg::OnInitDialog()
{
    CFigureDlg::OnInitDialog();
    if (GetShapeCount() == 0) {
        // Only a height above 0 is custom. Its button is selected before ShowPoseExtras runs,
        // which would otherwise take the ground; a remembered jumping pose still overrides it.
        const float remembered = m_customField.GetRememberedLength(CustomHeightKey(), 0);
        if (remembered > 0) {
            m_customField.SetValue(remembered);
            m_customButton.Select();
        }
        ShowPoseExtras();
    } else if (!m_heightMixed) {
        CRadioButton& button = m_height < 0 ? m_jumpHeightButton : m_height > 0 ? m_customButton : m_groundButton;
        button.Select();
        m_customField.SetValue(m_height > 0 ? m_height : 0);
        EnableCustomField();
    } else {
        // No button gets selected here, and until one is, OnDefault leaves the height mixed.
        m_customField.SetValue(0);
        m_customField.SetEnabled(false);
    }
}

void CDogShapeDlg::OnDefault()
{
    if (m_groundButton.IsSelected()) {
        m_height = kOnTheGround;
        m_heightMixed = false;
    } else if (m_jumpHeightButton.IsSelected()) {
        m_height = kAtJumpHeight;
        m_heightMixed = false;
    } else if (m_customButton.IsSelected()) {
        // A field left as it showed keeps the height it was given, which a metric field
        // shows rounded to whole centimetres.
        float height = 0;
        // Returning here skips both the preference and the base class, which is how OK is refused.
        if (!m_customField.GetEditedValue(height, true))
            return;
        m_height = height;
        m_heightMixed = false;
    }
    // Stored whole: 24.8 becomes 24, while -1 stays -1. A mixed height is stored as 0.
    SetPrefInt(CustomHeightKey(), m_heightMixed ? 0 : static_cast<int32_t>(std::trunc(m_height)));
    CFigureDlg::OnDefault();
}

void CDogShapeDlg::OnHeightChoiceChanged(CRadioButton*)
{
    EnableCustomField();
}

void CDogShapeDlg::EnableCustomField()
{
    m_customField.SetEnabled(m_customButton.IsSelected());
}

std::wstring CDogShapeDlg::CustomHeightKey() const
{
    return GetPrefPrefix(true) + L"CustomHeight";
}
