// The map's shape layer: every visible main shape's 2D face, with a pick id by its place in
// the set, counting the hidden ones too.

#include "RecordingGraphics.h"
#include "TestShape.h"
#include "course/Course.h"
#include "window/LineShapesLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LineShapesLayerTest, VisibleShapesCarryPickIdsByTheirIndex)
{
    static const CTestShapeType type(974);
    CCourse course;
    for (int i = 0; i < 4; ++i) {
        auto* shape = new CTestShape;
        shape->m_visible = i != 1;
        shape->Init(&course, &type, CTransform(), DisplayState::Normal);
        course.InsertIntoShapeSet(shape);
        shape->Rebuild();
    }
    CRecordingGraphics graphics;
    const CLineShapesLayer layer(course);
    layer.Draw(&graphics);
    std::vector<std::string> calls;
    for (const std::string& line : graphics.m_calls) {
        if (line.starts_with("Subshape0/") && line != "Subshape0/0()")
            calls.push_back(line);
    }
    // The set's order is the drawing order: index 1 is hidden and keeps its number.
    EXPECT_EQ(calls, (std::vector<std::string> { "Subshape0/1()", "Subshape0/9()", "Subshape0/13()" }));
}

}
