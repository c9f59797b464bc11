// What the user waits for with a course's file and history, on courses of the built kinds:
// - save: the course text made and the file replaced (a new file beside it, written,
//   synchronised and moved into place), against bare zlib, base64 and the same file calls;
// - open: the file read into a new course that becomes its history's base, the course's
//   construction included (its destruction belongs to closing), for an empty course and for
//   1,000 and 10,000 shapes of each built kind (the two sizes in turn, so that they meet the
//   same load), and 1,000 of one automatically numbered
//   series of obstacle numbers (1, 2, 3, ...); beside it a parse-only floor per kind (the file read,
//   base64 decoded, inflated and cut into records, no shape built), and the open's allocations
//   and page faults a shape, which the load does not move. Each open starts with a
//   measure cache that holds none of the file's drawings, as a first open does: the cache
//   keeps the drawings of 1,000 shapes from one open to the next, but not those of 10,000;
// - an edit's undo step at 100, 1,000 and 10,000 shapes, against bare zlib deflating the new
//   state against the previous one in the history's pieces;
// - undo and redo at the same sizes, beside the bare zlib work of crossing the step.
// The files live in a folder of the working directory, so that synchronising reaches a disk.

#include "Base64.h"
#include "MeasureGraphics.h"
#include "PlatformApp.h"
#include "StringTable.h"
#include "Transform.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "paths/ObstacleNumber.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include "BenchReporter.h"
#include "app/course/HundredShapeCourse.h"

#include <benchmark/benchmark.h>

#define ZLIB_CONST
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The allocations the calling thread made: a count the machine's load does not move.
thread_local uint64_t t_allocations = 0;

}

// Counted, so that an open's allocations a shape stand beside its time.
void* operator new(size_t size)
{
    ++t_allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

// Not inlined, so that the compiler sees no free() of a block from operator new.
[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

namespace {

constexpr int kSizes[] = { 100, 1000, 10000 };
constexpr int kKindSizes[] = { 1000, 10000 };
constexpr const char* kLineEnd = " \r\n";

std::filesystem::path FilesFolder()
{
    // One folder a process: each deletes its own on leaving, not another run's files.
    static const std::filesystem::path folder
        = std::filesystem::current_path() / ("course-file-bench-" + std::to_string(getpid()));
    return folder;
}

std::string FileNamed(const std::string& name)
{
    return (FilesFolder() / name).string();
}

std::wstring Wide(const std::string& s)
{
    return { s.begin(), s.end() };
}

// The kind's name for the summary, in ASCII.
std::string KindName(const CShapeType& kind)
{
    std::string name;
    for (wchar_t c : GetString(kind.GetDisplayNameId()))
        name += c > 0 && c < 0x7F ? static_cast<char>(c) : '?';
    return name;
}

std::string KindLabel(const CShapeType* kind)
{
    return kind ? std::to_string(kind->GetTypeId(nullptr)) : "all";
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Bare POSIX: a new file beside the target, written, synchronised, closed and moved into place.
bool ReplaceFile(const std::string& target, const std::string& text)
{
    std::string partial = target + ".XXXXXX";
    const int fd = mkstemp(partial.data());
    if (fd < 0)
        return false;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    return ok && std::rename(partial.c_str(), target.c_str()) == 0;
}

// Deflates at the best level through one kept stream, behind the block's three length bytes.
class CDeflater {
public:
    CDeflater() { deflateInit(&m_stream, Z_BEST_COMPRESSION); }
    ~CDeflater() { deflateEnd(&m_stream); }
    CDeflater(const CDeflater&) = delete;
    CDeflater& operator=(const CDeflater&) = delete;

    std::string Block(const std::string& body)
    {
        deflateReset(&m_stream);
        std::string out(3 + deflateBound(&m_stream, static_cast<uLong>(body.size())), '\0');
        for (int i = 0; i < 3; ++i)
            out[static_cast<size_t>(i)] = static_cast<char>((body.size() >> (16 - 8 * i)) & 0xFF);
        m_stream.next_in = reinterpret_cast<const Bytef*>(body.data());
        m_stream.avail_in = static_cast<uInt>(body.size());
        m_stream.next_out = reinterpret_cast<Bytef*>(out.data() + 3);
        m_stream.avail_out = static_cast<uInt>(out.size() - 3);
        deflate(&m_stream, Z_FINISH);
        out.resize(3 + m_stream.total_out);
        return out;
    }

private:
    z_stream m_stream {};
};

// The envelope around the body, with the text's own lines (the viewer address left empty).
std::string EnvelopeOf(CDeflater& deflater, const std::string& body)
{
    const std::string data = std::string(3, '\0') + deflater.Block(body);
    std::string text;
    for (const char* line : { "", "", "Begin Trevalle", "Version 4", "For a free viewer, go to " })
        text.append(line).append(kLineEnd);
    text.append(CBase64::Encode(data.data(), data.size(), 64)).append(kLineEnd);
    text.append("End Trevalle").append(kLineEnd).append(kLineEnd);
    return text;
}

// Save.

void SaveCourseFile(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = static_cast<int>(state.range(0)) });
    const std::string path = FileNamed("saved.agl");
    for (auto _ : state)
        if (!WriteCourseFile(*course, Wide(path), {}))
            state.SkipWithError("the course was not saved");
    state.counters["shapes"] = static_cast<double>(course->GetShapes().size());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void SaveFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = static_cast<int>(state.range(0)) });
    const std::string body = WriteCourseBody(*course, {});
    const std::string path = FileNamed("floor.agl");
    CDeflater deflater;
    for (auto _ : state)
        if (!ReplaceFile(path, EnvelopeOf(deflater, body)))
            state.SkipWithError("the file was not written");
}

// Open.

// The file of a course of that many shapes, of one kind or of all in turn; made once.
std::string CourseFile(const CShapeType* kind, int shapeCount)
{
    const std::string path = FileNamed("open-" + KindLabel(kind) + "-" + std::to_string(shapeCount) + ".agl");
    if (!std::filesystem::exists(path)) {
        const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = shapeCount, .kind = kind });
        WriteCourseFile(*course, Wide(path), {});
    }
    return path;
}

const CShapeType* ObstacleNumberKind()
{
    for (const CShapeType* kind : BuiltKinds())
        if (kind->GetTypeId(nullptr) == Kind::ObstacleNumber.typeId)
            return kind;
    return nullptr;
}

// Obstacle numbers 1 to `shapeCount` in the course's order: one series that numbers itself.
std::string SeriesFile(int shapeCount)
{
    const std::string path = FileNamed("open-series-" + std::to_string(shapeCount) + ".agl");
    if (!std::filesystem::exists(path)) {
        const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = shapeCount, .kind = ObstacleNumberKind() });
        int next = 1;
        for (CShape* shape : course->GetShapes())
            if (auto* number = dynamic_cast<CObstacleNumber*>(shape))
                number->SetNumberText(std::to_wstring(next++));
        WriteCourseFile(*course, Wide(path), {});
    }
    return path;
}

using Clock = std::chrono::steady_clock;

// The CPU time of the calling thread, in seconds: what an open took of the processor, without
// the time the shared machine's other work held it.
double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The page faults of the calling thread so far: the pages an open touched for the first time.
uint64_t ThreadPageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<uint64_t>(usage.ru_minflt + usage.ru_majflt);
}

// An open's wall and CPU time, in seconds, and the allocations and page faults it made.
struct COpenTime {
    double wall { 0 };
    double cpu { 0 };
    double allocations { 0 };
    double faults { 0 };

    COpenTime& operator+=(const COpenTime& other)
    {
        wall += other.wall;
        cpu += other.cpu;
        allocations += other.allocations;
        faults += other.faults;
        return *this;
    }
};

// One open, timed from the course's construction to its new base; its destruction, which
// belongs to closing, falls outside. `shapes` receives the course's count.
COpenTime TimeOneOpen(benchmark::State& state, const std::string& path, size_t& shapes)
{
    CMeasureGraphics::ForgetCachedExtents();
    const uint64_t allocationsStart = t_allocations;
    const uint64_t faultsStart = ThreadPageFaults();
    const Clock::time_point start = Clock::now();
    const double cpuStart = ThreadSeconds();
    CCourse course(L"Bench", Wide(path));
    std::ifstream in(path, std::ios::binary);
    if (!ReadCourseText(course, in, { .showMessages = true }))
        state.SkipWithError("the course did not read");
    course.ResetModified(true);
    const COpenTime time { std::chrono::duration<double>(Clock::now() - start).count(), ThreadSeconds() - cpuStart,
                           static_cast<double>(t_allocations - allocationsStart),
                           static_cast<double>(ThreadPageFaults() - faultsStart) };
    shapes = course.GetShapes().size();
    return time;
}

void OpenFile(benchmark::State& state, const std::string& path)
{
    size_t shapes = 0;
    for (auto _ : state)
        state.SetIterationTime(TimeOneOpen(state, path, shapes).wall);
    state.counters["shapes"] = static_cast<double>(shapes);
}

// The opens of 1,000 and of 10,000 shapes of one kind, taken in turn within each iteration, so
// that the load of a shared machine moves both alike and their ratio measures the growth. Each
// timed open follows an untimed one of its own size, as it would in a run of its size alone:
// what the previous course left in the caches and the heap is the same as there. Beside the
// wall time, the opens' CPU time, which the other work of a shared machine moves less.
constexpr int kSmallOpensPerIteration = 10;

void OpenPaired(benchmark::State& state, const CShapeType* kind)
{
    const std::string small = CourseFile(kind, 1000);
    const std::string large = CourseFile(kind, 10000);
    COpenTime smallTime;
    COpenTime largeTime;
    size_t smallShapes = 0;
    size_t largeShapes = 0;
    for (auto _ : state) {
        TimeOneOpen(state, small, smallShapes);
        COpenTime opens;
        for (int i = 0; i < kSmallOpensPerIteration; ++i)
            opens += TimeOneOpen(state, small, smallShapes);
        smallTime += opens;
        TimeOneOpen(state, large, largeShapes);
        const COpenTime largeOpen = TimeOneOpen(state, large, largeShapes);
        largeTime += largeOpen;
        state.SetIterationTime(opens.wall + largeOpen.wall);
    }
    if (smallShapes != 1000 || largeShapes != 10000)
        state.SkipWithError("a course lost shapes");
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["us_1000"] = 1e6 * smallTime.wall / (iterations * kSmallOpensPerIteration);
    state.counters["us_10000"] = 1e6 * largeTime.wall / iterations;
    state.counters["cpu_us_1000"] = 1e6 * smallTime.cpu / (iterations * kSmallOpensPerIteration);
    state.counters["cpu_us_10000"] = 1e6 * largeTime.cpu / iterations;
    state.counters["allocs_1000"] = smallTime.allocations / (iterations * kSmallOpensPerIteration * 1000);
    state.counters["allocs_10000"] = largeTime.allocations / (iterations * 10000);
    state.counters["faults_1000"] = smallTime.faults / (iterations * kSmallOpensPerIteration * 1000);
    state.counters["faults_10000"] = largeTime.faults / (iterations * 10000);
}

void OpenCourseFile(benchmark::State& state, const CShapeType* kind, int shapeCount)
{
    OpenFile(state, CourseFile(kind, shapeCount));
}

void OpenSeriesFile(benchmark::State& state, int shapeCount)
{
    OpenFile(state, SeriesFile(shapeCount));
}

// The records of a body: a lone 0x1F ends one, 0x1E escapes the byte after it.
size_t CountRecords(const std::string& body)
{
    size_t records = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\x1E')
            ++i;
        else if (body[i] == '\x1F')
            ++records;
    }
    return records;
}

// Bare zlib and the base64 decoder: the file read, its data found and decoded, the block
// inflated and its body cut into records.
void ParseFloor(benchmark::State& state, const std::string& path)
{
    std::string body;
    size_t records = 0;
    for (auto _ : state) {
        const std::string text = ReadWholeFile(path);
        const size_t start = text.find('\n', text.find("viewer")) + 1;
        const size_t end = text.find("End Trevalle", start);
        const std::string data = CBase64::Decode(text.substr(start, end - start));
        if (data.size() < 6) {
            state.SkipWithError("no data");
            break;
        }
        const auto* block = reinterpret_cast<const unsigned char*>(data.data() + 3);
        body.resize((size_t { block[0] } << 16) | (size_t { block[1] } << 8) | block[2]);
        uLongf size = static_cast<uLongf>(body.size());
        if (uncompress(reinterpret_cast<Bytef*>(body.data()), &size, block + 3, static_cast<uLong>(data.size() - 6))
            != Z_OK)
            state.SkipWithError("the block did not inflate");
        records = CountRecords(body);
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
}

void OpenParseFloor(benchmark::State& state, const CShapeType* kind, int shapeCount)
{
    ParseFloor(state, CourseFile(kind, shapeCount));
}

void SeriesParseFloor(benchmark::State& state, int shapeCount)
{
    ParseFloor(state, SeriesFile(shapeCount));
}

// Undo steps.

// The middle shape moved by a foot and back, each move one step.
void UndoStep(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = static_cast<int>(state.range(0)) });
    CShape* shape = NthShape(*course, course->GetShapes().size() / 2);
    const CTransform home = shape->GetPlacement();
    CTransform moved = home;
    moved.SetTranslation2D(home.GetTranslation2D() + CPoint { 120, 0 });
    bool forth = true;
    for (auto _ : state) {
        shape->SetPlacement(forth ? moved : home);
        course->CheckpointUndo(L"Move");
        forth = !forth;
    }
    // The step measured is a move from home, however many times the loop ran.
    shape->SetPlacement(home);
    course->ResetModified(true);
    const size_t stateSize = WriteCourseBody(*course, { .forUndo = true }).size();
    shape->SetPlacement(moved);
    course->CheckpointUndo(L"Move");
    const size_t stepSize = course->GetUndoHistory().GetStepsSize();
    state.counters["state_bytes"] = static_cast<double>(stateSize);
    state.counters["step_pct"] = 100.0 * static_cast<double>(stepSize) / static_cast<double>(stateSize);
}

// The course's states for undo before and after the middle shape moved by a foot.
std::pair<std::string, std::string> StatesAroundAMove(CCourse& course)
{
    const std::string before = WriteCourseBody(course, { .forUndo = true });
    CShape* shape = NthShape(course, course.GetShapes().size() / 2);
    CTransform moved = shape->GetPlacement();
    moved.SetTranslation2D(moved.GetTranslation2D() + CPoint { 120, 0 });
    shape->SetPlacement(moved);
    return { before, WriteCourseBody(course, { .forUndo = true }) };
}

void UndoStepFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = static_cast<int>(state.range(0)) });
    const auto [before, after] = StatesAroundAMove(*course);
    DeflateAgainstNeighbour(state, before, after);
}

// Undo and redo of the middle shape's move; the other direction is not timed.
void UndoOrRedo(benchmark::State& state, bool undo)
{
    const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = static_cast<int>(state.range(0)) });
    CShape* shape = NthShape(*course, course->GetShapes().size() / 2);
    CTransform moved = shape->GetPlacement();
    moved.SetTranslation2D(moved.GetTranslation2D() + CPoint { 120, 0 });
    shape->SetPlacement(moved);
    course->CheckpointUndo(L"Move");
    if (!undo)
        course->Undo();
    for (auto _ : state) {
        undo ? course->Undo() : course->Redo();
        state.PauseTiming();
        undo ? course->Redo() : course->Undo();
        state.ResumeTiming();
    }
    if (!(undo ? course->CanUndo() : course->CanRedo()) || course->GetShapes().size() != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the step was lost");
    state.counters["shapes"] = static_cast<double>(course->GetShapes().size());
}

void Undo(benchmark::State& state)
{
    UndoOrRedo(state, true);
}

void Redo(benchmark::State& state)
{
    UndoOrRedo(state, false);
}

// Bare zlib: what crossing the step asks of the history. The far state is inflated against
// the near one, then the near state deflated against the far one, piece by piece.
void CrossStepFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = static_cast<int>(state.range(0)) });
    const auto [far, near] = StatesAroundAMove(*course);
    const auto bytes = [](const std::string& s, size_t at) { return reinterpret_cast<const Bytef*>(s.data() + at); };
    const std::vector<CUndoPiece> pieces = UndoPiecesOf(far.size(), near.size());

    // The step as the history holds it: the far state's pieces against the near state.
    z_stream deflater {};
    deflateInit(&deflater, Z_DEFAULT_COMPRESSION);
    std::vector<std::string> step;
    std::vector<Bytef> out(deflateBound(&deflater, static_cast<uLong>(far.size())) + 64);
    const auto deflatePiece = [&](const std::string& current, const std::string& next, const CUndoPiece& piece) {
        deflateReset(&deflater);
        deflateSetDictionary(&deflater, bytes(next, piece.m_dictionaryStart), static_cast<uInt>(piece.m_dictionarySize));
        deflater.next_in = bytes(current, piece.m_offset);
        deflater.avail_in = static_cast<uInt>(piece.m_size);
        deflater.next_out = out.data();
        deflater.avail_out = static_cast<uInt>(out.size());
        deflate(&deflater, Z_FINISH);
        return std::string(reinterpret_cast<const char*>(out.data()), deflater.total_out);
    };
    for (const CUndoPiece& piece : pieces)
        step.push_back(deflatePiece(far, near, piece));

    z_stream inflater {};
    inflateInit(&inflater);
    std::string inflated(far.size(), '\0');
    const std::vector<CUndoPiece> back = UndoPiecesOf(near.size(), far.size());
    for (auto _ : state) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            inflateReset(&inflater);
            inflater.next_in = bytes(step[i], 0);
            inflater.avail_in = static_cast<uInt>(step[i].size());
            inflater.next_out = reinterpret_cast<Bytef*>(inflated.data() + pieces[i].m_offset);
            inflater.avail_out = static_cast<uInt>(pieces[i].m_size);
            if (inflate(&inflater, Z_FINISH) == Z_NEED_DICT)
                inflateSetDictionary(&inflater, bytes(near, pieces[i].m_dictionaryStart),
                                     static_cast<uInt>(pieces[i].m_dictionarySize));
            if (inflate(&inflater, Z_FINISH) != Z_STREAM_END)
                state.SkipWithError("inflate did not finish");
        }
        for (const CUndoPiece& piece : back)
            benchmark::DoNotOptimize(deflatePiece(near, inflated, piece));
    }
    inflateEnd(&inflater);
    deflateEnd(&deflater);
    if (inflated != far)
        state.SkipWithError("the floor inflated another state");
}

// The runs' count and length are defaults of the program's (see main), so that the names
// stay plain.
template <typename... Args>
benchmark::internal::Benchmark* Register(const std::string& name, Args&&... args)
{
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
        ->Unit(benchmark::kMicrosecond);
}

void RegisterBenchmarks()
{
    for (int size : kSizes) {
        Register("SaveCourseFile", SaveCourseFile)->Arg(size);
        Register("SaveFloor", SaveFloor)->Arg(size);
    }
    Register("Open/empty", OpenCourseFile, nullptr, 0)->UseManualTime();
    Register("OpenParseFloor/empty", OpenParseFloor, nullptr, 0);
    Register("Open/all/100", OpenCourseFile, nullptr, 100)->UseManualTime();
    Register("OpenParseFloor/all/100", OpenParseFloor, nullptr, 100);
    for (const CShapeType* kind : BuiltKinds()) {
        Register("Open/" + KindLabel(kind) + "/paired", OpenPaired, kind)->UseManualTime();
        for (int size : kKindSizes)
            Register("OpenParseFloor/" + KindLabel(kind) + "/" + std::to_string(size), OpenParseFloor, kind, size);
    }
    // Closing a course renumbers its series at every number it deletes, which at 10,000
    // numbers takes most of a minute a run; so the series is opened at 1,000 only.
    Register("Open/series/1000", OpenSeriesFile, 1000)->UseManualTime();
    Register("OpenParseFloor/series/1000", SeriesParseFloor, 1000);
    for (int size : kSizes) {
        Register("UndoStep", UndoStep)->Arg(size);
        Register("UndoStepFloor", UndoStepFloor)->Arg(size);
    }
    for (int size : kSizes) {
        Register("Undo", Undo)->Arg(size);
        Register("Redo", Redo)->Arg(size);
        Register("CrossStepFloor", CrossStepFloor)->Arg(size);
    }
}

std::string Sized(const std::string& name, int size)
{
    return name + "/" + std::to_string(size);
}

void PrintSaveAndSteps(const CRecordingReporter& reporter)
{
    std::printf("course of the %zu built kinds in turn:\n", BuiltKinds().size());
    for (int size : kSizes) {
        const auto* save = reporter.Find(Sized("SaveCourseFile", size));
        if (!save)
            continue;
        const double us = save->GetAdjustedRealTime();
        std::printf("  save %5d shapes (%.0f bytes): %8.1f us, %.2fx bare zlib + base64 + replacing write\n", size,
                    save->counters.at("file_bytes").value, us, Ratio(us, reporter.TimeOf(Sized("SaveFloor", size))));
    }
    for (int size : kSizes) {
        const auto* step = reporter.Find(Sized("UndoStep", size));
        if (!step)
            continue;
        const double us = step->GetAdjustedRealTime();
        std::printf("  undo step %5d shapes: %8.1f us, %.2fx bare deflate of the same pieces (goal <= 3x at 100 and "
                    "10000); step %.2f%% of the %.0f-byte state\n",
                    size, us, Ratio(us, reporter.TimeOf(Sized("UndoStepFloor", size))),
                    step->counters.at("step_pct").value, step->counters.at("state_bytes").value);
    }
    for (int size : kSizes) {
        if (!reporter.Find(Sized("Undo", size)))
            continue;
        std::printf("  undo %5d shapes: %9.1f us, redo %9.1f us (goal < 16700 us at 1000); bare zlib crossing the "
                    "step %.1f us\n",
                    size, reporter.TimeOf(Sized("Undo", size)), reporter.TimeOf(Sized("Redo", size)),
                    reporter.TimeOf(Sized("CrossStepFloor", size)));
    }
}

// An open's median time; its runs are timed by hand.
double OpenTime(const CRecordingReporter& reporter, const std::string& name)
{
    return reporter.TimeOf(name + "/manual_time");
}

// Per shape: the time above the empty course's, over the shapes.
double PerShape(double time, int size, double fixed)
{
    return (time - fixed) / size;
}

void PrintOpen(const CRecordingReporter& reporter)
{
    const double fixed = OpenTime(reporter, "Open/empty");
    const double floorFixed = reporter.TimeOf("OpenParseFloor/empty");
    if (fixed <= 0 || !reporter.Find("Open/all/100/manual_time"))
        return;
    std::printf("open: empty course %.1f us fixed (goal <= 100 us), parse-only floor %.1f us\n", fixed, floorFixed);
    std::printf("open: 100 shapes of the built kinds in turn %.1f us, parse-only floor %.1f us\n",
                OpenTime(reporter, "Open/all/100"), reporter.TimeOf("OpenParseFloor/all/100"));
    std::printf("open per shape above the empty course (goal <= 25 us each kind, <= 10 us on average, 10000 within "
                "1.25x of 1000):\n");
    double sum = 0;
    int kinds = 0;
    // The kinds that come nearest to the goals: the highest time a shape and the most growth.
    std::string slowest;
    double slowestUs = 0;
    std::string fastestGrowing;
    double highestGrowth = 0;
    for (const CShapeType* kind : BuiltKinds()) {
        const std::string label = KindLabel(kind);
        const auto* paired = reporter.Find("Open/" + label + "/paired/manual_time");
        if (!paired)
            continue;
        const double at1000 = PerShape(paired->counters.at("us_1000").value, 1000, fixed);
        const double at10000 = PerShape(paired->counters.at("us_10000").value, 10000, fixed);
        const double floor = PerShape(reporter.TimeOf("OpenParseFloor/" + label + "/10000"), 10000, floorFixed);
        // The CPU time's growth, above the empty course's wall time as the wall time's is.
        const double cpu1000 = PerShape(paired->counters.at("cpu_us_1000").value, 1000, fixed);
        const double cpu10000 = PerShape(paired->counters.at("cpu_us_10000").value, 10000, fixed);
        std::printf("  %-4s %-28s %6.2f us at 1000, %6.2f us at 10000 (%.2fx; CPU time %.2fx); parse-only floor %.3f "
                    "us; a shape %.1f allocations, %.3f / %.3f page faults at 1000 / 10000\n",
                    label.c_str(), KindName(*kind).c_str(), at1000, at10000, Ratio(at10000, at1000),
                    Ratio(cpu10000, cpu1000), floor, paired->counters.at("allocs_10000").value,
                    paired->counters.at("faults_1000").value, paired->counters.at("faults_10000").value);
        sum += at10000;
        ++kinds;
        if (at10000 > slowestUs) {
            slowest = KindName(*kind);
            slowestUs = at10000;
        }
        if (Ratio(at10000, at1000) > highestGrowth) {
            fastestGrowing = KindName(*kind);
            highestGrowth = Ratio(at10000, at1000);
        }
    }
    if (kinds > 0) {
        std::printf("  average over the %d built kinds: %.2f us a shape at 10000\n", kinds, sum / kinds);
        std::printf("  highest at 10000: %s, %.2f us a shape; most growth: %s, %.2fx\n", slowest.c_str(), slowestUs,
                    fastestGrowing.c_str(), highestGrowth);
    }
    if (reporter.Find("Open/series/1000/manual_time"))
        std::printf("  one numbered series of obstacle numbers: %6.2f us at 1000; parse-only floor %.3f us\n",
                    PerShape(OpenTime(reporter, "Open/series/1000"), 1000, fixed),
                    PerShape(reporter.TimeOf("OpenParseFloor/series/1000"), 1000, floorFixed));
}

}

int main(int argc, char** argv)
{
    // Jumps load their textures through the platform, which needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlatformInit(argc, argv);
    std::filesystem::create_directories(FilesFolder());
    RegisterBenchmarks();
    // Five runs of at least 0.2 s each unless the command line says otherwise.
    const int result = RunBenchmarks(argc, argv,
                                     { "--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                                       "--benchmark_report_aggregates_only=true" },
                                     [](const CRecordingReporter& reporter) {
                                         PrintSaveAndSteps(reporter);
                                         PrintOpen(reporter);
                                     });
    std::filesystem::remove_all(FilesFolder());
    return result;
}
