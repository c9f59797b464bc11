#include "window/ShapePalette.h"

#include "Command.h"
#include "rules/SpecList.h"

#include <array>

namespace {

// The buttons per row; no room is set aside for separators.
constexpr int kButtonsPerRow = 5;

constexpr std::array<CPaletteEntry, 51> kEntries { {
    { 1, L"ShpMultiple.png", 2599, 2600 },
    { 2, L"ShpText.png", 2635, 2636 },
    { 2, L"ShpObsNum.png", 2613, 2614 },
    { 3, L"ShpDogPath.png", 2581, 2582 },
    { 3, L"ShpHumanPath.png", 2593, 2594 },
    { 3, L"ShpStartFinish.png", 2625, 2626 },
    { 3, L"ShpStraightLine.png", 2627, 2628 },
    { 4, L"ShpHuman.png", 2591, 2592 },
    { 4, L"ShpDog.png", 2579, 2580 },
    { 5, L"ShpUnusable.png", 2641, 2642 },
    { 6, L"ShpSeeSaw.png", 2623, 2624 },
    { 6, L"ShpAFrame.png", 2561, 2562 },
    { 6, L"ShpDogWalk.png", 2583, 2584 },
    { 6, L"ShpCrossover.png", 2577, 2578 },
    { 6, L"ShpSwayBridge.png", 2629, 2630 },
    { 6, L"ShpSwingPlank.png", 2631, 2632 },
    { 7, L"ShpWeavePoles.png", 2649, 2650 },
    { 8, L"ShpTable.png", 2633, 2634 },
    { 8, L"ShpPauseBox.png", 2617, 2618 },
    { 9, L"ShpTunnel.png", 2639, 2640 },
    { 9, L"ShpCollapsedTunnel.png", 2569, 2570 },
    { 9, L"ShpCrawlTunnel.png", 2575, 2576 },
    { 9, L"ShpHoopTunnel.png", 2589, 2590 },
    { 9, L"ShpMiniChute.png", 2571, 2572 },
    { 9, L"ShpTangoMat.png", 2573, 2574 },
    { 10, L"ShpTireJump.png", 2637, 2638 },
    { 10, L"ShpLongJump.png", 2597, 2598 },
    { 10, L"ShpPanelJump.png", 2615, 2616 },
    { 10, L"ShpWallJump.png", 2645, 2646 },
    { 10, L"ShpViaduct.png", 2643, 2644 },
    { 10, L"ShpBrushJump.png", 2567, 2568 },
    { 10, L"ShpWaterJump.png", 2647, 2648 },
    { 10, L"ShpWindowJump.png", 2651, 2652 },
    { 10, L"ShpWishingWell.png", 2663, 2664 },
    { 10, L"ShpBarrelJump.png", 2565, 2566 },
    { 10, L"ShpPicketFenceJump.png", 2619, 2620 },
    { 10, L"ShpLogJump.png", 2595, 2596 },
    { 10, L"ShpPlatformJump.png", 2621, 2622 },
    { 10, L"ShpHoop.png", 2587, 2588 },
    { 10, L"ShpGate.png", 2585, 2586 },
    { 10, L"ShpBarrel.png", 2563, 2564 },
    { 11, L"ShpNonwingedOneJump.png", 2601, 2602 },
    { 11, L"ShpNonwingedSingleJump.png", 2603, 2604 },
    { 11, L"ShpNonwingedLevelDoubleJump.png", 2605, 2606 },
    { 11, L"ShpNonwingedAscDoubleJump.png", 2607, 2608 },
    { 11, L"ShpNonwingedTripleJump.png", 2609, 2610 },
    { 12, L"ShpWingedOneJump.png", 2653, 2654 },
    { 12, L"ShpWingedSingleJump.png", 2655, 2656 },
    { 12, L"ShpWingedLevelDoubleJump.png", 2657, 2658 },
    { 12, L"ShpWingedAscDoubleJump.png", 2659, 2660 },
    { 12, L"ShpWingedTripleJump.png", 2661, 2662 },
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
