#pragma once
// The console reporter of the benchmark programs, keeping each run so that a program can
// print its summary lines, the figures a reader compares across runs, after the table. With
// --benchmark_repetitions a benchmark's figure is the median of its repetitions.

#include "MessageBox.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

class CRecordingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that logged summaries stay plain text.
    CRecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            Keep(run);
        ConsoleReporter::ReportRuns(runs);
    }

    // The run of that name, or null when it did not run.
    const Run* Find(const std::string& name) const
    {
        const auto found = m_runs.find(name);
        return found == m_runs.end() ? nullptr : &found->second;
    }

    // The run's time in its own unit, 0 when it did not run.
    double TimeOf(const std::string& name) const
    {
        const Run* run = Find(name);
        return run ? run->GetAdjustedRealTime() : 0;
    }

    std::map<std::string, Run> m_runs;

private:
    // Under the benchmark's name: its median once there is one, else its latest repetition.
    void Keep(const Run& run)
    {
        const std::string name = run.run_name.str();
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (median)
            m_medians.insert(name);
        else if (run.run_type == Run::RT_Aggregate || m_medians.contains(name))
            return;
        m_runs[name] = run;
    }

    std::set<std::string> m_medians;
};

// The processor time of all the process's threads so far, the software rasteriser's among
// them, in seconds: the machine's load moves it less than the time.
inline double ProcessCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// a / b, or 0 when there is no b to compare with.
inline double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

// A box of a benchmark program, which no one is there to answer: its text on the error
// output, taken as answered OK.
inline CMessageBox::Button PrintBoxAnsweredOK(const std::wstring& text, CMessageBox::Style,
                                              const std::vector<CMessageBox::CButtonSpec>&)
{
    std::fprintf(stderr, "error box: %ls\n", text.c_str());
    return CMessageBox::OK;
}

// Runs the program's benchmarks, then prints its summary lines from the recorded runs. A
// program that answers no boxes itself has them printed: a failed check shows one, as at the
// first image of a copy run away from the data folder beside the build's programs, and the
// platform's alert waited there for ever.
template <typename Summary>
int RunBenchmarks(int argc, char** argv, Summary printSummary)
{
    if (!CMessageBox::GetPresenter())
        CMessageBox::SetPresenter(PrintBoxAnsweredOK);
    benchmark::Initialize(&argc, argv);
    CRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}

// The same, with `defaults` before the command line's options, which win over them.
template <typename Summary>
int RunBenchmarks(int argc, char** argv, std::initializer_list<const char*> defaults, Summary printSummary)
{
    std::vector<char*> arguments { argv[0] };
    for (const char* option : defaults)
        arguments.push_back(const_cast<char*>(option));
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    return RunBenchmarks(static_cast<int>(arguments.size()), arguments.data(), printSummary);
}
