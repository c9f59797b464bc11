#pragma once
// The dog figure's property dialog: the figure dialog with the height at which the dog is
// drawn below the pose list: on the ground, at the course's jump height, or a custom height.
// The jumping preset goes with the jump height. Remembered beside the pose and the scale:
// "CustomHeight" (course units, whole) under the kind's prefix with the organisation.

#include "Grid.h"
#include "RadioButton.h"
#include "StaticText.h"
#include "dialogs/FigureDlg.h"
#include "dialogs/LengthEdit.h"
#include "measure/AppTexts.h"
#include "paths/DogPose.h"

#include <memory>

class CSkinnedModel;

class CDogShapeDlg final : public CFigureDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindDogFigure;
    static constexpr CStringTable::Id kJumpingPreset = UiText::DogJumping;
    // Heights: on the ground, or at the course's jump height; above 0 a custom height.
    static constexpr float kOnTheGround = 0;
    static constexpr float kAtJumpHeight = -1;

    // The course is not owned and must outlive the dialog.
    explicit CDogShapeDlg(CShapeCourse* course);
    ~CDogShapeDlg() override;

    // The first dog's pose is shown; a later dog whose joint values differ makes the pose
    // mixed, shown as the default pose.
    void SetPose(const CDogPose& pose);
    // The first dog's height is shown; a later different one makes it mixed (0).
    void SetCustomHeight(float height);
    // The height; a mixed one fails a check and gives 0.
    float GetCustomHeight() const;
    bool IsCustomHeightMixed() const { return m_heightMixed; }

    // The jumping preset takes the jump height; another pose the ground unless a custom
    // height is chosen.
    void ShowPoseExtras() override;

    CRadioButton& GetGroundButton() { return m_groundButton; }
    CRadioButton& GetJumpHeightButton() { return m_jumpHeightButton; }
    CRadioButton& GetCustomButton() { return m_customButton; }
    CLengthEdit& GetCustomHeightField() { return m_customField; }

protected:
    // Takes the height from the buttons (a bad custom height refuses OK, telling the user).
    void OnDefault() override;
    // Selects the height's button; the template starts from the remembered custom height.
    void OnInitDialog() override;

private:
    void OnHeightChoiceChanged(CRadioButton* button);
    void EnableCustomField();
    std::wstring CustomHeightKey() const;

    std::unique_ptr<CSkinnedModel> m_model;
    CDogPose m_pose;
    float m_height { kOnTheGround };
    bool m_heightMixed { false };
    CGrid m_heightPanel { GridGrowth::Down };
    CStaticText m_heightHeading;
    CGrid m_heightGrid { 3, 5 };
    CRadioButton m_groundButton;
    CRadioButton m_jumpHeightButton;
    CGrid m_customRow { GridGrowth::Right };
    CRadioButton m_customButton;
    CLengthEdit m_customField;
};
