// Saving and opening a course of 100 shapes as its text, against the floor of bare zlib and
// base64 over the same body bytes; and one edit recorded as an undo step, against bare zlib
// deflating the new body against the previous one as the history does.

#include "Base64.h"
#include "Transform.h"
#include "course/Course.h"
#include "files/CourseBody.h"
#include "files/CourseText.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include "BenchReporter.h"
#include "app/course/HundredShapeCourse.h"

#include <benchmark/benchmark.h>

#define ZLIB_CONST
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Deflates at the best level through one kept stream, as the framework's block does.
class CDeflater {
public:
    // The level given here holds for every Compressed call, since deflateReset keeps it along with
    // the memory zlib has allocated.
    CDeflater() { deflateInit(&m_stream, Z_BEST_COMPRESSION); }
    ~CDeflater() { deflateEnd(&m_stream); }
    // A copy would share zlib's internal state, and two destructors would then free it twice.
    CDeflater(const CDeflater&) = delete;
    CDeflater& operator=(const CDeflater&) = delete;

    std::string Compressed(const std::string& body)
    {
        // Starts a new zlib stream in the same memory and sets total_out back to 0; without it a
        // second call would carry on from a stream already finished.
        deflateReset(&m_stream);
        // deflateBound gives the largest size this body can deflate to, so the single Z_FINISH
        // call below has room to end the stream and needs no loop.
        std::string out(deflateBound(&m_stream, static_cast<uLong>(body.size())), '\0');
        m_stream.next_in = reinterpret_cast<const Bytef*>(body.data());
        m_stream.avail_in = static_cast<uInt>(body.size());
        m_stream.next_out = reinterpret_cast<Bytef*>(out.data());
        m_stream.avail_out = static_cast<uInt>(out.size());
        deflate(&m_stream, Z_FINISH);
        // total_out counts the bytes since the reset, so this cuts the unused rest of the bound.
        out.resize(m_stream.total_out);
        return out;
    }

private:
    // The braces zero the stream: deflateInit reads zalloc, zfree and opaque from it, and null
    // there selects zlib's own allocator.
    z_stream m_stream {};
};

// Times the whole way from the shapes to the text. SaveFloor has its body written before the loop,
// so the ratio of the two shows what making the body adds to zlib and base64.
void SaveCourseText(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    for (auto _ : state)
        benchmark::DoNotOptimize(CourseText(*course, {}));
    // Set after the loop, where the timer has stopped, so the extra text made for its size costs
    // the result nothing.
    state.counters["shapes"] = static_cast<double>(course->GetShapes().size());
    state.counters["kinds"] = static_cast<double>(BuiltKinds().size());
    state.counters["text_bytes"] = static_cast<double>(CourseText(*course, {}).size());
}

void SaveFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    const std::string body = WriteCourseBody(*course, {});
    CDeflater deflater;
    for (auto _ : state) {
        const std::string block = deflater.Compressed(body);
        benchmark::DoNotOptimize(CBase64::Encode(block.data(), block.size(), 64));
    }
}

void OpenCourseText(benchmark::State& state)
{
    const std::string text = CourseText(*MakeHundredShapeCourse(), {});
    for (auto _ : state) {
        // Reading fills the course and uses up the stream, so each pass needs new ones; they are
        // made with the timer paused, leaving the read alone in the time.
        state.PauseTiming();
        auto course = std::make_unique<CCourse>(L"Bench", L"");
        std::istringstream in(text);
        state.ResumeTiming();
        if (!ReadCourseText(*course, in, {}))
            state.SkipWithError("the course did not read");
        // Destroying the filled course is kept out of the time as well, and the timer runs again
        // before the loop's next check.
        state.PauseTiming();
        course.reset();
        state.ResumeTiming();
    }
}

void OpenFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    const std::string body = WriteCourseBody(*course, {});
    const std::string block = CDeflater().Compressed(body);
    const std::string text = CBase64::Encode(block.data(), block.size(), 64);
    // Sized once to the known body length, so uncompress has exactly the room it needs and no
    // allocation of the output is timed.
    std::string out(body.size(), '\0');
    for (auto _ : state) {
        const std::string data = CBase64::Decode(text);
        // uncompress takes the room in size and writes the length back to it, so it is set anew on
        // each pass.
        uLongf size = static_cast<uLongf>(out.size());
        uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                   static_cast<uLong>(data.size()));
        benchmark::DoNotOptimize(out.data());
    }
}

// One shape moved by a foot and back, each move one step.
void UndoStep(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    CShape* shape = *course->GetShapes().begin();
    const CTransform home = shape->GetPlacement();
    CTransform moved = home;
    // Lengths are in tenths of an inch: 120 is 12 inches, the foot of the move.
    moved.SetTranslation2D(home.GetTranslation2D() + CPoint { 120, 0 });
    // The shape starts at home, so the first pass must go to moved; from then on each pass changes
    // the placement, and no checkpoint meets an unmoved shape.
    bool forth = true;
    for (auto _ : state) {
        shape->SetPlacement(forth ? moved : home);
        course->CheckpointUndo(L"Move");
        forth = !forth;
    }
    course->ResetModified(true);
    // The state is measured in its undo form, the same form UndoFloor deflates.
    const size_t stateSize = WriteCourseBody(*course, { .forUndo = true }).size();
    shape->SetPlacement(moved);
    course->CheckpointUndo(L"Move");
    const size_t stepSize = course->GetUndoHistory().GetStepsSize();
    state.counters["state_bytes"] = static_cast<double>(stateSize);
    // Already in percent: a step of 150 bytes on a state of 10000 gives 1.5.
    state.counters["step_pct"] = 100.0 * static_cast<double>(stepSize) / static_cast<double>(stateSize);
}

// Bare zlib: the previous body deflated against the new one at the default level, through one
// kept stream; the body is smaller than zlib's window, so the history makes one piece.
void UndoFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    // Must be written before the shape moves, as the two bodies differ only by that move.
    const std::string before = WriteCourseBody(*course, { .forUndo = true });
    CShape* shape = *course->GetShapes().begin();
    CTransform moved = shape->GetPlacement();
    moved.SetTranslation2D(moved.GetTranslation2D() + CPoint { 120, 0 });
    shape->SetPlacement(moved);
    const std::string after = WriteCourseBody(*course, { .forUndo = true });
    DeflateAgainstNeighbour(state, before, after);
}

// PrintSummary looks the results up by these function names and prints their times as us without
// converting, so a new name or unit here needs the same change there.
BENCHMARK(SaveCourseText)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenCourseText)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoFloor)->Unit(benchmark::kMicrosecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* save = reporter.Find("SaveCourseText");
    const auto* step = reporter.Find("UndoStep");
    // The counters below are read through these two pointers, so a run without either benchmark,
    // as a filter can cause, prints no summary.
    if (!save || !step)
        return;
    const double saveUs = reporter.TimeOf("SaveCourseText");
    const double openUs = reporter.TimeOf("OpenCourseText");
    const double stepUs = reporter.TimeOf("UndoStep");
    std::printf("course of %.0f shapes of %.0f built kinds, %.0f bytes of text\n", save->counters.at("shapes").value,
                save->counters.at("kinds").value, save->counters.at("text_bytes").value);
    // The goals are only printed beside the figures; nothing here compares them or fails the run.
    std::printf("save: %.1f us, %.2fx zlib + base64 (goal <= 2x)\n", saveUs,
                Ratio(saveUs, reporter.TimeOf("SaveFloor")));
    std::printf("open: %.1f us, %.2fx base64 + zlib (goal <= 2x)\n", openUs,
                Ratio(openUs, reporter.TimeOf("OpenFloor")));
    std::printf("undo step: %.1f us, %.2fx one deflate against the neighbour; step %.2f%% of the %.0f-byte state "
                "(goal < 2%%)\n",
                stepUs, Ratio(stepUs, reporter.TimeOf("UndoFloor")), step->counters.at("step_pct").value,
                step->counters.at("state_bytes").value);
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, PrintSummary);
}
