/*
 * Adds two hand lists to the figure dialog and keeps them in line with a pose that drives the
 * dialog's own model. SetPose merges the figures fed in: joint values go into m_pose, while a
 * differing hand is marked only by the extra entry at the end of its list. A hand the user picks
 * goes the other way, from the list into m_pose and on to the previews. The list index is the hand
 * shape itself throughout, so the order of the entries must not change.
 */
#include "dialogs/HumanShapeDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "SkinnedModel.h"
#include "figures/FigureModels.h"
#include "measure/AppTexts.h"

namespace {

constexpr CStringTable::Id kFirstHandLabel = UiText::HandlerLeftHand;
constexpr CStringTable::Id kSecondHandLabel = UiText::HandlerRightHand;
constexpr CStringTable::Id kFirstHandShapeName = UiText::HandlerRelaxed;
constexpr size_t kHairMaterial = 11;
constexpr const char* kHairImage = "WomanHair.png";

constexpr CFigureDlg::CFigureSetup kHumanSetup { .houseScale = 120,
                                                 .dogEye = false,
                                                 .viewDistance = 960,
                                                 .topHeight = 1440 };

std::unique_ptr<CSkinnedModel> NewDialogHumanModel()
{
    // The dialog gets a model of its own, so a posed preview does not touch the model of a figure
    // on the course.
    std::unique_ptr<CSkinnedModel> model = MakeHumanModel();
    // The hair's image with transparency, as the figure shapes draw it.
    if (ZCHECK(model->GetMaterials().size() > kHairMaterial))
        model->GetMaterials()[kHairMaterial].m_textureName = kHairImage;
    return model;
}

void FillHandList(CPopupList& list)
{
    // The names are taken from consecutive string ids, and the check makes sure that each entry
    // lands at the index equal to its shape.
    for (int32_t shape = 0; shape < CHumanShapeDlg::kHandShapeCount; ++shape)
        ZCHECK(list.AddItem(GetString(kFirstHandShapeName + shape)) == shape);
}

}

// m_pose is built on the model's pointer, so m_model has to stay declared before it.
CHumanShapeDlg::CHumanShapeDlg(CShapeCourse* course)
    : CFigureDlg(course, kNameId), m_model(NewDialogHumanModel()), m_pose(m_model.get()),
      m_firstHandLabel(GetString(kFirstHandLabel)), m_secondHandLabel(GetString(kSecondHandLabel))
{
    m_handGrid.SetCell(0, 0, &m_firstHandLabel);
    m_handGrid.SetCell(1, 0, &CSpacer::HGap8);
    m_handGrid.SetCell(2, 0, &m_firstHandList);
    m_handGrid.SetCell(0, 1, &CSpacer::VGap12);
    m_handGrid.SetCell(0, 2, &m_secondHandLabel);
    m_handGrid.SetCell(2, 2, &m_secondHandList);

    CFigureSetup setup = kHumanSetup;
    setup.pose = &m_pose;
    setup.upperPanel = &m_handGrid;
    InitFigure(setup);

    FillHandList(m_firstHandList);
    FillHandList(m_secondHandList);
    // The lists can select the pose's hands only once they are filled. The change events are
    // connected last, so that this set-up cannot reach OnHandShapeChanged.
    ShowPoseExtras();
    m_firstHandList.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CHumanShapeDlg::OnHandShapeChanged);
    m_secondHandList.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CHumanShapeDlg::OnHandShapeChanged);
}

CHumanShapeDlg::~CHumanShapeDlg() = default;

void CHumanShapeDlg::SetPose(const CHumanPose& pose)
{
    if (GetShapeCount() < 2) {
        m_pose.CopyValues(pose);
        m_pose.CopyExtraState(pose);
        ShowPoseExtras();
        return;
    }
    // From the second figure on, values are compared with m_pose. After a difference it holds the
    // preset pose, and a later figure that happens to equal that preset does not clear the mixed
    // flag.
    if (!m_pose.EqualValues(pose)) {
        m_pose.CopyValues(m_pose.GetPresetPose(CHumanPose::kFirstPresetId));
        SetPoseMixed();
    }
    // With hands fist, pointing, relaxed, the second figure selects the empty entry and sets
    // m_pose to relaxed; the third then equals m_pose, and the list stays mixed. Calling
    // ShowPoseExtras here would select the relaxed hand and lose that mark.
    if (pose.GetFirstHandShape() != m_pose.GetFirstHandShape()) {
        ShowHandMixed(m_firstHandList);
        m_pose.SetFirstHandShape(CHumanPose::kRelaxed);
    }
    if (pose.GetSecondHandShape() != m_pose.GetSecondHandShape()) {
        ShowHandMixed(m_secondHandList);
        m_pose.SetSecondHandShape(CHumanPose::kRelaxed);
    }
}

void CHumanShapeDlg::ShowHandMixed(CPopupList& list)
{
    // Three items mean that the empty entry is still absent; it is appended at index 3, which
    // equals kHandShapeCount. With four items it is only selected again.
    if (list.GetItems().size() <= static_cast<size_t>(kHandShapeCount))
        list.AddItem(L"");
    list.SetSelection(kHandShapeCount);
}

int32_t CHumanShapeDlg::GetFirstHandShape() const
{
    return ZCHECK(!IsFirstHandShapeMixed()) ? m_firstHandList.GetSelection() : CHumanPose::kRelaxed;
}

int32_t CHumanShapeDlg::GetSecondHandShape() const
{
    return ZCHECK(!IsSecondHandShapeMixed()) ? m_secondHandList.GetSelection() : CHumanPose::kRelaxed;
}

bool CHumanShapeDlg::IsPoseComplete() const
{
    return !IsFirstHandShapeMixed() && !IsSecondHandShapeMixed();
}

void CHumanShapeDlg::ShowPoseExtras()
{
    m_firstHandList.SetSelection(m_pose.GetFirstHandShape());
    m_secondHandList.SetSelection(m_pose.GetSecondHandShape());
}

void CHumanShapeDlg::OnHandShapeChanged(CPopupList* list)
{
    const int32_t shape = list->GetSelection();
    // Choosing the empty entry (index 3) leaves the pose's hand as it is.
    if (shape < 0 || shape >= kHandShapeCount)
        return;
    if (list == &m_firstHandList)
        m_pose.SetFirstHandShape(shape);
    else
        m_pose.SetSecondHandShape(shape);
    NewUniqueKey(m_model.get());
    // A hand can decide which preset the pose equals, so the pose list is matched anew as well.
    RefreshPreviews(false, true);
}
