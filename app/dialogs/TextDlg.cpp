/*
 * Edits formatted text in one editor while holding the separate texts of several shapes beside it.
 * SetText collects those texts and ShowFormatOf merges their formats into the controls, where a
 * blank stands for differing values. OnInitDialog then either loads a single text into the editor
 * or keeps several apart until OnEditorChanged drops them. Typed sizes and widths wait behind
 * edited flags until CommitFieldEdits applies them. On OK the kept texts are formatted first and
 * measured afterwards, since the margin depends on their final frame.
 */
#include "dialogs/TextDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShellServices.h"
#include "dialogs/CourseExtent.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "measure/HouseMode.h"
#include "paths/TextShape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CStringTable::Id kSizeLabel = UiText::TextDlgSize;
constexpr CStringTable::Id kRegular = UiText::TextDlgRegular;
constexpr CStringTable::Id kBold = UiText::TextDlgBold;
constexpr CStringTable::Id kAlignmentLabel = UiText::TextDlgAlignment;
constexpr CStringTable::Id kFirstAlignment = UiText::TextDlgLeft;
constexpr CStringTable::Id kWidthLabel = UiText::TextDlgWidth;
constexpr CStringTable::Id kSideLabel = UiText::TextDlgPlaceMargin;
constexpr CStringTable::Id kFirstSide = UiText::TextDlgNone;
constexpr CStringTable::Id kShowBox = UiText::TextDlgDrawBoxAround;
constexpr CStringTable::Id k3D = UiText::TextDlgStandUpright3D;
constexpr CStringTable::Id kHidable = UiText::TextDlgHidableHiddenWhen;
constexpr CStringTable::Id kFormatHint = UiText::TipSelectTextWant;
constexpr int32_t kAlignments = 3;
constexpr int32_t kSides = 5;
// The editor shows 16 course units to a pixel, 360 wider than the wrap width, 2400 high.
constexpr float kZoom = 16;
constexpr float kExtraWidth = 360;
constexpr float kEditorHeight = 2400;

CLengthEdit SizeField(const CShapeCourse* course)
{
    return CLengthEdit(6, 120, 4, 10, course && course->IsMetric());
}

CLengthEdit WidthField(const CShapeCourse* course)
{
    return CLengthEdit(60, 3000, 120, 100, course && course->IsMetric());
}

// A count of 1 still means no text, so the limit is above 1 and not above 0. The OK button follows
// this test.
bool HasText(const CFmtTextEditor& editor)
{
    return editor.GetCharCount() > 1;
}

}

CTextDlg::CTextDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_sizeLabel(GetString(kSizeLabel)), m_sizeField(SizeField(course)),
      m_alignmentLabel(GetString(kAlignmentLabel)), m_widthLabel(GetString(kWidthLabel)),
      m_widthField(WidthField(course)), m_sideLabel(GetString(kSideLabel)),
      m_showBox(GetString(kShowBox), GetPrefInt(PrefKey(L"ShowBox"), 0) != 0, false),
      m_tilted(GetString(k3D), false, false),
      m_hidable(GetString(kHidable), GetPrefInt(PrefKey(L"Hidable"), 0) != 0, false)
{
    SetHelpKey(L"Text");
    m_alignmentLabel.SetWantsMnemonic(false);
    m_sideLabel.SetWantsMnemonic(false);
    // Entry 0 is blank and stands for differing weights, which makes regular 1 and bold 2.
    // ShowFormatOf and OnWeightChanged rely on these positions.
    m_weight.AddItem(L"");
    m_weight.AddItem(GetString(kRegular));
    m_weight.AddItem(GetString(kBold));
    // The blank entry shifts the alignments by one: entry 1 is alignment value 0. Code that reads
    // the selection has to subtract 1.
    m_alignment.AddItem(L"");
    for (int32_t i = 0; i < kAlignments; ++i)
        m_alignment.AddItem(GetString(kFirstAlignment + i));
    // This list has no blank entry, so its index is the side itself, without a shift.
    for (int32_t i = 0; i < kSides; ++i)
        m_ringSide.AddItem(GetString(kFirstSide + i));
    m_ringSide.SetSelection(0);

    if (course) {
        // The text being edited shows, whether or not the dialog is accepted.
        course->SetShowHidableText(true);
        CTextShape::InitLayout(m_editor, *course);
    }
    m_editor.SetUndoEnabled(true);
    m_scrollView.SetZoom(kZoom);
    // The document is sized from the wrap width the editor has after InitLayout. A wrap width of
    // 600 gives a document 960 wide and 2400 high.
    const CSize document { static_cast<float>(m_editor.GetWrapWidth()) + kExtraWidth, kEditorHeight };
    m_scrollView.SetDocumentRect({ 0, 0, document.width, document.height });
    m_scrollView.SetPreferredDocumentSize(document);
    m_scrollView.SetFills(Axis::Horizontal, true);
    m_scrollView.SetFills(Axis::Vertical, true);
    m_panel.SetScrollView(&m_scrollView);
    if (IsHouseMode())
        m_sizeField.SetEnabled(false);

    m_panel.m_textChangedEvent = MakeMemberEvent<CTextEditPanel*>(this, &CTextDlg::OnEditorChanged);
    m_panel.m_focusEvent = MakeMemberEvent<CTextEditPanel*>(this, &CTextDlg::OnPanelFocus);
    m_weight.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CTextDlg::OnWeightChanged);
    m_alignment.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CTextDlg::OnAlignmentChanged);
    // Typing only marks a field as edited. Stepping it, or moving the focus into either field,
    // commits what is waiting.
    for (CLengthEdit* field : { &m_sizeField, &m_widthField }) {
        field->m_steppedEvent = MakeMemberEvent<CSpinEdit*>(this, &CTextDlg::OnFieldEvent);
        field->m_focusGainedEvent = MakeMemberEvent<CSpinEdit*>(this, &CTextDlg::OnFieldEvent);
        field->m_textChangedEvent = MakeMemberEvent<CSpinEdit*>(this, &CTextDlg::OnFieldEdited);
    }
    // Touching a box or opening a list commits typed values first, so a size still waiting in its
    // field is not left behind when the user moves on.
    for (CCheckBox* box : { &m_showBox, &m_tilted, &m_hidable })
        box->m_changeEvent = MakeMemberEvent<CCheckBox*>(this, &CTextDlg::OnBoxEvent);
    for (CPopupList* list : { &m_weight, &m_alignment, &m_ringSide })
        list->SetMenuTrackingHandler(MakeMemberEvent<CPopupList*>(this, &CTextDlg::OnListOpened));

    m_formatRow.SetCellAt(0, &m_sizeLabel);
    m_formatRow.SetCellAt(1, &CSpacer::HGap8);
    m_formatRow.SetCellAt(2, &m_sizeField);
    m_formatRow.SetCellAt(3, &CSpacer::HGap12);
    m_formatRow.SetCellAt(4, &m_weight);
    m_formatRow.SetCellAt(5, &CSpacer::HGap16);
    m_formatRow.SetCellAt(6, &m_alignmentLabel);
    m_formatRow.SetCellAt(7, &CSpacer::HGap8);
    m_formatRow.SetCellAt(8, &m_alignment);
    m_widthRow.SetCellAt(0, &m_widthLabel);
    m_widthRow.SetCellAt(1, &CSpacer::HGap8);
    m_widthRow.SetCellAt(2, &m_widthField);
    m_sideRow.SetCellAt(0, &m_sideLabel);
    m_sideRow.SetCellAt(1, &CSpacer::HGap8);
    m_sideRow.SetCellAt(2, &m_ringSide);
    for (CLayoutItem* item : std::initializer_list<CLayoutItem*> {
             &m_formatRow, &CSpacer::VGap12, &m_scrollView, &CSpacer::VGap16, &m_widthRow, &CSpacer::VGap16,
             &m_sideRow, &CSpacer::VGap16, &m_showBox, &CSpacer::VGap16, &m_tilted, &CSpacer::VGap16, &m_hidable })
        m_content.Append(item);
    // Comparing is off because the controls hold nothing yet to merge with.
    ShowFormatOf(m_editor, false);
    Layout(&m_content);
}

CTextDlg::~CTextDlg() = default;

std::wstring CTextDlg::PrefKey(const wchar_t* field) const
{
    return GetPrefPrefix(false) + field;
}

// Only the first kept text is checked for a repeat. Texts A, B, A get the indexes 0, 1, 0, while
// A, B, B get 0, 1, 2 and keep B twice. Callers have to hold on to the returned index to fetch
// their text again.
int32_t CTextDlg::SetText(const std::string& serialized)
{
    if (GetShapeCount() >= 2 && !m_shapeTexts.empty()
        && m_shapeTexts.front()->Serialize(0, m_shapeTexts.front()->GetCharCount()) == serialized)
        return 0;
    auto editor = std::make_unique<CFmtTextEditor>(999, 999);
    editor->SetUndoEnabled(false);
    editor->SelectAll();
    editor->InsertFormatted(serialized);
    // Everything is selected again after the insertion because ShowFormatOf reads the format of
    // the selection, and the whole text has to be compared.
    editor->SelectAll();
    const bool first = m_shapeTexts.empty();
    m_shapeTexts.push_back(std::move(editor));
    ShowFormatOf(*m_shapeTexts.back(), !first);
    return static_cast<int32_t>(m_shapeTexts.size()) - 1;
}

// Once OnEditorChanged has emptied the kept texts, each index falls through to the editor. That is
// how one typed text reaches all the shapes without their indexes changing.
std::string CTextDlg::GetText(int32_t index) const
{
    if (index >= 0 && static_cast<size_t>(index) < m_shapeTexts.size())
        return m_shapeTexts[static_cast<size_t>(index)]->Serialize(0, m_shapeTexts[static_cast<size_t>(index)]->GetCharCount());
    return m_editor.Serialize(0, m_editor.GetCharCount());
}

// The merge works on a copy of the selection, and differing sides show entry 0. The clamp keeps an
// unexpected stored side within the list's 0 to 4.
void CTextDlg::SetRingSide(int32_t side)
{
    int32_t shown = m_ringSide.GetSelection();
    m_ringSide.SetSelection(FeedMixed(IsFirstShape(), shown, side) ? 0 : std::clamp(shown, 0, kSides - 1));
}

void CTextDlg::FeedBox(CCheckBox& box, bool value, const wchar_t* field)
{
    FeedCheck(box, value, GetPrefInt(PrefKey(field), 0) != 0);
}

void CTextDlg::SetShowBox(bool show)
{
    FeedBox(m_showBox, show, L"ShowBox");
}

void CTextDlg::SetHidable(bool hidable)
{
    FeedBox(m_hidable, hidable, L"Hidable");
}

// Unlike the other two boxes this one has no remembered preference, so false is passed in its
// place.
void CTextDlg::Set3DOption(bool tilted)
{
    FeedCheck(m_tilted, tilted, false);
}

// While comparing, a difference sticks. Sizes 12 and 14 blank the field and set m_commonSize to 0,
// and a third text of size 12 then fails against that 0 and leaves it blank. Weight and alignment
// do the same through their blank entry 0. OnDefault skips a format whose common value is 0.
void CTextDlg::ShowFormatOf(const CFmtTextEditor& editor, bool compare)
{
    const auto size = static_cast<float>(editor.GetFontSize());
    if (editor.IsFontSizeUniform() && (!compare || size == m_commonSize)) {
        m_sizeField.SetValue(size);
        m_commonSize = size;
    } else {
        // The text is blanked after the value is set, as the reverse order would put the number
        // back into the field.
        m_sizeField.SetValue(std::round(size));
        m_sizeField.SetText(L"");
        m_commonSize = 0;
    }
    // What the field shows now came from the text and not from the user, so there is nothing to
    // commit. The width flag is reset below for the same reason.
    m_sizeEdited = false;

    int32_t weight = editor.IsBoldUniform() ? (editor.IsBold() ? 2 : 1) : 0;
    if (compare && weight != m_weight.GetSelection())
        weight = 0;
    m_weight.SetSelection(weight);

    int32_t alignment = 0;
    if (editor.IsAlignmentUniform()) {
        const auto value = static_cast<int32_t>(editor.GetAlignment());
        // An alignment beyond the list fails the check and shows the blank entry instead of
        // selecting one that does not exist.
        alignment = ZCHECK(value < kAlignments) ? value + 1 : 0;
    }
    if (compare && alignment != m_alignment.GetSelection())
        alignment = 0;
    m_alignment.SetSelection(alignment);

    // The wrap width belongs to the editor as a whole, so it needs no test for being uniform, only
    // the comparison with the earlier texts.
    const auto width = static_cast<float>(editor.GetWrapWidth());
    if (compare && width != m_commonWidth) {
        m_widthField.SetText(L"");
        m_commonWidth = 0;
    } else {
        m_widthField.SetValue(width);
        m_commonWidth = width;
    }
    m_widthEdited = false;
}

// The format setters change m_editor directly, so its panel has to be told afterwards.
void CTextDlg::Refresh()
{
    m_panel.OnTextChanged(false);
}

void CTextDlg::OnInitDialog()
{
    // Several texts stay out of the editor. It only takes over the formats they share, so that
    // text typed to replace them starts out in the same format; blank lists and zero values are
    // skipped.
    if (m_shapeTexts.size() > 1) {
        OnWeightChanged(&m_weight);
        OnAlignmentChanged(&m_alignment);
        if (m_commonSize != 0)
            m_editor.SetFontSize(static_cast<int32_t>(m_commonSize));
        if (m_commonWidth != 0)
            m_editor.SetWrapWidth(static_cast<int32_t>(m_commonWidth));
        Refresh();
    } else {
        // Undo is off while the text is loaded, so that the user cannot undo back past the shape's
        // own text.
        m_editor.SetUndoEnabled(false);
        if (m_shapeTexts.size() == 1) {
            m_editor.SelectAll();
            m_editor.InsertFormatted(GetText(0));
            m_editor.SetSelection(0, 0, false);
        }
        // This sets the OK button and the controls from the loaded text and clears m_shapeTexts.
        // It must follow the GetText(0) above, which still needs the kept text. From here on the
        // editor is the only holder of the text.
        OnEditorChanged(&m_panel);
        m_editor.SetUndoEnabled(true);
    }
    CShapePropertiesDlg::OnInitDialog();
}

bool CTextDlg::OnShown()
{
    if (m_panel.IsCreated())
        m_panel.SetFocus();
    return CShapePropertiesDlg::OnShown();
}

void CTextDlg::OnEditorChanged(CTextEditPanel* /*panel*/)
{
    GetDefaultButton().SetEnabled(HasText(m_editor));
    ShowFormatOf(m_editor, false);
    m_shapeTexts.clear();
}

void CTextDlg::OnWeightChanged(CPopupList* /*list*/)
{
    const int32_t weight = m_weight.GetSelection();
    // The blank entry is no weight, so choosing it leaves the text as it is.
    if (weight == 0)
        return;
    m_editor.SetBold(weight == 2);
    Refresh();
    // The hint is for formatting with nothing selected. With two or more kept texts it is left
    // out, because OnDefault applies the weight to each of them whatever the editor has selected.
    if (m_editor.IsSelectionEmpty() && m_shapeTexts.size() < 2)
        ShowHint(kFormatHint, L"Text", 1);
}

void CTextDlg::OnAlignmentChanged(CPopupList* /*list*/)
{
    const int32_t selection = m_alignment.GetSelection();
    if (selection == 0)
        return;
    const int32_t alignment = ZCHECK(selection - 1 < kAlignments) ? selection - 1 : 0;
    m_editor.SetAlignment(static_cast<TextAlignment>(alignment));
    Refresh();
}

void CTextDlg::OnFieldEdited(CSpinEdit* field)
{
    (field == &m_sizeField ? m_sizeEdited : m_widthEdited) = true;
}

// The step and focus events both arrive here. An unmodified field is not marked, but the call
// still commits an edit waiting in the other field.
void CTextDlg::OnFieldEvent(CSpinEdit* field)
{
    // A step is an edit of that field too.
    if (field->IsModified())
        OnFieldEdited(field);
    CommitFieldEdits();
}

void CTextDlg::OnBoxEvent(CCheckBox* /*box*/)
{
    CommitFieldEdits();
}

void CTextDlg::OnListOpened(CPopupList* /*list*/)
{
    CommitFieldEdits();
}

void CTextDlg::OnPanelFocus(CTextEditPanel* /*panel*/)
{
    CommitFieldEdits();
}

// Reading a field or showing a hint can set off the handlers that call this again, so m_committing
// makes a nested call return false without doing anything. Each way out has to reset it, or later
// edits would never be committed.
bool CTextDlg::CommitFieldEdits()
{
    if (m_committing)
        return false;
    m_committing = true;
    bool result = true;
    if (m_sizeEdited) {
        if (m_editor.IsSelectionEmpty() && m_shapeTexts.size() < 2)
            ShowHint(kFormatHint, L"Text", 1);
        float size = 0;
        // An unreadable size ends the commit before the width is looked at. m_sizeEdited stays
        // set, so the next commit tries again and OnDefault cannot pass over the bad value.
        if (!m_sizeField.GetValue(size, true)) {
            m_committing = false;
            return false;
        }
        // Kept for OnDefault, which gives this size to the kept texts as well.
        m_commonSize = size;
        m_editor.SetFontSize(static_cast<int32_t>(size));
        m_sizeEdited = false;
        Refresh();
    }
    if (m_widthEdited) {
        float width = 0;
        if (m_widthField.GetValue(width, true)) {
            m_editor.SetWrapWidth(static_cast<int32_t>(width));
            m_widthEdited = false;
            Refresh();
        } else {
            result = false;
        }
    }
    m_committing = false;
    return result;
}

// The frame takes the largest width and the largest height separately, so one margin holds every
// kept text: frames of 200 by 40 and 120 by 90 give 200 by 90. Top and bottom margins use the
// height, left and right ones the width.
bool CTextDlg::FitMarginToText()
{
    CSize frame;
    if (m_shapeTexts.empty()) {
        frame = CTextShape::GetFrameSize(m_editor);
    } else {
        for (const std::unique_ptr<CFmtTextEditor>& text : m_shapeTexts) {
            const CSize size = CTextShape::GetFrameSize(*text);
            frame.width = std::max(frame.width, size.width);
            frame.height = std::max(frame.height, size.height);
        }
    }
    CShapeCourse* course = GetCourse();
    if (!course)
        return true;
    const CMargins& margins = course->GetMargins();
    const bool metric = course->IsMetric();
    const int32_t side = m_ringSide.GetSelection();
    float margin = 0;
    switch (side) {
    case CTextShape::kTop:
    case CTextShape::kBottom: {
        // The new margin replaces the one on its own side, so only the opposite margin is added. A
        // height of 6000, a frame of 90 and a bottom margin of 100 are checked as 6190 for the top
        // side.
        const float other = side == CTextShape::kTop ? margins.bottom : margins.top;
        if (!CheckCourseExtent(metric, 0, course->GetHeight() + frame.height + other))
            return false;
        margin = frame.height;
        break;
    }
    case CTextShape::kLeft:
    case CTextShape::kRight: {
        const float other = side == CTextShape::kLeft ? margins.right : margins.left;
        if (!CheckCourseExtent(metric, course->GetWidth() + frame.width + other, 0))
            return false;
        margin = frame.width;
        break;
    }
    default:
        return true;
    }
    m_templateSide = side;
    m_templateMargin = margin;
    // Edited shapes are changed in the step the course records for the dialog; a template's
    // margin waits for the shape it creates.
    if (GetShapeCount() > 0)
        ApplyTemplateMargin();
    return true;
}

// Does nothing until FitMarginToText has accepted a side. It can run after the dialog's OK, since
// it uses only the stored side and margin and the course.
void CTextDlg::ApplyTemplateMargin() const
{
    CShapeCourse* course = GetCourse();
    if (!course)
        return;
    switch (m_templateSide) {
    case CTextShape::kTop:
        course->SetNonNegativeLength(CourseLength::TopMargin, m_templateMargin);
        break;
    case CTextShape::kBottom:
        course->SetNonNegativeLength(CourseLength::BottomMargin, m_templateMargin);
        break;
    case CTextShape::kLeft:
        course->SetNonNegativeLength(CourseLength::LeftMargin, m_templateMargin);
        break;
    case CTextShape::kRight:
        course->SetNonNegativeLength(CourseLength::RightMargin, m_templateMargin);
        break;
    default:
        break;
    }
}

// Each early return skips the base class call, which leaves the dialog open. The box preferences
// are written before the margin is checked, so they stay stored even when the margin is refused.
void CTextDlg::OnDefault()
{
    if (!CommitFieldEdits())
        return;
    if (!m_showBox.IsMixed())
        SetPrefInt(PrefKey(L"ShowBox"), m_showBox.IsChecked() ? 1 : 0);
    if (!m_hidable.IsMixed())
        SetPrefInt(PrefKey(L"Hidable"), m_hidable.IsChecked() ? 1 : 0);
    for (const std::unique_ptr<CFmtTextEditor>& text : m_shapeTexts) {
        // The format setters work on the selection, so the whole text is selected first. After
        // typing there are no kept texts and the loop does nothing, as the editor already has its
        // format.
        text->SelectAll();
        if (m_commonSize != 0)
            text->SetFontSize(static_cast<int32_t>(m_commonSize));
        if (m_weight.GetSelection() != 0)
            text->SetBold(m_weight.GetSelection() == 2);
        if (m_alignment.GetSelection() != 0)
            text->SetAlignment(static_cast<TextAlignment>(std::min(m_alignment.GetSelection() - 1, kAlignments - 1)));
        if (m_commonWidth != 0)
            text->SetWrapWidth(static_cast<int32_t>(m_commonWidth));
    }
    // This comes after the loop because the frames are measured from the texts, and a changed size
    // or weight changes them.
    if (!FitMarginToText())
        return;
    CShapePropertiesDlg::OnDefault();
}
