#pragma once
// The on-screen editor of formatted text: a panel that shows a CFmtTextEditor as its scene,
// draws a blinking caret, turns keys, typed characters, Ctrl shortcuts, clicks and drags into
// editor operations, offers Undo, Redo, Cut, Copy, Paste and Delete in a context menu, keeps
// the caret in view inside its scroll view and reports every change of the user's.

#include "Event.h"
#include "Menu.h"
#include "Panel.h"
#include "Scene.h"
#include "TextCaret.h"
#include "Timer.h"


class CFmtTextEditor;
class CScrollView;

class CTextEditPanel final : public CPanel {
public:
    // The editor stays its owner's and must outlive the panel. The panel takes the keyboard,
    // draws with the Qt graphics unless the preference "FmtTextSimpleScene" is 0, and shows
    // no caret until it has the focus.
    explicit CTextEditPanel(CFmtTextEditor& editor);
    ~CTextEditPanel() override;

    // Brings the scroll view's document, the caret and the picture up to date after a change
    // of the editor; with `fire`, tells the text-changed handler (the user's own edits fire).
    void OnTextChanged(bool fire);
    // The caret shows while the selection is empty and the panel has the focus and is visible.
    void UpdateCaret();

    // The scroll view that shows the panel (not owned), its document the text's extent from
    // now on; null for none.
    void SetScrollView(CScrollView* view);
    CScrollView* GetScrollView() const { return m_scrollView; }
    CFmtTextEditor& GetEditor() const { return m_editor; }
    const CTextCaret& GetCaret() const { return m_caret; }
    bool IsCaretShown() const { return m_scene.m_layers[1] != nullptr; }
    CMenu& GetContextMenu() { return m_contextMenu; }

    CEvent<CTextEditPanel*> m_textChangedEvent;
    CEvent<CTextEditPanel*> m_focusEvent;

    // CControl: the editor's extent in view units, at least 10 by 10, no maximum; it fills
    // the frame it is given.
    void ComputeSizes() override;
    // Stops the caret's blinking first.
    void Detach() override;

protected:
    // The I-beam while the panel has the focus, the arrow otherwise and for context clicks.
    const CCursor* CursorAt(const CPanelEvent& event) override;
    // Every key but plus and minus, which go on to the window.
    bool WantsKey(KeyCode code) override;
    void OnKeyDown(KeyCode code, bool option, bool shift) override;
    void OnCommandKey(char32_t letter) override;
    void OnChar(char32_t c) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnVisibilityChanged() override;
    void OnMouseDown(const CPanelEvent& event) override;
    void OnMouseUp(const CPanelEvent& event) override;
    void OnContextClick(const CPanelEvent& event) override;
    void OnMouseMove(const CPanelEvent& event) override;

private:
    void AddEditCommand(CCommandBase::Id id, AccelType accelType, char32_t key, bool (CTextEditPanel::*enabled)() const,
                        void (CTextEditPanel::*action)());
    // The selection holds something.
    bool HasSelection() const;
    bool CanUndo() const;
    bool CanRedo() const;
    bool CanPaste() const;
    void DoUndo();
    void DoRedo();
    void DoCut();
    void DoCopy();
    void DoPaste();
    void DoDelete();

    // The keys with a non-empty selection and no Shift (false: not one of them).
    bool OnKeyWithSelection(KeyCode code);
    void OnKeyMove(KeyCode code, bool option, bool shift);
    void MoveHome(bool option, bool shift);
    void MoveEnd(bool option, bool shift);
    void ForwardDelete(bool option);
    void Backspace(bool option);
    // Moves the caret to the point's position, extending or not.
    void MoveCaretToPoint(CPoint point, bool extend);
    void OnBlink(CTimer* timer);

    CFmtTextEditor& m_editor;
    bool m_dragging { false };
    // Where the mouse was when the drag last moved the caret, in panel coordinates.
    CPoint m_dragPoint;
    CMenu m_contextMenu;
    CScene m_scene { true, 2 };
    CTextCaret m_caret;
    CTimer m_blinkTimer;
    CScrollView* m_scrollView { nullptr };
};
