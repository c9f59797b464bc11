#include "BenchReporter.h"
#include "FreshProcess.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <unistd.h>

namespace {

// Each repetition of one iteration takes the next of these times, in seconds.
constexpr std::array<double, 5> kRepetitionTimes { 0.001, 0.002, 0.009, 0.003, 0.004 };

TEST(BenchReporterTest, AFigureOfRepetitionsIsTheirMedian)
{
    size_t repetition = 0;
    benchmark::RegisterBenchmark("Repeated", [&repetition](benchmark::State& state) {
        for (auto _ : state)
            state.SetIterationTime(kRepetitionTimes.at(repetition));
        ++repetition;
    })->Iterations(1)->Repetitions(static_cast<int>(kRepetitionTimes.size()))->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Once", [](benchmark::State& state) {
        for (auto _ : state)
            state.SetIterationTime(0.005);
    })->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

    CRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();

    const auto* repeated = reporter.Find("Repeated/iterations:1/repeats:5/manual_time");
    ASSERT_NE(repeated, nullptr);
    EXPECT_NEAR(repeated->GetAdjustedRealTime(), 3, 1e-6);
    EXPECT_NEAR(reporter.TimeOf("Once/iterations:1/manual_time"), 5, 1e-6);
    EXPECT_EQ(reporter.Find("Repeated/iterations:1/repeats:5/manual_time_median"), nullptr);
}

// A program that answers no boxes itself, as a benchmark program starts: a box its benchmarks
// show is printed and answered, and the run goes on to its summary.
TEST(BenchReporterTest, ABoxWithoutAPresenterIsPrintedAndTheRunGoesOn)
{
    EXPECT_IN_FRESH_PROCESS({
        // A box that waits for an answer ends the process here.
        alarm(30);
        CMessageBox::SetPresenter(nullptr);
        benchmark::RegisterBenchmark("ShowsABox", [](benchmark::State& state) {
            for (auto _ : state)
                CMessageBox::Show(L"no data folder", CMessageBox::kCritical, CEvent<CMessageBox::Button>());
        })->Iterations(1);
        std::string program = "bench";
        std::string filter = "--benchmark_filter=ShowsABox";
        char* arguments[] = { program.data(), filter.data(), nullptr };
        bool summarised = false;
        testing::internal::CaptureStderr();
        RunBenchmarks(2, arguments, [&summarised](const CRecordingReporter&) { summarised = true; });
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find("error box: no data folder"), std::string::npos) << printed;
        EXPECT_TRUE(summarised);
    });
}

}
