/*
 * Runs a dialog window around one content control and a row of up to three buttons, either modally
 * or modelessly. SetContent has to come first, since it builds the row that sizing and showing
 * work on. Both ways of running go through Show, which sizes and places the window before it
 * creates the controls. Accepting and cancelling meet in EndDialog, which stops the modal loop or
 * closes the window, and the flags m_modal, m_ended and m_accepted carry the state between these
 * steps.
 */
#include "Dialog.h"

#include "Check.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "WebAccess.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kHelpMnemonicPriority = 10;

float Width(const CRect& r) { return r.x1 - r.x0; }
float Height(const CRect& r) { return r.y1 - r.y0; }

// Counts one modal run for as long as it lasts.
class CModalDepthScope {
public:
    // Nested runs add up: a dialog opened from a modal one raises the depth once more, and leaving
    // its loop lowers it again.
    CModalDepthScope() { ++g_modalDepth; }
    ~CModalDepthScope() { --g_modalDepth; }
    CModalDepthScope(const CModalDepthScope&) = delete;
    CModalDepthScope& operator=(const CModalDepthScope&) = delete;
};

}

CDialog::CDialog(const std::wstring& title)
    : CWindow(NativeWindowKind::Dialog, false), m_title(title), m_defaultButton(GetString(UiText::AlertOK), true),
      m_helpButton(GetString(UiText::AlertHelp), false), m_cancelButton(GetString(UiText::AlertCancel), false)
{
    m_defaultButton.SetWantsMnemonic(false);
    m_helpButton.SetPriority(kHelpMnemonicPriority);
    m_cancelButton.SetWantsMnemonic(false);
    m_endTimer.m_handler = MakeMemberEvent<CTimer*>(this, &CDialog::OnEndTimer);
    if (GetNative())
        m_native = CreateNativeDialog(*this);
}

CDialog::CDialog(CStringTable::Id titleId) : CDialog(GetString(titleId)) {}

CDialog::~CDialog() = default;

CEvent<std::wstring>& CDialog::HelpEvent()
{
    // One event serves all dialogs; a handler tells them apart by the help key that OnHelp passes.
    static CEvent<std::wstring> event;
    return event;
}

bool CDialog::ShowsHelpButton() const
{
    return !m_helpKey.empty() && CWebAccess::GetObject().m_help;
}

void CDialog::SetContent(CControl* content)
{
    // A second call is turned away, because m_content already points into the row built by the
    // first.
    if (!ZCHECK(!m_buttonRow && content))
        return;
    m_defaultButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CDialog::OnDefaultButton);
    m_helpButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CDialog::OnHelpButton);
    m_cancelButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CDialog::OnCancelButton);

    // The buttons shown, the default one first: the row places it rightmost.
    std::vector<CButton*> buttons;
    // The flags and the help key are read for the row only here, so they must be set before
    // SetContent.
    if (m_hasDefaultButton)
        buttons.push_back(&m_defaultButton);
    if (ShowsHelpButton())
        buttons.push_back(&m_helpButton);
    if (m_hasCancelButton)
        buttons.push_back(&m_cancelButton);

    // A row needs a button; a dialog without any gets an empty row of one.
    m_buttonRow = std::make_unique<CButtonRow>(std::max<int32_t>(1, static_cast<int32_t>(buttons.size())),
                                               m_horizontalButtons);
    for (size_t i = 0; i < buttons.size(); ++i)
        m_buttonRow->SetButton(static_cast<int32_t>(i), buttons[i]);
    m_buttonRow->SetContent(content);
    // The pointer only borrows the row; m_buttonRow owns it.
    m_content = m_buttonRow.get();
}

bool CDialog::DoModal()
{
    if (!ZCHECK(m_content))
        return false;
    // A dialog that is kept (a creation template) runs again from the start.
    m_ended = false;
    m_accepted = false;
    m_modal = true;
    m_modelessOption = false;
    OnInitDialog();
    if (m_native)
        m_native->SetModal(true);
    Show();
    {
        const CModalDepthScope depth;
        // A dialog ended early, from OnInitDialog or OnShown, must not enter the loop: with
        // m_ended set, later EndDialog calls return at once and would not stop it.
        if (m_native && !m_ended)
            m_native->RunModalLoop();
    }
    // Copied to a local because the member is gone after the delete below, while the result is
    // still to be returned.
    const bool accepted = m_accepted;
    if (accepted)
        OnAccepted();
    if (m_selfDeleting)
        delete this;
    return accepted;
}

void CDialog::ShowModeless(bool option)
{
    if (!ZCHECK(m_content))
        return;
    m_modal = false;
    m_modelessOption = option;
    if (m_native)
        m_native->SetModal(false);
    Show();
}

void CDialog::Show()
{
    if (!ZCHECK(m_content))
        return;
    CNativeWindow* native = GetNative();
    if (native)
        native->SetTitle(m_title);
    // The frame is settled before Create, so the controls already have their places when they are
    // created.
    SetFrameRect(ComputeFrame(), true);
    m_content->Create(this);
    if (m_hasCancelButton && m_native)
        m_native->SetEscapeAction([this] { OnCancelButton(&m_cancelButton); });
    OnShown();
    if (native)
        native->ShowActive();
}

void CDialog::EndDialog()
{
    if (m_ended)
        return;
    // Set before any of the closing steps, so that a call coming back in from one of them returns
    // at once.
    m_ended = true;
    if (m_content)
        m_content->Detach();
    if (m_modal) {
        if (m_native)
            m_native->StopModalLoop();
        // A kept dialog (a creation template) keeps its window to run again.
        if (m_selfDeleting)
            CloseNative();
        else if (GetNative())
            GetNative()->Hide();
        return;
    }
    CloseNative();
    // The button whose handler ended the dialog is a member of it: delete at the next pass.
    if (m_selfDeleting)
        m_endTimer.Start();
}

void CDialog::OnEndTimer(CTimer*)
{
    delete this;
}

void CDialog::FitFrame(CSize room)
{
    // A size-dependent control needs the room to work out its ranges; its plain ComputeSizes would
    // be given none.
    if (m_content->IsSizeDependent())
        m_content->ComputeSizesFor(room);
    else
        m_content->ComputeSizes();
}

CRect CDialog::ComputeFrame()
{
    if (!ZCHECK(m_content))
        return {};
    const CRect area = GetScreenArea();
    const CNativeWindow* native = GetNative();
    const CSize decoration = native ? native->GetDecorationSize() : CSize {};
    FitFrame({ std::max(0.0f, Width(area) - decoration.width), std::max(0.0f, Height(area) - decoration.height) });

    // The preferred size with the decorations, limited by the screen, centred in it.
    const CSizeRange& horizontal = m_content->GetHorizontalRange();
    const CSizeRange& vertical = m_content->GetVerticalRange();
    const float width = std::min(Width(area), static_cast<float>(horizontal.pref) + decoration.width);
    // With an area 800 high, decorations of 28 and a preferred height of 900, the window gets 800
    // and the content 772, or its minimum if that is larger.
    const float height = std::min(Height(area), static_cast<float>(vertical.pref) + decoration.height);
    const float left = area.x0 + std::floor((Width(area) - width) / 2);
    const float top = area.y0 + std::floor((Height(area) - height) / 2);

    // The content never below its minimum, even where the window cannot hold it.
    const float contentWidth = std::max(static_cast<float>(horizontal.min), width - decoration.width);
    const float contentHeight = std::max(static_cast<float>(vertical.min), height - decoration.height);
    m_content->SetFrame({ 0, 0, contentWidth, contentHeight });
    return { left, top, left + width, top + height };
}

void CDialog::OnNativeCloseRequested()
{
    OnCancel();
}

void CDialog::OnDefault()
{
    // Must be set before EndDialog, as DoModal reads it once the loop has stopped.
    m_accepted = true;
    EndDialog();
}

void CDialog::OnHelp()
{
    HelpEvent().Fire(m_helpKey);
}

void CDialog::OnCancel()
{
    EndDialog();
}

void CDialog::OnDefaultButton(CButton*)
{
    OnDefault();
}

void CDialog::OnHelpButton(CButton*)
{
    OnHelp();
}

void CDialog::OnCancelButton(CButton*)
{
    OnCancel();
}
