/*
 * Builds jumps on a course with stand-alone test kinds and checks what they derive, exchange and
 * store: portals, handles, texts, dialog values, archive bytes and draw keys. MakeJump gives the
 * tests a jump with chosen widths; a test then changes the jump, its kind, a dialog or the course
 * and compares the outcome. The kinds are function statics shared by the tests of the process, so
 * the fixture's destructor puts their settings back. Portal sizes are read after RebuildDerived,
 * because the widths are set once Init has run. The wing data tests write with CArchiveWriter and
 * read with CArchiveReader, both set to the same version before any field passes.
 */
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "Preferences.h"
#include "course/Course.h"
#include "dialogs/JumpDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/TireJumpData.h"
#include "obstacles/BarJumpType.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

namespace {

// A bar-jump kind whose exit portal and portal depth the test sets.
class CTestBarJumpType final : public CBarJumpType {
public:
    explicit CTestBarJumpType(uint32_t typeId) : CBarJumpType(typeId, UiText::KindWinglessOneBar) {}

    void ReadLegacyText(CJump&, const std::string&, std::istream&) const override {}
    void Describe2D(CGraphics*, const CJump&) const override {}
    void Describe3D(CGraphics*, const CJump&) const override {}
    int GetPortalDepthUnits(const CJump&) const override { return m_depthUnits; }
    bool HasExitPortal(const CJump&) const override { return m_exit; }

    // Shared through BarType() by the tests of the process. A new value shows in a jump's portals
    // once RebuildDerived has run.
    int m_depthUnits { 1 };
    bool m_exit { true };
};

// A kind with tire data.
class CTestTireJumpType final : public CJumpType {
public:
    CTestTireJumpType() : CJumpType(9603, UiText::KindTireJump) {}

    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::Tire; }
    void ReadLegacyText(CJump&, const std::string&, std::istream&) const override {}
    CPoint GetHandle(int, const CJump&) const override { return {}; }
    void Describe2D(CGraphics*, const CJump&) const override {}
    void Describe3D(CGraphics*, const CJump&) const override {}
    float GetWidth(const CJump&) const override { return 500; }
};

// Types live until the process exits.
CTestBarJumpType& BarType()
{
    // Not const, unlike the other two kinds, so that tests can set its exit and depth. The three
    // ids 9601, 9602 and 9603 differ to keep the kinds apart.
    static CTestBarJumpType type(9601);
    return type;
}

// A second kind with the same wing data as BarType(), for changing a jump's type while its kind of
// data stays the same.
const CTestBarJumpType& OtherBarType()
{
    static const CTestBarJumpType type(9602);
    return type;
}

const CTestTireJumpType& TireType()
{
    static const CTestTireJumpType type;
    return type;
}

class JumpTest : public testing::Test {
protected:
    // Runs after a failed assertion too, so a depth of 3 or a missing exit can't leak into the
    // next test through the static kind.
    ~JumpTest() override
    {
        BarType().m_exit = true;
        BarType().m_depthUnits = 1;
    }

    // Gives a jump that is initialised on the fixture's course and carries the widths. They are
    // set directly on the data, past the dialog and the archive, so values those would limit, such
    // as a wing of 50, stay as given.
    std::unique_ptr<CJump> MakeJump(const CJumpType& type, float postWidth = 540, float wingWidth = 240)
    {
        std::unique_ptr<CShape> shape = type.CreateShape();
        auto* jump = dynamic_cast<CJump*>(shape.get());
        EXPECT_NE(jump, nullptr);
        // The cast pointer and shape name the same object, so shape lets go of it before result
        // takes it over; two owners would delete it twice.
        shape.release();
        std::unique_ptr<CJump> result(jump);
        result->Init(&m_course, &type, CTransform(), DisplayState::Normal);
        // Tire data is no CWingData, so the cast gives null and both widths are ignored for a tire
        // jump.
        if (auto* wings = dynamic_cast<CWingData*>(result->GetJumpData())) {
            wings->SetPostWidth(postWidth);
            wings->SetWingWidth(wingWidth);
        }
        return result;
    }

    // The cast is to a reference, so a jump with other data throws std::bad_cast instead of giving
    // a null to test.
    static CWingData& Wings(const CJump& jump) { return dynamic_cast<CWingData&>(*jump.GetJumpData()); }

    // Jumps and dialogs are given its address. As a fixture member it outlives those that are
    // local to a test body.
    CCourse m_course;
};

TEST_F(JumpTest, NewJumpHasDataOfItsTypesKind)
{
    const auto bar = MakeJump(BarType());
    const auto tire = MakeJump(TireType());
    EXPECT_EQ(bar->GetJumpData()->GetKind(), CJumpData::Kind::Wing);
    EXPECT_EQ(tire->GetJumpData()->GetKind(), CJumpData::Kind::Tire);
    EXPECT_EQ(bar->GetEditLevel(), EditLevel::MoveAndRotate);
    EXPECT_EQ(bar->GetCategory(), ShapeCategory::Obstacle);
    EXPECT_EQ(bar->GetPortals().size(), 2u);
}

// One post width with the half width and the parameter count expected of both portals.
struct CWidthCase {
    const char* name;
    float postWidth;
    float halfWidth;
    int params;
};

class JumpOpeningTest : public JumpTest, public testing::WithParamInterface<CWidthCase> {};

TEST_P(JumpOpeningTest, HalfWidthKeepsAMarginOf60)
{
    const CWidthCase& c = GetParam();
    // No wings: the opening is expected to follow from the post width alone.
    const auto jump = MakeJump(BarType(), c.postWidth, 0);
    // MakeJump sets the widths after Init, so the portals are worked out again before they are
    // compared.
    jump->RebuildDerived();
    for (const CJumpPortal* portal : { &jump->GetEntryPortal(), &jump->GetExitPortal() }) {
        EXPECT_EQ(portal->GetHalfWidth(), c.halfWidth);
        EXPECT_EQ(portal->GetParamCount(), c.params);
        EXPECT_EQ(portal->GetDepth(), 60);
    }
}

// The half width is half the post width less 60: 540 gives 270 - 60 = 210, and 240 gives 120 - 60
// = 60. For 239 it would be 59.5, under the smallest opening of 60, so the portal is expected to
// have half width 0 and no parameters.
INSTANTIATE_TEST_SUITE_P(Cases, JumpOpeningTest,
                         testing::Values(CWidthCase { "Wide", 540, 210, 2 }, CWidthCase { "Narrowest", 240, 60, 2 },
                                         CWidthCase { "TooNarrow", 239, 0, 0 }),
                         [](const testing::TestParamInfo<CWidthCase>& info) { return std::string(info.param.name); });

// The two portals share the centre and differ in direction, so the jump can be taken from either
// side.
TEST_F(JumpTest, PortalsFaceBothWaysAtTheCentre)
{
    const auto jump = MakeJump(BarType());
    EXPECT_EQ(jump->GetEntryPortal().GetDirection().y, -10000);
    EXPECT_EQ(jump->GetExitPortal().GetDirection().y, 10000);
    EXPECT_EQ(jump->GetEntryPortal().GetPosition().x, 0);
    EXPECT_EQ(jump->GetExitPortal().GetPosition().y, 0);
}

// Three units give 3 * 60 = 180 on both portals; the other tests run with one unit, which gives
// 60.
TEST_F(JumpTest, PortalDepthIs60PerUnit)
{
    BarType().m_depthUnits = 3;
    const auto jump = MakeJump(BarType());
    jump->RebuildDerived();
    EXPECT_EQ(jump->GetEntryPortal().GetDepth(), 180);
    EXPECT_EQ(jump->GetExitPortal().GetDepth(), 180);
}

// GetExitPortal still gives the portal object when the kind has no exit, so HasPortal is what
// tells whether it counts. The kind's answer is taken up by RebuildDerived, in both directions, on
// a jump that already exists.
TEST_F(JumpTest, ExitPortalFollowsTheType)
{
    const auto jump = MakeJump(BarType());
    BarType().m_exit = false;
    jump->RebuildDerived();
    EXPECT_FALSE(jump->HasPortal(&jump->GetExitPortal()));
    EXPECT_TRUE(jump->HasPortal(&jump->GetEntryPortal()));
    BarType().m_exit = true;
    jump->RebuildDerived();
    EXPECT_TRUE(jump->HasPortal(&jump->GetExitPortal()));
}

// A handle lies half the post width plus one wing from the centre: 270 + 240 = 510 with wings and
// 270 + 0 = 270 without, the first handle on the negative side.
TEST_F(JumpTest, HandlesSitAtTheEndsOfTheWings)
{
    const auto winged = MakeJump(BarType(), 540, 240);
    const auto wingless = MakeJump(BarType(), 540, 0);
    EXPECT_EQ(winged->GetHandleCount(), 2);
    EXPECT_EQ(winged->GetHandle(0).x, -510);
    EXPECT_EQ(winged->GetHandle(1).x, 510);
    EXPECT_EQ(wingless->GetHandle(1).x, 270);
}

TEST_F(JumpTest, DetailTextNamesTheWings)
{
    EXPECT_EQ(MakeJump(BarType(), 540, 240)->GetDetailText(), GetString(UiText::SummaryWinged));
    EXPECT_EQ(MakeJump(BarType(), 540, 0)->GetDetailText(), GetString(UiText::SummaryWingless));
}

// Wing data can't hold a tire's sizes, so the change of kind has to give the jump a new data
// object, filled from the tire panel. The reference cast below throws if the wing data is still
// there.
TEST_F(JumpTest, ChangingToATireJumpReplacesTheData)
{
    const auto jump = MakeJump(BarType());
    CJumpDlg dialog(&m_course);
    dialog.SetJumpData(&TireType());
    dialog.GetTirePanel().SetWidth(600);
    dialog.GetTirePanel().SetTireDiameter(300);
    jump->PropertiesFromDialog(&dialog);
    EXPECT_EQ(jump->GetType(), &TireType());
    const auto& tire = dynamic_cast<const CTireJumpData&>(*jump->GetJumpData());
    EXPECT_EQ(tire.GetWidth(), 600);
    EXPECT_EQ(tire.GetTireDiameter(), 300);
}

TEST_F(JumpTest, ChangingBetweenBarJumpsKeepsTheData)
{
    const auto jump = MakeJump(BarType(), 600, 300);
    // Both kinds use wing data, so the same object must stay and take the new sizes. Comparing the
    // address shows this, where equal values alone would not.
    const CJumpData* before = jump->GetJumpData();
    CJumpDlg dialog(&m_course);
    dialog.SetJumpData(&OtherBarType());
    dialog.GetWingPanel().SetPostWidth(480);
    dialog.GetWingPanel().SetWinged(true);
    dialog.GetWingPanel().SetWingWidth(300);
    jump->PropertiesFromDialog(&dialog);
    EXPECT_EQ(jump->GetType(), &OtherBarType());
    EXPECT_EQ(jump->GetJumpData(), before);
    EXPECT_EQ(Wings(*jump).GetPostWidth(), 480);
    EXPECT_EQ(Wings(*jump).GetWingWidth(), 300);
}

TEST_F(JumpTest, DialogShowsTheJumpsValues)
{
    const auto jump = MakeJump(BarType(), 600, 300);
    CJumpDlg dialog(&m_course);
    jump->PropertiesToDialog(&dialog);
    EXPECT_EQ(dialog.GetJumpType(), &BarType());
    EXPECT_EQ(dialog.GetShownDataKind(), CJumpData::Kind::Wing);
    EXPECT_EQ(dialog.GetWingPanel().GetPostWidth(), 600);
    EXPECT_TRUE(dialog.GetWingPanel().GetWinged());
    EXPECT_EQ(dialog.GetWingPanel().GetWingWidth(), 300);
}

// Two bar kinds leave the type mixed but agree on wing data, so the wing panel stays up. The tire
// jump adds a second kind of data, and no panel fits them all. Each jump is a temporary that is
// gone after its line, so the dialog is checked with what it kept for itself.
TEST_F(JumpTest, SeveralTypesInOneDialogChooseNone)
{
    CJumpDlg dialog(&m_course);
    MakeJump(BarType())->AddToPropertiesDialog(&dialog);
    MakeJump(OtherBarType())->AddToPropertiesDialog(&dialog);
    EXPECT_TRUE(dialog.IsJumpTypeMixed());
    EXPECT_EQ(dialog.GetShownDataKind(), CJumpData::Kind::Wing);
    MakeJump(TireType())->AddToPropertiesDialog(&dialog);
    EXPECT_EQ(dialog.GetShownDataKind(), CJumpData::Kind::None);
    for (const CJumpType* type : std::initializer_list<const CJumpType*> { &BarType(), &OtherBarType(), &TireType() })
        EXPECT_NE(std::ranges::find(dialog.GetJumpTypes(), type), dialog.GetJumpTypes().end());
}

// The dialog is no CJumpDlg, so each of the two calls reports one check, hence the count of 2. The
// expectation is set up before the calls to catch both.
TEST_F(JumpTest, AnotherDialogIsReported)
{
    const auto jump = MakeJump(BarType());
    CShapePropertiesDlg dialog(&m_course, UiText::KindTable);
    CExpectedCheck expected("Jump");
    jump->PropertiesToDialog(&dialog);
    jump->PropertiesFromDialog(&dialog);
    EXPECT_EQ(expected.GetCount(), 2);
}

// A winged jump and a wingless one in one dialog: the wings come out mixed.
class WingEditTest : public JumpTest {
protected:
    // Fed as the two jumps feed it; the winged one gives its wing width when it has one.
    void Feed(float wingWidth)
    {
        // CountShape comes before each jump's values. The box gets true, then false, and so ends
        // up mixed; the wingless jump gives no width, so a width that was fed stands unopposed.
        for (const bool winged : { true, false }) {
            m_panel.CountShape();
            m_panel.SetPostWidth(540);
            m_panel.SetWinged(winged);
            if (winged && wingWidth > 0)
                m_panel.SetWingWidth(wingWidth);
        }
    }

    // Applies the panel to a jump with the wing width and gives the width it ends with.
    float Apply(float wingWidth)
    {
        // A fresh jump for each call, so one result doesn't carry over into the next while the
        // panel stays as it was fed.
        const auto jump = MakeJump(BarType(), 540, wingWidth);
        Wings(*jump).FromDialog(m_dialog, &BarType());
        return Wings(*jump).GetWingWidth();
    }

    // Declared before m_panel, whose initialiser binds to a panel inside this dialog; members are
    // built in the order of declaration.
    CJumpDlg m_dialog { &m_course };
    CWingPanel& m_panel { m_dialog.GetWingPanel() };
};

// A mixed box leaves each jump's own state alone: wings of 240 and 300 both become 360, while a
// width of 0 stays 0 and the jump gets no wings.
TEST_F(WingEditTest, TypedWidthWithMixedBoxChangesOnlyWingedJumps)
{
    Feed(360);
    EXPECT_EQ(Apply(240), 360);
    EXPECT_EQ(Apply(300), 360);
    EXPECT_EQ(Apply(0), 0);
}

// With 0 the width is left out of the feed, so there is nothing to apply and 300 stays 300.
TEST_F(WingEditTest, MixedBoxWithoutWidthChangesNothing)
{
    Feed(0);
    EXPECT_EQ(Apply(300), 300);
    EXPECT_EQ(Apply(0), 0);
}

// The box is the one thing set here. A jump without wings gets the default of 240, wings of 300
// are kept, and the post width, which the dialog was not given, stays 540.
TEST_F(JumpTest, CheckedBoxGivesWinglessJumpsTheDefault)
{
    CJumpDlg dialog(&m_course);
    dialog.GetWingPanel().SetWinged(true);
    for (const auto& [before, after] : { std::pair { 0.0f, 240.0f }, std::pair { 300.0f, 300.0f } }) {
        const auto jump = MakeJump(BarType(), 540, before);
        Wings(*jump).FromDialog(dialog, &BarType());
        EXPECT_EQ(Wings(*jump).GetWingWidth(), after) << before;
        EXPECT_EQ(Wings(*jump).GetPostWidth(), 540);
    }
}

TEST_F(JumpTest, UncheckedBoxRemovesTheWings)
{
    CJumpDlg dialog(&m_course);
    dialog.GetWingPanel().SetWinged(false);
    const auto jump = MakeJump(BarType(), 540, 300);
    Wings(*jump).FromDialog(dialog, &BarType());
    EXPECT_EQ(Wings(*jump).GetWingWidth(), 0);
}

// Sizes from the dialog or a file are kept within what a jump can be drawn with.
struct CSizeCase {
    const char* name;
    float postWidth;
    float wingWidth;
    // The two sizes expected after limiting, the same for the dialog and for the file.
    float keptPost;
    float keptWing;
};

class WingSizeTest : public JumpTest, public testing::WithParamInterface<CSizeCase> {};

// Sends the same sizes down both ways into wing data, FromDialog and Serialize, since each has to
// limit them.
TEST_P(WingSizeTest, DialogAndFileKeepTheSizesWithin)
{
    const CSizeCase& c = GetParam();
    CJumpDlg dialog(&m_course);
    dialog.GetWingPanel().SetPostWidth(c.postWidth);
    dialog.GetWingPanel().SetWinged(true);
    dialog.GetWingPanel().SetWingWidth(c.wingWidth);
    const auto jump = MakeJump(BarType(), 540, 240);
    Wings(*jump).FromDialog(dialog, &BarType());
    EXPECT_EQ(Wings(*jump).GetPostWidth(), c.keptPost);
    EXPECT_EQ(Wings(*jump).GetWingWidth(), c.keptWing);

    // The raw values are written field by field, not through CWingData, whose own writing could
    // already change them: it turns narrow wings into 0. So the limits seen below come from
    // reading.
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    float post = c.postWidth;
    float wing = c.wingWidth;
    writer.SerializeFloat16(post);
    writer.SerializeFloat16(wing);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 34);
    CWingData read;
    read.Serialize(reader);
    EXPECT_EQ(read.GetPostWidth(), c.keptPost);
    EXPECT_EQ(read.GetWingWidth(), c.keptWing);
}

// The post width is kept from 120 to 2400 and the wing width up to 1200: 50 becomes 120, and 30000
// becomes 2400 and 1200. A wing under 80 is not widened but dropped, so 79 gives 0.
INSTANTIATE_TEST_SUITE_P(Sizes, WingSizeTest,
                         testing::Values(CSizeCase { "Within", 600, 300, 600, 300 },
                                         CSizeCase { "TooNarrow", 50, 300, 120, 300 },
                                         CSizeCase { "TooWide", 30000, 30000, 2400, 1200 },
                                         CSizeCase { "WingsTooNarrowAreNone", 540, 79, 540, 0 }),
                         [](const testing::TestParamInfo<CSizeCase>& info) { return std::string(info.param.name); });

// The unchecked box would take the wings away, but a tire kind is reported once and the data keeps
// its starting width of 240.
TEST_F(JumpTest, WingDataOfANonBarTypeIsReported)
{
    CWingData data;
    CJumpDlg dialog(&m_course);
    dialog.GetWingPanel().SetWinged(false);
    CExpectedCheck expected("WingData");
    data.FromDialog(dialog, &TireType());
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(data.GetWingWidth(), 240);
}

// Post width 540 (0x021C) and the wing width as 16-bit values, low byte first.
class WingRecordTest : public testing::Test {
protected:
    // The preference outlasts a test, so it is put back to 0 even for tests that didn't set it.
    ~WingRecordTest() override { SetPrefInt(L"QuillfenMode", 0); }

    // Writes a wing width and reads it back into new data at the same version. The post width is
    // left at its starting 540 and checked on each trip, which would show fields read out of
    // order.
    static float ReadBack(float wingWidth)
    {
        CWingData written;
        written.SetWingWidth(wingWidth);
        CArchiveWriter writer;
        writer.SetVersion(4, 34);
        written.Serialize(writer);
        CArchiveReader reader(writer.GetData());
        reader.SetVersion(4, 34);
        CWingData read;
        read.Serialize(reader);
        EXPECT_EQ(read.GetPostWidth(), 540);
        return read.GetWingWidth();
    }
};

// The limit is 80: a wing of 79 comes back as 0, one of 80 unchanged.
TEST_F(WingRecordTest, NarrowWingsCountAsNone)
{
    EXPECT_EQ(ReadBack(79), 0);
    EXPECT_EQ(ReadBack(80), 80);
    EXPECT_EQ(ReadBack(300), 300);
}

// A narrow wing is written as none, but writing (a save, a face key) leaves the jump as it is.
TEST_F(WingRecordTest, WritingANarrowWingChangesNothing)
{
    CWingData data;
    data.SetWingWidth(50);
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    data.Serialize(writer);
    // The length of 4 is given because the text contains zero bytes; without it the string would
    // end after the second byte. The wing of 50 is under 80 and is written as two zero bytes.
    EXPECT_EQ(writer.GetData(), std::string("\x1C\x02\x00\x00", 4));
    EXPECT_EQ(data.GetWingWidth(), 50);
}

// With the mode at 1 a wing of 300 comes back as 240, but 0 stays 0, so jumps without wings don't
// gain any.
TEST_F(WingRecordTest, HouseStyleReadsEveryWingAs240)
{
    SetPrefInt(L"QuillfenMode", 1);
    EXPECT_EQ(ReadBack(300), 240);
    EXPECT_EQ(ReadBack(0), 0);
}

// A corrupt record without post width: the uprights stand at the default distance.
TEST_F(WingRecordTest, MissingPostWidthReadsAsTheDefault)
{
    // Bytes 00 00 give a post width of 0, and 2C 01 is 0x012C, a wing of 300. A post width of 0
    // counts as missing and gives 540, where a small one such as 50 is raised to 120.
    CArchiveReader reader(std::string("\x00\x00\x2C\x01", 4));
    reader.SetVersion(4, 34);
    CWingData read;
    read.Serialize(reader);
    EXPECT_EQ(read.GetPostWidth(), 540);
    EXPECT_EQ(read.GetWingWidth(), 300);
}

// The bytes are the two values and nothing else, the post width first: 540 as 1C 02, then 300 as
// 2C 01.
TEST_F(WingRecordTest, WritesFourBytesOfPayload)
{
    CWingData data;
    data.SetWingWidth(300);
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    data.Serialize(writer);
    EXPECT_EQ(writer.GetData(), std::string("\x1C\x02\x2C\x01", 4));
}

// The jump itself isn't touched between the two keys. They differ through the course's settings,
// which the key must therefore read at the time of the call.
TEST_F(JumpTest, DrawKeyCarriesTheJumpSettings)
{
    const auto jump = MakeJump(BarType());
    CArchiveWriter low;
    jump->AddDrawKey(low);
    m_course.SetJumpSettings(120, 480, 4);
    CArchiveWriter high;
    jump->AddDrawKey(high);
    EXPECT_NE(low.GetData(), high.GetData());
}

}
