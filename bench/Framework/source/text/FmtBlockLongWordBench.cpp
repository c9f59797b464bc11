// A paragraph of one word of a million letters, in the text shape's font at the narrowest wrap
// it allows (600 units, four or five letters a line): laid out from the one line it is read
// into, and laid out again when the wrap widens to the widest a text stores and narrows back.
// Its floor is the least any layout does: every letter measured once and copied once into a
// line of its own.

#include "FmtBlock.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLetters = 1000000;
constexpr int32_t kNarrowWrap = 600;
constexpr int32_t kWideWrap = 32767;
const CFont kFont(false, 240);

const std::wstring& Word()
{
    static const std::wstring word = [] {
        std::wstring letters;
        for (int i = 0; i < kLetters; ++i)
            letters.push_back(static_cast<wchar_t>(L'a' + i % 26));
        return letters;
    }();
    return word;
}

CTabStops Format(int32_t wrap)
{
    CTabStops format(360);
    format.SetWrapWidth(wrap);
    return format;
}

std::unique_ptr<FmtText::CBlock> ReadWord()
{
    auto block = std::make_unique<FmtText::CBlock>(Format(kNarrowWrap), kFont, 0xFF000000, 0xFFFFFFFF);
    block->InsertText(Word(), kFont, 0);
    return block;
}

void LayOutTheWord(benchmark::State& state)
{
    size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<FmtText::CBlock> block = ReadWord();
        state.ResumeTiming();
        block->Layout();
        lines = block->GetLineCount();
        state.PauseTiming();
        block.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void WidenAndNarrowTheWrap(benchmark::State& state)
{
    std::unique_ptr<FmtText::CBlock> block = ReadWord();
    block->Layout();
    for (auto _ : state) {
        block->SetFormat(Format(kWideWrap));
        block->Layout();
        block->SetFormat(Format(kNarrowWrap));
        block->Layout();
    }
}

// The floor: each letter measured and copied into the line it ends on, a line a vector.
void MeasureAndCopyOnceFloor(benchmark::State& state)
{
    const std::wstring& word = Word();
    const FmtText::CChar first(word[0], kFont);
    size_t lines = 0;
    for (auto _ : state) {
        std::vector<FmtText::CCharString> laidOut(1);
        float x = 0;
        for (wchar_t letter : word) {
            const FmtText::CChar c(letter, first.m_style);
            x += c.GetFont().GetCharAdvance(letter);
            if (x > static_cast<float>(kNarrowWrap) && !laidOut.back().empty()) {
                laidOut.emplace_back();
                x = c.GetFont().GetCharAdvance(letter);
            }
            laidOut.back().push_back(c);
        }
        lines = laidOut.size();
        benchmark::DoNotOptimize(laidOut.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(LayOutTheWord)->Unit(benchmark::kMillisecond);
BENCHMARK(WidenAndNarrowTheWrap)->Unit(benchmark::kMillisecond);
BENCHMARK(MeasureAndCopyOnceFloor)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        const double layout = reporter.TimeOf("LayOutTheWord");
        const double floor = reporter.TimeOf("MeasureAndCopyOnceFloor");
        std::printf("a word of %d letters at a wrap of %d: laid out in %.1f ms, %.1f times the floor of %.1f ms "
                    "(each letter measured and copied once); widened to %d and narrowed back in %.1f ms\n",
                    kLetters, kNarrowWrap, layout, Ratio(layout, floor), floor, kWideWrap,
                    reporter.TimeOf("WidenAndNarrowTheWrap"));
    });
}
