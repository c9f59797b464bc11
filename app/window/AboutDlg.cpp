/*
 * Builds the about box and shows it in two ways, as a modal dialog or as a short notice at
 * start-up. The constructor lays out the logo and the text lines in two grids inside one outer
 * row, then sets the buttons for the form asked for. The start-up form ends through a timer that
 * the constructor has already started.
 */
#include "window/AboutDlg.h"

#include "LayoutItem.h"
#include "StringTable.h"
#include "measure/AppTexts.h"
#include "window/HelpCommands.h"

namespace {

constexpr CStringTable::Id kTitle = UiText::AboutAboutTrevalle;
constexpr CStringTable::Id kName = UiText::Trevalle2;
constexpr CStringTable::Id kLanguageCode = UiText::En;
constexpr CStringTable::Id kVersionLine = UiText::AboutVersion;
constexpr CStringTable::Id kProductLine1 = UiText::AboutAgilityCourseDesign;
constexpr CStringTable::Id kProductLine2 = UiText::AboutPlanCoursesMap;
constexpr CStringTable::Id kEnglishOnly = UiText::AboutSomeHelpPages;
constexpr CStringTable::Id kCopyright = UiText::AboutCopyright;
constexpr CStringTable::Id kCopyrightHolder = UiText::AboutTrevalleAuthors;

}

CAboutDlg::CAboutDlg(bool startupForm)
    : CDialog(kTitle), m_startupForm(startupForm), m_logo(L"LogoApp.png"),
      m_lines { CStaticText(GetString(kName)), CStaticText(GetString(kVersionLine, GetVersionText())),
                CStaticText(GetString(kCopyright) + L" " + GetString(kCopyrightHolder)),
                CStaticText(GetString(kProductLine1)), CStaticText(GetString(kProductLine2)),
                CStaticText(GetString(kEnglishOnly)) }
{
    // These are plain texts, not labels of controls, so no character of a name or a version is to
    // be read as a keyboard mnemonic.
    for (CStaticText& line : m_lines)
        line.SetWantsMnemonic(false);

    // The logo in the middle of its column, the text lines beside it.
    m_logoColumn.SetCellAt(1, &m_logo);
    // Of the column's 14 cells 8 are filled, or 10 with the note about English help pages; the
    // gaps are shared CSpacer objects.
    m_textColumn.SetCellAt(0, &m_lines[0]);
    m_textColumn.SetCellAt(1, &CSpacer::VGap12);
    m_textColumn.SetCellAt(2, &m_lines[1]);
    m_textColumn.SetCellAt(3, &CSpacer::VGap12);
    m_textColumn.SetCellAt(4, &m_lines[2]);
    m_textColumn.SetCellAt(5, &CSpacer::VGap12);
    m_textColumn.SetCellAt(6, &m_lines[3]);
    m_textColumn.SetCellAt(7, &m_lines[4]);
    // Help pages in another language may fall back to English ones.
    if (GetString(kLanguageCode) != L"en") {
        m_textColumn.SetCellAt(8, &CSpacer::VGap12);
        m_textColumn.SetCellAt(9, &m_lines[5]);
    }
    m_outerRow.SetCellAt(0, &m_logoColumn);
    m_outerRow.SetCellAt(1, &CSpacer::HGap16);
    m_outerRow.SetCellAt(2, &m_textColumn);

    SetHasCancelButton(false);
    if (m_startupForm) {
        SetHasDefaultButton(false);
        // The start-up form goes by itself.
        m_closeTimer.m_interval = kStartupCloseMs;
        m_closeTimer.m_repeating = false;
        m_closeTimer.m_handler = MakeMemberEvent<CTimer*>(this, &CAboutDlg::OnCloseTimer);
        m_closeTimer.Start();
    }
    SetContent(&m_outerRow);
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::OnCloseTimer(CTimer*)
{
    // The box deletes itself, so nothing here touches a member after this call.
    EndDialog();
}

void RunAboutBox()
{
    (new CAboutDlg(false))->DoModal();
}

// Returns without waiting and keeps no pointer, since the box deletes itself. The 1250 ms count
// from its construction, not from the moment it is shown.
void ShowStartupAbout()
{
    auto* box = new CAboutDlg(true);
    // The first course window opens after it, during its short time.
    if (CNativeWindow* native = box->GetNative())
        native->KeepAbove();
    box->ShowModeless(false);
}
