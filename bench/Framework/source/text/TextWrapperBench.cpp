// Wrapping 1,000 dialog labels as the wrapped label does: each text broken at 30 average
// characters of a 12-unit font, no line shorter than three quarters of that where a
// hyphenation point allows, long words hyphenated. Its floor breaks the same texts greedily at
// blanks with the same font's advances in a plain loop, without hyphenation. Beside them, one
// word of 100,000 letters in the same width, hyphenated line by line: a line of it should cost
// about what a line of the labels does.

#include "TextWrapper.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLabels = 1000;
const CFont kFont(false, 12);
// 30 average characters ("x" is half an em).
const float kWidth = 30 * kFont.GetCharAdvance(L'x');
const float kMinWidth = kWidth * 3 / 4;

// Label texts of 5 to 40 words of dialog vocabulary, some long enough to need hyphenation.
std::vector<std::wstring> MakeLabels()
{
    const std::array<const wchar_t*, 24> words { L"the",          L"jump",        L"height",       L"of",
                                                 L"every",        L"obstacle",    L"follows",      L"organisation's",
                                                 L"table",        L"unless",      L"a",            L"course-wide",
                                                 L"configuration", L"is",         L"chosen",       L"below;",
                                                 L"approximately", L"international", L"hyphenation", L"measurements",
                                                 L"apply",        L"to",          L"weave",        L"poles." };
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    std::uniform_int_distribution<int> count(5, 40);
    std::vector<std::wstring> labels;
    for (int i = 0; i < kLabels; ++i) {
        std::wstring text;
        for (int n = count(random); n > 0; --n) {
            if (!text.empty())
                text.push_back(L' ');
            text += words[pick(random)];
        }
        labels.push_back(std::move(text));
    }
    return labels;
}

const std::vector<std::wstring>& Labels()
{
    static const std::vector<std::wstring> labels = MakeLabels();
    return labels;
}

void WrapLabels(benchmark::State& state)
{
    CTextWrapper wrapper;
    wrapper.SetFormat(kFont, kMinWidth, kWidth);
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const std::wstring& label : Labels()) {
            for (wrapper.SetText(label); wrapper.HasLine(); wrapper.NextLine()) {
                benchmark::DoNotOptimize(wrapper.GetLine().data());
                ++lines;
            }
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void WrapALongWord(benchmark::State& state)
{
    static const std::wstring word = [] {
        std::wstring letters;
        while (letters.size() < 100000)
            letters += L"hyphenationmeasurementsapproximately";
        return letters;
    }();
    CTextWrapper wrapper;
    wrapper.SetFormat(kFont, kMinWidth, kWidth);
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (wrapper.SetText(word); wrapper.HasLine(); wrapper.NextLine()) {
            benchmark::DoNotOptimize(wrapper.GetLine().data());
            ++lines;
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// The floor: greedy breaks at blanks, each line measured once.
void GreedyBlankBreaksFloor(benchmark::State& state)
{
    const float blank = kFont.GetCharAdvance(L' ');
    std::wstring line;
    line.reserve(200);
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const std::wstring& label : Labels()) {
            float x = 0;
            line.clear();
            for (size_t start = 0; start < label.size();) {
                size_t end = label.find(L' ', start);
                if (end == std::wstring::npos)
                    end = label.size();
                float word = 0;
                for (size_t i = start; i < end; ++i)
                    word += kFont.GetCharAdvance(label[i]);
                if (!line.empty() && x + blank + word > kWidth) {
                    benchmark::DoNotOptimize(line.data());
                    ++lines;
                    line.clear();
                    x = 0;
                }
                if (!line.empty()) {
                    line.push_back(L' ');
                    x += blank;
                }
                line.append(label, start, end - start);
                x += word;
                start = end + 1;
            }
            benchmark::DoNotOptimize(line.data());
            ++lines;
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(WrapLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(GreedyBlankBreaksFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(WrapALongWord)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        const auto* wrap = reporter.Find("WrapLabels");
        const auto* floor = reporter.Find("GreedyBlankBreaksFloor");
        if (!wrap || !floor)
            return;
        std::printf("wrapping and hyphenating %d dialog labels: %.2f us per label, greedy blank-break floor %.2f us "
                    "per label\n",
                    kLabels, wrap->GetAdjustedRealTime() / kLabels, floor->GetAdjustedRealTime() / kLabels);
        const auto* longWord = reporter.Find("WrapALongWord");
        if (!longWord)
            return;
        const double labelLines = wrap->counters.at("lines");
        const double wordLines = longWord->counters.at("lines");
        std::printf("a word of 100,000 letters: %.2f us per line, the labels %.2f us per line\n",
                    longWord->GetAdjustedRealTime() / wordLines, wrap->GetAdjustedRealTime() / labelLines);
    });
}
