/*
 * Checks the human figure on a course: how it is created, stored in two record versions, posed,
 * scaled, flipped and drawn. Figures are placed through a fixture that owns the course, changed
 * through GetPose, and sent through an in-memory archive by Write and Read, which share
 * SerializeExtra. A preset pose is copied in two calls, one for the joint values and one for the
 * extra state that holds the hand shapes. Where a test asks how a figure really stands, it
 * compares the world matrices of the model's joints.
 */
#include "obstacles/ShapeTypeLookup.h"
#include "paths/HumanShape.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Joint.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "SkinnedModel.h"
#include "course/Course.h"
#include "figures/FigureModels.h"
#include "measure/AppTexts.h"
#include "paths/DogShape.h"
#include "paths/HumanPose.h"
#include "paths/TextShape.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Version {
    uint32_t major;
    int32_t minor;
};
// The two versions lay the record out differently: the current one opens with the first hand's
// shape, the previous one with a label's text and its end mark.
constexpr Version kCurrent { 4, 34 };
constexpr Version kPrevious { 3, 84 };

// Keeps the key of every drawable it is handed.
class CKeyRecorder final : public CRecordingGraphics {
public:
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        // A null drawable has no key to keep, but the call still goes on to the base class.
        if (drawable)
            m_keys.push_back(drawable->GetKey());
        CRecordingGraphics::Subshape(drawable, mode, tag);
    }
    std::vector<std::string> m_keys;
};

class HumanShapeTest : public testing::Test {
protected:
    HumanShapeTest() { m_course.RestoreRingSize(12000, 9600); }
    // The preference is not part of the course, so a test that turned house mode on would
    // otherwise pass it on to the next one.
    ~HumanShapeTest() override { SetPrefInt(L"QuillfenMode", 0); }

    // A person placed as the palette's Human button places one.
    CHumanShape& NewHuman(CPoint at = { 6000, 4800 }, float angle = 0)
    {
        const CShapeType* type = FindShapeTypeByNameId(UiText::KindHumanFigure);
        EXPECT_NE(type, nullptr);
        CTransform placement;
        placement.SetRotationZ(angle);
        placement.SetTranslation2D(at);
        // The unique_ptr is released because the raw pointer goes into the course's shape set; the
        // tests use the returned reference and never delete the figure.
        auto* human = dynamic_cast<CHumanShape*>(CreateShapeAt(*type, &m_course, placement, nullptr).release());
        EXPECT_NE(human, nullptr);
        m_course.InsertIntoShapeSet(human);
        return *human;
    }

    std::vector<const CTextShape*> Texts() const
    {
        std::vector<const CTextShape*> texts;
        for (const CShape* shape : m_course.GetShapes())
            if (const auto* text = dynamic_cast<const CTextShape*>(shape))
                texts.push_back(text);
        return texts;
    }

    // Gives the bytes of the figure's own record. The version is set before SerializeExtra runs,
    // since it decides the layout.
    static std::string Write(CHumanShape& human, Version version)
    {
        CArchiveWriter writer;
        writer.SetVersion(version.major, version.minor);
        human.SerializeExtra(writer);
        return writer.GetData();
    }

    // Runs the same SerializeExtra with a reader, so the version must be the one the bytes were
    // written with.
    static void Read(CHumanShape& human, const std::string& bytes, Version version)
    {
        CArchiveReader reader(bytes);
        reader.SetVersion(version.major, version.minor);
        human.SerializeExtra(reader);
    }

    CCourse m_course;
};

TEST_F(HumanShapeTest, ThePaletteButtonPlacesAPersonDrawnAfterTheDogs)
{
    CHumanShape& human = NewHuman();
    EXPECT_EQ(human.GetType()->GetTypeId(nullptr), Kind::HumanFigure.typeId);
    EXPECT_EQ(human.GetCategory(), ShapeCategory::HumanFigure);
    EXPECT_EQ(static_cast<int>(human.GetCategory()), 8);
    EXPECT_TRUE(human.IsAnnotation());
    EXPECT_EQ(human.GetScale(), 100);
}

TEST_F(HumanShapeTest, TheRecordRoundTripsAndAPreviousOneHoldsAnEmptyLabel)
{
    CHumanShape& human = NewHuman();
    // CopyValues alone would bring the joint values and leave the hand shapes behind; the
    // comparison with EqualHandShapes below depends on the second call.
    human.GetPose().CopyValues(human.GetPose().GetPresetPose(UiText::HandlerPointingLeft));
    human.GetPose().CopyExtraState(human.GetPose().GetPresetPose(UiText::HandlerPointingLeft));
    // Any value other than the usual 100 shows that the scale is really stored: 90 is 0x5A, the
    // fourth byte of the previous record below.
    human.SetScale(90);

    CHumanShape& read = NewHuman();
    Read(read, Write(human, kCurrent), kCurrent);
    EXPECT_TRUE(read.GetPose().EqualValues(human.GetPose()));
    EXPECT_TRUE(read.GetPose().EqualHandShapes(human.GetPose()));
    EXPECT_EQ(read.GetScale(), 90);

    // Previous: the empty label's end mark, the arm codes (raised, bent), the scale.
    EXPECT_EQ(Write(human, kPrevious), std::string("\x1D\x02\x01\x5A\x00", 5));
    // No text shape came onto the course along with the two figures and their records.
    EXPECT_TRUE(Texts().empty());
}

TEST_F(HumanShapeTest, APreviousVersionLabelBecomesATextShapeClearOfTheFigure)
{
    struct Case {
        float angle;
        CPoint direction;
    };
    for (const Case& c : { Case { 0, { 0, 1 } }, Case { 90, { 1, 0 } } }) {
        CCourse course;
        course.RestoreRingSize(12000, 9600);
        // This figure stands on the fixture's course and just supplies bytes. The one read goes to
        // the local course, so a text found there can come from nowhere but the reading.
        CHumanShape& written = NewHuman();
        // The record begins with the end mark of an empty label, so putting letters before it
        // gives a whole label without touching the rest.
        std::string bytes = Write(written, kPrevious);
        // The label in place of the empty one.
        bytes = std::string("Handler") + bytes;

        const CShapeType* type = FindShapeTypeByNameId(UiText::KindHumanFigure);
        CTransform placement;
        placement.SetRotationZ(c.angle);
        placement.SetTranslation2D({ 6000, 4800 });
        CArchiveReader reader(bytes);
        reader.SetVersion(kPrevious.major, kPrevious.minor);
        // The test does not insert the returned figure, yet the text is looked for among the
        // course's shapes: reading has to add the text there itself.
        auto human = CreateShapeFromArchive(*type, &course, placement, reader, false);
        ASSERT_NE(human, nullptr);

        std::vector<const CTextShape*> texts;
        for (const CShape* shape : course.GetShapes())
            if (const auto* text = dynamic_cast<const CTextShape*>(shape))
                texts.push_back(text);
        ASSERT_EQ(texts.size(), 1u) << c.angle;
        EXPECT_EQ(texts[0]->GetPlainText(), L"Handler");
        const CPoint offset = texts[0]->GetPosition() - CPoint { 6000, 4800 };
        // Beside the figure along its own y axis, beyond the figure's reach.
        const CPoint along = placement.ApplyToVector2D({ 0, 1 });
        // The cross product of the offset and the figure's y axis is zero when the two are
        // parallel, so this allows the text about one unit to either side of the axis.
        EXPECT_NEAR(offset.x * along.y - offset.y * along.x, 0, 1) << c.angle;
        // The dot product is the distance along that axis. It must exceed 1.2 * 100 + 20 = 140
        // units, and being signed it also rules out a text on the opposite side.
        EXPECT_GT(offset.x * along.x + offset.y * along.y, 1.2f * 100 + 20) << c.angle;
        // Guards the test's own geometry: the axis has no x part at 0 degrees and lies wholly
        // along x at 90. The absolute values leave the sense of rotation open.
        EXPECT_NEAR(std::abs(along.x), std::abs(c.direction.x), 1e-4) << c.angle;
    }
}

// Two things depend on the turn. The leading four entries are 0, 2, 1, 3 at 15 and 20 but 1, 3, 0,
// 2 at 0 and -20. Entry 6 moves ahead of 4 at 20, and entry 7 does so at -20, while at exactly 15
// both keep their usual places.
TEST_F(HumanShapeTest, TurningTheBodyPast15DegreesChangesTheArmDrawnLast)
{
    struct Case {
        int32_t turn;
        std::vector<int> order;
    };
    const std::vector<Case> cases { { 20, { 0, 2, 1, 3, 6, 4, 5, 7, 9, 11 } },
                                    { -20, { 1, 3, 0, 2, 7, 4, 5, 6, 9, 11 } },
                                    { 15, { 0, 2, 1, 3, 4, 5, 6, 7, 9, 11 } },
                                    { 0, { 1, 3, 0, 2, 4, 5, 6, 7, 9, 11 } } };
    // One figure goes through all the cases, so each order must follow from the present turn and
    // not from the one before.
    CHumanShape& human = NewHuman();
    for (const Case& c : cases) {
        human.GetPose().SetValue(CHumanPose::kBodyTurnJoint, c.turn);
        human.GetPose().ApplyPose();
        EXPECT_EQ(human.GetSilhouetteOrder(), c.order) << c.turn;
    }
}

// Stored scales of 0 and -32768 both come back as 100, and 250 is kept. With house mode on, the
// same 250 comes back as 120.
TEST_F(HumanShapeTest, AScaleOfZeroOrLessReadsAsFullAndHouseModeReads120)
{
    struct Case {
        int32_t stored;
        bool house;
        int32_t expected;
    };
    for (const Case& c : { Case { 0, false, 100 }, Case { -32768, false, 100 }, Case { 250, false, 250 },
                           Case { 250, true, 120 } }) {
        // The mode is set for every case, on or off, and before the figure is made, written and
        // read.
        SetPrefInt(L"QuillfenMode", c.house ? 1 : 0);
        CHumanShape& human = NewHuman();
        human.SetScale(c.stored);
        Read(human, Write(human, kCurrent), kCurrent);
        EXPECT_EQ(human.GetScale(), c.expected) << c.stored << (c.house ? " in house mode" : "");
    }
}

TEST_F(HumanShapeTest, FlippingTheCourseExchangesTheHands)
{
    CHumanShape& human = NewHuman();
    human.GetPose().CopyValues(human.GetPose().GetPresetPose(UiText::HandlerPointingLeft));
    human.GetPose().CopyExtraState(human.GetPose().GetPresetPose(UiText::HandlerPointingLeft));
    // The test selects nothing itself before flipping, and the figure is still expected to be
    // mirrored.
    m_course.FlipSelection(true);
    EXPECT_EQ(human.GetPose().GetFirstHandShape(), CHumanPose::kFist);
    EXPECT_EQ(human.GetPose().GetSecondHandShape(), CHumanPose::kPointing);
    // The flip reaches the joint values as well as the hand shapes.
    EXPECT_EQ(human.GetPose().GetValue(21), -30);
}

// New figures copy one model in the first pose: each stands as a model posed afresh would,
// and poses apart from the others.
TEST_F(HumanShapeTest, ANewFigureStandsAsAModelPosedAfreshAndPosesAlone)
{
    // Compares two models joint by joint over all 16 matrix entries. A failed ASSERT leaves the
    // lambda alone, not the test, and needs the void return type.
    const auto expectStandsAs = [](CSkinnedModel& model, CSkinnedModel& expected) {
        // The loop below indexes both joint lists with one counter, so the sizes have to agree
        // first.
        ASSERT_EQ(model.GetJoints().size(), expected.GetJoints().size());
        for (size_t node = 0; node < model.GetJoints().size(); ++node) {
            const float* actual = model.GetJoints()[node]->GetWorldTransform().GetMatrix();
            const float* fresh = expected.GetJoints()[node]->GetWorldTransform().GetMatrix();
            for (int i = 0; i < 16; ++i)
                ASSERT_NEAR(actual[i], fresh[i], 1e-4f) << "node " << node << " at " << i;
        }
    };
    const std::unique_ptr<CSkinnedModel> model = MakeHumanModel();
    // The reference pose works on a model that the test owns; the model is declared first and so
    // outlives it.
    CHumanPose pose(model.get());
    CHumanShape first;
    expectStandsAs(*first.GetPose().GetModel(), *model);

    first.GetPose().CopyValues(first.GetPose().GetPresetPose(UiText::HandlerRunning));
    first.GetPose().CopyExtraState(first.GetPose().GetPresetPose(UiText::HandlerRunning));
    // Made after the first figure began running: if the two shared a model, or the copied one had
    // been changed, this figure would be running too.
    CHumanShape second;
    expectStandsAs(*second.GetPose().GetModel(), *model);
    // The reference now takes the same preset, which shows that making the second figure left the
    // first one's pose alone.
    pose.CopyValues(pose.GetPresetPose(UiText::HandlerRunning));
    pose.CopyExtraState(pose.GetPresetPose(UiText::HandlerRunning));
    expectStandsAs(*first.GetPose().GetModel(), *model);
}

// A person stands on the ground, about 650 units tall; her handles lie at her sides.
TEST_F(HumanShapeTest, ThePersonStandsOnTheGroundWithHandlesAtHerSides)
{
    CHumanShape& human = NewHuman();
    human.Rebuild();
    const CBox box = human.GetBounds3D().GetFixed();
    EXPECT_NEAR(box.zmin, 0, 0.5);
    EXPECT_NEAR(box.zmax, 650, 50);
    const CPoint first = human.GetHandle(0);
    const CPoint second = human.GetHandle(1);
    // Handles are given in the figure's own frame: it stands at 6000, 4800, yet y is 0 and the two
    // x values lie on either side of zero.
    EXPECT_EQ(first.y, 0);
    EXPECT_GT(first.x, 50);
    EXPECT_LT(second.x, -50);
    // Half the scale halves the handle's distance, with no Rebuild in between.
    human.SetScale(50);
    EXPECT_NEAR(human.GetHandle(0).x, first.x / 2, 0.01);
}

// A person and a dog in their constructed poses write the same pose bytes, and their models
// are of one class: their drawing keys must still differ, or a renderer would show one for
// the other.
TEST_F(HumanShapeTest, ThePersonsModelIsKeyedApartFromADogsOfTheSameBytes)
{
    CHumanShape& human = NewHuman();
    CTransform placement;
    auto dog = CreateShapeAt(*FindShapeTypeByNameId(UiText::KindDogFigure), &m_course, placement, nullptr);
    ASSERT_NE(dog, nullptr);
    CKeyRecorder humanDevice;
    human.Describe3D(&humanDevice);
    CKeyRecorder dogDevice;
    dog->Describe3D(&dogDevice);
    // One figure must give exactly one key, or comparing the first of each would prove nothing.
    ASSERT_EQ(humanDevice.m_keys.size(), 1u);
    ASSERT_EQ(dogDevice.m_keys.size(), 1u);
    EXPECT_NE(humanDevice.m_keys[0], dogDevice.m_keys[0]);
}


// A figure read from a file keeps its pose until it is posed or drawn: written before, it
// gives the record it was read from, a hand shape of none taken as relaxed; when first asked
// it stands as the figure it was written from.
TEST_F(HumanShapeTest, AFigureReadStandsInThePoseReadWhenFirstAsked)
{
    CHumanShape& human = NewHuman();
    human.GetPose().CopyValues(human.GetPose().GetPresetPose(UiText::HandlerPointingLeft));
    human.GetPose().CopyExtraState(human.GetPose().GetPresetPose(UiText::HandlerPointingLeft));
    const std::string bytes = Write(human, kCurrent);

    CHumanShape& read = NewHuman();
    Read(read, bytes, kCurrent);
    // Written before GetPose is called on the figure read, so the record has to come from the kept
    // bytes and not from a pose already set up.
    EXPECT_EQ(Write(read, kCurrent), bytes);
    CSkinnedModel& model = *read.GetPose().GetModel();
    CSkinnedModel& written = *human.GetPose().GetModel();
    ASSERT_EQ(model.GetJoints().size(), written.GetJoints().size());
    for (size_t node = 0; node < model.GetJoints().size(); ++node) {
        const float* actual = model.GetJoints()[node]->GetWorldTransform().GetMatrix();
        const float* expected = written.GetJoints()[node]->GetWorldTransform().GetMatrix();
        for (int i = 0; i < 16; ++i)
            ASSERT_NEAR(actual[i], expected[i], 1e-4f) << "node " << node << " at " << i;
    }
    EXPECT_TRUE(read.GetPose().EqualHandShapes(human.GetPose()));

    std::string noHand = bytes;
    // Replaces the first hand's shape, the record's first byte, with the code for none.
    noHand[0] = '\x07';
    CHumanShape& relaxed = NewHuman();
    Read(relaxed, noHand, kCurrent);
    std::string asRelaxed = bytes;
    asRelaxed[0] = static_cast<char>(CHumanPose::kRelaxed);
    // Again written before the pose is asked for: the change to relaxed has to show in the record
    // already, with all the other bytes as they were.
    EXPECT_EQ(Write(relaxed, kCurrent), asRelaxed);
    EXPECT_EQ(relaxed.GetPose().GetFirstHandShape(), CHumanPose::kRelaxed);
}

}
