#include "RecordingGraphics.h"
#include "obstacles/TubeJointPart.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

int PrimitivesDrawn(const CTubeJointPart& joint)
{
    CRecordingGraphics graphics;
    joint.Draw(&graphics);
    return static_cast<int>(graphics.m_primitives.size());
}

TEST(TubeJointPartTest, KeyTellsTheJointsApart)
{
    const std::set<std::string> keys { CTubeJointPart(17, 15).GetKey(),     CTubeJointPart(17, true, 15).GetKey(),
                                       CTubeJointPart(17, false, 15).GetKey(), CTubeJointPart(17, false, false, 15).GetKey(),
                                       CTubeJointPart(17, true, true, 15).GetKey(), CTubeJointPart(18, 15).GetKey(),
                                       CTubeJointPart(17, 20).GetKey() };
    EXPECT_EQ(keys.size(), 7u);
    EXPECT_EQ(CTubeJointPart(17, 15).GetKey(), CTubeJointPart(17, 15).GetKey());
}

// The z arm alone starts below the centre and is closed at both ends; an elbow adds its
// rounded corner and an x arm; a tee with g adds a y arm.
TEST(TubeJointPartTest, DrawsTheArmsItHas)
{
    const int end = PrimitivesDrawn(CTubeJointPart(17, 15));
    const int elbow = PrimitivesDrawn(CTubeJointPart(17, false, false, 15));
    const int tee = PrimitivesDrawn(CTubeJointPart(17, true, 15));
    EXPECT_GT(elbow, end);
    EXPECT_GT(tee, end);
}

}
