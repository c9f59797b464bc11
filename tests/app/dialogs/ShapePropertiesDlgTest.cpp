/*
 * Runs the properties dialog of two made-up shape kinds, by itself and as a course opens it. For
 * an edit, each selected shape feeds its style into the dialog through PropertiesToDialog and
 * takes the answer back through PropertiesFromDialog; for placing, the course keeps the dialog as
 * a template. The course creates the dialog itself, so a test reaches it through the static
 * s_last, which CDialogAnswer looks up before it runs the test's callback and gives OK or Cancel.
 * What is remembered goes through preferences whose keys begin with the type id.
 */
#include "dialogs/ShapePropertiesDlg.h"

#include "DialogAnswer.h"
#include "ExpectedCheck.h"
#include "Graphics.h"
#include "PopupList.h"
#include "Preferences.h"
#include "StringTable.h"
#include "TestShape.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Display-name ids that no real kind registers.
constexpr CStringTable::Id kStyledKindName = UiText::CameraBarHumanEyeHeight;
constexpr CStringTable::Id kPlainKindName = UiText::CameraBarPutCameraHeightPerson;
// The tests spell this number out in their preference keys, such as "975Style" and
// "975EditOnCreate", so the two have to change together.
constexpr uint32_t kStyledTypeId = 975;
// Has to equal the number of entries the dialog's constructor adds. Real styles are then 0 to 2,
// and index 3 is free for the blank entry that stands for a mixed choice.
constexpr int32_t kStyles = 3;

// The dialog of a kind with one pop-up of three styles, remembered under "975Style".
class CStyledDialog final : public CShapePropertiesDlg {
public:
    CStyledDialog(CShapeCourse* course, CStringTable::Id nameId) : CShapePropertiesDlg(course, nameId)
    {
        for (const wchar_t* style : { L"Plain", L"Striped", L"Dotted" })
            m_styles.AddItem(style);
        // The remembered style is the selection until a shape is fed; 0, the first entry, if
        // nothing is stored.
        m_styles.SetSelection(GetPrefInt(GetPrefPrefix(false) + L"Style", 0));
        s_last = this;
        Layout(&m_styles);
    }
    ~CStyledDialog() override
    {
        // Another dialog may have been built since and taken the pointer; clearing it then would
        // lose the newer one.
        if (s_last == this)
            s_last = nullptr;
    }

    // A style that differs from those fed before makes the choice mixed, which appends a blank
    // entry and selects it.
    void SetStyle(int32_t style) { FeedChoice(m_styles, kStyles, style); }
    // The other kinds of field, fed as a shape would feed them.
    void Feed(bool flag, float width, float channel)
    {
        FeedCheck(m_flag, flag, true);
        FeedNumber(m_width, width);
        FeedNumber(m_channel, channel, -1);
    }
    bool GetFlag() const { return GetCheck(m_flag); }

    CCheckBox m_flag { L"Flag", false, false };
    float m_width { 0 };
    float m_channel { 0 };
    bool IsStyleMixed() const { return IsChoiceMixed(m_styles, kStyles); }
    int32_t GetStyle() const { return GetChoice(m_styles, kStyles); }

    CPopupList m_styles { false };
    static inline CStyledDialog* s_last { nullptr };

protected:
    void OnDefault() override
    {
        // A mixed choice has no single style to remember, so the stored one stays as it was.
        if (!IsStyleMixed())
            SetPrefInt(GetPrefPrefix(false) + L"Style", GetStyle());
        CShapePropertiesDlg::OnDefault();
    }
};

// Handed over as a function rather than a pointer, because for an edit the answer is set up before
// the course has built the dialog.
CDialog* LastStyledDialog()
{
    return CStyledDialog::s_last;
}

// A shape with one property, its style, and the least else that CShape asks for.
class CStyledShape final : public CShape {
public:
    int32_t m_style { 0 };

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    int GetHandleCount() const override { return 0; }
    CPoint GetHandle(int) const override { return {}; }
    void Describe2D(CGraphics*) const override {}
    void PropertiesToDialog(CShapeDialog* dialog) const override
    {
        // The cast to a reference throws if the course pairs this shape with another kind's
        // dialog, so a wrong pairing can't pass unnoticed.
        dynamic_cast<CStyledDialog&>(*dialog).SetStyle(m_style);
    }
    void PropertiesFromDialog(const CShapeDialog* dialog) override
    {
        const auto& styled = dynamic_cast<const CStyledDialog&>(*dialog);
        // With shapes of styles 0 and 1 the choice is mixed, and each keeps its own number instead
        // of taking the blank entry's.
        if (!styled.IsStyleMixed())
            m_style = styled.GetStyle();
    }
};

// Ties the type id, the registered display name, the shape and its dialog together. The base gets
// unset name ids; the one real name is registered in the constructor.
class CStyledType final : public CShapeType {
public:
    CStyledType() : CShapeType(kStyledTypeId, kUnsetNameId, kUnsetNameId) { RegisterNameId(kStyledKindName); }
    ~CStyledType() = default;
    std::unique_ptr<CShape> CreateShape() const override { return std::make_unique<CStyledShape>(); }
    // The name id passed in is ignored, as this type has a single kind.
    std::unique_ptr<CShapeDialog> CreatePropertiesDialog(CShapeCourse* course, CStringTable::Id) const override
    {
        return std::make_unique<CStyledDialog>(course, kStyledKindName);
    }
};

// A local static is built on the first call and lives on to the end of the program, so the name is
// registered once and tests can compare the type by address.
const CStyledType& StyledType()
{
    static const CStyledType type;
    return type;
}

const CTestShapeType& PlainType()
{
    static const CTestShapeType type(976, kPlainKindName, { 17 });
    return type;
}

class ShapePropertiesDlgTest : public testing::Test {
protected:
    ShapePropertiesDlgTest()
    {
        // Called for the side effect: the first call builds and registers the type, which has to
        // be done before a test names the kind to the course.
        StyledType();
        PlainType();
        m_course.RestoreRingSize(14400, 12000);
    }

    // Adds a selected shape, so that EditSelectionProperties takes it in. The course owns the
    // shape; the returned pointer is for looking at it.
    CStyledShape* AddStyled(int32_t style, float x)
    {
        auto shape = std::make_unique<CStyledShape>();
        CTransform placement;
        placement.SetTranslation2D({ x, 1000 });
        shape->Init(&m_course, &StyledType(), placement, DisplayState::Normal);
        shape->m_style = style;
        shape->SetSelected(true);
        // Read before release(), which leaves the unique_ptr empty.
        CStyledShape* added = shape.get();
        m_course.InsertIntoShapeSet(shape.release());
        return added;
    }

    CCourse m_course;
};

TEST_F(ShapePropertiesDlgTest, ShapesThatDisagreeAddOneBlankEntryAndOkKeepsTheirStylesAndTheDefault)
{
    // A value that neither the shapes' styles nor the blank entry's index 3 could produce, so an
    // overwritten default would show.
    SetPrefInt(L"975Style", 2);
    CStyledShape* first = AddStyled(0, 1000);
    CStyledShape* second = AddStyled(1, 2000);
    // Style 0 again after 0 and 1: a further shape fed into a choice already mixed must not add a
    // second blank entry.
    CStyledShape* third = AddStyled(0, 3000);
    std::vector<std::wstring> shown;
    int32_t selection = -1;
    const CDialogAnswer answer(LastStyledDialog, true, [&](CDialog&) {
        // Copied out while the dialog is up, since the checks come after the edit has ended.
        shown = CStyledDialog::s_last->m_styles.GetItems();
        selection = CStyledDialog::s_last->m_styles.GetSelection();
        return true;
    });
    m_course.EditSelectionProperties(false);
    EXPECT_EQ(answer.m_runs, 1);
    EXPECT_EQ(shown, (std::vector<std::wstring> { L"Plain", L"Striped", L"Dotted", L"" }));
    EXPECT_EQ(selection, 3);
    EXPECT_EQ(first->m_style, 0);
    EXPECT_EQ(second->m_style, 1);
    EXPECT_EQ(third->m_style, 0);
    EXPECT_EQ(GetPrefInt(L"975Style", -1), 2);
    // One step, labelled for the kind, though nothing changed.
    EXPECT_EQ(m_course.GetUndoLabel(), GetString(kStyledKindName) + L" Properties");
}

TEST_F(ShapePropertiesDlgTest, BoxesAndNumbersFollowTheMixedValueRules)
{
    // Built directly and not run, so it needs no answer; the test feeds it by hand in place of
    // shapes.
    CStyledDialog dialog(&m_course, kStyledKindName);
    // The first shape's values are shown; one that agrees changes nothing.
    for (int shape = 0; shape < 2; ++shape) {
        // Each pass stands for one shape: it is added first, then its values are fed.
        dialog.AddShape(&StyledType(), 0, StyledType().GetPartColours());
        dialog.Feed(false, 240, 0);
    }
    EXPECT_FALSE(dialog.m_flag.IsMixed());
    EXPECT_FALSE(dialog.GetFlag());
    EXPECT_EQ(dialog.m_width, 240);
    EXPECT_EQ(dialog.m_channel, 0);
    // One that differs makes each mixed: the box keeps the value it is given, the width 0,
    // the channel, for which 0 is a value, -1; a later one that agrees again leaves it so.
    dialog.AddShape(&StyledType(), 0, StyledType().GetPartColours());
    // Width 360 against 240 gives 0, and channel 2 against 0 gives -1. The feed of 240 and 0 that
    // follows must not bring the first values back.
    dialog.Feed(true, 360, 2);
    dialog.AddShape(&StyledType(), 0, StyledType().GetPartColours());
    dialog.Feed(false, 240, 0);
    EXPECT_TRUE(dialog.m_flag.IsMixed());
    EXPECT_TRUE(dialog.m_flag.IsChecked());
    EXPECT_EQ(dialog.m_width, 0);
    EXPECT_EQ(dialog.m_channel, -1);
    // GetCheck on a mixed box fails a check and returns false, even though the box itself is
    // checked. The expectation has to be in place before that read.
    CExpectedCheck expected("ShapePropertiesDlg");
    EXPECT_FALSE(dialog.GetFlag());
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST_F(ShapePropertiesDlgTest, ShapesThatAgreeTakeTheChoiceAndRememberIt)
{
    CStyledShape* first = AddStyled(1, 1000);
    CStyledShape* second = AddStyled(1, 2000);
    const CDialogAnswer answer(LastStyledDialog, true, [&](CDialog&) {
        // Both shapes have style 1, so there is no blank entry, just the three styles.
        EXPECT_EQ(CStyledDialog::s_last->m_styles.GetItems().size(), 3u);
        CStyledDialog::s_last->m_styles.SetSelection(2);
        return true;
    });
    m_course.EditSelectionProperties(false);
    EXPECT_EQ(first->m_style, 2);
    EXPECT_EQ(second->m_style, 2);
    EXPECT_EQ(GetPrefInt(L"975Style", -1), 2);
}

TEST_F(ShapePropertiesDlgTest, CancelOnTheTemplateDropsTheKind)
{
    // With this preference at 1, BeginCreateShape shows the template at once, and its result is
    // the user's answer: false for Cancel.
    SetPrefInt(L"975EditOnCreate", 1);
    const CDialogAnswer answer(LastStyledDialog, false);
    EXPECT_FALSE(m_course.BeginCreateShape(kStyledKindName));
    EXPECT_EQ(answer.m_runs, 1);
    EXPECT_EQ(m_course.GetCreationType(), nullptr);
    EXPECT_EQ(m_course.GetCreationDialog(), nullptr);
    // Cancel gives up this placing but leaves the wish to see the dialog next time.
    EXPECT_EQ(GetPrefInt(L"975EditOnCreate", -1), 1);
}

TEST_F(ShapePropertiesDlgTest, OkOnTheTemplateWritesTheEditOnCreateChoice)
{
    // No answer is waiting yet, so this relies on "975EditOnCreate" not being set to 1: the
    // template is then made without being shown, and ShowCreationDialog below opens it.
    m_course.BeginCreateShape(kStyledKindName);
    std::wstring label;
    const CDialogAnswer answer(LastStyledDialog, true, [&](CDialog&) {
        CCheckBox& box = CStyledDialog::s_last->GetEditOnCreateBox();
        label = box.GetText();
        EXPECT_FALSE(box.IsChecked());
        // Ticked inside the callback, before OK is given, so that OK has a changed choice to
        // write.
        box.SetChecked(true);
        return true;
    });
    EXPECT_TRUE(m_course.ShowCreationDialog());
    EXPECT_EQ(label, GetString(UiText::PropertyShowDialogWhen, GetString(kStyledKindName)));
    EXPECT_EQ(GetPrefInt(L"975EditOnCreate", -1), 1);
    // Kept as the template for placing by click.
    EXPECT_EQ(m_course.GetCreationType(), &StyledType());
    EXPECT_NE(m_course.GetCreationDialog(), nullptr);
}

TEST_F(ShapePropertiesDlgTest, AKindWithoutATypeIdHasNoEditOnCreateBox)
{
    // An unset name id leads to no type, and without a type id there is no key to keep the choice
    // under.
    CShapePropertiesDlg none(&m_course, CShapeType::kUnsetNameId);
    EXPECT_EQ(none.GetShapeType(), nullptr);
    EXPECT_FALSE(none.ShowsEditOnCreateBox());
    EXPECT_TRUE(none.GetEditOnCreateBox().IsMixed());
    EXPECT_FALSE(none.GetEditOnCreateBox().IsEnabled());
    CShapePropertiesDlg plain(&m_course, kPlainKindName);
    EXPECT_TRUE(plain.ShowsEditOnCreateBox());
    EXPECT_TRUE(plain.GetEditOnCreateBox().IsEnabled());
    EXPECT_EQ(plain.GetTitle(), GetString(UiText::PropertyProperties, GetString(kPlainKindName)));
    EXPECT_EQ(plain.GetHelpKey(), L"Edit");
    EXPECT_TRUE(plain.GetColorsButton().IsEnabled());
}

TEST_F(ShapePropertiesDlgTest, PrefixesAreTheTypeIdAndTheOrganisation)
{
    CShapePropertiesDlg plain(&m_course, kPlainKindName);
    EXPECT_EQ(plain.GetPrefPrefix(false), L"976");
    // The organisation's prefix is the type id followed by the short name of the course's spec
    // list, with nothing between them.
    EXPECT_EQ(plain.GetPrefPrefix(true), L"976" + m_course.GetSpecList().GetShortName());
    CShapePropertiesDlg none(&m_course, CShapeType::kUnsetNameId);
    // Without a type the prefix is empty and asking for it fails a check, so the expectation comes
    // first.
    CExpectedCheck expected("ShapePropertiesDlg");
    EXPECT_EQ(none.GetPrefPrefix(true), L"");
}

TEST_F(ShapePropertiesDlgTest, TheTemplateOffersTheKindsRememberedColoursUntilAShapeIsFed)
{
    CPartColours remembered = PlainType().GetPartColours();
    remembered.SetColourIndex(10, 33);
    // Saved under the plain kind's own prefix, and before the dialog is built, which picks the
    // colours up from there.
    remembered.SaveToPrefs(L"976");
    CShapePropertiesDlg dialog(&m_course, kPlainKindName);
    EXPECT_EQ(dialog.GetColorSet().GetColourIndex(10), 33);
    CPartColours shape = PlainType().GetPartColours();
    shape.SetColourIndex(10, 44);
    // The first shape's colours replace the remembered ones: index 10 goes from 33 to 44.
    dialog.AddShape(&PlainType(), 0, shape);
    EXPECT_EQ(dialog.GetShapeCount(), 1);
    EXPECT_EQ(dialog.GetColorSet().GetColourIndex(10), 44);
}

}
