#pragma once
// The dialog base: a window that cannot be resized, whose content is the caller's control
// framed by a row of up to three buttons (default, help, cancel; the default one rightmost),
// run modally in a loop nested in the application's, or shown modeless. The framework's
// timers, and so the painting of panels, go on inside a modal run. Every modal run counts in
// the process-wide modal depth (MessageBox.h) while it lasts.

#include "Button.h"
#include "ButtonRow.h"
#include "Event.h"
#include "StringTable.h"
#include "Timer.h"
#include "Window.h"

#include <functional>
#include <memory>
#include <string>

class CControl;

// What the platform does for a dialog beyond its window. The dialog owns it.
class CNativeDialog {
public:
    virtual ~CNativeDialog() = default;

    // Application-modal windows block every other window while shown; set before display.
    virtual void SetModal(bool modal) = 0;
    // Runs a loop nested in the application's until StopModalLoop; timers and painting go on.
    virtual void RunModalLoop() = 0;
    // Ends the running loop once the event in progress has returned; nothing when none runs.
    virtual void StopModalLoop() = 0;
    // Escape in the window runs `action`, unless the control with the keyboard takes the key.
    virtual void SetEscapeAction(std::function<void()> action) = 0;
};

// The platform's part: the dialog glue of a window that has a native window; null otherwise.
std::unique_ptr<CNativeDialog> CreateNativeDialog(CWindow& window);

class CDialog : public CWindow {
public:
    // Self-deleting, with the default (OK), help and cancel buttons, no help
    // key and no content yet.
    explicit CDialog(const std::wstring& title);
    // The title is that string of the string table.
    explicit CDialog(CStringTable::Id titleId);
    ~CDialog() override;

    // Builds the button row around the content (not owned) and makes it the window's content:
    // the default and cancel buttons when the dialog has them, the help button only with a
    // help key and a program to show help pages in. Settings of the buttons made later have
    // no effect. A second call fails a check and changes nothing.
    void SetContent(CControl* content);

    // Runs the dialog: OnInitDialog, Show, the modal loop until EndDialog, then OnAccepted when
    // it was accepted. A self-deleting dialog is gone when this returns. Returns whether the
    // dialog was accepted. Without content a failed check, and nothing runs.
    bool DoModal();
    // Shows the dialog without a loop; EndDialog closes it and, when self-deleting, deletes it
    // once the handler that ended it has returned. Without content a failed check.
    void ShowModeless(bool option);
    // Sets the title, frames and creates the content, gives the cancel button Escape, runs
    // OnShown and displays the window.
    void Show();
    // Detaches the content and closes the window; a modal run then returns, a modeless self-
    // deleting dialog is deleted at the next pass of the run loop. A second call does nothing.
    void EndDialog();

    // The window's frame for the content, centred in the screen area: the content's preferred
    // size plus the decorations, at most the area's. The content takes its frame at the same
    // time, never below its minimum size (so it may extend past a window the screen limits).
    CRect ComputeFrame();

    const std::wstring& GetTitle() const { return m_title; }
    void SetSelfDeleting(bool selfDeleting) { m_selfDeleting = selfDeleting; }
    bool IsSelfDeleting() const { return m_selfDeleting; }
    // The help topic; empty means no help button.
    void SetHelpKey(const std::wstring& key) { m_helpKey = key; }
    const std::wstring& GetHelpKey() const { return m_helpKey; }
    void SetHasDefaultButton(bool has) { m_hasDefaultButton = has; }
    void SetHasCancelButton(bool has) { m_hasCancelButton = has; }
    bool IsAccepted() const { return m_accepted; }
    bool IsModal() const { return m_modal; }
    bool GetModelessOption() const { return m_modelessOption; }
    bool IsEnded() const { return m_ended; }

    CButton& GetDefaultButton() { return m_defaultButton; }
    CButton& GetHelpButton() { return m_helpButton; }
    CButton& GetCancelButton() { return m_cancelButton; }
    // Null before SetContent.
    CButtonRow* GetButtonRow() const { return m_buttonRow.get(); }
    // The button row once the content is set; null before.
    CControl* GetContent() const { return m_content; }

    // Fired by the help button with the dialog's help key; no handler until the application
    // connects one.
    static CEvent<std::wstring>& HelpEvent();

    // The window's close box cancels the dialog, as Escape does.
    void OnNativeCloseRequested() override;

protected:
    // Sets accepted, then EndDialog.
    virtual void OnDefault();
    // After the modal loop, when accepted: derived dialogs take their values here.
    virtual void OnAccepted() {}
    // Fires the help event with the help key.
    virtual void OnHelp();
    // EndDialog; accepted stays false.
    virtual void OnCancel();
    // First in a modal run, before any layout.
    virtual void OnInitDialog() {}
    // After the native views exist and before the window shows; the result is not used.
    virtual bool OnShown() { return true; }

    // The buttons' click handlers.
    void OnDefaultButton(CButton* button);
    void OnHelpButton(CButton* button);
    void OnCancelButton(CButton* button);

private:
    // The content's ranges for the room the screen leaves it.
    void FitFrame(CSize room);
    bool ShowsHelpButton() const;
    void OnEndTimer(CTimer* timer);

    bool m_selfDeleting { true };
    std::wstring m_title;
    CControl* m_content { nullptr };
    bool m_accepted { false };
    bool m_modal { false };
    bool m_modelessOption { false };
    std::wstring m_helpKey;
    bool m_hasDefaultButton { true };
    bool m_hasCancelButton { true };
    // The platform's button layout: a row under the content.
    bool m_horizontalButtons { true };
    CButton m_defaultButton;
    CButton m_helpButton;
    CButton m_cancelButton;
    std::unique_ptr<CButtonRow> m_buttonRow;
    std::unique_ptr<CNativeDialog> m_native;
    bool m_ended { false };
    // Deletes an ended modeless dialog outside the handler that ended it.
    CTimer m_endTimer;
};
