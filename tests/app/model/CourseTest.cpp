/*
 * Checks a course's hold on its shapes and its ring size. A shape in the set belongs to the course
 * until it is removed, and misuse fails a check without changing what is held.
 */
#include "ExpectedCheck.h"
#include "TestShape.h"
#include "model/Course.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CourseTest, DeletesItsShapesWithoutTellingListeners)
{
    static const CTestShapeType type(995);
    CRecordingListener listener;
    auto course = std::make_unique<CCourse>();
    course->AddListener(&listener);
    for (int i = 0; i < 3; ++i) {
        auto shape = std::make_unique<CTestShape>();
        shape->Init(course.get(), &type, CTransform(), DisplayState::Normal);
        // release() hands the shape over to the course.
        course->InsertIntoShapeSet(shape.release());
    }
    course->StateChanged();
    EXPECT_EQ(listener.m_calls.size(), 1u);
    course.reset();
    // The one call came from StateChanged; destroying the course adds none.
    EXPECT_EQ(listener.m_calls.size(), 1u);
}

TEST(CourseTest, RingMustHaveASize)
{
    CCourse course;
    course.SetRingSize(3000, 2000);
    {
        CExpectedCheck expected("Course");
        course.SetRingSize(0, 1000);
        course.SetRingSize(1000, -1);
        EXPECT_EQ(expected.GetCount(), 2);
    }
    EXPECT_EQ(course.GetWidth(), 3000);
    EXPECT_EQ(course.GetHeight(), 2000);
}

TEST(CourseTest, ShapeSetHoldsEachShapeOnce)
{
    static const CTestShapeType type(996);
    CCourse course;
    auto shape = std::make_unique<CTestShape>();
    shape->Init(&course, &type, CTransform(), DisplayState::Normal);
    CTestShape* held = shape.release();
    course.InsertIntoShapeSet(held);
    CExpectedCheck expected("Course");
    course.InsertIntoShapeSet(held);
    EXPECT_EQ(course.GetShapes().size(), 1u);
    course.RemoveFromShapeSet(held);
    course.RemoveFromShapeSet(held);
    // The second insert and the second removal fail one check each. After the removal the shape
    // belongs to the test again, which deletes it.
    EXPECT_EQ(expected.GetCount(), 2);
    delete held;
}

}
