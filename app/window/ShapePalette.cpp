#include "window/ShapePalette.h"
#include "obstacles/ShapeTypeLookup.h"

#include "Command.h"
#include "rules/SpecList.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <array>

namespace {

// The buttons per row; no room is set aside for separators.
constexpr int kButtonsPerRow = 5;

constexpr std::array<CPaletteEntry, 51> kEntries { {
    { 1, L"ShpMultiple.png", 2599, 2600 },
    { 2, L"ShpText.png", Kind::Text.nameId, 2636 },
    { 2, L"ShpObsNum.png", Kind::ObstacleNumber.nameId, 2614 },
    { 3, L"ShpDogPath.png", Kind::DogPath.nameId, 2582 },
    { 3, L"ShpHumanPath.png", Kind::HumanPath.nameId, 2594 },
    { 3, L"ShpStartFinish.png", Kind::EndLine.nameId, 2626 },
    { 3, L"ShpStraightLine.png", Kind::StraightLine.nameId, 2628 },
    { 4, L"ShpHuman.png", Kind::HumanFigure.nameId, 2592 },
    { 4, L"ShpDog.png", Kind::DogFigure.nameId, 2580 },
    { 5, L"ShpUnusable.png", Kind::UnusableArea.nameId, 2642 },
    { 6, L"ShpSeeSaw.png", Kind::SeeSaw.nameId, 2624 },
    { 6, L"ShpAFrame.png", Kind::AFrame.nameId, 2562 },
    { 6, L"ShpDogWalk.png", Kind::DogWalk.nameId, 2584 },
    { 6, L"ShpCrossover.png", Kind::Crossover.nameId, 2578 },
    { 6, L"ShpSwayBridge.png", Kind::SwayBridge.nameId, 2630 },
    { 6, L"ShpSwingPlank.png", Kind::SwingPlank.nameId, 2632 },
    { 7, L"ShpWeavePoles.png", Kind::WeavePoles.nameId, 2650 },
    { 8, L"ShpTable.png", Kind::Table.nameId, 2634 },
    { 8, L"ShpPauseBox.png", Kind::PauseBox.nameId, 2618 },
    { 9, L"ShpTunnel.png", Kind::Tunnel.nameId, 2640 },
    { 9, L"ShpCollapsedTunnel.png", Kind::CollapsedTunnel.nameId, 2570 },
    { 9, L"ShpCrawlTunnel.png", Kind::CrawlTunnel.nameId, 2576 },
    { 9, L"ShpHoopTunnel.png", Kind::HoopTunnel.nameId, 2590 },
    { 9, L"ShpMiniChute.png", Kind::MiniChute.nameId, 2572 },
    { 9, L"ShpTangoMat.png", Kind::TangoMat.nameId, 2574 },
    { 10, L"ShpTireJump.png", Kind::TireJump.nameId, 2638 },
    { 10, L"ShpLongJump.png", Kind::LongJump.nameId, 2598 },
    { 10, L"ShpPanelJump.png", Kind::PanelJump.nameId, 2616 },
    { 10, L"ShpWallJump.png", Kind::WallJump.nameId, 2646 },
    { 10, L"ShpViaduct.png", Kind::Viaduct.nameId, 2644 },
    { 10, L"ShpBrushJump.png", Kind::BrushJump.nameId, 2568 },
    { 10, L"ShpWaterJump.png", Kind::WaterJump.nameId, 2648 },
    { 10, L"ShpWindowJump.png", Kind::WindowJump.nameId, 2652 },
    { 10, L"ShpWishingWell.png", Kind::WishingWell.nameId, 2664 },
    { 10, L"ShpBarrelJump.png", Kind::BarrelJump.nameId, 2566 },
    { 10, L"ShpPicketFenceJump.png", Kind::PicketFenceJump.nameId, 2620 },
    { 10, L"ShpLogJump.png", Kind::LogJump.nameId, 2596 },
    { 10, L"ShpPlatformJump.png", Kind::PlatformJump.nameId, 2622 },
    { 10, L"ShpHoop.png", Kind::Hoop.nameId, 2588 },
    { 10, L"ShpGate.png", Kind::Gate.nameId, 2586 },
    { 10, L"ShpBarrel.png", Kind::Barrel.nameId, 2564 },
    { 11, L"ShpNonwingedOneJump.png", KindName::WinglessOneBarJump, 2602 },
    { 11, L"ShpNonwingedSingleJump.png", KindName::WinglessSingleBarJump, 2604 },
    { 11, L"ShpNonwingedLevelDoubleJump.png", KindName::WinglessLevelDoubleJump, 2606 },
    { 11, L"ShpNonwingedAscDoubleJump.png", KindName::WinglessAscendingDoubleJump, 2608 },
    { 11, L"ShpNonwingedTripleJump.png", KindName::WinglessTripleJump, 2610 },
    { 12, L"ShpWingedOneJump.png", KindName::WingedOneBarJump, 2654 },
    { 12, L"ShpWingedSingleJump.png", KindName::WingedSingleBarJump, 2656 },
    { 12, L"ShpWingedLevelDoubleJump.png", KindName::WingedLevelDoubleJump, 2658 },
    { 12, L"ShpWingedAscDoubleJump.png", KindName::WingedAscendingDoubleJump, 2660 },
    { 12, L"ShpWingedTripleJump.png", KindName::WingedTripleJump, 2662 },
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
    int32_t group = kEntries.front().group;
    m_multipleButton = new CToolbarButton(kEntries.front().titleId, kEntries.front().toolTipId, kEntries.front().image);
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

void CShapePalette::AddKindButton(const CPaletteEntry& entry)
{
    auto* button = new CToolbarButton(entry.titleId, entry.toolTipId, entry.image);
    button->m_commandEvent = m_kindClicked;
    button->m_updateEvent = m_kindUpdate;
    AddButton(button);
}

void CShapePalette::SetSpecList(const CSpecList& list)
{
    ClearTool();
    m_specList = &list;
    UpdateButtons();
    Redraw();
}

void CShapePalette::ClearTool()
{
    ReleaseTool();
}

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
    CheckCurrentButton(false);
    m_currentTool = kNoTool;
}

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
    button->SetVisible(true);
    button->SetLabelText(GetObstacleName(*m_specList, id));
}
