/*
 * Shows a modal alert and reports the pressed button through an event. The kind decides the style
 * and the buttons, and a presenter, when one is set, takes the place of the platform's alert.
 */
#include "MessageBox.h"

#include "Check.h"
#include "StringTable.h"

// Above zero while an alert runs, nested ones included; CPanel::PruneRenderers reads it.
int32_t g_modalDepth = 0;

namespace {
CMessageBox::Presenter g_presenter = nullptr;
}

void CMessageBox::SetPresenter(Presenter presenter)
{
    g_presenter = presenter;
}

CMessageBox::Presenter CMessageBox::GetPresenter()
{
    return g_presenter;
}

CMessageBox::Style CMessageBox::GetStyle(int kind)
{
    switch (kind) {
    case kInformational:
        return Informational;
    case kWarning:
    case kSavePrompt:
        return Warning;
    default:
        return Critical;
    }
}

std::vector<CMessageBox::CButtonSpec> CMessageBox::GetButtons(int kind)
{
    if (kind == kSavePrompt) {
        return {
            { GetString(UiText::AlertSave), FirstChoice, true, false },
            { GetString(UiText::AlertDontSave), SecondChoice, false, false },
            { GetString(UiText::AlertCancel), Cancel, false, true },
        };
    }
    return { { GetString(UiText::AlertOK), OK, true, false } };
}

void CMessageBox::Show(const std::wstring& text, int kind, const CEvent<Button>& result)
{
    ZTRACE_VALUE(std::wstring, text);
    const Style style = GetStyle(kind);
    const std::vector<CButtonSpec> buttons = GetButtons(kind);

    ++g_modalDepth;
    const Button pressed = g_presenter ? g_presenter(text, style, buttons) : RunPlatformAlert(text, style, buttons);
    --g_modalDepth;

    // Fired after the depth has gone down again, so the handler no longer counts as running inside
    // this alert.
    result.Fire(pressed);
}
