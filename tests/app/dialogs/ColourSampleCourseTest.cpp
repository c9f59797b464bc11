// The colour dialog's built-in course: every kind of the registry in every colour variant,
// each of which the dialog can keep alone.

#include "course/Course.h"
#include "dialogs/ColourSampleCourse.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/Shape.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

namespace {

using KindVariant = std::pair<uint32_t, int32_t>;

constexpr uint32_t kObstacleNumber = 190;

std::set<KindVariant> KindVariantsOf(const CCourse& course)
{
    std::set<KindVariant> found;
    for (const CShape* shape : course.GetShapes())
        found.insert({ shape->GetType()->GetTypeId(nullptr), shape->GetVariant() });
    return found;
}

TEST(ColourSampleCourseTest, HoldsEveryKindThatMakesShapes)
{
    CCourse course;
    FillColourSampleCourse(course);
    const std::set<KindVariant> found = KindVariantsOf(course);
    for (const CShapeKindRow& row : GetShapeKindRows()) {
        const CShapeType* type = FindShapeType(row.typeId);
        ASSERT_NE(type, nullptr) << row.typeId;
        if (type->CreateShape()) {
            EXPECT_TRUE(found.contains({ row.typeId, 0 })) << "kind " << row.typeId;
        }
    }
    // The inverted number is a colour variant of its own.
    EXPECT_TRUE(found.contains({ kObstacleNumber, 1 }));
    EXPECT_FALSE(course.HasSelection());
}

// The dialog keeps the shapes of one kind and variant: each pair must be left, alone.
TEST(ColourSampleCourseTest, EveryKindAndVariantSurvivesKeepingItAlone)
{
    CCourse full;
    FillColourSampleCourse(full);
    for (const KindVariant& kept : KindVariantsOf(full)) {
        CCourse course;
        FillColourSampleCourse(course);
        course.SelectAllButKindVariant(kept.first, kept.second);
        course.DeleteSelected(false);
        EXPECT_EQ(KindVariantsOf(course), std::set<KindVariant> { kept }) << "kind " << kept.first << " variant " << kept.second;
    }
}

}
