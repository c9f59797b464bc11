#pragma once
// The course the model's benchmarks work on: 100 shapes of the kinds whose shape class is
// built, taken in turn, spread over a 30 by 40 m ring at angles of 15 degrees.

#include "Transform.h"
#include "model/Course.h"
#include "model/Shape.h"
#include "model/ShapeType.h"

#include <memory>
#include <vector>

constexpr int kBenchShapeCount = 100;

inline std::vector<const CShapeType*> BuiltKinds()
{
    constexpr uint32_t kLargestTypeId = 999;
    std::vector<const CShapeType*> kinds;
    for (uint32_t id = 1; id <= kLargestTypeId; ++id) {
        const CShapeType* type = FindShapeType(id);
        if (type && type->GetTypeId(nullptr) == id && type->CreateShape())
            kinds.push_back(type);
    }
    return kinds;
}

// With its history started from the course as made.
inline std::unique_ptr<CCourse> MakeHundredShapeCourse()
{
    auto course = std::make_unique<CCourse>(L"Bench", L"");
    course->RestoreRingSize(11811, 15748);
    const std::vector<const CShapeType*> kinds = BuiltKinds();
    for (int i = 0; i < kBenchShapeCount && !kinds.empty(); ++i) {
        CTransform placement;
        placement.SetRotationZ(static_cast<float>(15 * (i % 24)));
        placement.SetTranslation2D(
            { static_cast<float>(600 + (i % 10) * 1080), static_cast<float>(600 + (i / 10) * 1440) });
        std::unique_ptr<CShape> shape =
            CreateShapeAt(*kinds[static_cast<size_t>(i) % kinds.size()], course.get(), placement, nullptr);
        shape->Rebuild();
        course->InsertIntoShapeSet(shape.release());
    }
    course->ResetModified(true);
    return course;
}
