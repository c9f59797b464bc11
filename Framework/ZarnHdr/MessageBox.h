#pragma once
// The modal alert with up to three buttons, and the process-wide modal depth.

#include "Event.h"

#include <string>
#include <vector>

class CMessageBox {
public:
    enum Button { OK = 0, Cancel = 1, FirstChoice = 2, SecondChoice = 3 };
    enum Style { Informational, Warning, Critical };

    struct CButtonSpec {
        std::wstring label;
        Button tag { OK };
        bool isDefault { false };
        bool isEscape { false };
    };

    // The kinds of alert Show takes; any other kind is critical too.
    static constexpr int kCritical = 0;
    static constexpr int kInformational = 2;
    static constexpr int kWarning = 3;
    // A warning that asks whether to save: Save, Don't Save and Cancel.
    static constexpr int kSavePrompt = 4;

    // Shows the alert of a kind and returns when it is dismissed.
    static void Show(const std::wstring& text, int kind, const CEvent<Button>& result);

    // The buttons and style of a kind, in the order they are added.
    static Style GetStyle(int kind);
    static std::vector<CButtonSpec> GetButtons(int kind);

    // Runs the native alert and returns the tag of the pressed button. Tests replace it so
    // that no test ever blocks on a modal box; null restores the platform's alert.
    using Presenter = Button (*)(const std::wstring& text, Style style,
                                 const std::vector<CButtonSpec>& buttons);
    static void SetPresenter(Presenter presenter);
    // The presenter set, or null where the platform's alert runs.
    static Presenter GetPresenter();
};

// The number of native modal loops (dialogs and alerts) running now.
extern int32_t g_modalDepth;

// The platform's alert, used when no presenter was set.
CMessageBox::Button RunPlatformAlert(const std::wstring& text, CMessageBox::Style style,
                                     const std::vector<CMessageBox::CButtonSpec>& buttons);
