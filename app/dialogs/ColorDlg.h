#pragma once
// The colour dialog: paints the offered parts of a colour set with palette colours, shown live
// on samples of the set's kind in the map and, where 3D is available, in 3D. The bucket paints
// a part with the palette's colour; the picker takes a part's colour into the palette. Opened
// by a property dialog's colours button, OK only fixes the choices in the set for that dialog
// to apply; opened by the Colours command (apply-to-selection), OK colours the selection as
// one undo step. Cancel puts the set back as it was. Made with new; self-deleting.

#include "CheckBox.h"
#include "Dialog.h"
#include "Grid.h"
#include "StaticText.h"
#include "Timer.h"
#include "Toolbar.h"
#include "dialogs/ColourPopup.h"
#include "dialogs/ColorPalette.h"
#include "dialogs/ColorSampleView.h"
#include "dialogs/ColourChooser.h"
#include "measure/AppTexts.h"

#include <cstdint>
#include <memory>

class CColorSet;
class CShapeCourse;

class CColorDlg final : public CDialog, public CColourChooser {
public:
    static constexpr CStringTable::Id kPickerCommand = UiText::ColorPickUpColor;
    static constexpr CStringTable::Id kBucketCommand = UiText::ColorPaint;
    static constexpr CStringTable::Id kDarkenedHint = UiText::TipFirstPartDrawn;
    static constexpr CStringTable::Id kSolidPartsHint = UiText::TipKindHasSeparate;
    static constexpr const wchar_t* kSelectedColourKey = L"SelectedColorIndex";

    // Neither is owned; both must outlive the dialog. The bucket is on, the colour cycle runs.
    CColorDlg(CShapeCourse* course, CColorSet& colours, bool applyToSelection);

    // CColourChooser: a click on a part of the strip or a sample. An index below 0 is no
    // colour: the picker ignores it, the bucket paints with the palette's colour all the same.
    void OnColourChosen(int32_t part, int32_t colourIndex) override;
    void ShowPendingHints() override;
    void Confirm() override { OnDefault(); }
    Tool GetTool() const override;

    void ChooseTool(Tool tool);

    CColorPalette& GetPalette() { return m_palette; }
    CColourPopup& GetPartsStrip() { return m_partsStrip; }
    CColorSampleView& GetMapSample() { return m_mapSample; }
    // Null without an accelerated graphics system.
    CColorSampleView* Get3DSample() { return m_3dSample.get(); }
    // Null unless the coloured shapes are all of one kind.
    CCheckBox* GetMakeDefaultBox() { return m_showsMakeDefault ? &m_makeDefaultBox : nullptr; }
    const CStaticText& GetRedValue() const { return m_red; }
    const CStaticText& GetInstructions() const { return m_instructions; }
    bool IsHintPending(CStringTable::Id hint) const;
    // One step of the colour cycle: each part of several colours shows the next of them.
    void OnCycle(CTimer* timer);

protected:
    // OK: the choices are committed (and made the kind's defaults when asked); with the
    // apply flag the selection takes them as one undo step.
    void OnDefault() override;
    // The set goes back to what it was before the dialog.
    void OnCancel() override;
    // The palette takes the remembered colour.
    bool OnShown() override;

private:
    void BuildLayout();
    void OnPaletteChosen(CColorPalette* palette);
    void OnToolCommand(CStringTable::Id command);
    // A colour went into the palette: its values show, the bucket is on, the cycle restarts.
    void OnPaletteChoice();
    void ShowValues();
    void ShowInSamples(int32_t part, int32_t colourIndex);

    CShapeCourse* m_course;
    CColorSet& m_colorSet;
    bool m_applyToSelection;
    CTimer m_cycleTimer;
    int32_t m_cycleStep { 0 };
    bool m_hint2753Pending { false };
    bool m_hint2753Shown { false };
    bool m_hint2754Pending { false };
    bool m_showsMakeDefault { false };

    CToolbar m_toolbar;
    CToolbarButton* m_pickerButton;
    CToolbarButton* m_bucketButton;
    CGrid m_column { GridGrowth::Down };
    CGrid m_paletteRow { 3, 1 };
    CGrid m_valueRow { 13, 1 };
    CGrid m_toolRow { 3, 1 };
    CGrid m_toolColumn { 1, 2 };
    CGrid m_sampleRow { 5, 1 };
    CGrid m_partsRow { 4, 1 };
    CColourPopup m_partsStrip;
    CColorSampleView m_mapSample;
    std::unique_ptr<CColorSampleView> m_3dSample;
    CColorPalette m_palette;
    CStaticText m_instructions;
    CStaticText m_paletteLabel;
    CStaticText m_redLabel;
    CStaticText m_greenLabel;
    CStaticText m_blueLabel;
    CStaticText m_red;
    CStaticText m_green;
    CStaticText m_blue;
    CCheckBox m_makeDefaultBox;
};
