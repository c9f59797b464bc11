#pragma once
// The text shape's property dialog: a formatted-text editor in which the user types and
// formats the text (size, regular or bold, paragraph alignment, wrapping width), and the
// shape's options: the margin of the ring it is pinned to, its box, its 3D option (standing
// up) and whether it belongs to the hidable texts. Texts travel between shapes and dialog in
// the editor's serialised form. Several shapes with different texts keep one text each until
// the user types in the editor, which then gives its text to all of them; the format
// controls that are not empty apply to each.
//
// Building the dialog switches the course's hidable texts on, even when it is cancelled, so
// that the text being edited shows.

#include "CheckBox.h"
#include "FmtTextEditor.h"
#include "Grid.h"
#include "PopupList.h"
#include "ScrollView.h"
#include "StaticText.h"
#include "TextEditPanel.h"
#include "dialogs/LengthEdit.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class CTextDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindText;

    // The course is not owned and must outlive the dialog.
    explicit CTextDlg(CShapeCourse* course);
    ~CTextDlg() override;

    // A shape's text: the index under which the dialog keeps it (a text equal to the first
    // one kept gives 0 and adds nothing).
    int32_t SetText(const std::string& serialized);
    // The text kept under the index, or the editor's when none is kept (after the user typed,
    // or for one shape and for the template).
    std::string GetText(int32_t index) const;
    void SetRingSide(int32_t side);
    int32_t GetRingSide() const { return m_ringSide.GetSelection(); }
    void SetShowBox(bool show);
    void SetHidable(bool hidable);
    void Set3DOption(bool tilted);
    // Each a failed check while mixed.
    bool GetShowBox() const { return GetCheck(m_showBox); }
    bool Get3DOption() const { return GetCheck(m_tilted); }
    bool GetHidable() const { return GetCheck(m_hidable); }
    bool IsShowBoxMixed() const { return m_showBox.IsMixed(); }
    bool Is3DOptionMixed() const { return m_tilted.IsMixed(); }
    bool IsHidableMixed() const { return m_hidable.IsMixed(); }

    // The margin a creation template chose, set when the template creates its shape, so that
    // the change is part of that shape's undo step.
    void ApplyTemplateMargin() const;

    CFmtTextEditor& GetEditor() { return m_editor; }
    CTextEditPanel& GetEditPanel() { return m_panel; }
    CLengthEdit& GetSizeField() { return m_sizeField; }
    CLengthEdit& GetWidthField() { return m_widthField; }
    CPopupList& GetWeightList() { return m_weight; }
    CPopupList& GetAlignmentList() { return m_alignment; }
    CPopupList& GetRingSideList() { return m_ringSide; }
    CCheckBox& GetShowBoxBox() { return m_showBox; }
    CCheckBox& Get3DBox() { return m_tilted; }
    CCheckBox& GetHidableBox() { return m_hidable; }
    size_t GetShapeTextCount() const { return m_shapeTexts.size(); }

    // The user's edit of the text: OK only with some text; the texts of the shapes go.
    void OnEditorChanged(CTextEditPanel* panel);
    void OnWeightChanged(CPopupList* list);
    void OnAlignmentChanged(CPopupList* list);
    // Applies a typed size or width to the editor; false when one does not read.
    bool CommitFieldEdits();

protected:
    void OnInitDialog() override;
    bool OnShown() override;
    // Commits the fields, remembers the boxes, formats each shape's text, fits the chosen
    // margin to the text; any refusal keeps the dialog open.
    void OnDefault() override;

private:
    // The format of the editor's selection into the controls; `compare` merges it with what
    // they show.
    void ShowFormatOf(const CFmtTextEditor& editor, bool compare);
    // The margin of the chosen side becomes the text's frame; false when the ring with its
    // margins would pass the course's extent.
    bool FitMarginToText();
    void FeedBox(CCheckBox& box, bool value, const wchar_t* field);
    void Refresh();
    std::wstring PrefKey(const wchar_t* field) const;
    // The handlers that commit typed values before anything else happens.
    void OnFieldEvent(CSpinEdit* field);
    void OnBoxEvent(CCheckBox* box);
    void OnListOpened(CPopupList* list);
    void OnPanelFocus(CTextEditPanel* panel);
    void OnFieldEdited(CSpinEdit* field);

    CFmtTextEditor m_editor { 999, 999 };
    std::deque<std::unique_ptr<CFmtTextEditor>> m_shapeTexts;
    bool m_committing { false };
    float m_commonSize { 0 };
    float m_commonWidth { 0 };
    bool m_sizeEdited { false };
    bool m_widthEdited { false };
    // The side and size of the margin a template fits to its text.
    int32_t m_templateSide { 0 };
    float m_templateMargin { 0 };

    CGrid m_content { GridGrowth::Down };
    CGrid m_formatRow { 10, 1 };
    CGrid m_widthRow { 4, 1 };
    CGrid m_sideRow { 4, 1 };
    CStaticText m_sizeLabel;
    CLengthEdit m_sizeField;
    CPopupList m_weight { false };
    CStaticText m_alignmentLabel;
    CPopupList m_alignment { false };
    CTextEditPanel m_panel { m_editor };
    CScrollView m_scrollView { m_panel };
    CStaticText m_widthLabel;
    CLengthEdit m_widthField;
    CStaticText m_sideLabel;
    CPopupList m_ringSide { false };
    CCheckBox m_showBox;
    CCheckBox m_tilted;
    CCheckBox m_hidable;
};
