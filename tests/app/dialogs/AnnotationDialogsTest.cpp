// The property dialogs of the straight line, the text and the unusable area, fed with shapes
// as the course feeds them and run modally, answered through their buttons.

#include "DialogAnswer.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "course/Course.h"
#include "dialogs/StraightLineDlg.h"
#include "dialogs/TextDlg.h"
#include "dialogs/UnusableAreaDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/StraightLine.h"
#include "paths/TextShape.h"
#include "paths/UnusableArea.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the annotation dialogs modally without a user and checks what reaches the shapes, the
// course margins and the stored defaults. Existing shapes are fed in with AddToPropertiesDialog,
// the dialog is run, and ApplyPropertiesDialog then carries the answers back; a template skips the
// feeding and is passed to CreateShapeAt after its run. RunModal answers the dialog and counts
// refused OKs, while Record collects the message texts here. These globals, the message presenter
// and the preferences are shared between tests, so the fixture resets the messages, presenter and
// preferences before each one.
std::vector<std::wstring> g_messages;

// Stands in for the message box: it keeps the text and answers OK at once, so a refusal inside a
// modal run does not wait for a user.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

// The dialog inside RunModal, null outside it. The answer asks for it through a callback, as it is
// made before the dialog is on screen.
CDialog* g_running = nullptr;

// Runs the dialog modally; the look acts on it before OK (or Cancel). Gives the refused OKs.
template <typename Dialog>
int RunModal(Dialog& dialog, bool accept, const std::function<void(Dialog&)>& look = {})
{
    g_running = &dialog;
    // Must exist before DoModal, which does not return until the dialog is closed. The look is
    // held by reference, which is fine as both live until RunModal ends.
    const CDialogAnswer answer([] { return g_running; }, accept, [&look](CDialog& shown) {
        // The cast relies on the shown dialog being the one stored in g_running, whose type is
        // Dialog.
        if (look)
            look(static_cast<Dialog&>(shown));
        return true;
    });
    dialog.DoModal();
    g_running = nullptr;
    return answer.m_refused;
}

// Gives each test a 12000 by 9600 ring without margins, in a course that is not metric, so that
// the line dialog has its unit chooser. Place and Line put shapes into it without a dialog, so
// their values come from the test and not from a dialog's answers.
class AnnotationDialogsTest : public testing::Test {
protected:
    AnnotationDialogsTest()
    {
        g_messages.clear();
        CMessageBox::SetPresenter(Record);
        m_course.RestoreRingSize(12000, 9600);
        m_course.SetMargins({});
        // A course takes its unit system from the last one set.
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        m_course.SetSettings(settings);
        // Overwrites what an earlier test stored. The checks read with a default of -1, so a
        // failure tells a missing key (-1) from one that was never written after this (-7).
        for (const wchar_t* key : { L"270Pen", L"270ArrowHeads", L"270ShowLength", L"270UsUnits", L"310ShowBox",
                                    L"310Hidable", L"350PercentRounded" })
            SetPrefInt(key, -7);
    }

    template <typename Shape>
    Shape& Place(uint32_t typeId, CPoint at)
    {
        CTransform placement;
        placement.SetTranslation2D(at);
        // A null dialog creates the shape without a template. The owning pointer is released
        // because the course is handed the raw one on the next line.
        auto* shape = dynamic_cast<Shape*>(CreateShapeAt(*FindShapeType(typeId), &m_course, placement, nullptr).release());
        m_course.InsertIntoShapeSet(shape);
        return *shape;
    }

    CStraightLine& Line(int32_t pen)
    {
        auto& line = Place<CStraightLine>(CStraightLine::kTypeId, { 3000, 3000 });
        line.SetEnd(0, { -500, 0 });
        line.SetEnd(1, { 500, 0 });
        // Set after creation, so the stored default pen has no say in it.
        line.SetPen(pen);
        return line;
    }

    CCourse m_course;
};

// ---- Straight line ----

TEST_F(AnnotationDialogsTest, LinesOfDifferentPensShowOneBlankEntryAndKeepTheirPens)
{
    SetPrefInt(L"270Pen", 1);
    CStraightLine& a = Line(0);
    CStraightLine& b = Line(2);
    CStraightLine& c = Line(1);
    CStraightLineDlg dialog(&m_course);
    for (CStraightLine* line : { &a, &b, &c })
        line->AddToPropertiesDialog(&dialog);
    // Three pens and the blank entry make 4 items, the blank one last at index 3. Pens 0, 2 and 1
    // disagree, so that one is selected, and an OK that leaves it there changes no pen.
    EXPECT_EQ(dialog.GetPenPopup().GetItems().size(), 4u);
    EXPECT_EQ(dialog.GetPenPopup().GetSelection(), 3);
    EXPECT_TRUE(dialog.IsPenMixed());
    EXPECT_FALSE(dialog.IsArrowHeadsMixed());
    EXPECT_EQ(RunModal(dialog, true), 0);
    for (CStraightLine* line : { &a, &b, &c })
        line->ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(a.GetPen(), 0);
    EXPECT_EQ(b.GetPen(), 2);
    EXPECT_EQ(c.GetPen(), 1);
    // The blank entry is no pen, so OK must not store it as the new default.
    EXPECT_EQ(GetPrefInt(L"270Pen", -1), 1);
}

TEST_F(AnnotationDialogsTest, AMetricCourseHasNoUnitChooserAndKeepsTheUsUnitsDefault)
{
    CCourseSettings settings = m_course.GetSettings();
    settings.metric = true;
    m_course.SetSettings(settings);
    // The stored default (2) and the line's own units (4) differ, so a write from either to the
    // other would show in the last two checks.
    SetPrefInt(L"270UsUnits", 2);
    CStraightLine& line = Line(1);
    line.SetUnits(4);
    CStraightLineDlg dialog(&m_course);
    // The chooser is settled when the dialog is constructed, which is why the course is made
    // metric first.
    EXPECT_FALSE(dialog.HasUnitChooser());
    line.AddToPropertiesDialog(&dialog);
    EXPECT_EQ(RunModal(dialog, true), 0);
    line.ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(line.GetUnits(), 4);
    EXPECT_EQ(GetPrefInt(L"270UsUnits", -1), 2);
}

TEST_F(AnnotationDialogsTest, TheLineTemplateShowsAndStoresTheDefaults)
{
    SetPrefInt(L"270Pen", 2);
    SetPrefInt(L"270ArrowHeads", 1);
    SetPrefInt(L"270ShowLength", 1);
    SetPrefInt(L"270UsUnits", 5);
    CStraightLineDlg dialog(&m_course);
    EXPECT_EQ(dialog.GetPen(), 2);
    EXPECT_EQ(dialog.GetArrowHeads(), 1);
    EXPECT_TRUE(dialog.GetShowLength());
    EXPECT_EQ(dialog.GetUnits(), 5);
    // Only two of the four values are changed: arrow heads go from 1 to 2 and units from 5 to 3.
    // Pen 2 and the shown length must come through from the preferences untouched.
    RunModal<CStraightLineDlg>(dialog, true, [](CStraightLineDlg& shown) {
        shown.GetArrowPopup().SetSelection(2);
        shown.GetUnitChooser().SetUnits(3);
    });
    // Read before any shape is created, so it is the OK itself that stores the defaults.
    EXPECT_EQ(GetPrefInt(L"270ArrowHeads", -1), 2);
    EXPECT_EQ(GetPrefInt(L"270UsUnits", -1), 3);
    auto shape = CreateShapeAt(*FindShapeType(CStraightLine::kTypeId), &m_course, CTransform(), &dialog);
    const auto& line = dynamic_cast<const CStraightLine&>(*shape);
    EXPECT_EQ(line.GetPen(), 2);
    EXPECT_EQ(line.GetArrowHeads(), 2);
    EXPECT_TRUE(line.GetShowLength());
}

// ---- Text ----

// Typing as the edit panel reports it.
void Type(CTextDlg& dialog, char32_t c)
{
    dialog.GetEditor().InsertChar(c);
    // The character was put straight into the editor, so the panel is told by hand; the dialog
    // then updates its OK button.
    dialog.GetEditPanel().OnTextChanged(true);
}

TEST_F(AnnotationDialogsTest, TheTextTemplateTakesOKOnlyWithText)
{
    CTextDlg dialog(&m_course);
    // Both flags start as the opposite of what is expected, so the test fails if the look never
    // runs.
    bool enabledEmpty = true;
    bool enabledTyped = false;
    RunModal<CTextDlg>(dialog, true, [&](CTextDlg& shown) {
        enabledEmpty = shown.GetDefaultButton().IsEnabled();
        Type(shown, U'Q');
        enabledTyped = shown.GetDefaultButton().IsEnabled();
    });
    EXPECT_FALSE(enabledEmpty);
    EXPECT_TRUE(enabledTyped);
    auto shape = CreateShapeAt(*FindShapeType(CTextShape::kTypeId), &m_course, CTransform(), &dialog);
    EXPECT_EQ(dynamic_cast<const CTextShape&>(*shape).GetPlainText(), L"Q");
}

// Building the dialog shows the hidable texts, even when it is cancelled.
TEST_F(AnnotationDialogsTest, TheTextDialogShowsTheHidableTexts)
{
    // Switched off first, so that only the dialog can have turned it on again.
    m_course.SetShowHidableText(false);
    CTextDlg dialog(&m_course);
    RunModal(dialog, false);
    EXPECT_TRUE(m_course.GetSettings().showHidableText);
}

TEST_F(AnnotationDialogsTest, TheTopSideMakesTheTopMarginTheTextsHeight)
{
    auto& text = Place<CTextShape>(CTextShape::kTypeId, { 6000, 4000 });
    text.SetText(L"Agility\nNovice");
    CTextDlg dialog(&m_course);
    text.AddToPropertiesDialog(&dialog);
    EXPECT_EQ(dialog.GetRingSide(), 0);
    // Entry 1 of the list is the top side, entry 2 the bottom; 0 is a text that belongs to no
    // side.
    EXPECT_EQ(RunModal<CTextDlg>(dialog, true, [](CTextDlg& shown) { shown.GetRingSideList().SetSelection(1); }), 0);
    text.ApplyPropertiesDialog(&dialog);
    const float h = text.GetFrame().height;
    EXPECT_EQ(m_course.GetMargins().top, h);
    // The text sits in the middle of the new margin, above the ring's edge at y 0: a height of 300
    // would give a top margin of 300 and a centre at y -150. The x of 6000 is both its old place
    // and the middle of the 12000 wide ring.
    EXPECT_EQ(text.GetPosition(), (CPoint { 6000, -h / 2 }));
    EXPECT_EQ(text.GetRingSide(), CTextShape::kTop);
    EXPECT_EQ(text.GetPlainText(), L"Agility\nNovice");
}

TEST_F(AnnotationDialogsTest, AMarginBeyondTheCourseLimitIsRefused)
{
    // So tall a ring leaves less room under the course's limit than a margin one line of text high
    // needs.
    m_course.RestoreRingSize(12000, 29900);
    auto& text = Place<CTextShape>(CTextShape::kTypeId, { 6000, 4000 });
    text.SetText(L"Title");
    CTextDlg dialog(&m_course);
    text.AddToPropertiesDialog(&dialog);
    // One OK is refused with one message, and the margin stays 0 because the answer never got
    // through.
    EXPECT_EQ(RunModal<CTextDlg>(dialog, true, [](CTextDlg& shown) { shown.GetRingSideList().SetSelection(1); }), 1);
    EXPECT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(m_course.GetMargins().top, 0);
}

// A template's margin changes with the shape it creates, inside that shape's step.
TEST_F(AnnotationDialogsTest, ATemplatesMarginWaitsForItsShape)
{
    CTextDlg dialog(&m_course);
    RunModal<CTextDlg>(dialog, true, [](CTextDlg& shown) {
        // Needed for the OK: a template without text has its default button disabled.
        Type(shown, U'H');
        shown.GetRingSideList().SetSelection(2);
    });
    // The OK alone must leave the course as it was; the margin appears with CreateShapeAt below.
    EXPECT_EQ(m_course.GetMargins().bottom, 0);
    auto shape = CreateShapeAt(*FindShapeType(CTextShape::kTypeId), &m_course, CTransform(), &dialog);
    EXPECT_EQ(m_course.GetMargins().bottom, dynamic_cast<const CTextShape&>(*shape).GetFrame().height);
}

TEST_F(AnnotationDialogsTest, TwoDifferentTextsKeepTheirOwnUntilTyping)
{
    auto& a = Place<CTextShape>(CTextShape::kTypeId, { 3000, 4000 });
    auto& b = Place<CTextShape>(CTextShape::kTypeId, { 6000, 4000 });
    a.SetText(L"One");
    b.SetText(L"Two");
    a.SetShowBox(true);
    {
        CTextDlg dialog(&m_course);
        a.AddToPropertiesDialog(&dialog);
        b.AddToPropertiesDialog(&dialog);
        EXPECT_EQ(dialog.GetShapeTextCount(), 2u);
        EXPECT_TRUE(dialog.IsShowBoxMixed());
        // Touches the alignment only. It reaches the texts, while the differing wording and boxes
        // stay as they were.
        RunModal<CTextDlg>(dialog, true, [](CTextDlg& shown) { shown.GetAlignmentList().SetSelection(3); });
        a.ApplyPropertiesDialog(&dialog);
        b.ApplyPropertiesDialog(&dialog);
    }
    EXPECT_EQ(a.GetPlainText(), L"One");
    EXPECT_EQ(b.GetPlainText(), L"Two");
    EXPECT_EQ(b.GetBlock().GetAlignment(), TextAlignment::kRight);
    EXPECT_TRUE(a.GetShowBox());
    EXPECT_FALSE(b.GetShowBox());
    {
        CTextDlg dialog(&m_course);
        a.AddToPropertiesDialog(&dialog);
        b.AddToPropertiesDialog(&dialog);
        // Typing replaces both texts: the result is "Z" for each, not "OneZ" and "TwoZ", as the
        // editor does not start from either of them.
        RunModal<CTextDlg>(dialog, true, [](CTextDlg& shown) { Type(shown, U'Z'); });
        a.ApplyPropertiesDialog(&dialog);
        b.ApplyPropertiesDialog(&dialog);
    }
    EXPECT_EQ(a.GetPlainText(), L"Z");
    EXPECT_EQ(b.GetPlainText(), L"Z");
}

// ---- Unusable area ----

TEST_F(AnnotationDialogsTest, ASquareRememberedOpensOnItsButtonWithFiftyInTheField)
{
    SetPrefInt(L"350PercentRounded", 0);
    CUnusableAreaDlg dialog(&m_course);
    bool square = false;
    bool fieldEnabled = true;
    std::wstring field;
    // Cancelled, since only the state on opening matters.
    RunModal<CUnusableAreaDlg>(dialog, false, [&](CUnusableAreaDlg& shown) {
        square = shown.GetSquareButton().IsSelected();
        fieldEnabled = shown.GetPercentField().IsEnabled();
        field = shown.GetPercentField().GetText();
    });
    EXPECT_TRUE(square);
    EXPECT_FALSE(fieldEnabled);
    EXPECT_EQ(field, L"50");
}

TEST_F(AnnotationDialogsTest, ARoundingOutsideItsRangeIsRefused)
{
    auto& area = Place<CUnusableArea>(CUnusableArea::kTypeId, { 3000, 3000 });
    area.SetPercentRounded(30);
    // One number above the range and one text that is no number; both must be refused in the same
    // way.
    for (const wchar_t* typed : { L"150", L"abc" }) {
        // Emptied for each input, as the count of messages below is for one run.
        g_messages.clear();
        CUnusableAreaDlg dialog(&m_course);
        area.AddToPropertiesDialog(&dialog);
        bool enabled = false;
        const int refused = RunModal<CUnusableAreaDlg>(dialog, true, [&](CUnusableAreaDlg& shown) {
            enabled = shown.GetPercentField().IsEnabled();
            shown.GetPercentField().SetText(typed);
        });
        EXPECT_TRUE(enabled);
        EXPECT_EQ(refused, 1) << typed;
        EXPECT_EQ(g_messages.size(), 1u) << typed;
        // Nothing is applied here, so this shows that the dialog does not write to the area by
        // itself.
        EXPECT_EQ(area.GetPercentRounded(), 30);
    }
}

TEST_F(AnnotationDialogsTest, AreasOfDifferentRoundingsKeepThem)
{
    auto& a = Place<CUnusableArea>(CUnusableArea::kTypeId, { 3000, 3000 });
    auto& b = Place<CUnusableArea>(CUnusableArea::kTypeId, { 6000, 3000 });
    b.SetPercentRounded(100);
    // Stored after the areas are placed and different from both of theirs (0 and 100), so a leak
    // in either direction would show.
    SetPrefInt(L"350PercentRounded", 40);
    CUnusableAreaDlg dialog(&m_course);
    a.AddToPropertiesDialog(&dialog);
    b.AddToPropertiesDialog(&dialog);
    bool anySelected = true;
    RunModal<CUnusableAreaDlg>(dialog, true, [&](CUnusableAreaDlg& shown) {
        // With 0 and 100 fed in no button fits both, so none is selected, and OK then has no
        // rounding to apply or store.
        anySelected = shown.GetSquareButton().IsSelected() || shown.GetRoundButton().IsSelected()
            || shown.GetPercentButton().IsSelected();
    });
    EXPECT_FALSE(anySelected);
    a.ApplyPropertiesDialog(&dialog);
    b.ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(a.GetPercentRounded(), 0);
    EXPECT_EQ(b.GetPercentRounded(), 100);
    EXPECT_EQ(GetPrefInt(L"350PercentRounded", -1), 40);
}

TEST_F(AnnotationDialogsTest, ThePercentButtonEnablesTheField)
{
    CUnusableAreaDlg dialog(&m_course);
    RunModal<CUnusableAreaDlg>(dialog, true, [](CUnusableAreaDlg& shown) {
        shown.GetPercentButton().Select();
        // Select is followed by the handler called by hand, as a click would lead to it; the
        // handler is what enables or disables the field.
        shown.OnRoundingChanged(&shown.GetPercentButton());
        EXPECT_TRUE(shown.GetPercentField().IsEnabled());
        shown.GetRoundButton().Select();
        shown.OnRoundingChanged(&shown.GetRoundButton());
        EXPECT_FALSE(shown.GetPercentField().IsEnabled());
    });
    // Round was chosen last, and it is stored as 100 percent, as square is stored as 0.
    EXPECT_EQ(GetPrefInt(L"350PercentRounded", -1), 100);
}

}
