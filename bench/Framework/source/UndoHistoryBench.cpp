// Recording one undo step of a course-like body that differs from the previous one in a few
// bytes, against its floor: one deflate of the same bytes with the same preset dictionary
// at the same level, through a kept stream.

#include "ArchiveWriter.h"
#include "UndoHistory.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#define ZLIB_CONST
#include <zlib.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

// At this size the same place in the other body lies 50 KiB back, beyond the reach of zlib's 32
// KiB window.
constexpr int64_t kStateSize = 50 * 1024;
// A smaller body, whose neighbour lies within zlib's 32 KiB window.
constexpr int64_t kSmallStateSize = 24 * 1024;

// Shape-like records as a course holds them: a few kinds, mostly default colours, angles in
// steps of 15 degrees, positions on a half-foot grid, a polyline for some, sometimes a label.
std::string MakeBody(size_t size)
{
    // The fixed seed gives both benchmarks, in every run, the same body for a size, which their
    // comparison rests on.
    std::mt19937 random(1);
    CArchiveWriter writer(size + 256);
    writer.SetVersion(4, 34);
    while (writer.GetData().size() < size) {
        int32_t type = static_cast<int32_t>(10 + random() % 15);
        writer.SerializeInt16(type);
        // About one record in five carries one to three colours; the others store just the count
        // 0.
        int32_t colourCount = random() % 5 == 0 ? static_cast<int32_t>(1 + random() % 3) : 0;
        writer.SerializeInt8(colourCount);
        for (int32_t i = 0; i < colourCount; ++i) {
            int32_t colour = static_cast<int32_t>(random() % 256);
            writer.SerializeInt8(colour);
        }
        // From -180 to 165, as the largest draw is 15 * 23 = 345.
        float angle = static_cast<float>(15 * (random() % 24)) - 180;
        writer.SerializeFloat16(angle);
        CPoint point { static_cast<float>(60 * (random() % 200)), static_cast<float>(60 * (random() % 130)) };
        writer.SerializePoint(point);
        const int pointCount = random() % 4 == 0 ? static_cast<int>(random() % 30) : 0;
        // Each point lies within 100 units of the one before it, as along a drawn line, so
        // neighbouring coordinates stay close.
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
    // The last record usually runs past the size. The cut may split it, which does no harm here,
    // as nothing in these benchmarks parses the body.
    body.resize(size);
    return body;
}

// The same body with one shape moved: a few bytes in the middle differ.
std::string Moved(std::string body)
{
    // XOR with a value other than 0 is sure to change each of the four bytes. In a body of 51200
    // bytes they are those from 25600 to 25603.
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
        // The history starts at `before`, so `after` goes first and the two then alternate: each
        // pushed state differs from the one preceding it, and no push is of an unchanged body.
        history.Push(forth ? after : before, L"Move");
        forth = !forth;
    }
    // The step's size comes from a second history holding a single step, because the number of
    // steps in the timed one depends on the iterations.
    CUndoHistory single;
    single.SetStepLimit(5000);
    single.Reset(before);
    single.Push(after, L"Move");
    state.counters["step_pct"] = 100.0 * static_cast<double>(single.GetStepsSize()) / static_cast<double>(before.size());
}

void DeflateFloor(benchmark::State& state)
{
    const std::string before = MakeBody(static_cast<size_t>(state.range(0)));
    const std::string after = Moved(before);
    z_stream stream {};
    // Set up once outside the loop, so the stream's allocations are not timed; deflateReset keeps
    // them from round to round.
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    // Room for the whole output at once, as the loop makes a single deflate call with Z_FINISH and
    // never empties the buffer.
    std::vector<Bytef> out(deflateBound(&stream, static_cast<uLong>(before.size())) + 64);
    bool forth = true;
    for (auto _ : state) {
        // The bodies swap roles each round, so the dictionary is always the other body, as in
        // UndoPush a state always follows the other one.
        const std::string& current = forth ? before : after;
        const std::string& next = forth ? after : before;
        // The reset also forgets the dictionary, which therefore has to be set again each round,
        // after the reset and before deflate.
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

// The argument becomes part of the run's name, as in "UndoPush/51200", by which PrintSummary finds
// it. The unit matters too: the summary prints the time as microseconds without converting it.
BENCHMARK(UndoPush)->Arg(kStateSize)->Arg(kSmallStateSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeflateFloor)->Arg(kStateSize)->Arg(kSmallStateSize)->Unit(benchmark::kMicrosecond);


void PrintSummary(const CRecordingReporter& reporter, int64_t size)
{
    const auto push = reporter.m_runs.find("UndoPush/" + std::to_string(size));
    const auto floor = reporter.m_runs.find("DeflateFloor/" + std::to_string(size));
    // A filter on the command line can leave out either benchmark; the summary line is then
    // omitted, as it needs both.
    if (push == reporter.m_runs.end() || floor == reporter.m_runs.end())
        return;
    const double ratio = push->second.GetAdjustedRealTime() / floor->second.GetAdjustedRealTime();
    const double stepPercent = push->second.counters.at("step_pct");
    std::printf("undo push (%lld KB state): %.2f us, %.2fx deflate floor (goal <= 1.5x), step %.1f%% of state "
                "(goal < 2%%)\n",
                static_cast<long long>(size / 1024), push->second.GetAdjustedRealTime(), ratio, stepPercent);
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        PrintSummary(reporter, kStateSize);
        PrintSummary(reporter, kSmallStateSize);
    });
}
