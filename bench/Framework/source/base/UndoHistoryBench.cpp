// Recording one undo step of a course-like body that differs from the previous one in a few
// bytes, against its floor: bare zlib deflating the same pieces against the same stretches of
// the new state as the history does, at the same level, through one kept stream.

#include "ArchiveWriter.h"
#include "Geometry.h"
#include "UndoHistory.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int64_t kStateSize = 50 * 1024;
// A smaller body, whose neighbour lies within zlib's 32 KiB window.
constexpr int64_t kSmallStateSize = 24 * 1024;

// Shape-like records as a course holds them: a few kinds, mostly default colours, angles in
// steps of 15 degrees, positions on a half-foot grid, a polyline for some, sometimes a label.
std::string MakeBody(size_t size)
{
    std::mt19937 random(1);
    CArchiveWriter writer(size + 256);
    writer.SetVersion(4, 34);
    while (writer.GetData().size() < size) {
        int32_t type = static_cast<int32_t>(10 + random() % 15);
        writer.SerializeInt16(type);
        int32_t colourCount = random() % 5 == 0 ? static_cast<int32_t>(1 + random() % 3) : 0;
        writer.SerializeInt8(colourCount);
        for (int32_t i = 0; i < colourCount; ++i) {
            int32_t colour = static_cast<int32_t>(random() % 256);
            writer.SerializeInt8(colour);
        }
        float angle = static_cast<float>(15 * (random() % 24)) - 180;
        writer.SerializeFloat16(angle);
        CPoint point { static_cast<float>(60 * (random() % 200)), static_cast<float>(60 * (random() % 130)) };
        writer.SerializePoint(point);
        const int pointCount = random() % 4 == 0 ? static_cast<int>(random() % 30) : 0;
        for (int i = 0; i < pointCount; ++i) {
            point.x += static_cast<float>(random() % 200) - 100;
            point.y += static_cast<float>(random() % 200) - 100;
            writer.SerializePoint(point);
        }
        if (random() % 4 == 0) {
            std::wstring label = L"Obstacle " + std::to_wstring(random() % 50);
            writer.Serialize(label);
        }
        writer.EndRecord();
    }
    std::string body = writer.GetData();
    body.resize(size);
    return body;
}

// The same body with one shape moved: a few bytes in the middle differ.
std::string Moved(std::string body)
{
    for (size_t i = body.size() / 2; i < body.size() / 2 + 4; ++i)
        body[i] = static_cast<char>(body[i] ^ 0x5A);
    return body;
}

void UndoPush(benchmark::State& state)
{
    const std::string before = MakeBody(static_cast<size_t>(state.range(0)));
    const std::string after = Moved(before);
    CUndoHistory history;
    history.SetStepLimit(5000);
    history.Reset(before);
    bool forth = true;
    for (auto _ : state) {
        history.Push(forth ? after : before, L"Move");
        forth = !forth;
    }
    CUndoHistory single;
    single.SetStepLimit(5000);
    single.Reset(before);
    single.Push(after, L"Move");
    state.counters["step_bytes"] = static_cast<double>(single.GetStepsSize());
    state.counters["step_pct"]
        = 100.0 * static_cast<double>(single.GetStepsSize()) / static_cast<double>(before.size());
}

// How the history cuts a step (UndoHistory.cpp): a state and neighbour that both fit zlib's
// window are one piece against the whole neighbour; otherwise pieces of kPiece bytes, each
// against the window of the neighbour that starts kLead bytes before the piece.
constexpr size_t kWindow = 32000;
constexpr size_t kPiece = 24000;
constexpr size_t kLead = 4000;
// The history's framing: a mark before the pieces, a length before each, a block header in each.
constexpr size_t kPiecesMarkSize = 1;
constexpr size_t kPieceLengthSize = 4;
constexpr size_t kBlockHeaderSize = 3;

struct CPiece {
    size_t m_offset { 0 };
    size_t m_size { 0 };
    size_t m_dictionaryStart { 0 };
    size_t m_dictionarySize { 0 };
};

std::vector<CPiece> PiecesOf(size_t stateSize, size_t dictionarySize)
{
    if (stateSize <= kWindow && dictionarySize <= kWindow)
        return { { 0, stateSize, 0, dictionarySize } };
    std::vector<CPiece> pieces;
    for (size_t offset = 0; offset < stateSize; offset += kPiece) {
        const size_t start = std::min(dictionarySize, offset > kLead ? offset - kLead : 0);
        pieces.push_back(
            { offset, std::min(kPiece, stateSize - offset), start, std::min(kWindow, dictionarySize - start) });
    }
    return pieces;
}

// The bytes the history's step would hold for the deflated pieces.
size_t FramedSize(const std::vector<CPiece>& pieces, size_t deflated)
{
    const size_t framing = pieces.size() == 1 ? kBlockHeaderSize
                                              : kPiecesMarkSize + pieces.size() * (kPieceLengthSize + kBlockHeaderSize);
    return deflated + framing;
}

void DeflateFloor(benchmark::State& state)
{
    const std::string before = MakeBody(static_cast<size_t>(state.range(0)));
    const std::string after = Moved(before);
    const std::vector<CPiece> pieces = PiecesOf(before.size(), after.size());
    z_stream stream {};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    std::vector<Bytef> out(deflateBound(&stream, static_cast<uLong>(kPiece)) + 64);
    auto bytes = [](const std::string& s, size_t at) { return reinterpret_cast<const Bytef*>(s.data() + at); };
    size_t deflated = 0;
    bool forth = true;
    for (auto _ : state) {
        // The current state against the one that becomes current.
        const std::string& current = forth ? before : after;
        const std::string& next = forth ? after : before;
        deflated = 0;
        for (const CPiece& piece : pieces) {
            deflateReset(&stream);
            deflateSetDictionary(&stream, bytes(next, piece.m_dictionaryStart),
                                 static_cast<uInt>(piece.m_dictionarySize));
            stream.next_in = bytes(current, piece.m_offset);
            stream.avail_in = static_cast<uInt>(piece.m_size);
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
                state.SkipWithError("deflate did not finish");
            deflated += stream.total_out;
            benchmark::DoNotOptimize(out.data());
        }
        forth = !forth;
    }
    deflateEnd(&stream);
    state.counters["step_bytes"] = static_cast<double>(FramedSize(pieces, deflated));
    state.counters["pieces"] = static_cast<double>(pieces.size());
}

BENCHMARK(UndoPush)->Arg(kStateSize)->Arg(kSmallStateSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeflateFloor)->Arg(kStateSize)->Arg(kSmallStateSize)->Unit(benchmark::kMicrosecond);


void PrintSummary(const CRecordingReporter& reporter, int64_t size)
{
    const auto* push = reporter.Find("UndoPush/" + std::to_string(size));
    const auto* floor = reporter.Find("DeflateFloor/" + std::to_string(size));
    if (!push || !floor)
        return;
    const double ratio = push->GetAdjustedRealTime() / floor->GetAdjustedRealTime();
    const double stepPercent = push->counters.at("step_pct");
    // The floor did the history's work only if it made the same bytes.
    const bool same = push->counters.at("step_bytes").value == floor->counters.at("step_bytes").value;
    std::printf("undo push (%lld KB state): %.2f us, %.2fx the floor of %.0f deflate(s) against the same stretches "
                "(goal <= 1.5x)%s, step %.1f%% of state (goal < 2%%)\n",
                static_cast<long long>(size / 1024), push->GetAdjustedRealTime(), ratio,
                floor->counters.at("pieces").value, same ? "" : " [floor made other bytes than the history]",
                stepPercent);
}
}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        PrintSummary(reporter, kStateSize);
        PrintSummary(reporter, kSmallStateSize);
    });
}
