#pragma once
// The courses the application's benchmarks work on: shapes of the kinds whose shape class is
// built, taken from the shape registry one kind after the other (or all of one kind), on a
// grid over a 30 by 40 m ring at angles of 15 degrees, 100 of them unless said otherwise; and
// the floor of an undo step, bare zlib deflating one state against its neighbour in the
// pieces the history cuts.

#include "Transform.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/Shape.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"

#include <benchmark/benchmark.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

constexpr int kBenchShapeCount = 100;

// Every kind of the registry that makes shapes, in the registry's order.
inline std::vector<const CShapeType*> BuiltKinds()
{
    std::vector<const CShapeType*> kinds;
    for (const CShapeKindRow& row : GetShapeKindRows()) {
        const CShapeType* type = FindShapeType(row.typeId);
        if (type && std::find(kinds.begin(), kinds.end(), type) == kinds.end() && type->CreateShape())
            kinds.push_back(type);
    }
    return kinds;
}

struct CBenchCourseOptions {
    int shapeCount { kBenchShapeCount };
    // The ring's longer side runs across the ring instead of down it.
    bool landscape { false };
    // Only shapes of this kind; null: every built kind in turn.
    const CShapeType* kind { nullptr };
};

// With its history started from the course as made. The shapes stand in rows across the
// ring, as many rows as columns (ten rows of ten for 100).
inline std::unique_ptr<CCourse> MakeBenchCourse(const CBenchCourseOptions& options)
{
    auto course = std::make_unique<CCourse>(L"Bench", L"");
    const CSize ring = options.landscape ? CSize { 15748, 11811 } : CSize { 11811, 15748 };
    course->RestoreRingSize(ring.width, ring.height);
    const std::vector<const CShapeType*> kinds
        = options.kind ? std::vector<const CShapeType*> { options.kind } : BuiltKinds();
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(options.shapeCount))));
    constexpr float kBorder = 600;
    const CSize step { (ring.width - 2 * kBorder) / static_cast<float>(columns),
                       (ring.height - 2 * kBorder) / static_cast<float>(columns) };
    for (int i = 0; i < options.shapeCount && !kinds.empty(); ++i) {
        CTransform placement;
        placement.SetRotationZ(static_cast<float>(15 * (i % 24)));
        placement.SetTranslation2D({ kBorder + static_cast<float>(i % columns) * step.width,
                                     kBorder + static_cast<float>(i / columns) * step.height });
        std::unique_ptr<CShape> shape
            = CreateShapeAt(*kinds[static_cast<size_t>(i) % kinds.size()], course.get(), placement, nullptr);
        shape->Rebuild();
        course->InsertIntoShapeSet(shape.release());
    }
    course->ResetModified(true);
    return course;
}

inline std::unique_ptr<CCourse> MakeHundredShapeCourse(bool landscape = false)
{
    return MakeBenchCourse({ .landscape = landscape });
}

// The shapes of the course in its order: the benchmarks' course sets have one order.
inline CShape* NthShape(CCourse& course, size_t n)
{
    return *std::next(course.GetShapes().begin(), static_cast<ptrdiff_t>(n));
}

// How the history cuts a step (UndoHistory.cpp): a state and neighbour that both fit zlib's
// window make one piece against the whole neighbour; otherwise pieces of kPiece bytes, each
// against the window of the neighbour that starts kLead bytes before the piece.
struct CUndoPiece {
    size_t m_offset { 0 };
    size_t m_size { 0 };
    size_t m_dictionaryStart { 0 };
    size_t m_dictionarySize { 0 };
};

inline std::vector<CUndoPiece> UndoPiecesOf(size_t stateSize, size_t dictionarySize)
{
    constexpr size_t kWindow = 32000;
    constexpr size_t kPiece = 24000;
    constexpr size_t kLead = 4000;
    if (stateSize <= kWindow && dictionarySize <= kWindow)
        return { { 0, stateSize, 0, dictionarySize } };
    std::vector<CUndoPiece> pieces;
    for (size_t offset = 0; offset < stateSize; offset += kPiece) {
        const size_t start = std::min(dictionarySize, offset > kLead ? offset - kLead : 0);
        pieces.push_back(
            { offset, std::min(kPiece, stateSize - offset), start, std::min(kWindow, dictionarySize - start) });
    }
    return pieces;
}

// Bare zlib at the default level, through one kept stream: the state on one side deflated
// against the other as the preset dictionary, piece by piece as the history cuts it, the two
// sides taking turns.
inline void DeflateAgainstNeighbour(benchmark::State& state, const std::string& before, const std::string& after)
{
    z_stream stream {};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    std::vector<Bytef> out(deflateBound(&stream, static_cast<uLong>(std::max(before.size(), after.size()))) + 64);
    const auto bytes = [](const std::string& s, size_t at) { return reinterpret_cast<const Bytef*>(s.data() + at); };
    const std::vector<CUndoPiece> piecesForth = UndoPiecesOf(before.size(), after.size());
    const std::vector<CUndoPiece> piecesBack = UndoPiecesOf(after.size(), before.size());
    bool forth = true;
    for (auto _ : state) {
        const std::string& current = forth ? before : after;
        const std::string& next = forth ? after : before;
        for (const CUndoPiece& piece : forth ? piecesForth : piecesBack) {
            deflateReset(&stream);
            deflateSetDictionary(&stream, bytes(next, piece.m_dictionaryStart),
                                 static_cast<uInt>(piece.m_dictionarySize));
            stream.next_in = bytes(current, piece.m_offset);
            stream.avail_in = static_cast<uInt>(piece.m_size);
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
                state.SkipWithError("deflate did not finish");
        }
        benchmark::DoNotOptimize(out.data());
        forth = !forth;
    }
    deflateEnd(&stream);
}
