// The shape palette as the user meets it: its buttons for each organisation, choosing and
// dropping a kind and the Multiple button, clicked with the mouse in a window, and pictures of
// it for a look.

#include "obstacles/ShapeTypeLookup.h"
#include "window/ShapePalette.h"

#include "ControlTestWindow.h"

#include "Command.h"
#include "Preferences.h"
#include "course/Course.h"
#include "shapes/CourseListener.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include "DialogAnswer.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Id = CStringTable::Id;

// The kinds an organisation list shows only where it names them.
const std::set<Id> kOptionalKinds { UiText::KindBarrel, UiText::KindBarrelJump, UiText::KindCrawlTunnel, UiText::KindCrossover, UiText::KindGate, UiText::KindHoop, UiText::KindHoopTunnel, UiText::KindLogJump, UiText::KindPauseBox,
                                    UiText::KindPicketFenceJump, UiText::KindPlatformJump, UiText::KindSwayBridge, UiText::KindSwingPlank, UiText::KindWaterJump, UiText::KindWindowJump, UiText::KindWishingWellJump, UiText::KindMiniChute, UiText::KindTangoMat };

// The jump kinds, each standing for its buttons without and with wings.
const std::vector<Id> kOneBar { UiText::KindWinglessOneBar, UiText::KindWingedOneBar };
const std::vector<Id> kSingleBar { UiText::KindWinglessSingleBar, UiText::KindWingedSingleBar };
const std::vector<Id> kLevelDouble { UiText::KindWinglessLevelDouble, UiText::KindWingedLevelDouble };
const std::vector<Id> kAscendingDouble { UiText::KindWinglessAscendingDouble, UiText::KindWingedAscendingDouble };
const std::vector<Id> kTriple { UiText::KindWinglessTripleJump, UiText::KindWingedTripleJump };
// Standard kinds with a single button each, visible unless a row hides them.
constexpr Id kSeeSaw = UiText::KindSeesaw, kAFrame = UiText::KindAFrame, kDogWalk = UiText::KindDogWalk, kWeave = UiText::KindWeavePoles, kTable = UiText::KindTable, kCollapsed = UiText::KindCollapsedTunnel,
             kTire = UiText::KindTireJump, kLong = UiText::KindLongJump, kPanel = UiText::KindPanelJump, kWall = UiText::KindWall, kViaduct = UiText::KindViaduct, kBrush = UiText::KindBrushJump;
// These are the members of kOptionalKinds under short names. They belong in a row's shown list;
// naming one as hidden would change nothing, because ExpectedButtons looks at the hidden ids for
// standard kinds only.
constexpr Id kPauseBox = UiText::KindPauseBox, kWater = UiText::KindWaterJump, kWishingWell = UiText::KindWishingWellJump, kHoop = UiText::KindHoop, kBarrel = UiText::KindBarrel, kGate = UiText::KindGate,
             kTango = UiText::KindTangoMat, kMiniChute = UiText::KindMiniChute, kSwayBridge = UiText::KindSwayBridge, kSwingPlank = UiText::KindSwingPlank, kHoopTunnel = UiText::KindHoopTunnel,
             kPicketFence = UiText::KindPicketFenceJump, kLog = UiText::KindLogJump, kCrossover = UiText::KindCrossover, kCrawl = UiText::KindCrawlTunnel, kWindow = UiText::KindWindowJump,
             kBarrelJump = UiText::KindBarrelJump, kPlatform = UiText::KindPlatformJump;

// What one organisation list hides of the standard kinds and shows of the optional ones.
struct CListRow {
    int32_t index;
    // Each inner list is one kind with all its buttons, so hiding a jump takes away its wingless
    // and winged buttons together.
    std::vector<std::vector<Id>> hidden;
    // Counts for optional kinds only; a standard kind named here would not become visible through
    // it.
    std::vector<Id> shown;
    // Every standard kind hidden.
    bool hidesAllStandard { false };
};

// The expected contents of the palette, written out by hand for lists 0 to 18 so that they do not
// come from the code under test. A new list needs a row of its own here, or no test looks at it.
std::vector<CListRow> ListRows()
{
    const auto one = [](Id id) { return std::vector<Id> { id }; };
    // All the standard obstacle kinds named above, twelve with one button and five jumps with two.
    // Row 16 hides the whole set.
    const std::vector<std::vector<Id>> chuk { one(kSeeSaw), one(kAFrame), one(kDogWalk), one(kWeave), one(kTable),
                                              one(kCollapsed), one(kTire), one(kLong), one(kPanel), one(kWall),
                                              one(kViaduct), one(kBrush), kOneBar, kSingleBar, kLevelDouble,
                                              kAscendingDouble, kTriple };
    // The same set without the weave poles, so row 17 hides everything row 16 does except those.
    std::vector<std::vector<Id>> hoopers = chuk;
    std::erase(hoopers, one(kWeave));
    // Row 9 names no hidden kinds because its flag hides all the standard ones. Row 6 ends with a
    // group of three plain ids, which hides just those buttons and not whole wingless and winged
    // pairs.
    return {
        { 0, {}, { kPauseBox, kWater, kWishingWell, kHoop, kBarrel, kGate, kTango, kMiniChute } },
        { 1, { one(kBrush), one(kCollapsed) }, {} },
        { 2, { one(kBrush), one(kCollapsed) }, {} },
        { 3,
          { one(kSeeSaw), one(kTable), one(kCollapsed), one(kLong), one(kPanel), one(kWall), one(kViaduct),
            one(kBrush), kOneBar, kLevelDouble, kAscendingDouble, kTriple },
          { kHoop, kBarrel } },
        { 4, { one(kCollapsed), kAscendingDouble }, { kPauseBox } },
        { 5,
          { one(kCollapsed), one(kWall), one(kViaduct), kLevelDouble, kAscendingDouble },
          { kSwayBridge, kSwingPlank, kPauseBox, kHoopTunnel, kPicketFence, kLog, kBarrel } },
        { 6, { one(kTable), one(kCollapsed), kLevelDouble, kTriple, { 2601, 2603, 2607 } }, {} },
        { 7, { one(kViaduct), kLevelDouble, kTriple }, { kPauseBox, kWater, kWishingWell } },
        { 8, { one(kCollapsed), kAscendingDouble }, {} },
        { 9, {}, { kCrossover, kCrawl, kWindow, kBarrelJump, kPlatform }, true },
        { 10,
          { one(kTable), one(kLong), one(kPanel), one(kWall), one(kViaduct), one(kBrush), kOneBar, kAscendingDouble,
            kTriple },
          {} },
        { 11, { one(kCollapsed), one(kViaduct), one(kBrush), kLevelDouble }, { kHoop, kBarrel } },
        { 12, { one(kCollapsed), one(kWall), one(kViaduct), kLevelDouble }, {} },
        { 13,
          { one(kCollapsed), one(kLong), one(kWall), one(kViaduct), kOneBar, kLevelDouble, kAscendingDouble, kTriple },
          {} },
        { 14, { kOneBar, kLevelDouble }, {} },
        { 15, { one(kCollapsed), one(kPanel), one(kBrush), kOneBar, kLevelDouble, kTriple }, {} },
        { 16, chuk, { kMiniChute, kTango, kHoop, kBarrel } },
        { 17, hoopers, { kTango, kHoop, kGate, kBarrel } },
        { 18,
          { one(kTable), one(kCollapsed), one(kPanel), one(kWall), one(kViaduct), one(kBrush), kOneBar, kLevelDouble,
            kTriple },
          {} },
    };
}

// The buttons the row says are visible, in the palette's order, Multiple first.
std::vector<Id> ExpectedButtons(const CListRow& row)
{
    // The grouping matters only for reading the table; here it is flattened to single ids.
    std::set<Id> hidden;
    for (const std::vector<Id>& kind : row.hidden)
        hidden.insert(kind.begin(), kind.end());
    std::vector<Id> ids;
    for (const CPaletteEntry& entry : CShapePalette::GetEntries()) {
        const Id id = entry.titleId;
        const bool optional = kOptionalKinds.contains(id);
        // Optional kinds are hidden unless named, standard ones shown unless named. In row 3 the
        // hoop is optional and listed, so it appears; the table is standard and hidden, so it does
        // not; the tire is standard and not mentioned, so it does.
        bool shown = optional ? std::ranges::count(row.shown, id) > 0 : !row.hidesAllStandard && !hidden.contains(id);
        // Multiple stays in every list, even in row 9 where all standard kinds go.
        if (id == CShapePalette::kMultipleId)
            shown = true;
        if (shown)
            ids.push_back(id);
    }
    return ids;
}

// The palette's items include null entries between the groups, which are skipped here as in the
// other loops. The order is kept, so a comparison with ExpectedButtons also checks the sequence.
std::vector<Id> VisibleButtons(const CShapePalette& palette)
{
    std::vector<Id> ids;
    for (const auto& item : palette.GetItems()) {
        if (item && item->IsVisible())
            ids.push_back(item->GetId());
    }
    return ids;
}

// Holds one palette and records its tool events. Tests about choosing kinds work on the palette
// alone through Click; those about layout or the mouse first call Place, and Show where a window
// is needed.
class ShapePaletteTest : public ControlTest {
protected:
    ShapePaletteTest() { m_palette.m_toolChanged = MakeMemberEvent<CShapePalette*>(this, &ShapePaletteTest::OnToolChanged); }
    // The palette goes before the window that shows it.
    ~ShapePaletteTest() override
    {
        // This body runs before the members and the base class are destroyed, so the palette and
        // the window both still exist when it is detached.
        if (m_palette.IsCreated())
            m_palette.Detach();
    }

    // Runs the button's command directly, without a mouse or a visible window. The id must be one
    // the palette holds, since the result of FindButton is used unchecked.
    void Click(Id id) { m_palette.FindButton(id)->DoCommand(); }

    // Laid out again in its frame, as the window does after the list changed.
    void Relayout()
    {
        // The sizes are computed before the preferred ranges are read, as they change with the
        // visible buttons. The frame then keeps its top left corner and takes the new preferred
        // width and height.
        m_palette.ComputeSizes();
        const CRect frame = m_palette.GetFrame();
        m_palette.SetFrame({ frame.x0, frame.y0, frame.x0 + static_cast<float>(m_palette.GetHorizontalRange().pref),
                             frame.y0 + static_cast<float>(m_palette.GetVerticalRange().pref) });
    }

    QImage Screenshot(const QString& name)
    {
        QWidget* top = Content()->window();
        // Pending paints are finished first, so the picture shows the state the test has just set.
        SettlePaints(top);
        const QImage shot = top->grab().toImage();
        EXPECT_TRUE(shot.save(ShotPath(name, shot)));
        return shot;
    }

    void OnToolChanged(CShapePalette* palette)
    {
        // The tool is read from the palette during the event, so the record shows what a listener
        // would see at that moment.
        ++m_fired;
        m_firedTools.push_back(palette->GetTool());
    }

    CShapePalette m_palette;
    int m_fired { 0 };
    // Grows through the whole test; resetting m_fired does not empty it.
    std::vector<Id> m_firedTools;
};

TEST_F(ShapePaletteTest, EachOrganisationShowsItsKindsUnderItsNames)
{
    // One palette goes through all the lists in turn, so a button or name left over from the list
    // before would show up as a failure.
    for (const CListRow& row : ListRows()) {
        const CSpecList& list = GetSpecList(row.index);
        m_palette.SetSpecList(list);
        EXPECT_EQ(VisibleButtons(m_palette), ExpectedButtons(row)) << "list " << row.index;
        for (const auto& item : m_palette.GetItems()) {
            if (!item || !item->IsVisible())
                continue;
            const Id id = item->GetId();
            // Multiple is not an obstacle and takes its name from the string table; the kinds are
            // named by the organisation's list.
            const std::wstring name = id == CShapePalette::kMultipleId ? CStringTable::GetText(id) : GetObstacleName(list, id);
            EXPECT_EQ(item->GetLabelText(), name) << "list " << row.index << " button " << id;
            EXPECT_EQ(item->GetToolTipText(), name) << "list " << row.index << " button " << id;
        }
    }
    // Changing the list, nineteen times here, must not look like a choice of tool.
    EXPECT_EQ(m_fired, 0);
}

// 51 buttons in 12 groups, none with a shortcut; every picture was drawn by the build, all of
// one size.
TEST_F(ShapePaletteTest, HoldsEveryButtonWithItsPicture)
{
    const auto& items = m_palette.GetItems();
    // Twelve groups have eleven gaps between them, each a null item: 51 buttons and 11 gaps make
    // the 62 below.
    EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return !item; }), 11);
    EXPECT_EQ(items.size(), 62u);
    const CSize size = m_palette.FindButton(CShapePalette::kMultipleId)->GetImageSize();
    // Without this, pictures that all failed to load could agree on a size of zero and pass.
    EXPECT_GT(size.width, 0);
    for (const auto& item : items) {
        if (!item)
            continue;
        EXPECT_EQ(item->GetAccelType(), AccelType::None);
        EXPECT_EQ(item->GetImageSize().width, size.width) << item->GetId();
        EXPECT_EQ(item->GetImageSize().height, size.height) << item->GetId();
    }
}

// Each step: the button clicked, then the tool, Multiple and the events fired so far.
struct CClickStep {
    Id click;
    // UiText::Trevalle, which is 2000, is what GetTool gives when no kind is chosen.
    Id tool;
    bool multiple;
    // Counted from the start of the case, not for the single step.
    int fired;
};

TEST_F(ShapePaletteTest, ClicksChooseAndDropKinds)
{
    // Pressing Multiple fires nothing, but releasing it does, even with no kind chosen. In the
    // second case Multiple gives 0 events, the table 1 with Multiple still on, and the tire 2 with
    // Multiple dropped: it lasts for the first kind chosen after it and not for a change to
    // another.
    const std::vector<std::pair<const char*, std::vector<CClickStep>>> cases {
        { "a kind, then again", { { kTable, kTable, false, 1 }, { kTable, UiText::Trevalle, false, 2 } } },
        { "Multiple then a kind keeps Multiple; a second kind drops it",
          { { UiText::KindMultiple, UiText::Trevalle, true, 0 }, { kTable, kTable, true, 1 }, { kTire, kTire, false, 2 } } },
        { "Multiple released drops the kind",
          { { kTable, kTable, false, 1 }, { UiText::KindMultiple, kTable, true, 1 }, { UiText::KindMultiple, UiText::Trevalle, false, 2 } } },
        { "Multiple checked and released without a kind", { { UiText::KindMultiple, UiText::Trevalle, true, 0 }, { UiText::KindMultiple, UiText::Trevalle, false, 1 } } },
        { "the chosen kind again with Multiple", { { UiText::KindMultiple, UiText::Trevalle, true, 0 }, { kTable, kTable, true, 1 }, { kTable, UiText::Trevalle, false, 2 } } },
    };
    for (const auto& [name, steps] : cases) {
        // Each case starts with no kind and Multiple released. The counter goes back to zero after
        // that, so the expected numbers hold whatever the case before did.
        m_palette.ClearTool();
        m_fired = 0;
        for (const CClickStep& step : steps) {
            Click(step.click);
            EXPECT_EQ(m_palette.GetTool(), step.tool) << name << " after " << step.click;
            EXPECT_EQ(m_palette.IsMultiple(), step.multiple) << name << " after " << step.click;
            EXPECT_EQ(m_fired, step.fired) << name << " after " << step.click;
            for (const auto& item : m_palette.GetItems()) {
                // At most one kind looks pressed, the chosen one, and none when the tool is 2000.
                // Multiple is left out because it may be pressed beside a kind; IsMultiple covers
                // it.
                if (item && item->GetId() != CShapePalette::kMultipleId) {
                    EXPECT_EQ(item->IsChecked(), item->GetId() == step.tool) << name << " button " << item->GetId();
                }
            }
        }
    }
    // The last step drops the table, and the event for it already reports no tool: the palette
    // clears its tool before it fires.
    EXPECT_EQ(m_firedTools.back(), 2000u);
}

TEST_F(ShapePaletteTest, SettingTheListOrClearingDropsTheToolSilently)
{
    for (const bool setList : { false, true }) {
        // Multiple goes first so that both it and the table are set. In the other order the table
        // would be chosen without Multiple, and pressing Multiple afterwards would test a
        // different path.
        Click(UiText::KindMultiple);
        Click(kTable);
        // Taken after the clicks, which fire events of their own, so only the clearing is
        // measured.
        const int fired = m_fired;
        if (setList)
            m_palette.SetSpecList(GetSpecList(7));
        else
            m_palette.ClearTool();
        EXPECT_EQ(m_palette.GetTool(), 2000u);
        EXPECT_FALSE(m_palette.IsMultiple());
        EXPECT_FALSE(m_palette.FindButton(kTable)->IsChecked());
        EXPECT_EQ(m_fired, fired);
    }
}

// NADAC hides the seesaw: the A-frame takes its place; the generic list shows it again under
// its name there.
TEST_F(ShapePaletteTest, HiddenButtonsCloseUp)
{
    Place(m_palette);
    m_palette.SetSpecList(GetSpecList(0));
    // Visibility changes with the list, but positions are compared only after a new layout; the
    // same call follows each change of list below.
    Relayout();
    // A copy, so it still holds the old place after the buttons have moved.
    const CRect seesaw = m_palette.FindButton(kSeeSaw)->GetRect();
    m_palette.SetSpecList(GetSpecList(3));
    Relayout();
    EXPECT_FALSE(m_palette.FindButton(kSeeSaw)->IsVisible());
    EXPECT_EQ(m_palette.FindButton(kAFrame)->GetRect().x0, seesaw.x0);
    EXPECT_EQ(m_palette.FindButton(kAFrame)->GetRect().y0, seesaw.y0);
    m_palette.SetSpecList(GetSpecList(0));
    Relayout();
    EXPECT_TRUE(m_palette.FindButton(kSeeSaw)->IsVisible());
    EXPECT_EQ(m_palette.FindButton(kSeeSaw)->GetRect().x0, seesaw.x0);
    EXPECT_EQ(m_palette.FindButton(kSeeSaw)->GetLabelText(), GetObstacleName(GetSpecList(0), kSeeSaw));
}

// Five buttons a row at most; each group starts a row unless it fits after the gap.
TEST_F(ShapePaletteTest, GroupsFillRowsOfFive)
{
    m_palette.SetSpecList(GetSpecList(0));
    Place(m_palette);
    const CSize button = m_palette.FindButton(CShapePalette::kMultipleId)->GetImageSize();
    // Exactly five button widths, so buttons in a row touch and no space is added at the sides.
    EXPECT_EQ(m_palette.GetHorizontalRange().pref, static_cast<int32_t>(5 * button.width));
    std::set<float> rowTops;
    for (const auto& item : m_palette.GetItems()) {
        if (!item || !item->IsVisible())
            continue;
        EXPECT_LE(item->GetRect().x1, 5 * button.width) << item->GetId();
        rowTops.insert(item->GetRect().y0);
    }
    // Groups 1 and 2 share a row (three buttons and a gap); so do 4 and 5, and 7 and 8.
    EXPECT_EQ(m_palette.FindButton(UiText::KindText)->GetRect().y0, m_palette.FindButton(UiText::KindMultiple)->GetRect().y0);
    // Text shares the first row with Multiple, and these two groups share one further down. The
    // dog path below is the opposite case: its group does not fit after the gap and starts a new
    // row.
    EXPECT_EQ(m_palette.FindButton(UiText::KindUnusableArea)->GetRect().y0, m_palette.FindButton(UiText::KindHumanFigure)->GetRect().y0);
    EXPECT_NE(m_palette.FindButton(UiText::KindDogPath)->GetRect().y0, m_palette.FindButton(UiText::KindMultiple)->GetRect().y0);
}

// Through the window: a kind clicked with the mouse is chosen and its button looks pressed.
TEST_F(ShapePaletteTest, TheMouseChoosesAKind)
{
    m_palette.SetSpecList(GetSpecList(0));
    Place(m_palette);
    ASSERT_TRUE(Show());
    // The button's rectangle is used directly as a position in this widget, so the mouse events
    // must go to the palette's own widget and not to the window around it.
    QWidget* widget = GetPanelWidget(m_palette);
    const CRect r = m_palette.FindButton(kTable)->GetRect();
    const QPoint centre(static_cast<int>((r.x0 + r.x1) / 2), static_cast<int>((r.y0 + r.y1) / 2));
    MoveMouse(widget, centre);
    // Press and release at the same point make the click; the outcome has to match what Click
    // gives in the tests without a window.
    QTest::mousePress(widget, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
    EXPECT_EQ(m_palette.GetTool(), kTable);
    EXPECT_EQ(m_fired, 1);
    EXPECT_TRUE(m_palette.FindButton(kTable)->IsChecked());
}

TEST_F(ShapePaletteTest, Screenshots)
{
    Place(m_palette);
    ASSERT_TRUE(Show());
    // Corners, not a size: the window is 230 wide and 600 high.
    m_window.SetFrameRect({ 100, 100, 330, 700 });
    for (const auto& [index, name] : { std::pair { 0, "palette-generic" }, std::pair { 16, "palette-chuk" },
                                       std::pair { 7, "palette-kennel-club" } }) {
        m_palette.SetSpecList(GetSpecList(index));
        // SetSpecList has just released Multiple, so this click presses it in each round;
        // otherwise the second round would release it.
        Click(UiText::KindMultiple);
        // List 16 hides the table, so the tango mat, which it does show, is chosen there.
        Click(index == 16 ? kTango : kTable);
        Relayout();
        m_palette.Redraw();
        const QImage shot = Screenshot(QString::fromLatin1(name));
        EXPECT_FALSE(shot.isNull());
    }
}

// What the course window does on the course's notice: no kind in the course, none in the
// palette; and a chosen kind becomes the course's.
class CPaletteWindowRules final : public CCourseListener {
public:
    // Takes over the palette's only tool event, so the fixture's OnToolChanged no longer runs and
    // m_fired stops counting while this is in place.
    CPaletteWindowRules(CCourse& course, CShapePalette& palette) : m_course(course), m_palette(palette)
    {
        m_course.AddListener(this);
        m_palette.m_toolChanged = MakeMemberEvent<CShapePalette*>(this, &CPaletteWindowRules::OnToolChanged);
    }
    // The course must still exist here, so an object of this class has to be declared after its
    // course.
    ~CPaletteWindowRules() { m_course.RemoveListener(this); }

    void Invalidate2D(uint32_t) override {}
    void Invalidate3D(uint32_t) override {}
    void SettingsChanged() override {}
    void StateChanged() override
    {
        // ClearTool fires no event, so this does not come back through OnToolChanged.
        if (!m_course.GetCreationType())
            m_palette.ClearTool();
    }

private:
    void OnToolChanged(CShapePalette* palette)
    {
        // Dropping a kind by a click fires the event too, with no tool set; that must not start a
        // new shape.
        if (palette->GetTool() != CShapePalette::kNoTool)
            m_course.BeginCreateShape(palette->GetTool());
    }

    // Both are references to objects the test owns, and both must outlive this one.
    CCourse& m_course;
    CShapePalette& m_palette;
};

// A kind whose template opens on choosing it: Cancel drops the kind from the course and from
// the palette.
TEST_F(ShapePaletteTest, CancelOnTheTemplateClearsTheKind)
{
    CCourse course;
    m_palette.SetSpecList(course.GetSpecList());
    CPaletteWindowRules rules(course, m_palette);
    // Has to be set before the click, as choosing the kind is what opens the template.
    FindShapeTypeByNameId(kTable)->SetEditOnCreate(true);
    // The answer is arranged before the dialog exists, so it is given a function that asks the
    // course for the dialog later. The false makes the answer Cancel.
    const CDialogAnswer cancel([&course]() -> CDialog* { return course.GetCreationDialog(); }, false);
    // The whole round trip happens inside this call: the palette's event starts the shape in the
    // course, the template opens and is cancelled, the course gives up the kind and reports its
    // new state, and the rules clear the palette.
    Click(kTable);
    EXPECT_EQ(course.GetCreationType(), nullptr);
    EXPECT_EQ(m_palette.GetTool(), 2000u);
    EXPECT_FALSE(m_palette.FindButton(kTable)->IsChecked());
}

}
