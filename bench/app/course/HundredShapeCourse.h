#pragma once
// The course the application's benchmarks work on: 100 shapes of the kinds whose shape class
// is built, taken in turn, spread over a 30 by 40 m ring at angles of 15 degrees; and the
// floor of an undo step, bare zlib deflating one state against its neighbour.

#include "Transform.h"
#include "course/Course.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <benchmark/benchmark.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <string>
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

// With its history started from the course as made; ten rows of ten along the ring's longer
// side, which runs down the ring or, `landscape`, across it.
inline std::unique_ptr<CCourse> MakeHundredShapeCourse(bool landscape = false)
{
    auto course = std::make_unique<CCourse>(L"Bench", L"");
    const CSize ring = landscape ? CSize { 15748, 11811 } : CSize { 11811, 15748 };
    const CSize step = landscape ? CSize { 1440, 1080 } : CSize { 1080, 1440 };
    course->RestoreRingSize(ring.width, ring.height);
    const std::vector<const CShapeType*> kinds = BuiltKinds();
    for (int i = 0; i < kBenchShapeCount && !kinds.empty(); ++i) {
        CTransform placement;
        placement.SetRotationZ(static_cast<float>(15 * (i % 24)));
        placement.SetTranslation2D({ 600 + static_cast<float>(i % 10) * step.width,
                                     600 + static_cast<float>(i / 10) * step.height });
        std::unique_ptr<CShape> shape =
            CreateShapeAt(*kinds[static_cast<size_t>(i) % kinds.size()], course.get(), placement, nullptr);
        shape->Rebuild();
        course->InsertIntoShapeSet(shape.release());
    }
    course->ResetModified(true);
    return course;
}

// Bare zlib at the default level, through one kept stream: the state on one side deflated
// against the other as the preset dictionary, the two sides taking turns.
inline void DeflateAgainstNeighbour(benchmark::State& state, const std::string& before, const std::string& after)
{
    z_stream stream {};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    std::vector<Bytef> out(deflateBound(&stream, static_cast<uLong>(std::max(before.size(), after.size()))) + 64);
    bool forth = true;
    for (auto _ : state) {
        const std::string& current = forth ? before : after;
        const std::string& next = forth ? after : before;
        deflateReset(&stream);
        deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(next.data()), static_cast<uInt>(next.size()));
        stream.next_in = reinterpret_cast<const Bytef*>(current.data());
        stream.avail_in = static_cast<uInt>(current.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
            state.SkipWithError("deflate did not finish");
        benchmark::DoNotOptimize(out.data());
        forth = !forth;
    }
    deflateEnd(&stream);
}
