// The obstacle property dialogs as the user meets them: run modally on the selected shapes
// (or as a kind's creation template), typed into and clicked through their widgets, OK
// pressed; each shown alone and on a mixed selection and written to the test output folder.

#include "ModalTestSupport.h"
#include "QtControl.h"
#include "ToolkitTestSupport.h"

#include "CheckBox.h"
#include "IntegerEdit.h"
#include "MessageBox.h"
#include "PopupList.h"
#include "Preferences.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "StringTable.h"
#include "colours/PartColours.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShellServices.h"
#include "dialogs/AFrameDlg.h"
#include "dialogs/CrossoverDlg.h"
#include "dialogs/DogWalkDlg.h"
#include "dialogs/JumpDlg.h"
#include "dialogs/PipeTunnelDlg.h"
#include "dialogs/SeeSawDlg.h"
#include "dialogs/TunnelDlg.h"
#include "dialogs/WeavePolesDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/AFrame.h"
#include "obstacles/BarJumpBaseType.h"
#include "obstacles/CollapsedTunnel.h"
#include "obstacles/Crossover.h"
#include "obstacles/DogWalk.h"
#include "obstacles/Jump.h"
#include "obstacles/JumpType.h"
#include "obstacles/SeeSaw.h"
#include "obstacles/Tunnel.h"
#include "obstacles/WeavePoles.h"
#include "obstacles/WingData.h"
#include "obstacles/AscendingJumpData.h"
#include "rules/SpecList.h"
#include "obstacles/TireJumpData.h"
#include "shapes/ShapeType.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The tests put shapes on a course, run the dialog of the selection through EditSelection, work
// its widgets in a callback and then check the shapes, the preferences and the messages. DoModal
// returns only when the dialog has ended, so Act arms the callback beforehand; it runs inside the
// modal loop and hands its findings out through captured locals. Message boxes go to Record, which
// adds their text to this list, emptied by SetUp. Lengths are kept in tenths of an inch: 5 ft
// typed is 600 in a shape or preference.
std::vector<std::wstring> g_messages;

// Answers OK at once whatever the style and buttons, so a refusal returns to the dialog's own OK
// handling instead of waiting for a user inside a second modal loop.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

// Finds the Qt widget behind a control. NativeBase must be the native interface of the control's
// own kind, or the cast gives null; the callers check for that, since a GoogleTest ASSERT needs a
// function returning void.
template <typename NativeBase>
QWidget* WidgetOf(CControl& control)
{
    auto* view = dynamic_cast<CQtNativeView<NativeBase>*>(control.GetNativeView());
    return view ? view->GetWidget() : nullptr;
}

// The spin widget holds its text in a child QLineEdit, and keys are sent to that child. Null when
// either is absent.
QLineEdit* LineEditOf(CSpinEdit& field)
{
    QWidget* widget = WidgetOf<CNativeSpinEdit>(field);
    return widget ? widget->findChild<QLineEdit*>() : nullptr;
}

// Selects the field's text and types over it, key by key.
void Type(CSpinEdit& field, const QString& text)
{
    QLineEdit* edit = LineEditOf(field);
    // A failed ASSERT leaves this helper only; the test goes on with its next line.
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    // Backspace empties the field before the first key, so the dialog sees the empty text and then
    // every beginning of the new one: for "41 in" first nothing, then 4, then 41.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Chooses a radio button as a mouse click would. Many fields are disabled until their radio is
// chosen, so this comes before Type.
void Click(CRadioButton& radio)
{
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf<CNativeRadioButton>(radio));
    ASSERT_NE(button, nullptr);
    // Qt ignores click() on a disabled button; without this check the test would fail later, at a
    // value that was never set.
    ASSERT_TRUE(button->isEnabled());
    button->click();
}

// Picks an item by the number stored as its data, which need not be its row in the list.
void Choose(CPopupList& list, int index)
{
    auto* combo = qobject_cast<QComboBox*>(WidgetOf<CNativePopupList>(list));
    ASSERT_NE(combo, nullptr);
    const int shown = combo->findData(index);
    // findData gives -1 when no item has the number.
    ASSERT_GE(shown, 0);
    combo->setCurrentIndex(shown);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand.
    emit combo->activated(shown);
}

// The click is handled before this returns: right after pressing OK a test can read IsEnded and
// g_messages to see whether it was refused.
void Press(CButton& button)
{
    auto* widget = qobject_cast<QAbstractButton*>(WidgetOf<CNativeButton>(button));
    ASSERT_NE(widget, nullptr);
    widget->click();
}

// Whether the field has the keyboard in its window.
bool HasFocus(CSpinEdit& field, QWidget* window)
{
    // QWidget::focusWidget tells which child holds the focus within its window even while the
    // window is not the active one, so other windows on the desktop don't disturb the check.
    QLineEdit* edit = LineEditOf(field);
    return edit && window->focusWidget() == edit;
}

// A field without a widget counts as disabled, and so does one whose parent widget is disabled.
bool IsEnabled(CSpinEdit& field)
{
    QWidget* widget = WidgetOf<CNativeSpinEdit>(field);
    return widget && widget->isEnabled();
}

// GoogleTest makes a new fixture for each test, so the course starts without the shapes of the
// test before. The message list and the hint records live outside the fixture and have to be
// cleared in SetUp.
class ObstacleDialogsTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_messages.clear();
        // Set before a test can open a dialog, so that the first refusal already reaches Record.
        CMessageBox::SetPresenter(Record);
        GetHintCounts().clear();
        GetShownHints().clear();
        // A ring of 120 by 100 ft, with room for the row of shapes that Add lays out.
        m_course.RestoreRingSize(14400, 12000);
        // The settings are changed in a copy and take effect only through SetSettings. Imperial is
        // the start for all tests here; the one about unchanged tunnels switches to metric itself.
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        m_course.SetSettings(settings);
    }

    // A shape of the kind, placed with the values of the template given, and selected.
    template <typename Shape>
    Shape* Add(uint32_t typeId, const CShapePropertiesDlg* made = nullptr)
    {
        CTransform placement;
        // Shapes stand in a row 150 in apart: the first at x 1000, the third at 1000 + 2 * 1500 =
        // 4000. Deselected shapes count too, so a later one doesn't land on an earlier one.
        placement.SetTranslation2D({ 1000.0f + 1500.0f * static_cast<float>(m_course.GetShapes().size()), 3000 });
        const CShapeType& type = *FindShapeType(typeId);
        // Else placed as the palette places it, with the kind's creation template.
        const auto* barType = dynamic_cast<const CBarJumpBaseType*>(&type);
        // Held in a local because CreateShapeAt gets a bare pointer, and the template has to live
        // through that call. Bar jumps ask for it by their winged name, other kinds by their
        // display name.
        const std::unique_ptr<CShapeDialog> kindTemplate =
            made ? nullptr
                 : type.CreatePropertiesDialog(&m_course, barType ? barType->GetWingedNameId() : type.GetDisplayNameId());
        std::unique_ptr<CShape> shape = CreateShapeAt(type, &m_course, placement, made ? made : kindTemplate.get());
        auto* typed = dynamic_cast<Shape*>(shape.get());
        // EXPECT and not ASSERT, as the function returns a value. On a wrong kind the caller gets
        // null and the unique_ptr frees the shape.
        EXPECT_NE(typed, nullptr);
        if (!typed)
            return nullptr;
        // Left selected, so two calls in a row make a selection of two; a test that wants the next
        // shape alone calls DeselectAll in between.
        shape->SetSelected(true);
        shape->Rebuild();
        // Ownership is given up here. The pointer returned is a borrowed one for the test to look
        // through, valid while the course keeps the shape.
        m_course.InsertIntoShapeSet(shape.release());
        return typed;
    }

    // Runs the dialog of the selection as the course's Properties command does: fed every
    // selected shape, shown, and applied on OK. The look acts in it once it shows (after its
    // picture is taken when named); a dialog still open then is cancelled.
    template <typename Dialog>
    bool EditSelection(const std::function<void(Dialog&, QWidget*)>& look, const QString& shot = {})
    {
        // Kept in the course's order, since the first one decides which dialog is made.
        std::vector<CShape*> selected;
        for (CShape* shape : m_course.GetShapes()) {
            if (shape->IsSelected())
                selected.push_back(shape);
        }
        // No selection gives false just as a cancelled dialog does.
        if (selected.empty())
            return false;
        // One dialog serves the whole selection, so the shapes must be of kinds that share it: a
        // bar jump and a tire jump both work with CJumpDlg.
        std::unique_ptr<CShapeDialog> dialog =
            selected.front()->GetType()->CreatePropertiesDialog(&m_course, CShapeType::kUnsetNameId);
        // Each shape adds its values to the same dialog, which is how it learns where they differ:
        // dog walks of heights 480 and 400 leave it with no size button selected.
        for (const CShape* shape : selected)
            shape->AddToPropertiesDialog(dialog.get());
        auto* typed = dynamic_cast<Dialog*>(dialog.get());
        // Dialog must be the class that the first shape's type makes, or a base of it.
        EXPECT_NE(typed, nullptr);
        if (!typed)
            return false;
        // Has to come before DoModal, which would otherwise wait with nobody to press a button.
        Act(*typed, look, shot);
        // After a cancel nothing is applied, so shapes and preferences stay as they were.
        if (!dialog->DoModal())
            return false;
        // The dialog goes over to the course here, so typed must not be used any more.
        m_course.ApplyPropertiesDialog(std::move(dialog));
        return true;
    }

    // Arms the look for the next modal dialog and returns at once; the caller then shows the
    // dialog. EditSelection uses it for a selection, the template test for the course's creation
    // dialog.
    template <typename Dialog>
    void Act(Dialog& dialog, const std::function<void(Dialog&, QWidget*)>& look, const QString& shot)
    {
        // The look and the name are copied into the callback, but the dialog is held by reference
        // and must live until its modal run is over.
        WhenModalShows([this, &dialog, look, shot](QWidget* window) {
            // Lets the paints finish first, or the picture could miss part of the dialog.
            SettlePaints(window);
            if (!shot.isEmpty()) {
                // Taken before the look acts, so it shows the dialog as it opened, without typed
                // values.
                const QImage image = window->grab().toImage();
                EXPECT_TRUE(image.save(ShotPath(shot, image)));
            }
            if (look)
                look(dialog, window);
            // Ends the modal loop when the look pressed nothing or its OK was refused; without
            // this DoModal would not return.
            if (!dialog.IsEnded())
                Press(dialog.GetCancelButton());
        });
    }

    // A pipe tunnel placed with a fresh creation template: the section style, 4 sections.
    CTunnel* AddPipeTunnel()
    {
        // Given explicitly, so Add doesn't ask the type for a template. It only has to live
        // through the call.
        const CPipeTunnelDlg made(&m_course);
        return Add<CTunnel>(Kind::Tunnel.typeId, &made);
    }

    // Takes the picture and changes nothing: with an empty look the dialog is still open
    // afterwards and Act cancels it. The base dialog class lets one call serve the different
    // kinds.
    void Shoot(const QString& name)
    {
        EditSelection<CShapePropertiesDlg>({}, name);
    }

    // Clears the selection only. The shapes stay on the course, so Add goes on placing to their
    // right.
    void DeselectAll()
    {
        for (CShape* shape : m_course.GetShapes())
            shape->SetSelected(false);
    }

    // The key of a value remembered per organisation: the type number, the short name of the
    // course's spec list, then the word. A few values, such as 70WhichPlanks, are kept under a key
    // without the organisation.
    std::wstring OrgKey(uint32_t typeId, const std::wstring& word) const
    {
        return std::to_wstring(typeId) + m_course.GetSpecList().GetShortName() + word;
    }

    CCourse m_course;
};

// Null when the number belongs to a type that is no jump. The tests compare types by address,
// which relies on FindShapeType giving the same object for a number each time.
const CJumpType* JumpTypeOf(uint32_t typeId)
{
    return dynamic_cast<const CJumpType*>(FindShapeType(typeId));
}

// For jumps of different types the list gets a blank item at its end, and that item is selected;
// OK with it left there changes no type. Both kinds here have wing data, so the wing panel can
// still be shown.
TEST_F(ObstacleDialogsTest, TwoBarTypesShowABlankTypeAndTheWingPanelAndKeepTheirTypes)
{
    CJump* first = Add<CJump>(Kind::OneBarJump.typeId);
    CJump* second = Add<CJump>(Kind::SingleBarJump.typeId);
    std::vector<std::wstring> items;
    int32_t selection = -1;
    CJumpData::Kind shown = CJumpData::Kind::None;
    EXPECT_TRUE(EditSelection<CJumpDlg>(
        [&](CJumpDlg& dialog, QWidget*) {
            items = dialog.GetTypePopup().GetItems();
            selection = dialog.GetTypePopup().GetSelection();
            shown = dialog.GetShownDataKind();
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-jump-mixed-bar-types")));
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), L"");
    // The blank is the last item: of n items it has index n - 1.
    EXPECT_EQ(selection, static_cast<int32_t>(items.size()) - 1);
    EXPECT_EQ(shown, CJumpData::Kind::Wing);
    EXPECT_EQ(first->GetType(), FindShapeType(Kind::OneBarJump.typeId));
    EXPECT_EQ(second->GetType(), FindShapeType(Kind::SingleBarJump.typeId));
}

// A bar jump has wing data and a tire jump tire data, so no panel fits both and the kind shown is
// None. OK must then leave the type and the data of each alone.
TEST_F(ObstacleDialogsTest, ABarAndATireShowTheEmptyPanelAndKeepTypeAndData)
{
    CJump* bar = Add<CJump>(Kind::OneBarJump.typeId);
    CJump* tire = Add<CJump>(Kind::TireJump.typeId);
    // Read before the dialog opens. The later comparison is exact, as an untouched value has no
    // rounding to allow for.
    const float postWidth = dynamic_cast<const CWingData&>(*bar->GetJumpData()).GetPostWidth();
    const float tireWidth = dynamic_cast<const CTireJumpData&>(*tire->GetJumpData()).GetWidth();
    // Starts at a wrong value, so None can only have come from the dialog.
    CJumpData::Kind shown = CJumpData::Kind::Wing;
    EXPECT_TRUE(EditSelection<CJumpDlg>(
        [&](CJumpDlg& dialog, QWidget*) {
            shown = dialog.GetShownDataKind();
            EXPECT_TRUE(dialog.IsJumpTypeMixed());
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-jump-mixed-bar-and-tire")));
    EXPECT_EQ(shown, CJumpData::Kind::None);
    EXPECT_EQ(bar->GetType(), FindShapeType(Kind::OneBarJump.typeId));
    EXPECT_EQ(tire->GetType(), FindShapeType(Kind::TireJump.typeId));
    // A cast to a reference throws when the data is of another class, so data swapped by OK would
    // fail the test here too.
    EXPECT_EQ(dynamic_cast<const CWingData&>(*bar->GetJumpData()).GetPostWidth(), postWidth);
    EXPECT_EQ(dynamic_cast<const CTireJumpData&>(*tire->GetJumpData()).GetWidth(), tireWidth);
}

// A type chosen for a mixed selection goes to both jumps, and the colours remembered for that type
// go with it.
TEST_F(ObstacleDialogsTest, ChoosingATypeChangesEveryJumpAndShowsItsPanel)
{
    CJump* first = Add<CJump>(Kind::OneBarJump.typeId);
    CJump* second = Add<CJump>(Kind::TireJump.typeId);
    // The tire jump's remembered colours come with the type chosen.
    CPartColours remembered = FindShapeType(Kind::TireJump.typeId)->GetPartColours();
    ASSERT_FALSE(remembered.GetParts().empty());
    const int32_t part = remembered.GetParts().front().first;
    // Saved under the type's number after both jumps were placed, so neither was made with this
    // colour; it has to arrive through the change of type.
    remembered.SetColourIndex(part, 77);
    remembered.SaveToPrefs(L"320");
    EXPECT_TRUE(EditSelection<CJumpDlg>([&](CJumpDlg& dialog, QWidget*) {
        const auto& types = dialog.GetJumpTypes();
        // The items of the popup carry their index in GetJumpTypes as data, so the distance from
        // the beginning is the number Choose looks for.
        const auto tire = std::ranges::find(types, JumpTypeOf(320));
        // On failure only the callback is left; Act then cancels the dialog, and the outer
        // EXPECT_TRUE fails as well.
        ASSERT_NE(tire, types.end());
        Choose(dialog.GetTypePopup(), static_cast<int>(tire - types.begin()));
        EXPECT_EQ(dialog.GetShownDataKind(), CJumpData::Kind::Tire);
        Press(dialog.GetDefaultButton());
    }));
    EXPECT_EQ(first->GetType(), FindShapeType(Kind::TireJump.typeId));
    EXPECT_EQ(second->GetType(), FindShapeType(Kind::TireJump.typeId));
    EXPECT_EQ(first->GetPartColours().GetColourIndex(part), 77);
    EXPECT_EQ(second->GetPartColours().GetColourIndex(part), 77);
}

// The limit itself is refused: 50 - 42 is exactly 8 in, while 50 - 41 leaves 9 and is taken.
TEST_F(ObstacleDialogsTest, ATireMustBeMoreThanEightInchesNarrowerThanItsFrame)
{
    CJump* tire = Add<CJump>(Kind::TireJump.typeId);
    int refusals = 0;
    EXPECT_TRUE(EditSelection<CJumpDlg>(
        [&](CJumpDlg& dialog, QWidget*) {
            CTirePanel& panel = dialog.GetTirePanel();
            EXPECT_TRUE(panel.GetStandardWidthRadio().IsSelected());
            // The width can't be typed until the other width is chosen, hence the click before
            // Type.
            EXPECT_FALSE(IsEnabled(panel.GetWidthField()));
            Click(panel.GetOtherWidthRadio());
            Type(panel.GetWidthField(), QStringLiteral("50 in"));
            Click(panel.GetOtherDiameterRadio());
            Type(panel.GetDiameterField(), QStringLiteral("42 in"));
            Press(dialog.GetDefaultButton());
            // Counted before the second OK, so it tells what the first one alone brought up.
            refusals = static_cast<int>(g_messages.size());
            // A refusal keeps the dialog open with its fields, so only the diameter needs typing
            // again.
            EXPECT_FALSE(dialog.IsEnded());
            Type(panel.GetDiameterField(), QStringLiteral("41 in"));
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-jump-tire")));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessageTireMustMore) });
    const auto& data = dynamic_cast<const CTireJumpData&>(*tire->GetJumpData());
    EXPECT_EQ(data.GetWidth(), 500);
    EXPECT_EQ(data.GetTireDiameter(), 410);
    // The diameter taken is remembered as well as set: 41 in is 410 in both places.
    EXPECT_EQ(GetPrefInt(OrgKey(320, L"TireDiam"), 0), 410);
}

// Follows three values from the panel into the jump's data and into the preferences: wings on, 30
// in as 300 and 5 ft as 600.
TEST_F(ObstacleDialogsTest, WingsAndPostWidthAreTypedAndRemembered)
{
    CJump* jump = Add<CJump>(Kind::OneBarJump.typeId);
    EXPECT_TRUE(EditSelection<CJumpDlg>(
        [&](CJumpDlg& dialog, QWidget*) {
            CWingPanel& panel = dialog.GetWingPanel();
            Click(panel.GetWingedRadio());
            Type(panel.GetWingWidthField(), QStringLiteral("30 in"));
            Type(panel.GetPostWidthField(), QStringLiteral("5 ft"));
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-jump-bar")));
    const auto& wings = dynamic_cast<const CWingData&>(*jump->GetJumpData());
    EXPECT_EQ(wings.GetPostWidth(), 600);
    EXPECT_EQ(wings.GetWingWidth(), 300);
    // The second argument is what comes back when nothing was stored. It differs from the value
    // expected, so a missing entry fails the check.
    EXPECT_EQ(GetPrefInt(OrgKey(200, L"WingWidth"), 0), 300);
    EXPECT_EQ(GetPrefInt(OrgKey(200, L"Winged"), -1), 1);
    EXPECT_EQ(GetPrefInt(OrgKey(200, L"PostWidth"), 0), 600);
}

TEST_F(ObstacleDialogsTest, SpreadJumpsShowTheAscendingChoice)
{
    // This first opening is for the picture alone.
    Add<CJump>(Kind::LongJump.typeId);
    Shoot(QStringLiteral("dialog-jump-ascending"));
    // Drops the hints raised by that opening, with their counts, so that the ones found below
    // belong to the second.
    GetShownHints().clear();
    GetHintCounts().clear();
    EXPECT_TRUE(EditSelection<CJumpDlg>([&](CJumpDlg& dialog, QWidget*) {
        // The long jump's hint follows the opening.
        Settle(300);
        EXPECT_TRUE(GetShownHints().contains(UiText::TipLongJumpLength));
        // The dialog is the same for all jumps, but the hint about equal heights must not come for
        // a long jump.
        EXPECT_FALSE(GetShownHints().contains(UiText::TipJumpHeightSame));
        Click(dialog.GetAscendingPanel().GetLevelRadio());
        Press(dialog.GetDefaultButton());
    }));
    // The same key OrgKey would build for 180. The level choice is stored as 0, told from a
    // missing entry by the default of -1.
    EXPECT_EQ(GetPrefInt(L"180" + m_course.GetSpecList().GetShortName() + L"Ascending", -1), 0);
}

// Planks of 5 ft are too short for a height of 4 ft and are refused; 5 ft 4 in, or 640, is enough
// for the same height.
TEST_F(ObstacleDialogsTest, ADogWalkTooSteepIsRefusedWithTheFocusOnTheHeight)
{
    CDogWalk* walk = Add<CDogWalk>(Kind::DogWalk.typeId);
    // A known start that differs from the typed length, so the length checked at the end must come
    // from the dialog.
    walk->SetSize(1440, 480);
    bool focused = false;
    EXPECT_TRUE(EditSelection<CDogWalkDlg>(
        [&](CDogWalkDlg& dialog, QWidget* window) {
            Click(dialog.GetCustomRadio());
            Type(dialog.GetPlankLengthField(), QStringLiteral("5 ft"));
            Type(dialog.GetHeightField(), QStringLiteral("4 ft"));
            Press(dialog.GetDefaultButton());
            EXPECT_FALSE(dialog.IsEnded());
            // Read straight after the refusal. The typing that follows goes to the length field
            // directly and doesn't depend on the focus.
            focused = HasFocus(dialog.GetHeightField(), window);
            Type(dialog.GetPlankLengthField(), QStringLiteral("5 ft 4 in"));
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-dog-walk")));
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessagePlanksTooShort) });
    EXPECT_TRUE(focused);
    EXPECT_EQ(walk->GetPlankLength(), 640);
    EXPECT_EQ(walk->GetHeight(), 480);
    // Only the size taken by the second OK is remembered, not the refused 600.
    EXPECT_EQ(GetPrefInt(OrgKey(100, L"PlankLen"), 0), 640);
    EXPECT_EQ(GetPrefInt(OrgKey(100, L"Height"), 0), 480);
}

// A size that matches an entry of the organisation's list selects that entry's button, with both
// custom fields disabled.
TEST_F(ObstacleDialogsTest, ADogWalkOfAStandardSizeReopensOnItsButton)
{
    const CSpecList& list = m_course.GetSpecList();
    // Fatal, since the last index, count - 1, would be -1 for an empty list.
    ASSERT_GT(list.GetDogWalkSizeCount(), 0);
    float plankLength = 0;
    float height = 0;
    // The last size is used, so where the list has several, a dialog that simply selected its
    // first button would fail. Both values come back through the reference parameters.
    list.GetDogWalkSize(list.GetDogWalkSizeCount() - 1, plankLength, height);
    CDogWalk* walk = Add<CDogWalk>(Kind::DogWalk.typeId);
    walk->SetSize(plankLength, height);
    bool standardShown = false;
    // False is the expected result: the look presses no button, so Act cancels the dialog.
    EXPECT_FALSE(EditSelection<CDogWalkDlg>([&](CDogWalkDlg& dialog, QWidget*) {
        standardShown = dialog.GetPresetRadio(dialog.GetPresetCount() - 1).IsSelected()
                        && !IsEnabled(dialog.GetPlankLengthField()) && !IsEnabled(dialog.GetHeightField());
    }));
    EXPECT_TRUE(standardShown);
}

// The walks share the length 1440 but have heights 480 and 400. OK without a choice keeps both
// heights, and only the common length is remembered.
TEST_F(ObstacleDialogsTest, TwoDogWalksOfOneLengthWriteOnlyTheLength)
{
    CDogWalk* first = Add<CDogWalk>(Kind::DogWalk.typeId);
    CDogWalk* second = Add<CDogWalk>(Kind::DogWalk.typeId);
    first->SetSize(1440, 480);
    second->SetSize(1440, 400);
    bool noneSelected = false;
    EXPECT_TRUE(EditSelection<CDogWalkDlg>(
        [&](CDogWalkDlg& dialog, QWidget*) {
            noneSelected = !dialog.GetCustomRadio().IsSelected() && !IsEnabled(dialog.GetHeightField());
            // No preset may be selected either, as no single size describes both walks.
            for (size_t i = 0; i < dialog.GetPresetCount(); ++i)
                noneSelected = noneSelected && !dialog.GetPresetRadio(i).IsSelected();
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-dog-walk-mixed")));
    EXPECT_TRUE(noneSelected);
    EXPECT_EQ(first->GetHeight(), 480);
    EXPECT_EQ(second->GetHeight(), 400);
    EXPECT_EQ(GetPrefInt(OrgKey(100, L"PlankLen"), 0), 1440);
    // The default of 0 comes back, so no height was stored.
    EXPECT_EQ(GetPrefInt(OrgKey(100, L"Height"), 0), 0);
}

// One row of the table below: a size typed into the dialog of an A-frame or a see-saw, and what OK
// makes of it. A see-saw takes no height from here, so its rows leave that text empty.
struct CRangeCase {
    const char* name;
    uint32_t typeId;
    // Typed as the user writes it, with its units, so reading the text is tested too.
    const char* plankLength;
    const char* height;
    // The message, 0 for none.
    CStringTable::Id refusal;
    // The plank length after OK; 0: the one before, kept by a refusal.
    float kept;
};

// GoogleTest finds this through the type's namespace and prints the row's name in its reports,
// where it would otherwise print raw bytes.
void PrintTo(const CRangeCase& row, std::ostream* out)
{
    *out << row.name;
}

// Joins the fixture with the parameter, so the rows use the same Add and EditSelection as the
// other tests.
class PlankRangeTest : public ObstacleDialogsTest, public testing::WithParamInterface<CRangeCase> {};

TEST_P(PlankRangeTest, ACustomSizeIsTakenOrRefused)
{
    const CRangeCase& c = GetParam();
    if (c.typeId == Kind::SeeSaw.typeId) {
        CSeeSaw* seeSaw = Add<CSeeSaw>(Kind::SeeSaw.typeId);
        // Kept for the refused rows, whose plank must still have this length afterwards.
        const float before = seeSaw->GetPlankLength();
        // The result is left unused because it differs by row: true when the size is taken, false
        // when it is refused and Act cancels.
        EditSelection<CSeeSawDlg>([&](CSeeSawDlg& dialog, QWidget*) {
            Click(dialog.GetCustomRadio());
            Type(dialog.GetPlankLengthField(), QString::fromLatin1(c.plankLength));
            Press(dialog.GetDefaultButton());
        });
        // A row with 0 in kept expects the old length: 5 ft is refused and changes nothing, while
        // 16 ft must give 1920.
        EXPECT_EQ(seeSaw->GetPlankLength(), c.kept > 0 ? c.kept : before);
    } else {
        CAFrame* frame = Add<CAFrame>(Kind::AFrame.typeId);
        const float before = frame->GetPlankLength();
        EditSelection<CAFrameDlg>([&](CAFrameDlg& dialog, QWidget*) {
            Click(dialog.GetCustomRadio());
            Type(dialog.GetPlankLengthField(), QString::fromLatin1(c.plankLength));
            Type(dialog.GetHeightField(), QString::fromLatin1(c.height));
            Press(dialog.GetDefaultButton());
        });
        EXPECT_EQ(frame->GetPlankLength(), c.kept > 0 ? c.kept : before);
    }
    if (c.refusal == 0) {
        EXPECT_TRUE(g_messages.empty());
    } else {
        // Fatal, because front() on an empty list is undefined. Exactly one message also shows
        // that the refusal isn't reported twice.
        ASSERT_EQ(g_messages.size(), 1u);
        // Only the first 12 characters are compared: the message shown can have its range filled
        // in, while the text fetched here is given no values.
        EXPECT_EQ(g_messages.front().substr(0, 12), GetString(c.refusal).substr(0, 12));
    }
}

// The rows stand on both sides of a limit where they can. For the A-frame 12 ft is taken and 13
// refused; 6 ft planks at a height of 6 ft are refused, but 6 ft 1 in, or 730, is taken. The
// function at the end makes the test names, which GoogleTest wants unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlankRangeTest,
    testing::Values(CRangeCase { "AFrameUpToTwelveFeet", Kind::AFrame.typeId, "12 ft", "5 ft", 0, 1440 },
                    CRangeCase { "AFrameNotThirteen", Kind::AFrame.typeId, "13 ft", "5 ft", UiText::MessagePleaseTypeValue, 0 },
                    CRangeCase { "AFrameAsHighAsLongIsRefused", Kind::AFrame.typeId, "6 ft", "6 ft", UiText::MessagePlanksAFrameMust, 0 },
                    CRangeCase { "AFrameJustLongerThanHigh", Kind::AFrame.typeId, "6 ft 1 in", "6 ft", 0, 730 },
                    CRangeCase { "SeeSawUpToSixteenFeet", Kind::SeeSaw.typeId, "16 ft", "", 0, 1920 },
                    CRangeCase { "SeeSawNotFiveFeet", Kind::SeeSaw.typeId, "5 ft", "", UiText::MessagePleaseTypeValue, 0 }),
    [](const testing::TestParamInfo<CRangeCase>& info) { return std::string(info.param.name); });

// The see-saws differ in plank and in mode. Choosing the standard plank settles the length for
// both, while the flat box, left mixed, must change neither mode.
TEST_F(ObstacleDialogsTest, SeeSawsThatDifferTakeTheStandardPlankWhenChosen)
{
    CSeeSaw* first = Add<CSeeSaw>(Kind::SeeSaw.typeId);
    CSeeSaw* second = Add<CSeeSaw>(Kind::SeeSaw.typeId);
    second->SetPlankLength(1200);
    second->SetMode(CSeeSaw::Mode::Flat);
    bool noneSelected = false;
    bool boxMixed = false;
    EXPECT_TRUE(EditSelection<CSeeSawDlg>(
        [&](CSeeSawDlg& dialog, QWidget*) {
            noneSelected = !dialog.GetStandardRadio().IsSelected() && !dialog.GetCustomRadio().IsSelected()
                           && !IsEnabled(dialog.GetPlankLengthField());
            // Read before the click on the standard button, so it is the state the dialog opened
            // with.
            boxMixed = dialog.GetFlatBox().IsMixed();
            Click(dialog.GetStandardRadio());
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-seesaw-mixed")));
    EXPECT_TRUE(noneSelected);
    EXPECT_TRUE(boxMixed);
    EXPECT_EQ(first->GetPlankLength(), 1440);
    EXPECT_EQ(second->GetPlankLength(), 1440);
    EXPECT_NE(first->GetMode(), CSeeSaw::Mode::Flat);
    EXPECT_EQ(second->GetMode(), CSeeSaw::Mode::Flat);
    // A box left mixed has no value to remember, so the default comes back.
    EXPECT_EQ(GetPrefInt(OrgKey(250, L"Flat"), -1), -1);
}

// Gets the section count by way of a dialog that is never shown: the tunnel fills it as it would
// for editing, and the raw number is read back.
int32_t SectionsOf(CCourse& course, const CTunnel& tunnel)
{
    CPipeTunnelDlg shown(&course);
    tunnel.AddToPropertiesDialog(&shown);
    return shown.GetRawSections();
}

// At 5 ft the tunnel can't keep its 4 sections. Only the length is typed; the count goes down to 2
// on OK.
TEST_F(ObstacleDialogsTest, AShortPipeTunnelIsCutToTwoSections)
{
    CTunnel* tunnel = AddPipeTunnel();
    // Fatal, as the cut to 2 would prove nothing from another starting count.
    ASSERT_EQ(SectionsOf(m_course, *tunnel), 4);
    EXPECT_TRUE(EditSelection<CPipeTunnelDlg>(
        [&](CPipeTunnelDlg& dialog, QWidget*) {
            Click(dialog.GetCustomLengthRadio());
            Type(dialog.GetLengthField(), QStringLiteral("5 ft"));
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-pipe-tunnel")));
    EXPECT_EQ(tunnel->GetBody().GetLength(), 600);
    EXPECT_EQ(SectionsOf(m_course, *tunnel), 2);
}

// The tunnel and the preference are checked apart because they differ: the tunnel gets the 6
// typed, while the count remembered is 4.
TEST_F(ObstacleDialogsTest, SixSectionsAreTakenAndFourRemembered)
{
    CTunnel* tunnel = AddPipeTunnel();
    EXPECT_TRUE(EditSelection<CPipeTunnelDlg>([&](CPipeTunnelDlg& dialog, QWidget*) {
        EXPECT_TRUE(dialog.GetSectionsStyleRadio().IsSelected());
        Type(dialog.GetSectionsField(), QStringLiteral("6"));
        Press(dialog.GetDefaultButton());
    }));
    EXPECT_EQ(SectionsOf(m_course, *tunnel), 6);
    EXPECT_EQ(GetPrefInt(OrgKey(340, L"Sections2"), 0), 4);
    EXPECT_EQ(GetPrefInt(OrgKey(340, L"Style"), -1), 2);
}

TEST_F(ObstacleDialogsTest, TheBendHintComesOnlyInTheBendStyle)
{
    for (const bool bend : { false, true }) {
        // Cleared in each round, or a hint from one round would count in the next.
        GetShownHints().clear();
        GetHintCounts().clear();
        // Each round adds its own tunnel, and DeselectAll at the end keeps it out of the next
        // round's dialog.
        AddPipeTunnel();
        std::vector<std::wstring> messagesWhileTyping;
        EditSelection<CPipeTunnelDlg>([&](CPipeTunnelDlg& dialog, QWidget*) {
            if (bend)
                Click(dialog.GetBendRadio());
            // Typed one key at a time: the empty text in between is no message.
            Type(dialog.GetSectionsField(), QStringLiteral("3"));
            // Copied while the dialog is still open, so it holds what typing alone brought up.
            messagesWhileTyping = g_messages;
        });
        // The round is printed with a failure, as both rounds share this line.
        EXPECT_EQ(GetShownHints().contains(UiText::TipBendTunnelDrag), bend) << bend;
        EXPECT_TRUE(messagesWhileTyping.empty());
        DeselectAll();
    }
}

// With an arc, bend and section choice that fits neither tunnel, no style button is selected, yet
// the angle and sections fields both stay open for typing. OK leaves the bend a bend.
TEST_F(ObstacleDialogsTest, PipeTunnelsOfDifferentStylesKeepTheirStyles)
{
    AddPipeTunnel();
    CTunnel* bend = AddPipeTunnel();
    bend->SetBodyKind(TunnelBodyKind::Bend, true);
    bool noneSelected = false;
    EXPECT_TRUE(EditSelection<CPipeTunnelDlg>(
        [&](CPipeTunnelDlg& dialog, QWidget*) {
            noneSelected = !dialog.GetArcRadio().IsSelected() && !dialog.GetBendRadio().IsSelected()
                           && !dialog.GetSectionsStyleRadio().IsSelected() && IsEnabled(dialog.GetAngleField())
                           && IsEnabled(dialog.GetSectionsField());
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-pipe-tunnel-mixed")));
    EXPECT_TRUE(noneSelected);
    EXPECT_EQ(bend->GetBody().GetKind(), TunnelBodyKind::Bend);
    // No style was chosen, so none is remembered.
    EXPECT_EQ(GetPrefInt(OrgKey(340, L"Style"), -1), -1);
}

// On a metric course the fields show the ends of their inch ranges in whole centimetres, a
// little inside them; OK with nothing changed leaves both tunnels as they were all the same.
TEST_F(ObstacleDialogsTest, AnUnchangedOkLeavesTheTunnelsAsTheyWere)
{
    // Set before the dialogs are made, so their fields work in centimetres.
    CCourseSettings settings = m_course.GetSettings();
    settings.metric = true;
    m_course.SetSettings(settings);
    CTunnelDlg collapsedSize(&m_course);
    // 960 is 96 in or 243.84 cm, and the 120 below is 12 in or 30.48 cm. Neither is a whole number
    // of centimetres, so reading the shown text back would change the tunnel.
    collapsedSize.SetLength(960);
    collapsedSize.SetDiameter(120);
    auto* collapsed = Add<CCollapsedTunnel>(Kind::CollapsedTunnel.typeId, &collapsedSize);
    EXPECT_TRUE(EditSelection<CTunnelDlg>([&](CTunnelDlg& dialog, QWidget*) {
        EXPECT_TRUE(dialog.GetCustomLengthRadio().IsSelected());
        EXPECT_TRUE(dialog.GetCustomDiameterRadio().IsSelected());
        Press(dialog.GetDefaultButton());
    }));
    // Exact on purpose: even a difference of less than a centimetre means that the shown text was
    // written back.
    EXPECT_EQ(collapsed->GetLength(), 960);
    EXPECT_EQ(collapsed->GetDiameter(), 120);

    // Takes the collapsed tunnel out of the selection, as its dialog is another class than the
    // pipe tunnel's.
    DeselectAll();
    // The same for a pipe tunnel in the bend style: its length of 360 is 36 in, or 91.44 cm. The
    // values go in before Add, which makes the tunnel from them.
    CPipeTunnelDlg pipeSize(&m_course);
    pipeSize.SetStyle(CPipeTunnelDlg::kBendStyle);
    pipeSize.SetSections(2);
    pipeSize.SetLength(360);
    pipeSize.SetDiameter(120);
    auto* pipe = Add<CTunnel>(Kind::Tunnel.typeId, &pipeSize);
    EXPECT_TRUE(EditSelection<CPipeTunnelDlg>([&](CPipeTunnelDlg& dialog, QWidget*) {
        EXPECT_TRUE(dialog.GetCustomLengthRadio().IsSelected());
        EXPECT_TRUE(dialog.GetCustomDiameterRadio().IsSelected());
        Press(dialog.GetDefaultButton());
    }));
    EXPECT_EQ(pipe->GetBody().GetLength(), 360);
    EXPECT_EQ(pipe->GetBody().GetDiameter(), 120);
}

// Two openings on the same selection: the first OK leaves the blank count alone, the second has 10
// typed and gives it to both.
TEST_F(ObstacleDialogsTest, WeavePolesLeftMixedKeepTheirCountsAndATypedCountGoesToAll)
{
    CWeavePoles* twelve = Add<CWeavePoles>(Kind::WeavePoles.typeId);
    CWeavePoles* six = Add<CWeavePoles>(Kind::WeavePoles.typeId);
    twelve->SetPoleCount(12);
    six->SetPoleCount(6);
    // Not blank to begin with, so the empty text checked below must have come from the field.
    std::wstring shownCount = L"?";
    EXPECT_TRUE(EditSelection<CWeavePolesDlg>(
        [&](CWeavePolesDlg& dialog, QWidget*) {
            shownCount = dialog.GetPoleCountField().GetText();
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-weave-poles-mixed")));
    EXPECT_EQ(shownCount, L"");
    EXPECT_EQ(twelve->GetPoleCount(), 12);
    EXPECT_EQ(six->GetPoleCount(), 6);
    // A blank count is not remembered either.
    EXPECT_EQ(GetPrefInt(OrgKey(370, L"Poles"), -1), -1);

    EXPECT_TRUE(EditSelection<CWeavePolesDlg>([&](CWeavePolesDlg& dialog, QWidget*) {
        Type(dialog.GetPoleCountField(), QStringLiteral("10"));
        Press(dialog.GetDefaultButton());
    }));
    EXPECT_EQ(twelve->GetPoleCount(), 10);
    EXPECT_EQ(six->GetPoleCount(), 10);
    EXPECT_EQ(GetPrefInt(OrgKey(370, L"Poles"), -1), 10);
}

// A count past 32 bits is out of range, never read as the little number it would wrap to.
TEST_F(ObstacleDialogsTest, ACountTooLargeForItsFieldIsOutOfRangeNotWrapped)
{
    CWeavePoles* weave = Add<CWeavePoles>(Kind::WeavePoles.typeId);
    weave->SetPoleCount(12);
    CTunnel* tunnel = AddPipeTunnel();
    // Add left both shapes selected; the weave poles are now selected alone, and the tunnel has
    // its turn below.
    DeselectAll();
    weave->SetSelected(true);
    EXPECT_FALSE(EditSelection<CWeavePolesDlg>([&](CWeavePolesDlg& dialog, QWidget*) {
        // This is 2^32 + 2. Cut to 32 bits it would be 2, which lies in the allowed range of 2 to
        // 70 and would be taken.
        Type(dialog.GetPoleCountField(), QStringLiteral("4294967298"));
        Press(dialog.GetDefaultButton());
    }));
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessagePleaseTypeValue, L"2", L"70") });
    EXPECT_EQ(weave->GetPoleCount(), 12);

    // Forgets the first refusal, so that the list compared below holds the tunnel's alone.
    g_messages.clear();
    DeselectAll();
    tunnel->SetSelected(true);
    EXPECT_FALSE(EditSelection<CPipeTunnelDlg>([&](CPipeTunnelDlg& dialog, QWidget*) {
        // This is 2^32 + 4, which would wrap to 4. That is the count the tunnel already has, so
        // the message and the false result, not the count, show that it was refused.
        Type(dialog.GetSectionsField(), QStringLiteral("4294967300"));
        // The range is not checked while typing, only when OK is pressed.
        EXPECT_TRUE(g_messages.empty());
        Press(dialog.GetDefaultButton());
    }));
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessagePleaseTypeValue, L"1", L"8") });
    EXPECT_EQ(SectionsOf(m_course, *tunnel), 4);
}

// The width typed as custom, 30.3 in, equals the standard one, so at the next opening the standard
// button is selected and the field is disabled. The tenth of an inch has to survive: it is stored
// as 303.
TEST_F(ObstacleDialogsTest, ACrossoverOfTheStandardWidthReopensOnTheStandardButton)
{
    CCrossover* crossover = Add<CCrossover>(Kind::Crossover.typeId);
    crossover->SetSize(360, 1080, 430);
    EXPECT_TRUE(EditSelection<CCrossoverDlg>(
        [&](CCrossoverDlg& dialog, QWidget*) {
            EXPECT_TRUE(dialog.GetCustomPlatformRadio().IsSelected());
            Type(dialog.GetPlatformWidthField(), QStringLiteral("30.3 in"));
            Click(dialog.GetLayoutRadio(2));
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-crossover")));
    EXPECT_EQ(crossover->GetPlatformWidth(), 303);
    bool standard = false;
    // Opened only to look; Act cancels it.
    EditSelection<CCrossoverDlg>([&](CCrossoverDlg& dialog, QWidget*) {
        standard = dialog.GetStandardPlatformRadio().IsSelected() && !IsEnabled(dialog.GetPlatformWidthField());
    });
    EXPECT_TRUE(standard);
    // The layout is remembered for all organisations together, under a key without the short name,
    // whereas the platform width belongs to one organisation. The next line makes sure that the
    // layout isn't stored under both.
    EXPECT_EQ(GetPrefInt(L"70WhichPlanks", -1), 2);
    EXPECT_EQ(GetPrefInt(OrgKey(70, L"WhichPlanks"), -1), -1);
    EXPECT_EQ(GetPrefInt(OrgKey(70, L"PlatformWidth"), 0), 303);
}

// OK with no layout touched must not give both crossovers the layout of one, nor remember any.
TEST_F(ObstacleDialogsTest, CrossoversOfTwoLayoutsKeepThemUntilOneIsChosen)
{
    CCrossover* four = Add<CCrossover>(Kind::Crossover.typeId);
    CCrossover* two = Add<CCrossover>(Kind::Crossover.typeId);
    two->SetLayout(CCrossover::Layout::TwoInLine);
    EXPECT_TRUE(EditSelection<CCrossoverDlg>(
        [&](CCrossoverDlg& dialog, QWidget*) { Press(dialog.GetDefaultButton()); },
        QStringLiteral("dialog-crossover-mixed")));
    EXPECT_EQ(four->GetLayout(), CCrossover::Layout::FourPlanks);
    EXPECT_EQ(two->GetLayout(), CCrossover::Layout::TwoInLine);
    EXPECT_EQ(GetPrefInt(L"70WhichPlanks", -1), -1);
}

TEST_F(ObstacleDialogsTest, ACollapsedTunnelDiameterIsTheNextOnesUnderTheOrganisation)
{
    // The base class is enough here, as nothing of the shape itself is checked.
    Add<CShape>(Kind::CollapsedTunnel.typeId);
    EXPECT_TRUE(EditSelection<CTunnelDlg>(
        [&](CTunnelDlg& dialog, QWidget*) {
            Click(dialog.GetCustomDiameterRadio());
            Type(dialog.GetDiameterField(), QStringLiteral("30 in"));
            Press(dialog.GetDefaultButton());
        },
        QStringLiteral("dialog-collapsed-tunnel")));
    // A new dialog that no shape has filled: its 300 can only be the diameter remembered from the
    // 30 in typed above.
    CTunnelDlg next(&m_course);
    EXPECT_EQ(next.GetRawDiameter(), 300);
}

// Every dialog on a selection of two shapes that differ, for a look.
TEST_F(ObstacleDialogsTest, MixedSelectionsOfTheOtherKinds)
{
    CAFrame* frame = Add<CAFrame>(Kind::AFrame.typeId);
    Add<CAFrame>(Kind::AFrame.typeId);
    // Only the first frame is resized, which makes the two differ.
    frame->SetSize(1080, 600);
    Shoot(QStringLiteral("dialog-a-frame-mixed"));
    // Called before each new group, so that a picture shows only the shapes added after it.
    DeselectAll();
    Add<CAFrame>(Kind::AFrame.typeId);
    Shoot(QStringLiteral("dialog-a-frame"));
    DeselectAll();
    Add<CSeeSaw>(Kind::SeeSaw.typeId);
    Shoot(QStringLiteral("dialog-seesaw"));
    DeselectAll();
    Add<CWeavePoles>(Kind::WeavePoles.typeId);
    Shoot(QStringLiteral("dialog-weave-poles"));
    DeselectAll();
    // Serves as the template for the second tunnel only, so the pair differs in length.
    CTunnelDlg shorter(&m_course);
    shorter.SetLength(960);
    Add<CShape>(Kind::CollapsedTunnel.typeId);
    Add<CShape>(Kind::CollapsedTunnel.typeId, &shorter);
    Shoot(QStringLiteral("dialog-collapsed-tunnel-mixed"));
    DeselectAll();
    Add<CJump>(Kind::TireJump.typeId);
    Add<CJump>(Kind::TireJump.typeId);
    Shoot(QStringLiteral("dialog-jump-tire-pair"));
    DeselectAll();
    Add<CJump>(Kind::LongJump.typeId);
    CJump* level = Add<CJump>(Kind::LongJump.typeId);
    // Levels the second long jump alone, so the ascending choice of the pair is mixed.
    dynamic_cast<CAscendingJumpData&>(*level->GetJumpData()).SetAscending(false);
    Shoot(QStringLiteral("dialog-jump-ascending-mixed"));
}

TEST_F(ObstacleDialogsTest, AJumpTemplateOffersOnlyTheOrganisationsTypes)
{
    // The winged bar jump of the palette, not shown on choosing it.
    SetPrefInt(L"200EditOnCreate", 0);
    // Starts the creation, which gives the course the creation dialog fetched on the next line.
    m_course.BeginCreateShape(UiText::KindWingedOneBar);
    auto* dialog = dynamic_cast<CJumpDlg*>(m_course.GetCreationDialog());
    ASSERT_NE(dialog, nullptr);
    // Used directly, as there is no selection to edit. It must be armed before ShowCreationDialog,
    // which runs the dialog.
    Act<CJumpDlg>(*dialog, [](CJumpDlg& shown, QWidget*) { Press(shown.GetDefaultButton()); },
                  QStringLiteral("dialog-jump-template"));
    EXPECT_TRUE(m_course.ShowCreationDialog());
    // The dialog belongs to the course and is still there after OK, so it can be asked for its
    // types now. Each type offered must be allowed by the organisation's spec list.
    for (const CJumpType* type : dialog->GetJumpTypes())
        EXPECT_TRUE(IsTypeAllowed(m_course.GetSpecList(), type->GetTypeId(nullptr)));
    // The wings come from the name the creation was begun with, the winged one-bar jump; nothing
    // was clicked in the panel.
    EXPECT_TRUE(dialog->GetWingPanel().GetWinged());
}

}
