#include "TextEditPanel.h"

#include "ToolkitTestSupport.h"

#include "Beep.h"
#include "DocWindow.h"
#include "FmtTextEditor.h"
#include "Font.h"
#include "Pasteboard.h"
#include "QtPanelView.h"
#include "ScrollView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace {

// Small enough that a few lines fit the window at one text unit per pixel.
constexpr int32_t kSize = 24;

int g_beeps = 0;
void CountBeep() { ++g_beeps; }

std::wstring Text(const CFmtTextEditor& editor)
{
    return editor.GetPlainText(0, editor.GetCharCount());
}

class TextEditPanelTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_beeps = 0;
        CBeep::SetPlayer(&CountBeep);
        m_panel.m_textChangedEvent = MakeMemberEvent<CTextEditPanel*>(this, &TextEditPanelTest::OnTextChanged);
        m_window = Open(m_panel);
        ASSERT_TRUE(WaitExposed(m_panel));
        m_widget = GetPanelWidget(m_panel);
        // Windows of tests running beside this one may keep the keyboard: the panel is told it
        // has the focus when the window manager does not give it.
        Activate(m_panel);
        m_widget->setFocus();
        Settle();
        if (!m_panel.HasFocus())
            m_panel.NativeFocusIn();
        ASSERT_TRUE(m_panel.HasFocus());
        m_changes = 0;
    }

    void TearDown() override
    {
        ToolkitTest::TearDown();
        CBeep::SetPlayer(nullptr);
    }

    void Type(const std::wstring& text)
    {
        for (wchar_t c : text)
            m_panel.NativeKey({ true, false, std::u32string(1, static_cast<char32_t>(c)), {} }, false);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(m_widget, key, modifiers); }
    // A Ctrl shortcut as the view hands it on, whichever window the shortcuts go to.
    void CommandKey(char32_t letter, bool shift = false)
    {
        CPanel::CModifiers modifiers;
        modifiers.command = true;
        modifiers.shift = shift;
        m_panel.NativeKey({ true, false, std::u32string(1, letter), modifiers }, true);
    }

    void OnTextChanged(CTextEditPanel*) { ++m_changes; }

    // A click as the view hands it on; a click that gives the focus only focuses, so the panel
    // keeps it first.
    void Click(QPoint point)
    {
        if (!m_panel.HasFocus())
            m_panel.NativeFocusIn();
        const CPoint at { static_cast<float>(point.x()), static_cast<float>(point.y()) };
        m_panel.NativeMouseDown({ at, {} });
        m_panel.NativeMouseUp({ at, {} });
    }

    CFmtTextEditor m_editor { kSize, 36 };
    CTextEditPanel m_panel { m_editor };
    CDocWindow* m_window { nullptr };
    QWidget* m_widget { nullptr };
    int m_changes { 0 };
};

TEST_F(TextEditPanelTest, TypedCharactersGoInAndTellTheChange)
{
    Type(L"ab");
    EXPECT_EQ(Text(m_editor), L"ab\n");
    EXPECT_EQ(m_changes, 2);
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(m_editor), L"ab\n\t\n");
    EXPECT_EQ(g_beeps, 0);
}

// Escape and the other control characters that are no key are typed nowhere: the window gets
// them, and the text holds only what shows.
TEST_F(TextEditPanelTest, ControlCharactersAreNeverTyped)
{
    for (const char32_t c : { U'\x1b', U'\x00', U'\x01', U'\x1f' }) {
        EXPECT_FALSE(m_panel.NativeKey({ true, false, std::u32string(1, c), {} }, false)) << int(c);
    }
    m_panel.NativeKey({ true, false, U"a\x1b", {} }, false);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(m_widget, &escape);
    EXPECT_FALSE(escape.isAccepted());
    EXPECT_EQ(Text(m_editor), L"a\n");
    EXPECT_EQ(m_changes, 1);
}

// Ctrl+Z as Qt hands it on: the panel's shortcut, before the window's.
TEST_F(TextEditPanelTest, UndoByCtrlZThroughQtsShortcuts)
{
    m_editor.SetUndoEnabled(true);
    Type(L"abc");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(m_editor), L"\n");
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text(m_editor), L"abc\n");
}

TEST_F(TextEditPanelTest, RightAtTheLastPositionBeepsAndShiftSelectsTheFinalMark)
{
    Type(L"ab");
    Key(Qt::Key_Right);
    EXPECT_EQ(g_beeps, 1);
    EXPECT_EQ(m_editor.GetCaret(), 2);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g_beeps, 1);
    EXPECT_EQ(m_editor.GetSelectionStart(), 2);
    EXPECT_EQ(m_editor.GetSelectionEnd(), 3);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g_beeps, 2);
}

TEST_F(TextEditPanelTest, BackspaceAtTheStartBeepsAndChangesNothing)
{
    Type(L"ab");
    Key(Qt::Key_Home);
    m_changes = 0;
    Key(Qt::Key_Backspace);
    EXPECT_EQ(g_beeps, 1);
    EXPECT_EQ(Text(m_editor), L"ab\n");
    EXPECT_EQ(m_changes, 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text(m_editor), L"b\n");
}

TEST_F(TextEditPanelTest, ArrowsCollapseASelectionToItsEnds)
{
    Type(L"ab");
    m_editor.SetSelection(0, 2, false);
    Key(Qt::Key_Left);
    EXPECT_TRUE(m_editor.IsSelectionEmpty());
    EXPECT_EQ(m_editor.GetCaret(), 0);
    m_editor.SetSelection(0, 2, false);
    Key(Qt::Key_Right);
    EXPECT_EQ(m_editor.GetCaret(), 2);
    // A selection that holds the final mark ends before it.
    m_editor.SelectAll();
    Key(Qt::Key_End);
    EXPECT_EQ(m_editor.GetCaret(), 2);
    EXPECT_EQ(g_beeps, 0);
}

TEST_F(TextEditPanelTest, AltArrowsAndAltBackspaceGoByWords)
{
    Type(L"one two");
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(m_editor.GetCaret(), 4);
    Key(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Text(m_editor), L"two\n");
    Key(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(Text(m_editor), L"\n");
    EXPECT_EQ(g_beeps, 0);
}

// "alpha beta " fills the first line, its blank hanging; "gamma" goes on the second.
TEST_F(TextEditPanelTest, EndGoesToTheEndOfTheVisualLine)
{
    const CFont font(false, kSize);
    m_editor.SetWrapWidth(static_cast<int32_t>(font.GetTextWidth(L"alpha beta")) + 1);
    Type(L"alpha beta gamma");
    Key(Qt::Key_Return);
    Type(L"x");
    m_editor.MoveCaretTo(0, false, false);

    Key(Qt::Key_End);
    EXPECT_EQ(m_editor.GetCaret(), 11);
    EXPECT_TRUE(m_editor.IsCaretAtStart());
    EXPECT_FLOAT_EQ(m_editor.GetCaretRect().y0, 0);
    EXPECT_FLOAT_EQ(m_editor.GetCaretRect().x0, font.GetTextWidth(L"alpha beta "));
    // Already there.
    Key(Qt::Key_End);
    EXPECT_EQ(g_beeps, 1);
    EXPECT_EQ(m_editor.GetCaret(), 11);

    // On the paragraph's last line the caret stops before its mark.
    Key(Qt::Key_Down);
    Key(Qt::Key_End);
    EXPECT_EQ(m_editor.GetCaret(), 16);
    EXPECT_EQ(m_editor.GetCharAt(16), U'\n');
    Key(Qt::Key_Home);
    EXPECT_EQ(m_editor.GetCaret(), 11);
    EXPECT_FALSE(m_editor.IsCaretAtStart());
    // The text's last line: End stops before the final mark, Shift takes it in.
    Key(Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(m_editor.GetCaret(), 18);
    Key(Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(m_editor.GetCaret(), 0);
}

TEST_F(TextEditPanelTest, PlusAndMinusAreLeftToTheWindow)
{
    const auto claims = [this](char32_t c) { return m_panel.ClaimsKey({ true, false, std::u32string(1, c), {} }); };
    EXPECT_FALSE(claims(U'+'));
    EXPECT_FALSE(claims(U'-'));
    EXPECT_TRUE(claims(FunctionKey::Left));
    EXPECT_TRUE(claims(FunctionKey::PageDown));
    // Page keys have nothing to do here.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(g_beeps, 1);
}

TEST_F(TextEditPanelTest, CutWithNothingSelectedCopiesAndDeletesNothing)
{
    Type(L"ab");
    PutPasteboardString(L"before");
    const uint32_t count = GetPasteboardChangeCount();
    CommandKey(U'x');
    EXPECT_EQ(GetPasteboardChangeCount(), count);
    EXPECT_EQ(GetPasteboardString(), L"before");
    EXPECT_EQ(Text(m_editor), L"ab\n");
}

TEST_F(TextEditPanelTest, CutAndPasteKeepTheFormat)
{
    Type(L"bold plain");
    m_editor.SetSelection(0, 4, false);
    m_editor.SetBold(true);
    CommandKey(U'x');
    EXPECT_EQ(Text(m_editor), L" plain\n");
    EXPECT_EQ(GetPasteboardString(), L"bold");
    Key(Qt::Key_End);
    CommandKey(U'v');
    EXPECT_EQ(Text(m_editor), L" plainbold\n");
    m_editor.SetSelection(7, 8, false);
    EXPECT_TRUE(m_editor.IsBold());
}

TEST_F(TextEditPanelTest, UndoAndRedoByShortcut)
{
    m_editor.SetUndoEnabled(true);
    Type(L"abc");
    CommandKey(U'z');
    EXPECT_EQ(Text(m_editor), L"\n");
    CommandKey(U'Z', true);
    EXPECT_EQ(Text(m_editor), L"abc\n");
    CommandKey(U'y');
    EXPECT_EQ(Text(m_editor), L"abc\n");
}

TEST_F(TextEditPanelTest, TheContextMenuOffersWhatCanBeDone)
{
    m_editor.SetUndoEnabled(true);
    QGuiApplication::clipboard()->clear();
    Type(L"ab");
    CMenu& menu = m_panel.GetContextMenu();
    menu.UpdateEnabled();
    const auto enabled = [&menu](CCommandBase::Id id) { return menu.FindCommand(id)->IsEnabled(); };
    EXPECT_TRUE(enabled(UiText::EditUndo));
    EXPECT_FALSE(enabled(UiText::EditRedo));
    EXPECT_FALSE(enabled(UiText::EditCut));
    EXPECT_FALSE(enabled(UiText::EditCopy));
    EXPECT_FALSE(enabled(UiText::EditPaste));
    EXPECT_FALSE(enabled(UiText::EditDelete));

    m_editor.SetSelection(0, 1, false);
    static_cast<CCommand*>(menu.FindCommand(UiText::EditCopy))->DoCommand();
    menu.UpdateEnabled();
    EXPECT_TRUE(enabled(UiText::EditCut));
    EXPECT_TRUE(enabled(UiText::EditPaste));
    EXPECT_TRUE(enabled(UiText::EditDelete));
    static_cast<CCommand*>(menu.FindCommand(UiText::EditDelete))->DoCommand();
    EXPECT_EQ(Text(m_editor), L"b\n");
    static_cast<CCommand*>(menu.FindCommand(UiText::EditUndo))->DoCommand();
    EXPECT_EQ(Text(m_editor), L"ab\n");
}

TEST_F(TextEditPanelTest, AClickPlacesTheCaretAndADragSelects)
{
    const CFont font(false, kSize);
    Type(L"abcdef");
    const int y = static_cast<int>(font.GetLineHeight() / 2);
    // Just past the middle of "c": the caret goes after it.
    const int afterC = static_cast<int>(font.GetTextWidth(L"ab") + font.GetCharAdvance(L'c') * 0.75f);
    Click({ afterC, y });
    EXPECT_EQ(m_editor.GetCaret(), 3);
    EXPECT_TRUE(m_editor.IsSelectionEmpty());

    const int intoA = static_cast<int>(font.GetCharAdvance(L'a') * 0.25f);
    m_panel.NativeMouseDown({ { float(intoA), float(y) }, {} });
    m_panel.NativeMouseMove({ { float(afterC), float(y) }, {} });
    m_panel.NativeMouseUp({ { float(afterC), float(y) }, {} });
    EXPECT_EQ(m_editor.GetSelectionStart(), 0);
    EXPECT_EQ(m_editor.GetSelectionEnd(), 3);
}

TEST_F(TextEditPanelTest, TheCaretShowsOnlyWithTheFocusAndNoSelection)
{
    Type(L"ab");
    EXPECT_TRUE(m_panel.IsCaretShown());
    m_editor.SetSelection(0, 1, false);
    m_panel.OnTextChanged(false);
    EXPECT_FALSE(m_panel.IsCaretShown());
    m_editor.SetSelection(1, 1, false);
    m_panel.OnTextChanged(false);
    EXPECT_TRUE(m_panel.IsCaretShown());
    m_panel.NativeFocusOut();
    EXPECT_FALSE(m_panel.IsCaretShown());

    // It blinks while shown.
    m_panel.NativeFocusIn();
    ASSERT_TRUE(m_panel.IsCaretShown());
    // Without running the loop, so that no focus change of the display restarts it.
    const uint32_t step = m_panel.GetCaret().GetStep();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    CTimer::DispatchTimers();
    EXPECT_EQ(m_panel.GetCaret().GetStep(), step + 1);
}

// In a scroll view the caret stays in sight and clicks land where the text is drawn.
class ScrolledTextEditPanelTest : public ToolkitTest {
protected:
    CFmtTextEditor m_editor { kSize, 36 };
    CTextEditPanel m_panel { m_editor };
    CScrollView m_view { m_panel };
};

TEST_F(ScrolledTextEditPanelTest, TheCaretIsScrolledIntoView)
{
    m_panel.SetScrollView(&m_view);
    m_view.SetPreferredDocumentSize({ 200, 100 });
    m_view.SetScrollBarAllowed(Axis::Horizontal, false);
    m_view.SetFills(Axis::Horizontal, true);
    m_view.SetFills(Axis::Vertical, true);
    Open(m_view);
    ASSERT_TRUE(WaitExposed(m_panel));
    Activate(m_panel);
    QWidget* widget = GetPanelWidget(m_panel);
    widget->setFocus();
    Settle();
    if (!m_panel.HasFocus())
        m_panel.NativeFocusIn();
    for (int i = 0; i < 30; ++i)
        m_panel.NativeKey({ true, false, U"\r", {} }, false);
    Settle();

    const CFont font(false, kSize);
    EXPECT_FLOAT_EQ(m_view.GetDocumentRect().y1, 31 * font.GetLineHeight());
    const float top = m_panel.GetSceneView().GetTranslation2D().y;
    EXPECT_GT(top, 0);
    const CRect caret = m_editor.GetCaretRect();
    EXPECT_LE(caret.y1, top + widget->height());

    // A click lands on the line drawn under it, half-way down the view (where the caret needs
    // no scrolling).
    if (!m_panel.HasFocus())
        m_panel.NativeFocusIn();
    const float middle = std::floor(widget->height() / 2.0f);
    m_panel.NativeMouseDown({ { 2, middle }, {} });
    m_panel.NativeMouseUp({ { 2, middle }, {} });
    EXPECT_EQ(m_editor.GetCaret(), static_cast<int32_t>((top + middle) / font.GetLineHeight()));
    EXPECT_TRUE(m_editor.IsSelectionEmpty());
    EXPECT_FLOAT_EQ(m_panel.GetSceneView().GetTranslation2D().y, top);
}

}
