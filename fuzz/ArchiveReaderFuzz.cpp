// The archive reader on bytes from a file.
//
// The input is itself an archive: each value is preceded by a data byte that names its kind
// (a record end reads as the byte 0, which ends the record). Whatever the reader makes of the
// bytes, writing the same values and reading them again must give them back, and so must
// reading them after a chain of points that comes back to where it began.

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "FuzzSupport.h"
#include "Geometry.h"

#include <utility>
#include <vector>

namespace {

enum class Kind : uint8_t {
    EndRecord,
    Bool,
    WideChar,
    WideString,
    ByteString,
    Int8,
    Int16,
    Int24,
    Int32,
    Float16,
    Float24,
    Point,
    ToggleContinuousPoints,
    Count,
};

struct CValue {
    Kind kind { Kind::EndRecord };
    bool flag { false };
    wchar_t character { 0 };
    std::wstring wide;
    std::string bytes;
    int32_t integer { 0 };
    float number { 0 };
    CPoint point;

    bool operator==(const CValue& other) const
    {
        return kind == other.kind && flag == other.flag && character == other.character && wide == other.wide
            && bytes == other.bytes && integer == other.integer && number == other.number
            && point.x == other.point.x && point.y == other.point.y;
    }
};

// One routine for both directions, as the archive's users write theirs.
void SerializeValue(CArchive& archive, CValue& value)
{
    switch (value.kind) {
    case Kind::EndRecord:
        archive.EndRecord();
        break;
    case Kind::Bool:
        archive.Serialize(value.flag);
        break;
    case Kind::WideChar:
        archive.Serialize(value.character);
        break;
    case Kind::WideString:
        archive.Serialize(value.wide);
        break;
    case Kind::ByteString:
        archive.Serialize(value.bytes);
        break;
    case Kind::Int8:
        archive.SerializeInt8(value.integer);
        break;
    case Kind::Int16:
        archive.SerializeInt16(value.integer);
        break;
    case Kind::Int24:
        archive.SerializeInt24(value.integer);
        break;
    case Kind::Int32:
        archive.SerializeInt32(value.integer);
        break;
    case Kind::Float16:
        archive.SerializeFloat16(value.number);
        break;
    case Kind::Float24:
        archive.SerializeFloat24(value.number);
        break;
    case Kind::Point:
        archive.SerializePoint(value.point);
        break;
    case Kind::ToggleContinuousPoints:
        archive.SetContinuousPoints(!archive.IsContinuousPoints());
        break;
    case Kind::Count:
        break;
    }
}

// Every value of the data, less the first `skipped`.
std::vector<CValue> ReadAll(const std::string& data, size_t skipped = 0)
{
    CArchiveReader reader(data);
    std::vector<CValue> values;
    for (size_t count = 0; !reader.AtEnd(); ++count) {
        CValue value;
        value.kind = static_cast<Kind>(reader.GetByte() % static_cast<uint8_t>(Kind::Count));
        SerializeValue(reader, value);
        if (count >= skipped)
            values.push_back(std::move(value));
    }
    return values;
}

// Continuous points through 256 rounds of (30000, -30000), (-30000, 30000), (0, 0): one
// difference a round wraps, so that the differences as stored add up to 2^24 in each
// coordinate while the chain ends where it began.
constexpr int kSwingRounds = 256;
constexpr size_t kSwingValues = 2 + kSwingRounds * 3;

std::string MakeSwing()
{
    CArchiveWriter swing;
    swing.PutByte(static_cast<uint8_t>(Kind::ToggleContinuousPoints));
    for (int round = 0; round < kSwingRounds; ++round) {
        for (float x : { 30000.0f, -30000.0f, 0.0f }) {
            CPoint point { x, -x };
            swing.PutByte(static_cast<uint8_t>(Kind::Point));
            swing.SerializePoint(point);
        }
    }
    swing.PutByte(static_cast<uint8_t>(Kind::ToggleContinuousPoints));
    return swing.GetData();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<CValue> values = ReadAll(std::string(reinterpret_cast<const char*>(data), size));

    // A record end needs no kind byte of its own: it reads as one.
    CArchiveWriter writer;
    for (CValue& value : values) {
        if (value.kind != Kind::EndRecord)
            writer.PutByte(static_cast<uint8_t>(value.kind));
        SerializeValue(writer, value);
    }
    FuzzRequire(ReadAll(writer.GetData()) == values, "values read, written and read again stay the same");

    // A chain of points that comes back to where it began changes nothing after it.
    static const std::string swing = MakeSwing();
    FuzzRequire(ReadAll(swing + std::string(reinterpret_cast<const char*>(data), size), kSwingValues) == values,
                "a chain of points that comes back changes nothing after it");
    return 0;
}
