/*
 * Checks the dog figure as a shape on a course: how it is created, saved and read in two record
 * versions, mirrored with the course, keyed for drawing and placed in 3D. The fixture owns the
 * course, and tests add dogs to it through NewDog, the same route for each. Records go through
 * Write and Read, which both end in SerializeExtra and must be given the same version. A height of
 * -1 recurs throughout and stands for the course's jump height.
 */
#include "obstacles/ShapeTypeLookup.h"
#include "paths/DogShape.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Preferences.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "paths/DogPose.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Version {
    uint32_t major;
    int32_t minor;
};
constexpr Version kCurrent { 4, 34 };
// Records of this version hold the scale alone, while those of kCurrent hold pose, height and
// scale.
constexpr Version kPrevious { 3, 84 };

std::string DataBytes(const std::string& bytes)
{
    CArchiveReader reader(bytes);
    std::string data;
    while (!reader.AtEnd())
        data += static_cast<char>(reader.GetByte());
    return data;
}

class DogShapeTest : public testing::Test {
protected:
    DogShapeTest() { m_course.RestoreRingSize(12000, 9600); }
    // The preference is global and outlasts the test, so house mode is switched off here, even
    // when a failed assertion ends the body early.
    ~DogShapeTest() override { SetPrefInt(L"QuillfenMode", 0); }

    // A dog placed as the palette's Dog button places it.
    CDogShape& NewDog(CPoint at = { 6000, 4800 })
    {
        const CShapeType* type = FindShapeTypeByNameId(UiText::KindDogFigure);
        EXPECT_NE(type, nullptr);
        CTransform placement;
        placement.SetTranslation2D(at);
        // release() gives up ownership so that the dog can be handed to the course below; tests
        // then work through the returned reference and do not delete it.
        auto* dog = dynamic_cast<CDogShape*>(CreateShapeAt(*type, &m_course, placement, nullptr).release());
        EXPECT_NE(dog, nullptr);
        m_course.InsertIntoShapeSet(dog);
        return *dog;
    }

    static std::string Write(CDogShape& dog, Version version)
    {
        CArchiveWriter writer;
        writer.SetVersion(version.major, version.minor);
        dog.SerializeExtra(writer);
        return writer.GetData();
    }

    // The version has to be set before SerializeExtra runs, since it decides which fields are
    // taken from the bytes.
    static void Read(CDogShape& dog, const std::string& bytes, Version version)
    {
        CArchiveReader reader(bytes);
        reader.SetVersion(version.major, version.minor);
        dog.SerializeExtra(reader);
    }

    CCourse m_course;
};

TEST_F(DogShapeTest, ThePaletteButtonPlacesADogFigure)
{
    CDogShape& dog = NewDog();
    EXPECT_EQ(dog.GetType()->GetTypeId(nullptr), Kind::DogFigure.typeId);
    EXPECT_EQ(dog.GetCategory(), ShapeCategory::DogFigure);
    EXPECT_TRUE(dog.IsAnnotation());
    EXPECT_EQ(dog.GetEditLevel(), EditLevel::MoveAndRotate);
    EXPECT_TRUE(dog.GetType()->GetEditOnCreateDefault());
    EXPECT_EQ(dog.GetScale(), 100);
    EXPECT_EQ(dog.GetHeight(), 0);
}

TEST_F(DogShapeTest, TheRecordHoldsThePoseTheHeightAndTheScale)
{
    CDogShape& dog = NewDog();
    dog.GetPose().CopyValues(dog.GetPose().GetPresetPose(UiText::DogTurningLeft));
    dog.SetHeight(-1);
    dog.SetScale(150);
    const std::string bytes = Write(dog, kCurrent);
    const std::string data = DataBytes(bytes);
    // One byte for each of the 24 joints, then two each for height and scale, low byte first: -1
    // is FF FF and 150 is 96 00. The explicit length of 4 keeps the final zero byte, which would
    // otherwise end the string.
    ASSERT_EQ(data.size(), 24u + 2 + 2);
    EXPECT_EQ(data.substr(24), std::string("\xFF\xFF\x96\x00", 4));

    CDogShape& read = NewDog();
    Read(read, bytes, kCurrent);
    EXPECT_TRUE(read.GetPose().EqualValues(dog.GetPose()));
    EXPECT_EQ(read.GetHeight(), -1);
    EXPECT_EQ(read.GetScale(), 150);
}

TEST_F(DogShapeTest, APreviousVersionRecordGivesTheConstructedPoseAndHeightZero)
{
    CDogShape& dog = NewDog();
    dog.SetScale(80);
    dog.SetHeight(300);
    dog.GetPose().CopyValues(dog.GetPose().GetPresetPose(UiText::DogSitting));
    const std::string bytes = Write(dog, kPrevious);
    EXPECT_EQ(bytes, std::string("\x50\x00", 2));

    CDogShape& read = NewDog();
    // A different pose and height are set first, to show that reading an old record resets both
    // instead of leaving them as they were.
    read.GetPose().CopyValues(read.GetPose().GetPresetPose(UiText::DogRunning));
    read.SetHeight(200);
    Read(read, bytes, kPrevious);
    EXPECT_TRUE(read.GetPose().EqualValues(read.GetPose().GetPresetPose(UiText::DogStanding)));
    EXPECT_EQ(read.GetHeight(), 0);
    EXPECT_EQ(read.GetScale(), 80);
}

TEST_F(DogShapeTest, AScaleOfZeroOrLessReadsAsFullAndHouseModeReads120)
{
    struct Case {
        int32_t stored;
        bool house;
        int32_t expected;
    };
    // The stored scale is written and read back under the same mode. Zero and -5 become 100 and 70
    // stays, but house mode gives 120 whatever was stored, even for 0, so it takes precedence over
    // the fallback to 100.
    for (const Case& c : { Case { 0, false, 100 }, Case { -5, false, 100 }, Case { 70, false, 70 },
                           Case { 70, true, 120 }, Case { 0, true, 120 } }) {
        SetPrefInt(L"QuillfenMode", c.house ? 1 : 0);
        CDogShape& dog = NewDog();
        dog.SetScale(c.stored);
        const std::string bytes = Write(dog, kCurrent);
        Read(dog, bytes, kCurrent);
        EXPECT_EQ(dog.GetScale(), c.expected) << c.stored << (c.house ? " in house mode" : "");
    }
}

TEST_F(DogShapeTest, FlippingTheCourseMirrorsEveryDog)
{
    CDogShape& first = NewDog({ 3000, 3000 });
    CDogShape& second = NewDog({ 9000, 6000 });
    for (CDogShape* dog : { &first, &second })
        dog->GetPose().CopyValues(dog->GetPose().GetPresetPose(UiText::DogTurningLeft));
    m_course.FlipSelection(true);
    for (CDogShape* dog : { &first, &second }) {
        // Legs swap sides with their signs kept, so the -25 and 55 now at joints 4 and 5 were at 0
        // and 1 in the preset. Joint 16 stays in place and goes from 30 to -30.
        EXPECT_EQ(dog->GetPose().GetValue(4), -25);
        EXPECT_EQ(dog->GetPose().GetValue(5), 55);
        EXPECT_EQ(dog->GetPose().GetValue(0), 0);
        EXPECT_EQ(dog->GetPose().GetValue(16), -30);
    }
}

// A dog at the jump height is drawn anew when the course's jump height changes.
TEST_F(DogShapeTest, ADogAtTheJumpHeightKeysItsDrawingOnIt)
{
    const auto keyOf = [](const CDogShape& dog) {
        CArchiveWriter key;
        dog.AddDrawKey(key);
        return key.GetData();
    };
    CDogShape& grounded = NewDog();
    CDogShape& jumping = NewDog();
    jumping.SetHeight(-1);
    const std::string before = keyOf(jumping);
    m_course.SetJumpHeight(m_course.GetJumpHeight() + 100);
    EXPECT_NE(keyOf(jumping), before);
    // A dog at height 0 does not depend on the jump height and adds nothing to the key, so
    // changing that height gives it no cause to be redrawn.
    EXPECT_EQ(keyOf(grounded), "");
}

// The dog's lowest point stands on the ground, at its own height, or at the course's jump
// height.
TEST_F(DogShapeTest, TheDogStandsAtItsHeightIn3D)
{
    m_course.SetJumpHeight(500);
    struct Case {
        float height;
        float lowest;
    };
    for (const Case& c : { Case { 0, 0 }, Case { 300, 300 }, Case { -1, 500 } }) {
        CDogShape& dog = NewDog();
        dog.GetPose().CopyValues(dog.GetPose().GetPresetPose(UiText::DogJumping));
        dog.SetHeight(c.height);
        // The bounds are read only after a rebuild with the new pose and height. The lowest point
        // must then lie at the given height, or at 500 for -1, even in the jumping pose.
        dog.Rebuild();
        EXPECT_NEAR(dog.GetBounds3D().GetFixed().zmin, c.lowest, 0.5) << c.height;
        EXPECT_GT(dog.GetBounds3D().GetFixed().zmax, c.lowest + 100) << c.height;
    }
}

// The handles lie on the dog's length at its nose and its tail's end, scaled on the map.
TEST_F(DogShapeTest, TheHandlesSitAtTheEndsOfTheScaledDog)
{
    CDogShape& dog = NewDog();
    const CPoint nose = dog.GetHandle(0);
    const CPoint tail = dog.GetHandle(1);
    // Handles are relative to the dog: it stands at x 6000, yet its nose is at x 0, with the nose
    // towards negative y and the tail towards positive.
    EXPECT_EQ(nose.x, 0);
    EXPECT_LT(nose.y, -100);
    EXPECT_GT(tail.y, 100);
    dog.SetScale(200);
    EXPECT_NEAR(dog.GetHandle(0).y, 2 * nose.y, 0.01);
    EXPECT_NEAR(dog.GetHandle(1).y, 2 * tail.y, 0.01);
}


// A dog read from a file keeps its pose until it is posed or drawn: written before, it gives
// the record it was read from, and it stands in the pose read when first asked, or mirrors it.
TEST_F(DogShapeTest, ADogReadStandsInThePoseReadWhenFirstAsked)
{
    CDogShape& dog = NewDog();
    dog.GetPose().CopyValues(dog.GetPose().GetPresetPose(UiText::DogTurningLeft));
    dog.SetHeight(250);
    const std::string bytes = Write(dog, kCurrent);

    CDogShape& read = NewDog();
    Read(read, bytes, kCurrent);
    // This comes before any call that needs the pose, so it covers writing a record whose pose has
    // not been taken up yet. The same check after GetPose shows that taking it up does not alter
    // the record.
    EXPECT_EQ(Write(read, kCurrent), bytes);
    EXPECT_NEAR(read.GetHandle(0).y, dog.GetHandle(0).y, 0.01);
    EXPECT_NEAR(read.GetHandle(1).y, dog.GetHandle(1).y, 0.01);
    EXPECT_TRUE(read.GetPose().EqualValues(dog.GetPose()));
    EXPECT_EQ(Write(read, kCurrent), bytes);

    CDogShape& flipped = NewDog();
    Read(flipped, bytes, kCurrent);
    // Called before anything asks for the pose, so the pose just read must be taken up first and
    // then mirrored. The values match those expected after flipping the course.
    flipped.ApplyRotationOffset();
    EXPECT_EQ(flipped.GetPose().GetValue(4), -25);
    EXPECT_EQ(flipped.GetPose().GetValue(5), 55);
    EXPECT_EQ(flipped.GetPose().GetValue(16), -30);
}

}
