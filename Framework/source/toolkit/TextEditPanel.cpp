/*
 * Connects a formatted text editor to a panel: keys, mouse and menu commands become calls on the
 * editor, which holds the text, caret and selection. Handlers that change something then go
 * through OnTextChanged, which refreshes the document extent, caret, scroll position and
 * listeners. The caret is a separate scene layer that UpdateCaret shows or removes, together with
 * its blink timer. The context menu's items call the panel back through small handler objects, one
 * to run the command and one to enable it.
 */
#include "TextEditPanel.h"

#include "Beep.h"
#include "Check.h"
#include "Cursor.h"
#include "FmtTextClipboard.h"
#include "FmtTextEditor.h"
#include "Pasteboard.h"
#include "Preferences.h"
#include "ScrollView.h"
#include "StringTable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kBlinkMs = 500;

constexpr CCommandBase::Id kContextMenuId = UiText::Trevalle;
constexpr CCommandBase::Id kUndoId = UiText::EditUndo;
constexpr CCommandBase::Id kRedoId = UiText::EditRedo;
constexpr CCommandBase::Id kCutId = UiText::EditCut;
constexpr CCommandBase::Id kCopyId = UiText::EditCopy;
constexpr CCommandBase::Id kPasteId = UiText::EditPaste;
constexpr CCommandBase::Id kDeleteId = UiText::EditDelete;

// A command or update handler that calls a member of the panel which takes no argument.
template <typename T>
class CPanelMemberHandler final : public CEvent<T>::CImpl {
public:
    using Member = void (CTextEditPanel::*)();
    CPanelMemberHandler(CTextEditPanel* panel, Member member) : m_panel(panel), m_member(member) {}
    // The event's argument is dropped, as the member needs only the panel. The panel pointer isn't
    // owned, so the panel must outlive the handler.
    void Invoke(T) override { (m_panel->*m_member)(); }

private:
    CTextEditPanel* m_panel;
    Member m_member;
};

// The update handler of an edit command: enabled exactly when the panel's test holds.
class CEnabledHandler final : public CEvent<CCommand*>::CImpl {
public:
    using Test = bool (CTextEditPanel::*)() const;
    CEnabledHandler(const CTextEditPanel* panel, Test test) : m_panel(panel), m_test(test) {}
    void Invoke(CCommand* command) override { command->SetEnabled((m_panel->*m_test)()); }

private:
    const CTextEditPanel* m_panel;
    Test m_test;
};

bool UseQtGraphics()
{
    // True when the preference is absent or not 0. It is read while a panel is constructed, so a
    // later change affects only panels made after it.
    return GetPrefInt(L"FmtTextSimpleScene", 1) != 0;
}

}

CTextEditPanel::CTextEditPanel(CFmtTextEditor& editor)
    : CPanel(UseQtGraphics(), true), m_editor(editor),
      m_contextMenu(kContextMenuId, kNoToolTip, nullptr, CMenu::Kind::ContextMenu)
{
    SetAcceptsFocus(true);
    // Layer 0 holds the text for the panel's whole life; layer 1 is left to UpdateCaret.
    m_scene.m_layers[0] = &m_editor;
    SetScene(&m_scene);
    m_blinkTimer.m_interval = kBlinkMs;
    m_blinkTimer.m_repeating = true;
    m_blinkTimer.m_handler = MakeMemberEvent<CTimer*>(this, &CTextEditPanel::OnBlink);
    OnTextChanged(false);

    // The order of these calls is the order of the items in the menu, with the separator after
    // Undo and Redo.
    AddEditCommand(kUndoId, AccelType::Command, U'Z', &CTextEditPanel::CanUndo, &CTextEditPanel::DoUndo);
    AddEditCommand(kRedoId, AccelType::Command, U'Y', &CTextEditPanel::CanRedo, &CTextEditPanel::DoRedo);
    m_contextMenu.AddSeparator();
    AddEditCommand(kCutId, AccelType::Command, U'X', &CTextEditPanel::HasSelection, &CTextEditPanel::DoCut);
    AddEditCommand(kCopyId, AccelType::Command, U'C', &CTextEditPanel::HasSelection, &CTextEditPanel::DoCopy);
    AddEditCommand(kPasteId, AccelType::Command, U'V', &CTextEditPanel::CanPaste, &CTextEditPanel::DoPaste);
    AddEditCommand(kDeleteId, AccelType::Key, static_cast<char32_t>(KeyCode::ForwardDelete),
                   &CTextEditPanel::HasSelection, &CTextEditPanel::DoDelete);
    m_contextMenu.Finalise();
}

CTextEditPanel::~CTextEditPanel()
{
    m_blinkTimer.Stop();
}

void CTextEditPanel::AddEditCommand(CCommandBase::Id id, AccelType accelType, char32_t key,
                                    bool (CTextEditPanel::*enabled)() const, void (CTextEditPanel::*action)())
{
    auto* item = new CMenuItem(id, kNoToolTip, &m_contextMenu, accelType, key);
    item->m_updateEvent = CEvent<CCommand*>(new CEnabledHandler(this, enabled));
    item->m_commandEvent = CEvent<CCommandBase::Id>(new CPanelMemberHandler<CCommandBase::Id>(this, action));
    m_contextMenu.AddItem(item);
}

bool CTextEditPanel::HasSelection() const
{
    return !m_editor.IsSelectionEmpty();
}

bool CTextEditPanel::CanUndo() const
{
    return m_editor.CanUndo();
}

bool CTextEditPanel::CanRedo() const
{
    return m_editor.CanRedo();
}

bool CTextEditPanel::CanPaste() const
{
    return CanPasteText();
}

void CTextEditPanel::DoUndo()
{
    // The argument picks the direction: false undoes, true redoes.
    m_editor.Undo(false);
    OnTextChanged(true);
}

void CTextEditPanel::DoRedo()
{
    m_editor.Undo(true);
    OnTextChanged(true);
}

void CTextEditPanel::DoCut()
{
    // The copy has to come first, because the deletion removes the selection it reads.
    CopyFormattedText(m_editor);
    m_editor.DeleteSelection();
    OnTextChanged(true);
}

void CTextEditPanel::DoCopy()
{
    CopyFormattedText(m_editor);
    OnTextChanged(true);
}

void CTextEditPanel::DoPaste()
{
    PasteFormattedText(m_editor);
    OnTextChanged(true);
}

void CTextEditPanel::DoDelete()
{
    m_editor.DeleteSelection();
    OnTextChanged(true);
}

// The common last step of edits and caret moves, so listeners also hear of a move that leaves the
// text as it was. The constructor and SetScrollView pass false to refresh the display without
// telling them. The document rectangle is set before the scrolling, because the caret may stand in
// an area the last edit has just added.
void CTextEditPanel::OnTextChanged(bool fire)
{
    // The editor's changed area becomes its new key.
    m_editor.InvalidateBounds();
    // The scroll view's document follows the text's extent.
    if (m_scrollView)
        m_scrollView->SetDocumentRect({ 0, 0, m_editor.GetMaxRight(), m_editor.GetHeight() });
    UpdateCaret();
    // The caret, with half its height around it, comes into view.
    if (m_scrollView) {
        CRect caret = m_editor.GetCaretRect();
        // A caret from y 100 to 120 gives a margin of 10, so the area from 90 to 130 is brought
        // into view, with 10 more on either side.
        const float margin = (caret.y1 - caret.y0) / 2;
        m_scrollView->ScrollToVisible({ caret.x0 - margin, caret.y0 - margin, caret.x1 + margin, caret.y1 + margin });
    }
    if (fire)
        m_textChangedEvent.Fire(this);
    Invalidate();
}

void CTextEditPanel::SetScrollView(CScrollView* view)
{
    m_scrollView = view;
    // Gives a new view the text's extent and scrolls it to the caret at once. Null is accepted, as
    // OnTextChanged tests for it.
    OnTextChanged(false);
}

// The caret shows only with focus, in a visible panel and with nothing selected. Whatever alters
// one of these three has to lead here, or a stale caret stays in the scene.
void CTextEditPanel::UpdateCaret()
{
    if (m_editor.IsSelectionEmpty() && HasFocus() && IsVisible()) {
        // One view unit wide, whatever the scroll view's scale.
        CRect rect = m_editor.GetCaretRect();
        // The scale is text units per view unit: at 0.5 the caret is half a text unit wide.
        rect.x1 = rect.x0 + m_scene.m_viewTransform.GetScale();
        m_caret.SetRect(rect);
        m_scene.m_layers[1] = &m_caret;
        m_blinkTimer.Start(true);
        Invalidate();
        return;
    }
    m_scene.m_layers[1] = nullptr;
    m_blinkTimer.Stop();
    if (IsVisible())
        Invalidate();
}

void CTextEditPanel::OnBlink(CTimer*)
{
    // Runs only while the timer does, which UpdateCaret ties to the caret being in the scene.
    m_caret.Blink();
    Invalidate();
}

void CTextEditPanel::ComputeSizes()
{
    // The text's extent in view units, taken up to whole pixels. The panel fills the frame it
    // is given: a scroll view gives it the visible area, which a panel of the text's height
    // centred in it would leave partly dead.
    const float scale = m_scene.m_viewTransform.GetScale();
    // At scale 0.5 a length of 100.2 gives 200.4, taken up to 201. Rounding down would cut off the
    // last part of the text. An empty or tiny text still gets the minimum of 10.
    const auto pixels = [scale](float length) { return static_cast<int32_t>(std::ceil(length / scale)); };
    constexpr int32_t kMinimum = 10;
    m_horizontal = { kMinimum, std::max(pixels(m_editor.GetMaxRight()), kMinimum), 0, 1 };
    m_vertical = { kMinimum, std::max(pixels(m_editor.GetHeight()), kMinimum), 0, 1 };
}

void CTextEditPanel::Detach()
{
    // The timer's handler points back to this panel, so no tick may come once it is detached.
    m_blinkTimer.Stop();
    CPanel::Detach();
}

const CCursor* CTextEditPanel::CursorAt(const CPanelEvent& event)
{
    // Without focus a click only focuses the panel and places no caret, so the arrow stays until
    // then.
    return HasFocus() && !event.context ? &CCursor::IBeam() : &CCursor::Arrow();
}

bool CTextEditPanel::WantsKey(KeyCode code)
{
    return code != KeyCode::Plus && code != KeyCode::Minus;
}

void CTextEditPanel::OnKeyDown(KeyCode code, bool option, bool shift)
{
    // With Shift the selection is to be extended, so the step that collapses it is skipped.
    if (!m_editor.IsSelectionEmpty() && !shift && OnKeyWithSelection(code))
        return;
    switch (code) {
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Left:
    case KeyCode::Right:
        // Cases that return leave the update or the beep to the method they call; those that break
        // share the OnTextChanged below.
        OnKeyMove(code, option, shift);
        return;
    case KeyCode::Return:
        m_editor.InsertChar(10);
        break;
    case KeyCode::Tab:
        m_editor.InsertChar(9);
        break;
    case KeyCode::Command:
    case KeyCode::Shift:
    case KeyCode::Plus:
    case KeyCode::Minus:
        break;
    case KeyCode::Home:
        MoveHome(option, shift);
        return;
    case KeyCode::End:
        MoveEnd(option, shift);
        return;
    case KeyCode::ForwardDelete:
        ForwardDelete(option);
        return;
    case KeyCode::Delete:
        Backspace(option);
        return;
    default:
        CBeep::Play();
        return;
    }
    OnTextChanged(true);
}

// Returns true when the key is dealt with, false when OnKeyDown must go on with it. With 3 to 8
// selected, Left puts the caret at 3 and Right at 8; if the text has 8 characters, final mark
// included, Right gives 7.
bool CTextEditPanel::OnKeyWithSelection(KeyCode code)
{
    const int32_t start = m_editor.GetSelectionStart();
    const int32_t end = m_editor.GetSelectionEnd();
    switch (code) {
    case KeyCode::Up:
    case KeyCode::Left:
    case KeyCode::Home:
        m_editor.MoveCaretTo(start, false, false);
        break;
    case KeyCode::Down:
    case KeyCode::Right:
    case KeyCode::End:
        // Never after the final mark.
        m_editor.MoveCaretTo(end == m_editor.GetCharCount() ? end - 1 : end, false, false);
        break;
    case KeyCode::Command:
    case KeyCode::Shift:
    case KeyCode::Plus:
    case KeyCode::Minus:
    case KeyCode::Return:
    case KeyCode::Tab:
    case KeyCode::ForwardDelete:
    case KeyCode::Delete:
        return false;
    default:
        CBeep::Play();
        return true;
    }
    OnTextChanged(true);
    return true;
}

void CTextEditPanel::OnKeyMove(KeyCode code, bool option, bool shift)
{
    const int32_t caret = m_editor.GetCaret();
    bool moved = false;
    switch (code) {
    case KeyCode::Up:
        moved = option ? m_editor.MoveParagraphUp(shift) : m_editor.MoveLineUp(shift);
        break;
    case KeyCode::Down:
        moved = option ? m_editor.MoveParagraphDown(shift) : m_editor.MoveLineDown(shift);
        break;
    case KeyCode::Left:
        if (option) {
            moved = m_editor.MoveWordLeft(shift);
        } else if (caret > 0) {
            m_editor.MoveCaretTo(caret - 1, false, shift);
            moved = true;
        }
        break;
    default:
        if (option) {
            // With a count of 5, the caret alone gets as far as 4, while Shift can extend the
            // selection to 5.
            moved = m_editor.MoveWordRight(shift);
        } else if (caret < (shift ? m_editor.GetCharCount() : m_editor.GetCharCount() - 1)) {
            // The final mark can be selected, never stepped over.
            m_editor.MoveCaretTo(caret + 1, false, shift);
            moved = true;
        }
        break;
    }
    if (moved)
        OnTextChanged(true);
    else
        CBeep::Play();
}

void CTextEditPanel::MoveHome(bool option, bool shift)
{
    // The start of the caret's visual line.
    const int32_t target = option ? 0 : m_editor.PositionAt({ 0, m_editor.GetCaretRect().y0 }).index;
    if (target == m_editor.GetCaret()) {
        CBeep::Play();
        return;
    }
    m_editor.MoveCaretTo(target, false, shift);
    OnTextChanged(true);
}

void CTextEditPanel::MoveEnd(bool option, bool shift)
{
    const int32_t count = m_editor.GetCharCount();
    const int32_t caret = m_editor.GetCaret();
    int32_t target = 0;
    if (option) {
        target = shift ? count : count - 1;
    } else {
        // The start of the next visual line, or the end of the text on the last one; without
        // Shift the caret stops before a paragraph mark. A caret already shown at the end of
        // its line stays there, rather than jumping to the end of the text.
        const float below = m_editor.GetCaretRect().y1 + 1;
        if (below < m_editor.GetHeight()) {
            const int32_t next = m_editor.PositionAt({ 0, below }).index;
            target = std::max(next, caret);
        } else {
            target = count;
        }
        // With "abc", a mark and a further line, the next line starts at 4. From caret 1, End goes
        // to 3, before the mark, and Shift+End to 4, past it. On an empty line this step leads
        // back to the caret, which gives the beep.
        if (!shift && target > caret && m_editor.GetCharAt(target - 1) == 10)
            --target;
    }
    if (target == caret) {
        CBeep::Play();
        return;
    }
    // The caret shows at the end of its line.
    m_editor.MoveCaretTo(target, true, shift);
    OnTextChanged(true);
}

void CTextEditPanel::ForwardDelete(bool option)
{
    if (option) {
        // Option drops any selection and takes the word from its start instead, so what is deleted
        // is that word and not the former selection.
        m_editor.MoveCaretTo(m_editor.GetSelectionStart(), false, false);
        if (!m_editor.MoveWordRight(true)) {
            CBeep::Play();
            return;
        }
    } else if (m_editor.IsSelectionEmpty()) {
        const int32_t caret = m_editor.GetCaret();
        // A single character is deleted as a selection of one: caret 3 selects 3 to 4. An existing
        // selection skips this and is deleted whole.
        m_editor.SetSelection(caret, caret + 1, false);
    }
    m_editor.DeleteSelection();
    OnTextChanged(true);
}

void CTextEditPanel::Backspace(bool option)
{
    if (option) {
        m_editor.MoveCaretTo(m_editor.GetSelectionStart(), false, false);
        m_editor.MoveWordLeft(true);
    } else if (m_editor.IsSelectionEmpty() && m_editor.GetCaret() > 0) {
        const int32_t caret = m_editor.GetCaret();
        m_editor.SetSelection(caret - 1, caret, true);
    }
    // Covers both ways of finding nothing to the left: a word move that selected nothing, and a
    // plain Backspace at position 0.
    if (m_editor.IsSelectionEmpty()) {
        CBeep::Play();
        return;
    }
    m_editor.DeleteSelection();
    OnTextChanged(true);
}

void CTextEditPanel::OnCommandKey(char32_t letter)
{
    // Repeats the tests that enable the menu items, so a shortcut with nothing to act on is
    // ignored, without a beep. Only capital letters match.
    switch (letter) {
    case U'V':
        if (CanPasteText())
            DoPaste();
        break;
    case U'C':
        // Nothing in the text changes.
        if (HasSelection())
            CopyFormattedText(m_editor);
        break;
    case U'X':
        if (HasSelection())
            DoCut();
        break;
    case U'Y':
        if (m_editor.CanRedo())
            DoRedo();
        break;
    case U'Z':
        if (m_editor.CanUndo())
            DoUndo();
        break;
    default:
        break;
    }
}

void CTextEditPanel::OnChar(char32_t c)
{
    m_editor.InsertChar(c);
    OnTextChanged(true);
}

void CTextEditPanel::OnFocusGained()
{
    // Listeners come first, so UpdateCaret goes by whatever selection they leave behind.
    m_focusEvent.Fire(this);
    UpdateCaret();
}

void CTextEditPanel::OnFocusLost()
{
    // Counts on HasFocus being false by now; otherwise the caret would go on blinking.
    UpdateCaret();
}

void CTextEditPanel::OnVisibilityChanged()
{
    UpdateCaret();
}

void CTextEditPanel::MoveCaretToPoint(CPoint point, bool extend)
{
    const CFmtTextEditor::CHit hit = m_editor.PositionAt(point);
    // The hit's trailing side is passed on because one index can be shown both at the end of a
    // wrapped line and at the start of the next.
    m_editor.MoveCaretTo(hit.index, hit.trailing, extend);
    OnTextChanged(true);
}

void CTextEditPanel::OnMouseDown(const CPanelEvent& event)
{
    // A click that gives the panel the focus only focuses it.
    m_dragging = HasFocus();
    m_dragPoint = event.point;
    if (m_dragging)
        MoveCaretToPoint(event.groundPoint, false);
}

void CTextEditPanel::OnMouseUp(const CPanelEvent&)
{
    m_dragging = false;
}

void CTextEditPanel::OnContextClick(const CPanelEvent& event)
{
    if (event.buttonHeld)
        return;
    // An existing selection is kept, so that Cut and Copy act on it. Otherwise the caret goes to
    // the click, where Paste will insert.
    if (m_editor.IsSelectionEmpty())
        MoveCaretToPoint(event.groundPoint, false);
    ShowContextMenu(m_contextMenu);
}

void CTextEditPanel::OnMouseMove(const CPanelEvent& event)
{
    // Scrolling the caret into view moves the text under a mouse that stays: only the mouse's
    // own moves drag, or a click near an edge would select on and scroll to the text's end.
    if (!event.buttonHeld || !m_dragging || (event.point.x == m_dragPoint.x && event.point.y == m_dragPoint.y))
        return;
    m_dragPoint = event.point;
    // Extends from the place where OnMouseDown set the caret without extending.
    MoveCaretToPoint(event.groundPoint, true);
}
