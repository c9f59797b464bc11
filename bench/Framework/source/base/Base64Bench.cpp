// Base64 encoding and decoding of 1 MB in lines of 64 characters (the course file's form),
// in MB/s of binary data.

#include "Base64.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

// 1 << 20 is 1,048,576 bytes. It is both the input length and the bytes counted per iteration, so
// the two must stay the same value.
constexpr size_t kSize = 1 << 20;
constexpr uint32_t kLineLength = 64;

std::string MakeBytes()
{
    // The fixed seed gives both benchmarks the same bytes in every run, so their rates can be
    // compared.
    std::mt19937 random(3);
    std::string bytes(kSize, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

void Base64Encode(benchmark::State& state)
{
    const std::string bytes = MakeBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(CBase64::Encode(bytes.data(), bytes.size(), kLineLength));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

void Base64Decode(benchmark::State& state)
{
    const std::string bytes = MakeBytes();
    // Encoded before the timed loop, so only decoding is measured, on text with the same line
    // length as the encoder's benchmark.
    const std::string text = CBase64::Encode(bytes.data(), bytes.size(), kLineLength);
    for (auto _ : state) {
        const std::string decoded = CBase64::Decode(text);
        if (decoded.size() != kSize)
            state.SkipWithError("decoded to the wrong size");
        benchmark::DoNotOptimize(decoded.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

BENCHMARK(Base64Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64Decode)->Unit(benchmark::kMicrosecond);


}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        const auto* encode = reporter.Find("Base64Encode");
        const auto* decode = reporter.Find("Base64Decode");
        // The line needs both results and is left out if either is null. Dividing by 1e6 makes a
        // MB 1,000,000 bytes: 1000 iterations a second print as 1049 MB/s.
        if (encode && decode)
            std::printf("base64 (1 MB, lines of %u): encode %.0f MB/s, decode %.0f MB/s\n", kLineLength,
                        encode->counters.at("bytes_per_second").value / 1e6,
                        decode->counters.at("bytes_per_second").value / 1e6);
    });
}
