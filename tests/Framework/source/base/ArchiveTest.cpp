/*
 * Pins down the archive's byte format from both directions: values against the bytes written,
 * hand-laid bytes against the values read, and one shared routine that does both. In the data 0x1F
 * ends a record, 0x1E escapes a 0x1E or 0x1F that is content, 0x1D ends a string, and 0x1C goes
 * before a 0x1C or 0x1D inside one. Points are stored as 16-bit differences from a running point,
 * which starts at zero and returns there at a record's end unless points are set continuous. Reads
 * must therefore follow the order and widths of the writes.
 */
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ByteText.h"
#include "Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>

namespace {

// One value or sequence written through the writer, and the exact bytes it must give.
struct WriteCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    std::function<void(CArchiveWriter&)> write;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class ArchiveWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(ArchiveWrites, GivesTheFormatsBytes)
{
    CArchiveWriter writer;
    GetParam().write(writer);
    // Both sides go through Hex so that a mismatch shows as readable byte values, not as control
    // characters.
    EXPECT_EQ(Hex(writer.GetData()), Hex(GetParam().bytes));
}

// T picks the Serialize overload, which is why the table spells out std::string, std::wstring and
// wchar_t(...): a bare 0x1E would be an int, not a character.
template <typename T>
std::function<void(CArchiveWriter&)> Write(T value)
{
    // The archive's operations take their value by non-const reference, since the same call also
    // reads. The lambda must be mutable to hand over its own copy.
    return [value](CArchiveWriter& w) mutable { w.Serialize(value); };
}

// The integer widths share one signature, so the table passes the operation as a member pointer of
// the base class and the call is made on the writer.
std::function<void(CArchiveWriter&)> WriteInt(void (CArchive::*op)(int32_t&), int32_t value)
{
    return [op, value](CArchiveWriter& w) mutable { (w.*op)(value); };
}

std::function<void(CArchiveWriter&)> WriteFloat(void (CArchive::*op)(float&), float value)
{
    return [op, value](CArchiveWriter& w) mutable { (w.*op)(value); };
}

// Writes the points in order. A record end can follow the first one, which shows whether the
// second is stored as a difference from it or from zero.
std::function<void(CArchiveWriter&)> WritePoints(std::initializer_list<CPoint> points, bool endRecordAfterFirst,
                                                 bool continuous = false)
{
    // The array behind an initializer_list is gone once the table entry is built, while the lambda
    // runs later in the test. The vector keeps the points alive.
    std::vector<CPoint> list(points);
    return [list, endRecordAfterFirst, continuous](CArchiveWriter& w) mutable {
        w.SetContinuousPoints(continuous);
        for (size_t i = 0; i < list.size(); ++i) {
            w.SerializePoint(list[i]);
            if (i == 0 && endRecordAfterFirst)
                w.EndRecord();
        }
    };
}

// Floats round as floor(v + 0.5), then keep their low bits: -2.5 gives -2, -7.75 gives -8, and
// 40000 gives 0x9C40, stored low byte first. Values outside the int range are clamped before the
// cut, so 1e20 leaves FF FF FF of 0x7FFFFFFF and -1e20 leaves 00 00 00 of 0x80000000; NaN gives 0.
// Points round before the difference is taken: (10.4, -3.6) is (10, -4), and (12, 0) after it is
// stored as (2, 4). Escaping works per byte, so both bytes of 0x1F1E get a 0x1E.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ArchiveWrites,
    testing::Values(
        WriteCase { "ByteRS", [](CArchiveWriter& w) { w.PutByte(0x1E); }, Bytes({ 0x1E, 0x1E }) },
        WriteCase { "ByteUS", [](CArchiveWriter& w) { w.PutByte(0x1F); }, Bytes({ 0x1E, 0x1F }) },
        WriteCase { "PlainByte", [](CArchiveWriter& w) { w.PutByte(0x1D); }, Bytes({ 0x1D }) },
        WriteCase { "RecordEnd", [](CArchiveWriter& w) { w.EndRecord(); }, Bytes({ 0x1F }) },
        WriteCase { "BoolTrue", Write(true), Bytes({ 0x01 }) },
        WriteCase { "BoolFalse", Write(false), Bytes({ 0x00 }) },
        WriteCase { "NarrowStringOfMark", Write(std::string("\x1C")), Bytes({ 0x1C, 0x1C, 0x1D }) },
        WriteCase { "NarrowStringOfEnd", Write(std::string("\x1D")), Bytes({ 0x1C, 0x1D, 0x1D }) },
        WriteCase { "NarrowStringOfSeparator", Write(std::string("a\x1F")), Bytes({ 0x61, 0x1E, 0x1F, 0x1D }) },
        WriteCase { "EmptyNarrowString", Write(std::string()), Bytes({ 0x1D }) },
        WriteCase { "EmptyWideString", Write(std::wstring()), Bytes({ 0x1D }) },
        WriteCase { "WideStringOfMark", Write(std::wstring(L"\x1C" L"e")), Bytes({ 0x1C, 0x1C, 0x65, 0x1D }) },
        // Only the low 16 bits are written, so they decide the mark.
        WriteCase { "WideStringOfEndAbovePlane0", Write(std::wstring(1, wchar_t(0x1001D))), Bytes({ 0x1C, 0x1D, 0x1D }) },
        WriteCase { "WideCharAscii", Write(L'A'), Bytes({ 0x41 }) },
        WriteCase { "WideCharRS", Write(wchar_t(0x1E)), Bytes({ 0x1E, 0x1E }) },
        WriteCase { "WideCharTwoBytes", Write(wchar_t(0xE9)), Bytes({ 0xC3, 0xA9 }) },
        WriteCase { "WideCharThreeBytesF0Lead", Write(wchar_t(0x20AC)), Bytes({ 0xF2, 0x82, 0xAC }) },
        WriteCase { "WideCharAbovePlane0", Write(wchar_t(0x1F600)), Bytes({ 0xFF, 0x98, 0x80 }) },
        WriteCase { "Int8Negative", WriteInt(&CArchive::SerializeInt8, -1), Bytes({ 0xFF }) },
        WriteCase { "Int8LowByte", WriteInt(&CArchive::SerializeInt8, 300), Bytes({ 0x2C }) },
        WriteCase { "Int16MinusTwo", WriteInt(&CArchive::SerializeInt16, -2), Bytes({ 0xFE, 0xFF }) },
        WriteCase { "Int16Escaped", WriteInt(&CArchive::SerializeInt16, 0x1F1E), Bytes({ 0x1E, 0x1E, 0x1E, 0x1F }) },
        WriteCase { "Int24MinusTwo", WriteInt(&CArchive::SerializeInt24, -2), Bytes({ 0xFE, 0xFF, 0xFF }) },
        WriteCase { "Int32", WriteInt(&CArchive::SerializeInt32, 0x12345678), Bytes({ 0x78, 0x56, 0x34, 0x12 }) },
        WriteCase { "Float16HalfUp", WriteFloat(&CArchive::SerializeFloat16, 2.5f), Bytes({ 0x03, 0x00 }) },
        WriteCase { "Float16NegativeHalfUp", WriteFloat(&CArchive::SerializeFloat16, -2.5f), Bytes({ 0xFE, 0xFF }) },
        WriteCase { "Float16LowBits", WriteFloat(&CArchive::SerializeFloat16, 40000.0f), Bytes({ 0x40, 0x9C }) },
        WriteCase { "Float24Floor", WriteFloat(&CArchive::SerializeFloat24, -0.6f), Bytes({ 0xFF, 0xFF, 0xFF }) },
        WriteCase { "Float24BeyondIntRange", WriteFloat(&CArchive::SerializeFloat24, 1e20f), Bytes({ 0xFF, 0xFF, 0xFF }) },
        WriteCase { "Float24BelowIntRange", WriteFloat(&CArchive::SerializeFloat24, -1e20f), Bytes({ 0x00, 0x00, 0x00 }) },
        WriteCase { "Float16NegativeFraction", WriteFloat(&CArchive::SerializeFloat16, -7.75f), Bytes({ 0xF8, 0xFF }) },
        WriteCase { "Float16NaN", WriteFloat(&CArchive::SerializeFloat16, std::nanf("")), Bytes({ 0x00, 0x00 }) },
        WriteCase { "PointsInOneRecord", WritePoints({ { 10.4f, -3.6f }, { 12, 0 } }, false),
                    Bytes({ 0x0A, 0x00, 0xFC, 0xFF, 0x02, 0x00, 0x04, 0x00 }) },
        WriteCase { "PointAfterRecordEnd", WritePoints({ { 5, 5 }, { 6, 6 } }, true),
                    Bytes({ 0x05, 0x00, 0x05, 0x00, 0x1F, 0x06, 0x00, 0x06, 0x00 }) },
        WriteCase { "ContinuousPointsAcrossRecordEnd", WritePoints({ { 5, 5 }, { 6, 6 } }, true, true),
                    Bytes({ 0x05, 0x00, 0x05, 0x00, 0x1F, 0x01, 0x00, 0x01, 0x00 }) }),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// The writer leads a three-byte character with 0xF0 plus its top four bits, where UTF-8 has 0xE0.
// The reader accepts both, so F2 82 AC and E2 82 AC are each 0x20AC. FF 98 80 gives 0xF600, the 16
// bits that were kept of U+1F600.
TEST(ArchiveReader, ReadsWideCharactersOfEitherLead)
{
    CArchiveReader reader(Bytes({ 0xF2, 0x82, 0xAC, 0xE2, 0x82, 0xAC, 0xFF, 0x98, 0x80, 0xC3, 0xA9, 0x1E, 0x1F }));
    std::vector<wchar_t> read(5);
    for (wchar_t& c : read)
        reader.Serialize(c);
    EXPECT_EQ(read, (std::vector<wchar_t> { 0x20AC, 0x20AC, 0xF600, 0xE9, 0x1F }));
}

// The top bit of the stored width is the sign: 00 00 80 is 0x800000, read as -8388608. A 16-bit
// float follows the same rule, so the 40000 written as 40 9C comes back as 40000 - 65536 = -25536.
TEST(ArchiveReader, SignExtendsIntegers)
{
    CArchiveReader reader(Bytes({ 0xFF, 0xFE, 0xFF, 0x1E, 0x1E, 0x1E, 0x1F, 0x00, 0x00, 0x80, 0x40, 0x9C, 0xFE, 0xFF, 0xFF, 0xFF }));
    int32_t int8 = 0, int16 = 0, escaped = 0, int24 = 0;
    float float16 = 0;
    int32_t int32 = 0;
    reader.SerializeInt8(int8);
    reader.SerializeInt16(int16);
    reader.SerializeInt16(escaped);
    reader.SerializeInt24(int24);
    reader.SerializeFloat16(float16);
    reader.SerializeInt32(int32);
    EXPECT_EQ(int8, -1);
    EXPECT_EQ(int16, -2);
    EXPECT_EQ(escaped, 0x1F1E);
    EXPECT_EQ(int24, -8388608);
    EXPECT_EQ(float16, -25536.0f);
    EXPECT_EQ(int32, -2);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ArchiveReader, PointsFollowTheRunningPoint)
{
    // Differences of (10, -4) and (2, 4), a record end, then (6, 6), (32767, 0) and (2, 0).
    CArchiveReader reader(Bytes({ 0x0A, 0x00, 0xFC, 0xFF, 0x02, 0x00, 0x04, 0x00, 0x1F, 0x06, 0x00, 0x06, 0x00,
                                  0xFF, 0x7F, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00 }));
    CPoint a, b, c, d, e;
    reader.SerializePoint(a);
    reader.SerializePoint(b);
    // Steps over the 0x1F and sets the running point back to zero. Without it the next points
    // would read from the record end and not from (6, 6).
    reader.EndRecord();
    reader.SerializePoint(c);
    reader.SerializePoint(d);
    reader.SerializePoint(e);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, -4);
    EXPECT_EQ(b.x, 12);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(c.x, 6);
    EXPECT_EQ(c.y, 6);
    // The running point leaves the 16-bit range; the result is taken as a signed 16-bit value.
    EXPECT_EQ(d.x, 32767 + 6 - 65536);
    // The wrap does not disturb what follows: the next difference of 2 moves x from -32763 to
    // -32761.
    EXPECT_EQ(e.x, 32767 + 8 - 65536);
}

// 257 rounds of (0, 0), (30000, -30000), (-30000, 30000), then (30001, -30001): each round's
// wrapped differences add 65536 to a running point that sums them, which passes 2^24.
TEST(ArchiveReader, PointsStayExactWhateverTheDifferencesAddUpTo)
{
    // One round's x differences are 30000, then -60000 wrapped to 5536, then 30000 back to the
    // next round's 0, which makes 65536. At the last point a plain sum would stand at 16,807,217,
    // an odd number that a float cannot hold beyond 2^24. Because 30001 is odd, a running point
    // summed in floats would show up there.
    std::ifstream file(std::filesystem::path(TREVALLE_TEST_INPUTS) / "fuzz/archive-running-point-past-2-24.bin",
                       std::ios::binary);
    CArchiveReader reader(std::string(std::istreambuf_iterator<char>(file), {}));
    for (int round = 0; round < 257; ++round) {
        for (float x : { 0.0f, 30000.0f, -30000.0f }) {
            CPoint point;
            reader.SerializePoint(point);
            // An assertion that stops the test, since one wrong point would put the following ones
            // off too. An input file that did not open is caught in round 0, where zeros are read
            // in place of 30000.
            ASSERT_EQ(point.x, x) << "round " << round;
            ASSERT_EQ(point.y, -x) << "round " << round;
        }
    }
    CPoint last;
    reader.SerializePoint(last);
    EXPECT_EQ(last.x, 30001);
    EXPECT_EQ(last.y, -30001);
    EXPECT_TRUE(reader.AtEnd());
}

// A value missing from a short record reads as zero or empty and does not take bytes from the next
// record.
TEST(ArchiveReader, AtARecordEndEveryValueReadsZeroUntilEndRecord)
{
    CArchiveReader reader(Bytes({ 0x1F, 0x41 }));
    // The starting values are all nonzero or non-empty, so a read that left its argument untouched
    // would fail below.
    bool flag = true;
    wchar_t c = L'x';
    int32_t i8 = 7, i16 = 7, i24 = 7, i32 = 7;
    float f = 7;
    std::string narrow = "x";
    std::wstring wide = L"x";
    reader.Serialize(flag);
    reader.Serialize(c);
    reader.SerializeInt8(i8);
    reader.SerializeInt16(i16);
    reader.SerializeInt24(i24);
    reader.SerializeInt32(i32);
    reader.SerializeFloat16(f);
    reader.Serialize(narrow);
    reader.Serialize(wide);
    EXPECT_FALSE(flag);
    EXPECT_EQ(c, 0);
    // The OR is zero only if all four integers are.
    EXPECT_EQ(i8 | i16 | i24 | i32, 0);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(narrow, "");
    EXPECT_EQ(wide, L"");
    // Nine reads have not moved the reader past the 0x1F, and the 0x41 behind it is still unread.
    EXPECT_TRUE(reader.AtRecordEnd());
    EXPECT_FALSE(reader.AtEnd());

    reader.EndRecord();
    EXPECT_EQ(reader.GetByte(), 0x41);
}

// An integer's bytes as they lie in the data: plain, escaped, cut by a record end or by the
// end of the data. What it reads as and where the reader stands after it.
struct IntegerRead {
    const char* name;
    std::string data;
    // Counted in content bytes, without escapes: 2, 3 or 4.
    int width;
    int32_t value;
    // Counted in raw bytes, escapes included. Two content bytes stored as 1E 1F 41 leave the
    // reader at 3.
    uint64_t position;
};

void PrintTo(const IntegerRead& c, std::ostream* out) { *out << c.name; }

class ArchiveIntegerReads : public testing::TestWithParam<IntegerRead> {};

TEST_P(ArchiveIntegerReads, TakeTheDataBytesUpToARecordOrDataEnd)
{
    const IntegerRead& c = GetParam();
    CArchiveReader reader(c.data);
    // No row expects -1, so a read that assigned nothing cannot pass, not even where 0 is
    // expected.
    int32_t value = -1;
    switch (c.width) {
    case 2:
        reader.SerializeInt16(value);
        break;
    case 3:
        reader.SerializeInt24(value);
        break;
    default:
        reader.SerializeInt32(value);
        break;
    }
    EXPECT_EQ(value, c.value);
    // Tells a record end from an escape cut off by the data's end: the first is left unread, the
    // second is used up.
    EXPECT_EQ(reader.GetPosition(), c.position);
}

// Bytes that are missing count as zero in the high places, so 41 1F read as 16 bits is 0x41, with
// the reader still on the 0x1F at position 1. In "escapeAtTheDataEnd" the lone 0x1E is consumed
// and stands for a zero byte, which gives the same 0x41 but position 2.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ArchiveIntegerReads,
    testing::Values(IntegerRead { "plain", Bytes({ 0x41, 0x42, 0x43, 0x44, 0x45 }), 4, 0x44434241, 4 },
                    IntegerRead { "escapedRecordEnd", Bytes({ 0x1E, 0x1F, 0x41, 0x42 }), 2, 0x411F, 3 },
                    IntegerRead { "escapedEscapes", Bytes({ 0x1E, 0x1E, 0x1E, 0x1F, 0x41 }), 2, 0x1F1E, 4 },
                    IntegerRead { "escapeLast", Bytes({ 0x41, 0x1E, 0x1E, 0x42 }), 3, 0x42'1E41, 4 },
                    IntegerRead { "cutByARecordEnd", Bytes({ 0x41, 0x1F, 0x42 }), 2, 0x41, 1 },
                    IntegerRead { "atARecordEnd", Bytes({ 0x1F, 0x41, 0x42 }), 2, 0, 0 },
                    IntegerRead { "cutByTheDataEnd", Bytes({ 0x41, 0x42 }), 4, 0x4241, 2 },
                    IntegerRead { "escapeAtTheDataEnd", Bytes({ 0x41, 0x1E }), 2, 0x41, 2 },
                    IntegerRead { "noData", Bytes({}), 3, 0, 0 }),
    [](const testing::TestParamInfo<IntegerRead>& info) { return info.param.name; });

// The 0x1F at index 2 is content because of the 0x1E before it, so the record ends at index 4 and
// the next byte is 0x43.
TEST(ArchiveReader, EndRecordSkipsEscapedSeparators)
{
    CArchiveReader reader(Bytes({ 0x41, 0x1E, 0x1F, 0x42, 0x1F, 0x43 }));
    reader.EndRecord();
    EXPECT_EQ(reader.GetByte(), 0x43);
    EXPECT_TRUE(reader.AtEnd());
    // At the end of the data there is no separator left to find, and the call has no effect.
    reader.EndRecord();
    EXPECT_TRUE(reader.AtEnd());
}

// The only byte is an escape with nothing to escape. It is used up and read as zero, like the
// bytes beyond it.
TEST(ArchiveReader, PastTheEndEveryByteIsZero)
{
    CArchiveReader reader(Bytes({ 0x1E }));
    EXPECT_EQ(reader.GetByte(), 0);
    EXPECT_TRUE(reader.AtEnd());
    int32_t value = 5;
    reader.SerializeInt32(value);
    EXPECT_EQ(value, 0);
}

// A string whose end mark is missing ends with its record or the data.
struct UnendedString {
    const char* name;
    std::string data;
    std::string narrow;
    std::wstring wide;
    // Whether the data is used up as well. The reader reports a record end in both cases, so
    // AtRecordEnd alone cannot tell them apart.
    bool atEnd;
};

void PrintTo(const UnendedString& c, std::ostream* out) { *out << c.name; }

class ArchiveUnendedStrings : public testing::TestWithParam<UnendedString> {};

TEST_P(ArchiveUnendedStrings, StopAtTheRecordOrDataEnd)
{
    const UnendedString& c = GetParam();
    // The same data is read twice, by a fresh reader for each string type, because both must stop
    // at the same place.
    CArchiveReader narrowReader(c.data);
    std::string narrow;
    narrowReader.Serialize(narrow);
    EXPECT_EQ(narrow, c.narrow);
    EXPECT_TRUE(narrowReader.AtRecordEnd());
    EXPECT_EQ(narrowReader.AtEnd(), c.atEnd);

    CArchiveReader wideReader(c.data);
    std::wstring wide;
    wideReader.Serialize(wide);
    EXPECT_EQ(wide, c.wide);
    EXPECT_TRUE(wideReader.AtRecordEnd());
    EXPECT_EQ(wideReader.AtEnd(), c.atEnd);
}

// A 0x1C with nothing behind it to mark is dropped, and it does not turn a following 0x1F into
// text: 61 1C 1F 1D reads as "a" and stops at the 0x1F. A 0x1E at the end of the data is
// different, as it gives a zero character; the expected strings carry an explicit length of 2 to
// keep that NUL.
INSTANTIATE_TEST_SUITE_P(
    MissingEndMark, ArchiveUnendedStrings,
    testing::Values(UnendedString { "DataEnds", Bytes({ 0x61, 0x62 }), "ab", L"ab", true },
                    UnendedString { "RecordEnds", Bytes({ 0x61, 0x62, 0x1F, 0x63, 0x1D }), "ab", L"ab", false },
                    UnendedString { "MarkAtDataEnd", Bytes({ 0x61, 0x1C }), "a", L"a", true },
                    UnendedString { "MarkAtRecordEnd", Bytes({ 0x61, 0x1C, 0x1F, 0x1D }), "a", L"a", false },
                    UnendedString { "EscapeAtDataEnd", Bytes({ 0x61, 0x1E }), std::string("a\0", 2), std::wstring(L"a\0", 2), true }),
    [](const testing::TestParamInfo<UnendedString>& info) { return std::string(info.param.name); });

// A record of every kind of value, written and read by one direction-neutral routine.
struct Record {
    bool flag { false };
    wchar_t letter { 0 };
    std::wstring title;
    std::string bytes;
    int32_t i8 { 0 }, i16 { 0 }, i24 { 0 }, i32 { 0 };
    float f16 { 0 }, f24 { 0 };
    CPoint a, b;

    // The order and widths here are the record's layout, for both directions. The stream holds no
    // field tags, so moving or resizing one call changes how everything after it is read.
    void Serialize(CArchive& archive)
    {
        archive.Serialize(flag);
        archive.Serialize(letter);
        archive.Serialize(title);
        archive.Serialize(bytes);
        archive.SerializeInt8(i8);
        archive.SerializeInt16(i16);
        archive.SerializeInt24(i24);
        archive.SerializeInt32(i32);
        archive.SerializeFloat16(f16);
        archive.SerializeFloat24(f24);
        archive.SerializePoint(a);
        // Stored as the difference from a, so the two points must stay in this order.
        archive.SerializePoint(b);
        // Has to come last: it closes the record when writing, moves past it when reading, and
        // clears the running point for the next one.
        archive.EndRecord();
    }
};

// The values sit at the edges of the format: the extremes of each integer width, strings holding
// the four control bytes, and a letter that needs an escape.
TEST(Archive, OneRoutineWritesAndReadsEveryValueKind)
{
    Record written;
    written.flag = true;
    written.letter = 0x1F;
    written.title = std::wstring(L"Tunnel \x1C\x1D\x1E\x1F \x20AC\xE9\xFFFF");
    // The length is given because the text starts with a NUL, where a plain literal would end.
    written.bytes = std::string("\x00\x1C\x1D\x1E\x1F\xFF", 6);
    written.i8 = -128;
    written.i16 = -32768;
    written.i24 = 8388607;
    written.i32 = std::numeric_limits<int32_t>::min();
    written.f16 = -1234.4f;
    // Floats are 0.5 apart at this size, so this is held as 5000000.5 and rounds half up to
    // 5000001.
    written.f24 = 5000000.6f;
    written.a = { -30000, 30000 };
    written.b = { 1, -1 };

    CArchiveWriter writer;
    EXPECT_FALSE(writer.IsReading());
    written.Serialize(writer);
    // The second copy shows that reading one record to its end leaves the reader exactly at the
    // next, with the running point back at zero.
    written.Serialize(writer);

    CArchiveReader reader(writer.GetData());
    EXPECT_TRUE(reader.IsReading());
    for (int i = 0; i < 2; ++i) {
        Record read;
        read.Serialize(reader);
        EXPECT_EQ(read.flag, written.flag);
        EXPECT_EQ(read.letter, written.letter);
        EXPECT_EQ(read.title, written.title);
        EXPECT_EQ(read.bytes, written.bytes);
        EXPECT_EQ(read.i8, written.i8);
        EXPECT_EQ(read.i16, written.i16);
        EXPECT_EQ(read.i24, written.i24);
        EXPECT_EQ(read.i32, written.i32);
        // Floats are checked against the rounded number, as the fraction is not stored.
        EXPECT_EQ(read.f16, -1234.0f);
        EXPECT_EQ(read.f24, 5000001.0f);
        EXPECT_EQ(read.a.x, -30000);
        EXPECT_EQ(read.a.y, 30000);
        EXPECT_EQ(read.b.x, 1);
        EXPECT_EQ(read.b.y, -1);
    }
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ArchiveWriter, ClearEmptiesTheDataAndTheRunningPoint)
{
    CArchiveWriter writer(64);
    writer.SetVersion(4, 34);
    CPoint p { 100, 200 };
    writer.SerializePoint(p);
    writer.Clear();
    EXPECT_TRUE(writer.GetData().empty());
    // Had the running point stayed at (100, 200), this would give 00 00 00 00. The version, by
    // contrast, survives the clearing.
    writer.SerializePoint(p);
    EXPECT_EQ(Hex(writer.GetData()), "64 00 C8 00");
    EXPECT_EQ(writer.GetVersionMajor(), 4u);
    EXPECT_EQ(writer.GetVersionMinor(), 34);
}

TEST(ArchiveWriter, TakingTheDataLeavesTheWriterAsClearDoes)
{
    CArchiveWriter writer(64);
    CPoint p { 100, 200 };
    writer.SerializePoint(p);
    EXPECT_EQ(Hex(writer.TakeData()), "64 00 C8 00");
    EXPECT_TRUE(writer.GetData().empty());
    // As after Clear, the same point must come out in full and not as a zero difference.
    writer.SerializePoint(p);
    EXPECT_EQ(Hex(writer.GetData()), "64 00 C8 00");
}

// A key's writer keeps apart what a file rounds together: 892.84 and 893 as a float of either
// width and as a point.
TEST(ArchiveWriter, WholeFloatsTellApartValuesAFileRoundsTogether)
{
    const std::function<void(CArchiveWriter&, float)> writes[] = {
        [](CArchiveWriter& w, float v) { w.SerializeFloat16(v); },
        [](CArchiveWriter& w, float v) { w.SerializeFloat24(v); },
        [](CArchiveWriter& w, float v) {
            // Only x differs between the two runs, so a difference in the bytes can come from
            // nothing else.
            CPoint p { v, 659.87f };
            w.SerializePoint(p);
        },
    };
    for (const auto& write : writes) {
        // Indexed by the mode, rounded or whole, then by the value.
        std::string bytes[2][2];
        for (int whole = 0; whole < 2; ++whole) {
            for (int i = 0; i < 2; ++i) {
                CArchiveWriter writer;
                if (whole)
                    writer.WriteFloatsWhole();
                write(writer, i == 0 ? 892.84f : 893.0f);
                bytes[whole][i] = writer.GetData();
            }
        }
        // Rounded, 892.84 becomes floor(893.34) = 893, the same bytes as 893 itself. Whole floats
        // keep the fraction, so those bytes must differ.
        EXPECT_EQ(bytes[0][0], bytes[0][1]);
        EXPECT_NE(bytes[1][0], bytes[1][1]);
    }
}

// A stream without a sub-version says so with a negative one, which is what a new archive
// has; the sub-version never changes the bytes.
TEST(Archive, SubVersionIsNegativeWhenTheStreamHasNone)
{
    CArchiveWriter writer;
    CArchiveReader reader(Bytes({ 0x05, 0x1F }));
    EXPECT_EQ(writer.GetVersionMinor(), -1);
    EXPECT_EQ(reader.GetVersionMinor(), -1);

    int32_t value = 5;
    writer.SetVersion(4, 34);
    writer.SerializeInt8(value);
    writer.EndRecord();
    EXPECT_EQ(writer.GetVersionMinor(), 34);
    // A sub-version can be taken back to none after it was set. The same value is written under
    // both settings, so the two halves of the data must match.
    writer.SetVersion(4, -1);
    writer.SerializeInt8(value);
    writer.EndRecord();
    EXPECT_EQ(writer.GetVersionMajor(), 4u);
    EXPECT_EQ(writer.GetVersionMinor(), -1);
    EXPECT_EQ(Hex(writer.GetData()), "05 1F 05 1F");

    reader.SetVersion(4, -1);
    int32_t read = 0;
    reader.SerializeInt8(read);
    EXPECT_EQ(read, 5);
    EXPECT_EQ(reader.GetVersionMinor(), -1);
}

}
