// Writing and reading 100,000 mixed records through the compact archive, in MB/s of
// archive data.

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Geometry.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr size_t kRecordCount = 100000;

// A shape-like record of every value kind, serialised in both directions by one routine.
struct Record {
    int32_t type { 0 };
    int32_t colour { 0 };
    float angle { 0 };
    CPoint position;
    std::vector<CPoint> points;
    bool flag { false };
    int32_t stamp { 0 };
    std::wstring label;

    // Writing and reading share this order of fields, so a change here changes both sides
    // together. When reading, the calls fill the fields in.
    void Serialize(CArchive& archive)
    {
        archive.SerializeInt16(type);
        archive.SerializeInt8(colour);
        archive.SerializeFloat16(angle);
        archive.SerializePoint(position);
        // When writing, the count carries the vector's size out and the resize below changes
        // nothing. When reading, it is replaced by the stored count, so the resize has to come
        // after it and before the points.
        int32_t count = static_cast<int32_t>(points.size());
        archive.SerializeInt8(count);
        points.resize(static_cast<size_t>(count));
        for (CPoint& point : points)
            archive.SerializePoint(point);
        archive.Serialize(flag);
        archive.SerializeInt32(stamp);
        archive.Serialize(label);
        archive.EndRecord();
    }
};

std::vector<Record> MakeRecords()
{
    // A fixed seed, so that both benchmarks work on the same records.
    std::mt19937 random(2);
    std::vector<Record> records(kRecordCount);
    for (Record& record : records) {
        record.type = static_cast<int32_t>(random() % 200);
        record.colour = static_cast<int32_t>(random() % 256);
        record.angle = static_cast<float>(random() % 360) - 180;
        record.position = { static_cast<float>(random() % 12000), static_cast<float>(random() % 8000) };
        CPoint point = record.position;
        // None to five points, which keeps the count well within the 8 bits it is stored in.
        record.points.resize(random() % 6);
        for (CPoint& p : record.points) {
            point.x += static_cast<float>(random() % 200) - 100;
            point.y += static_cast<float>(random() % 200) - 100;
            p = point;
        }
        record.flag = random() % 2;
        // The full 32 bits, so about half of the stamps are negative.
        record.stamp = static_cast<int32_t>(random());
        // One record in three on average gets a label, with a character outside ASCII in it. The
        // blank after the escape also ends it: a hexadecimal digit there would be read as part of
        // the character.
        if (random() % 3 == 0)
            record.label = L"Tunnel \x00E9 " + std::to_wstring(random() % 100);
    }
    return records;
}

std::string WriteAll(std::vector<Record>& records)
{
    CArchiveWriter writer;
    // The same version as in the two benchmarks; the reader has to be set to the one the data was
    // written with.
    writer.SetVersion(4, 34);
    for (Record& record : records)
        record.Serialize(writer);
    return writer.GetData();
}

void ArchiveWrite(benchmark::State& state)
{
    std::vector<Record> records = MakeRecords();
    // An untimed pass finds the size of the data, which each timed writer is given and the
    // throughput is counted in.
    const size_t size = WriteAll(records).size();
    for (auto _ : state) {
        CArchiveWriter writer(size);
        writer.SetVersion(4, 34);
        for (Record& record : records)
            record.Serialize(writer);
        benchmark::DoNotOptimize(writer.GetData().data());
    }
    // Bytes over all iterations; the library derives from them the "bytes_per_second" counter that
    // the summary line reads.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
    state.counters["MB"] = static_cast<double>(size) / 1e6;
}

void ArchiveRead(benchmark::State& state)
{
    std::vector<Record> records = MakeRecords();
    const std::string data = WriteAll(records);
    // Kept across the iterations, so that later ones can reuse the storage of the points and
    // measure reading more than allocation.
    std::vector<Record> read(kRecordCount);
    for (auto _ : state) {
        CArchiveReader reader(data);
        reader.SetVersion(4, 34);
        for (Record& record : read)
            record.Serialize(reader);
        // Data left over would mean that the reader fell out of step with the writer, and the
        // speed would then describe something else.
        if (!reader.AtEnd())
            state.SkipWithError("records left unread");
        benchmark::DoNotOptimize(read.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}

BENCHMARK(ArchiveWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(ArchiveRead)->Unit(benchmark::kMillisecond);


}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        const auto* write = reporter.Find("ArchiveWrite");
        const auto* read = reporter.Find("ArchiveRead");
        // Either is null when a filter left its benchmark out; the line needs the counters of
        // both.
        if (write && read)
            std::printf("archive (%zu records, %.2f MB): write %.0f MB/s, read %.0f MB/s\n", kRecordCount,
                        write->counters.at("MB").value, write->counters.at("bytes_per_second").value / 1e6,
                        read->counters.at("bytes_per_second").value / 1e6);
    });
}
