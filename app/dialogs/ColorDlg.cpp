/*
 * Runs the choosing of colours for the offered parts of a colour set and keeps the strip, the
 * samples and the red, green and blue values in step with it. A click on a part arrives in
 * OnColourChosen, which either paints the part in the set or takes its colour into the palette,
 * depending on the checked tool button. A repeating timer calls OnCycle, which walks parts of
 * several colours through them in the samples. The set is edited directly while the dialog is
 * open, so both ways of closing matter: OnDefault commits it and OnCancel reverts it.
 */
#include "dialogs/ColorDlg.h"

#include "Check.h"
#include "GraphicsSystems.h"
#include "Preferences.h"
#include "StringTable.h"
#include "colours/Palette.h"
#include "shapes/ShapeCourse.h"
#include "measure/AppTexts.h"
#include "shapes/ColorSet.h"
#include "shapes/ShellServices.h"
#include "shapes/ShapeType.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr CStringTable::Id kTitle = UiText::ColorColors;
constexpr CStringTable::Id kBucketInstructions = UiText::ColorChooseColorPalette;
constexpr CStringTable::Id kPickerInstructions = UiText::ColorClickPartSample;
constexpr CStringTable::Id kPaletteLabel = UiText::ColorPalette;
constexpr CStringTable::Id kRedLabel = UiText::ColorRed;
constexpr CStringTable::Id kGreenLabel = UiText::ColorGreen;
constexpr CStringTable::Id kBlueLabel = UiText::ColorBlue;
constexpr CStringTable::Id kMakeDefaultLabel = UiText::ColorUseTheseColors;
constexpr CStringTable::Id kColoursCommand = UiText::EditMenuColors;
constexpr int32_t kCycleMs = 500;
constexpr const wchar_t* kHelpTopic = L"Color";
// The parts that show apart in the map and in 3D: a kind made only of them tells the user so.
constexpr std::array<int32_t, 4> kSplitParts { 10, 15, 25, 26 };

std::wstring MakeDefaultLabel(const CColorSet& colours, const CShapeCourse* course)
{
    // The label is built even when the box is not laid out, so a missing kind or course has to
    // work here and gives an empty name.
    const CShapeType* kind = colours.GetReferenceKind();
    return GetString(kMakeDefaultLabel, kind && course ? kind->GetDisplayName(*course) : std::wstring());
}

bool HasOnlySplitParts(const CShapeType* kind)
{
    if (!kind)
        return false;
    // all_of is true for an empty range, so a kind with no parts counts as split. Parts 10 and 25
    // give true, parts 10 and 11 give false.
    return std::ranges::all_of(kind->GetPartColours().GetParts(),
                               [](const auto& entry) { return std::ranges::find(kSplitParts, entry.first) != kSplitParts.end(); });
}

}

CColorDlg::CColorDlg(CShapeCourse* course, CColorSet& colours, bool applyToSelection)
    : CDialog(kTitle), m_course(course), m_colorSet(colours), m_applyToSelection(applyToSelection),
      m_pickerButton(new CToolbarButton(kPickerCommand, kNoToolTip, L"PaintPicker.png")),
      m_bucketButton(new CToolbarButton(kBucketCommand, kNoToolTip, L"PaintBucket.png")),
      m_partsStrip(colours, *this), m_mapSample(CColorSampleView::kMap, colours, this, course),
      m_instructions(GetString(kBucketInstructions)), m_paletteLabel(GetString(kPaletteLabel)),
      m_redLabel(GetString(kRedLabel)), m_greenLabel(GetString(kGreenLabel)), m_blueLabel(GetString(kBlueLabel)),
      m_red(L""), m_green(L""), m_blue(L""), m_makeDefaultBox(MakeDefaultLabel(colours, course), false, false)
{
    ZCHECK(m_course);
    SetHelpKey(kHelpTopic);
    // The 3D sample and the flag for the defaults box must be settled before BuildLayout, which
    // adds cells according to both.
    if (HasAcceleratedSystem())
        m_3dSample = std::make_unique<CColorSampleView>(CColorSampleView::k3D, colours, this, course);
    m_showsMakeDefault = colours.IsAllOfOneKind() && colours.GetReferenceKind();

    for (CToolbarButton* button : { m_bucketButton, m_pickerButton }) {
        button->m_commandEvent = MakeMemberEvent<CStringTable::Id>(this, &CColorDlg::OnToolCommand);
        m_toolbar.AddButton(button);
    }
    m_toolbar.SetLayout(2, 0, false, false);
    m_instructions.FitText(GetString(kPickerInstructions));
    // The value fields start empty, so they are fitted to three digits, the longest a component of
    // 0 to 255 can need.
    for (CStaticText* value : { &m_red, &m_green, &m_blue })
        value->FitText(L"255");
    m_palette.m_chosen = MakeMemberEvent<CColorPalette*>(this, &CColorDlg::OnPaletteChosen);
    BuildLayout();
    ChooseTool(Tool::Bucket);

    m_cycleTimer.m_interval = kCycleMs;
    m_cycleTimer.m_repeating = true;
    m_cycleTimer.m_handler = MakeMemberEvent<CTimer*>(this, &CColorDlg::OnCycle);
    // The first step is made by hand, or parts of several colours would wait 500 ms to be shown.
    OnCycle(&m_cycleTimer);
    m_cycleTimer.Start();
}

// The rows of fixed-size items end in a filler, so that a wider row (the instructions) sets
// the dialog's width.
void CColorDlg::BuildLayout()
{
    m_paletteRow.SetCell(0, 0, &CSpacer::HGap14);
    m_paletteRow.SetCell(1, 0, &m_palette);
    m_paletteRow.SetCell(2, 0, &CSpacer::Fill);

    m_valueRow.SetCell(0, 0, &CSpacer::HGap14);
    m_valueRow.SetCell(1, 0, &m_redLabel);
    m_valueRow.SetCell(2, 0, &CSpacer::HGap8);
    m_valueRow.SetCell(3, 0, &m_red);
    m_valueRow.SetCell(4, 0, &CSpacer::HGap16);
    m_valueRow.SetCell(5, 0, &m_greenLabel);
    m_valueRow.SetCell(6, 0, &CSpacer::HGap8);
    m_valueRow.SetCell(7, 0, &m_green);
    m_valueRow.SetCell(8, 0, &CSpacer::HGap16);
    m_valueRow.SetCell(9, 0, &m_blueLabel);
    m_valueRow.SetCell(10, 0, &CSpacer::HGap8);
    m_valueRow.SetCell(11, 0, &m_blue);
    m_valueRow.SetCell(12, 0, &CSpacer::Fill);

    m_toolColumn.SetCell(0, 1, &m_toolbar);
    m_toolRow.SetCell(0, 0, &m_instructions);
    m_toolRow.SetCell(2, 0, &m_toolColumn);

    // Cells are given as column, then row. Column 2 stays unset, and so does column 3 when there
    // is no 3D sample.
    m_sampleRow.SetCell(0, 0, &CSpacer::HGap14);
    m_sampleRow.SetCell(1, 0, &m_mapSample);
    if (m_3dSample)
        m_sampleRow.SetCell(3, 0, m_3dSample.get());
    m_sampleRow.SetCell(4, 0, &CSpacer::Fill);

    m_partsRow.SetCell(0, 0, &CSpacer::HGap14);
    m_partsRow.SetCell(1, 0, &m_partsStrip);
    // The strip fills the height of its row, which this gap gives it.
    m_partsRow.SetCell(2, 0, &CSpacer::VGap20);
    m_partsRow.SetCell(3, 0, &CSpacer::Fill);

    m_column.Append(&m_paletteLabel);
    m_column.Append(&CSpacer::VGap12);
    m_column.Append(&m_paletteRow);
    m_column.Append(&CSpacer::VGap12);
    m_column.Append(&m_valueRow);
    m_column.Append(&CSpacer::VGap16);
    m_column.Append(&m_toolRow);
    m_column.Append(&CSpacer::VGap12);
    m_column.Append(&m_sampleRow);
    m_column.Append(&CSpacer::VGap12);
    m_column.Append(&m_partsRow);
    if (m_showsMakeDefault) {
        m_column.Append(&CSpacer::VGap16);
        m_column.Append(&m_makeDefaultBox);
    }
    SetContent(&m_column);
}

CColourChooser::Tool CColorDlg::GetTool() const
{
    // The picker button's checked state is the record of the tool. ChooseTool sets both buttons on
    // each change, so that one of them is checked and the other is not.
    return m_pickerButton->IsChecked() ? Tool::Picker : Tool::Bucket;
}

void CColorDlg::ChooseTool(Tool tool)
{
    m_bucketButton->SetChecked(tool == Tool::Bucket);
    m_pickerButton->SetChecked(tool == Tool::Picker);
    m_instructions.SetText(GetString(tool == Tool::Bucket ? kBucketInstructions : kPickerInstructions));
    m_toolbar.Redraw();
}

void CColorDlg::OnToolCommand(CStringTable::Id command)
{
    ChooseTool(command == kPickerCommand ? Tool::Picker : Tool::Bucket);
}

void CColorDlg::OnPaletteChosen(CColorPalette*)
{
    OnPaletteChoice();
}

// Reached both by a click in the palette and by the picker. Going back to the bucket lets the next
// click on a part paint with the colour just taken, and step 0 makes parts of several colours
// start again from their first.
void CColorDlg::OnPaletteChoice()
{
    ShowValues();
    ChooseTool(Tool::Bucket);
    m_cycleStep = 0;
    m_cycleTimer.Start(true);
}

void CColorDlg::ShowValues()
{
    // The leading :: is needed: inside the class GetPalette names the member that returns the
    // swatch grid, not the application's palette.
    const CColor colour = ::GetPalette().GetColor(m_palette.GetSelected());
    m_red.SetText(std::to_wstring(ColorRed(colour)));
    m_green.SetText(std::to_wstring(ColorGreen(colour)));
    m_blue.SetText(std::to_wstring(ColorBlue(colour)));
}

void CColorDlg::ShowInSamples(int32_t part, int32_t colourIndex)
{
    m_mapSample.SetPartColour(part, colourIndex);
    if (m_3dSample)
        m_3dSample->SetPartColour(part, colourIndex);
}

// The part is a position among the shown parts, counted from 0, not a part id; a position outside
// the shown count is dropped.
void CColorDlg::OnColourChosen(int32_t part, int32_t colourIndex)
{
    if (part < 0 || part >= m_colorSet.GetShownCount())
        return;
    if (GetTool() == Tool::Picker) {
        if (colourIndex < 0)
            return;
        m_palette.Select(colourIndex);
        OnPaletteChoice();
        return;
    }
    int32_t colour = m_palette.GetSelected();
    // The first part draws on the white map, where a light colour hardly shows.
    if (part == 0 && ::GetPalette().IsLightColour(colour)) {
        // The darkened colour also becomes the palette's selection, so parts painted next get it
        // too. Select fires no event, hence the explicit ShowValues. The hint is only marked here;
        // a sample asks for it when the mouse button comes up.
        colour = DarkenedSwatchIndex(colour);
        m_palette.Select(colour);
        ShowValues();
        m_hint2754Pending = true;
    }
    m_colorSet.SetColour(part, colour);
    ShowInSamples(part, colour);
    m_partsStrip.Redraw();
    // Raised at most once per dialog, as m_hint2753Shown stays set. With fewer than two shown
    // parts there is no hint.
    if (!m_hint2753Shown && HasOnlySplitParts(m_colorSet.GetReferenceKind()) && HasAcceleratedSystem()
        && m_colorSet.GetShownCount() >= 2) {
        m_hint2753Pending = true;
        m_hint2753Shown = true;
    }
}

bool CColorDlg::IsHintPending(CStringTable::Id hint) const
{
    // The conditional binds more loosely than &&, so this is one test for each of the two hints,
    // and any other id gives false.
    return hint == kSolidPartsHint ? m_hint2753Pending : hint == kDarkenedHint && m_hint2754Pending;
}

void CColorDlg::ShowPendingHints()
{
    // The flag is cleared before the hint opens, so another call in the meantime cannot show it
    // twice.
    if (std::exchange(m_hint2753Pending, false))
        ShowHint(kSolidPartsHint, kHelpTopic, 1);
    if (std::exchange(m_hint2754Pending, false))
        ShowHint(kDarkenedHint, kHelpTopic, 1);
}

void CColorDlg::OnCycle(CTimer*)
{
    bool cycles = false;
    // One step counter serves all parts, and the remainder fits it to each part's own count: at
    // step 5 a part of two colours shows its colour 1 and a part of three its colour 2. When no
    // part has two colours or more, the counter stands still.
    for (int32_t part = 0; part < m_colorSet.GetShownCount(); ++part) {
        const int32_t count = m_colorSet.GetColourCount(part);
        if (count < 2)
            continue;
        ShowInSamples(part, m_colorSet.GetColour(part, m_cycleStep % count));
        cycles = true;
    }
    if (cycles)
        ++m_cycleStep;
}

bool CColorDlg::OnShown()
{
    m_palette.Select(GetPrefInt(kSelectedColourKey, 0));
    ShowValues();
    m_partsStrip.Redraw();
    bool single = true;
    for (int32_t part = 0; part < m_colorSet.GetShownCount(); ++part)
        single = single && m_colorSet.GetColourCount(part) == 1;
    // With one colour for each part, OnCycle has shown nothing yet. Setting part 0 is enough,
    // since the sample then recolours its shapes with the single colours of the other parts as
    // well. A set with no shown parts leaves single true, hence the count test.
    if (single && m_colorSet.GetShownCount() > 0)
        ShowInSamples(0, m_colorSet.GetColour(0, 0));
    return true;
}

void CColorDlg::OnDefault()
{
    m_cycleTimer.Stop();
    // Commit comes before both uses of the choices, the kind's defaults and the committed colours
    // applied to the selection.
    m_colorSet.Commit();
    if (m_showsMakeDefault && m_makeDefaultBox.IsChecked())
        m_colorSet.StoreAsDefaults();
    SetPrefInt(kSelectedColourKey, m_palette.GetSelected());
    if (m_applyToSelection && m_course) {
        m_course->ApplyColoursToSelection(m_colorSet.GetCommittedColours());
        m_course->CheckpointUndoById(kColoursCommand);
        m_course->StateChanged();
    }
    // The base call comes last because the dialog deletes itself; no member is used after it.
    CDialog::OnDefault();
}

void CColorDlg::OnCancel()
{
    // The cycle stops before the set changes under it. Unlike on OK, the palette's selection is
    // not remembered.
    m_cycleTimer.Stop();
    m_colorSet.Revert();
    CDialog::OnCancel();
}
