#pragma once
// The about box: the logo, the name, the version and a few lines about the program. The
// ordinary form is a modal dialog with an OK button; the start-up form has no buttons, runs
// without a modal loop and closes itself after 1250 ms. Both are self-deleting.

#include "Dialog.h"
#include "Grid.h"
#include "ImageControl.h"
#include "StaticText.h"
#include "Timer.h"

#include <array>

class CAboutDlg final : public CDialog {
public:
    static constexpr int32_t kStartupCloseMs = 1250;

    explicit CAboutDlg(bool startupForm);
    ~CAboutDlg() override;

    bool IsStartupForm() const { return m_startupForm; }
    const CGrid& GetTextColumn() const { return m_textColumn; }

private:
    void OnCloseTimer(CTimer* timer);

    bool m_startupForm { false };
    CTimer m_closeTimer;
    CGrid m_logoColumn { 1, 3 };
    CGrid m_textColumn { 1, 14 };
    CGrid m_outerRow { 3, 1 };
    CImageControl m_logo;
    std::array<CStaticText, 6> m_lines;
};

// The ordinary form, run modally.
void RunAboutBox();
// The start-up form, shown without a loop; it goes by itself.
void ShowStartupAbout();
