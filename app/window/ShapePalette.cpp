/*
 * Builds a toolbar from one constant table and keeps at most one kind chosen, next to a separate
 * Multiple switch. Clicks on kind buttons all reach OnKindClicked and clicks on Multiple reach
 * OnMultipleClicked; both change the checked buttons together with m_currentTool and then tell
 * listeners through m_toolChanged. The organisation list acts through OnUpdateKindButton, which
 * shows, hides and names each kind button. Releasing goes through ReleaseTool, which fires
 * nothing, so callers decide whether listeners hear of it.
 */
#include "window/ShapePalette.h"
#include "obstacles/ShapeTypeLookup.h"

#include "Command.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <array>

namespace {

// The buttons per row; no room is set aside for separators.
constexpr int kButtonsPerRow = 5;

// The order here is the order of the buttons. The constructor treats the first entry as Multiple
// and compares each group with the one before, so Multiple must stay first and the entries of a
// group must stand together, or extra separators appear. The size is written out: an entry beyond
// it fails to compile, while a size too large leaves default entries at the end.
constexpr std::array<CPaletteEntry, 51> kEntries { {
    { 1, L"ShpMultiple.png", UiText::KindMultiple, UiText::KindMultipleTip },
    { 2, L"ShpText.png", Kind::Text.nameId, UiText::KindTextTip },
    { 2, L"ShpObsNum.png", Kind::ObstacleNumber.nameId, UiText::KindObstacleNumberTip },
    { 3, L"ShpDogPath.png", Kind::DogPath.nameId, UiText::KindDogPathTip },
    { 3, L"ShpHumanPath.png", Kind::HumanPath.nameId, UiText::KindHandlerJudgePathTip },
    { 3, L"ShpStartFinish.png", Kind::EndLine.nameId, UiText::KindStartFinishLineTip },
    { 3, L"ShpStraightLine.png", Kind::StraightLine.nameId, UiText::KindStraightLineTip },
    { 4, L"ShpHuman.png", Kind::HumanFigure.nameId, UiText::KindHumanFigureTip },
    { 4, L"ShpDog.png", Kind::DogFigure.nameId, UiText::KindDogFigureTip },
    { 5, L"ShpUnusable.png", Kind::UnusableArea.nameId, UiText::KindUnusableAreaTip },
    { 6, L"ShpSeeSaw.png", Kind::SeeSaw.nameId, UiText::KindSeesawTip },
    { 6, L"ShpAFrame.png", Kind::AFrame.nameId, UiText::KindAFrameTip },
    { 6, L"ShpDogWalk.png", Kind::DogWalk.nameId, UiText::KindDogWalkTip },
    { 6, L"ShpCrossover.png", Kind::Crossover.nameId, UiText::KindCrossoverTip },
    { 6, L"ShpSwayBridge.png", Kind::SwayBridge.nameId, UiText::KindSwayBridgeTip },
    { 6, L"ShpSwingPlank.png", Kind::SwingPlank.nameId, UiText::KindSwingPlankTip },
    { 7, L"ShpWeavePoles.png", Kind::WeavePoles.nameId, UiText::KindWeavePolesTip },
    { 8, L"ShpTable.png", Kind::Table.nameId, UiText::KindTableTip },
    { 8, L"ShpPauseBox.png", Kind::PauseBox.nameId, UiText::KindPauseBoxTip },
    { 9, L"ShpTunnel.png", Kind::Tunnel.nameId, UiText::KindPipeTunnelTip },
    { 9, L"ShpCollapsedTunnel.png", Kind::CollapsedTunnel.nameId, UiText::KindCollapsedTunnelTip },
    { 9, L"ShpCrawlTunnel.png", Kind::CrawlTunnel.nameId, UiText::KindCrawlTunnelTip },
    { 9, L"ShpHoopTunnel.png", Kind::HoopTunnel.nameId, UiText::KindHoopTunnelTip },
    { 9, L"ShpMiniChute.png", Kind::MiniChute.nameId, UiText::KindMiniChuteTip },
    { 9, L"ShpTangoMat.png", Kind::TangoMat.nameId, UiText::KindTangoMatTip },
    { 10, L"ShpTireJump.png", Kind::TireJump.nameId, UiText::KindTireJumpTip },
    { 10, L"ShpLongJump.png", Kind::LongJump.nameId, UiText::KindLongJumpTip },
    { 10, L"ShpPanelJump.png", Kind::PanelJump.nameId, UiText::KindPanelJumpTip },
    { 10, L"ShpWallJump.png", Kind::WallJump.nameId, UiText::KindWallTip },
    { 10, L"ShpViaduct.png", Kind::Viaduct.nameId, UiText::KindViaductTip },
    { 10, L"ShpBrushJump.png", Kind::BrushJump.nameId, UiText::KindBrushJumpTip },
    { 10, L"ShpWaterJump.png", Kind::WaterJump.nameId, UiText::KindWaterJumpTip },
    { 10, L"ShpWindowJump.png", Kind::WindowJump.nameId, UiText::KindWindowJumpTip },
    { 10, L"ShpWishingWell.png", Kind::WishingWell.nameId, UiText::KindWishingWellJumpTip },
    { 10, L"ShpBarrelJump.png", Kind::BarrelJump.nameId, UiText::KindBarrelJumpTip },
    { 10, L"ShpPicketFenceJump.png", Kind::PicketFenceJump.nameId, UiText::KindPicketFenceJumpTip },
    { 10, L"ShpLogJump.png", Kind::LogJump.nameId, UiText::KindLogJumpTip },
    { 10, L"ShpPlatformJump.png", Kind::PlatformJump.nameId, UiText::KindPlatformJumpTip },
    { 10, L"ShpHoop.png", Kind::Hoop.nameId, UiText::KindHoopTip },
    { 10, L"ShpGate.png", Kind::Gate.nameId, UiText::KindGateTip },
    { 10, L"ShpBarrel.png", Kind::Barrel.nameId, UiText::KindBarrelTip },
    { 11, L"ShpNonwingedOneJump.png", KindName::WinglessOneBarJump, UiText::KindWinglessOneBarTip },
    { 11, L"ShpNonwingedSingleJump.png", KindName::WinglessSingleBarJump, UiText::KindWinglessSingleBarTip },
    { 11, L"ShpNonwingedLevelDoubleJump.png", KindName::WinglessLevelDoubleJump, UiText::KindWinglessLevelDoubleTip },
    { 11, L"ShpNonwingedAscDoubleJump.png", KindName::WinglessAscendingDoubleJump, UiText::KindWinglessAscendingDoubleTip },
    { 11, L"ShpNonwingedTripleJump.png", KindName::WinglessTripleJump, UiText::KindWinglessTripleJumpTip },
    { 12, L"ShpWingedOneJump.png", KindName::WingedOneBarJump, UiText::KindWingedOneBarTip },
    { 12, L"ShpWingedSingleJump.png", KindName::WingedSingleBarJump, UiText::KindWingedSingleBarTip },
    { 12, L"ShpWingedLevelDoubleJump.png", KindName::WingedLevelDoubleJump, UiText::KindWingedLevelDoubleTip },
    { 12, L"ShpWingedAscDoubleJump.png", KindName::WingedAscendingDoubleJump, UiText::KindWingedAscendingDoubleTip },
    { 12, L"ShpWingedTripleJump.png", KindName::WingedTripleJump, UiText::KindWingedTripleJumpTip },
} };

}

std::span<const CPaletteEntry> CShapePalette::GetEntries()
{
    return kEntries;
}

CShapePalette::CShapePalette()
    : m_specList(&::GetSpecList(0)), m_kindClicked(MakeMemberEvent<CStringTable::Id>(this, &CShapePalette::OnKindClicked)),
      m_kindUpdate(MakeMemberEvent<CCommand*>(this, &CShapePalette::OnUpdateKindButton))
{
    // Starting from Multiple's own group puts a separator right after it, as the next entry has
    // group 2 and not 1.
    int32_t group = kEntries.front().group;
    m_multipleButton = new CToolbarButton(kEntries.front().titleId, kEntries.front().toolTipId, kEntries.front().image);
    // Multiple gets a click handler of its own and no update handler, so the organisation list
    // neither hides nor renames it here.
    m_multipleButton->m_commandEvent = MakeMemberEvent<CStringTable::Id>(this, &CShapePalette::OnMultipleClicked);
    AddButton(m_multipleButton);
    for (const CPaletteEntry& entry : std::span(kEntries).subspan(1)) {
        if (entry.group != group)
            AddSeparator();
        group = entry.group;
        AddKindButton(entry);
    }
    SetLayout(kButtonsPerRow, 0, true, true);
    SetMargins(false);
}

CShapePalette::~CShapePalette() = default;

// All kind buttons share the same two handlers, which tell them apart by the id or the button
// passed in.
void CShapePalette::AddKindButton(const CPaletteEntry& entry)
{
    auto* button = new CToolbarButton(entry.titleId, entry.toolTipId, entry.image);
    button->m_commandEvent = m_kindClicked;
    button->m_updateEvent = m_kindUpdate;
    AddButton(button);
}

void CShapePalette::SetSpecList(const CSpecList& list)
{
    // The tool is released first, because the new list may hide the chosen kind's button and leave
    // a tool set that the user cannot see. The list is stored before the buttons update, as
    // OnUpdateKindButton reads it.
    ClearTool();
    m_specList = &list;
    UpdateButtons();
    Redraw();
}

void CShapePalette::ClearTool()
{
    ReleaseTool();
}

// The button's checked state is itself the record of Multiple; the class keeps no second flag that
// could fall out of step.
bool CShapePalette::IsMultiple() const
{
    return m_multipleButton->IsChecked();
}

void CShapePalette::CheckCurrentButton(bool checked)
{
    if (m_currentTool == kNoTool)
        return;
    if (CToolbarButton* button = FindButton(m_currentTool))
        button->SetChecked(checked);
}

void CShapePalette::ReleaseTool()
{
    m_multipleButton->SetChecked(false);
    // The button is found through m_currentTool, so it must be unchecked before the tool is
    // cleared; the other way round, CheckCurrentButton would return early and leave it checked.
    CheckCurrentButton(false);
    m_currentTool = kNoTool;
}

// A click on the chosen kind releases it, and a click on another kind replaces it. With Multiple
// checked and no kind chosen, clicking Tunnel keeps Multiple; clicking Table after that releases
// both and leaves Table chosen without Multiple. Listeners are told once, after the state has
// settled.
void CShapePalette::OnKindClicked(CStringTable::Id id)
{
    if (m_currentTool == id) {
        ReleaseTool();
    } else {
        // Another kind chosen before: Multiple goes with it.
        if (m_currentTool != kNoTool)
            ReleaseTool();
        m_currentTool = id;
        CheckCurrentButton(true);
    }
    m_toolChanged.Fire(this);
}

// The first click checks Multiple and leaves any chosen kind alone, so nothing fires. The next one
// releases Multiple and the kind together, and fires even when no kind was chosen.
void CShapePalette::OnMultipleClicked(CStringTable::Id)
{
    if (!m_multipleButton->IsChecked()) {
        m_multipleButton->SetChecked(true);
        return;
    }
    ReleaseTool();
    m_toolChanged.Fire(this);
}

void CShapePalette::OnUpdateKindButton(CCommand* button)
{
    const CStringTable::Id id = button->GetId();
    if (!IsNameIdAllowed(*m_specList, id)) {
        button->SetVisible(false);
        return;
    }
    // Visibility is set on this path too, since a button hidden under one list has to come back
    // under another that allows its kind.
    button->SetVisible(true);
    button->SetLabelText(GetObstacleName(*m_specList, id));
}
