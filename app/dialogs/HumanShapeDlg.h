#pragma once
// The human figure's property dialog: the figure dialog with the shapes of the two hands
// above the pose list (relaxed, fist, pointing). Hands that differ between the figures fed
// in show an empty entry, which OK leaves alone; the pose is not remembered while one does.

#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"
#include "dialogs/FigureDlg.h"
#include "measure/AppTexts.h"
#include "paths/HumanPose.h"

#include <memory>

class CSkinnedModel;

class CHumanShapeDlg final : public CFigureDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindHumanFigure;
    // The hand lists' three shapes and, only with differing figures, the empty entry.
    static constexpr int32_t kHandShapeCount = 3;

    // The course is not owned and must outlive the dialog.
    explicit CHumanShapeDlg(CShapeCourse* course);
    ~CHumanShapeDlg() override;

    // The first figure's pose and hands are shown; a later figure whose joint values differ
    // makes the pose mixed (shown as the default pose), one whose hand differs empties that
    // hand's list.
    void SetPose(const CHumanPose& pose);
    // The hands' lists; an empty one fails a check and gives the relaxed hand.
    int32_t GetFirstHandShape() const;
    int32_t GetSecondHandShape() const;
    bool IsFirstHandShapeMixed() const { return m_firstHandList.GetSelection() >= kHandShapeCount; }
    bool IsSecondHandShapeMixed() const { return m_secondHandList.GetSelection() >= kHandShapeCount; }

    // Both hand lists show a shape.
    bool IsPoseComplete() const override;
    // Both lists select the pose's hands.
    void ShowPoseExtras() override;

    CPopupList& GetFirstHandList() { return m_firstHandList; }
    CPopupList& GetSecondHandList() { return m_secondHandList; }

private:
    void OnHandShapeChanged(CPopupList* list);
    // Appends the empty entry (once) and selects it.
    static void ShowHandMixed(CPopupList& list);

    std::unique_ptr<CSkinnedModel> m_model;
    CHumanPose m_pose;
    CGrid m_handGrid { 4, 3 };
    CStaticText m_firstHandLabel;
    CPopupList m_firstHandList { false };
    CStaticText m_secondHandLabel;
    CPopupList m_secondHandList { false };
};
