/*
 * Checks the set of part colours: which palette index a part starts with, how the set refuses
 * misuse, and how it is stored in archives and preferences. MakeParts builds a set, Record turns
 * it into bytes under a given version, and Read loads bytes into a set. The current record is a
 * mask byte, one bit per part in the order of the set, followed by the index of each part whose
 * bit is set. Older versions hold a single byte for the line colour, part 10.
 */
#include "colours/PartColours.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "Preferences.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The palette entries nearest to the parts' default colours, read off the palette's layout:
// the cube index is 25 red + 5 green + blue level of the levels 0, 64, 128, 192, 255.
struct DefaultCase {
    const char* name;
    int32_t part;
    int32_t index;
};

void PrintTo(const DefaultCase& row, std::ostream* out)
{
    *out << row.name;
}

class PartDefaultTest : public testing::TestWithParam<DefaultCase> {};

// Parts are added behind part 10, which a new set already holds. MakeParts({ 17, 21 }) therefore
// has 10, 17 and 21 on bits 0, 1 and 2.
CPartColours MakeParts(std::initializer_list<int32_t> parts)
{
    CPartColours colours;
    for (int32_t part : parts)
        colours.AddPart(part);
    return colours;
}

// The version is set before saving because it decides the layout of the record.
std::string Record(const CPartColours& colours, uint32_t major, uint32_t minor)
{
    CArchiveWriter writer;
    writer.SetVersion(major, minor);
    colours.Save(writer);
    return writer.GetData();
}

// Parts the record does not mention keep what the set held before, so the tests start from a set
// with known colours.
void Read(CPartColours& colours, std::string bytes, uint32_t major, uint32_t minor)
{
    CArchiveReader reader(std::move(bytes));
    reader.SetVersion(major, minor);
    colours.Serialize(reader);
}

}

TEST_P(PartDefaultTest, IsTheNearestPaletteEntry)
{
    const DefaultCase& row = GetParam();
    EXPECT_EQ(CPartColours::GetDefaultColourIndex(row.part), row.index);
}

// Dark grey is 25 + 5 + 1 = 31, one level up in each channel, and orange is 4 * 25 + 2 * 5 + 1 =
// 111. Light grey and white lie outside the cube, whose own places for them hold a placeholder.
INSTANTIATE_TEST_SUITE_P(Parts, PartDefaultTest,
    testing::Values(
        DefaultCase { "RedIsCubeRed", 0, 100 },
        DefaultCase { "BrickRed", 1, 81 },
        DefaultCase { "LightGreyLivesInTheLightHalf", 2, 131 },
        DefaultCase { "DarkGrey", 3, 31 },
        DefaultCase { "YellowIsCubeYellow", 6, 120 },
        DefaultCase { "LineColourIsBlack", 10, 0 },
        DefaultCase { "WhiteIsTheLastEntry", 17, 255 },
        DefaultCase { "Blue", 21, 4 },
        DefaultCase { "Green", 23, 20 },
        DefaultCase { "Orange", 27, 111 },
        DefaultCase { "Olive", 31, 90 }),
    [](const testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

TEST(PartColours, StartsWithTheLineColour)
{
    const CPartColours colours;
    ASSERT_EQ(colours.GetParts().size(), 1u);
    EXPECT_EQ(colours.GetParts()[0].first, 10);
    EXPECT_EQ(colours.GetColourIndex(10), 0);
}

TEST(PartColours, MisuseFailsChecksAndChangesNothing)
{
    CPartColours colours = MakeParts({ 17 });
    const CPartColours before = colours;
    // Seven failures are expected: a part added twice, parts 32 and -1 outside 0 to 31, indices
    // 256 and -1 outside the palette, and setting and then reading part 21, which the set does not
    // hold.
    CExpectedCheck expected("PartColours");
    colours.AddPart(17);
    colours.AddPart(32);
    colours.AddPart(-1);
    colours.SetColourIndex(17, 256);
    colours.SetColourIndex(17, -1);
    colours.SetColourIndex(21, 5);
    EXPECT_EQ(colours, before);
    EXPECT_EQ(colours.GetColourIndex(21), 0);
    EXPECT_EQ(expected.GetCount(), 7);
}

TEST(PartColours, NinthPartIsRefused)
{
    // With part 10 already there these seven make eight, the full set and as many as the mask byte
    // has bits.
    CPartColours colours = MakeParts({ 0, 1, 2, 3, 4, 5, 6 });
    CExpectedCheck expected("PartColours");
    colours.AddPart(7);
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(colours.GetParts().size(), 8u);
    EXPECT_FALSE(colours.HasPart(7));
}

TEST(PartColours, CopyFromTakesTheSharedParts)
{
    CPartColours mine = MakeParts({ 17, 21 });
    CPartColours theirs = MakeParts({ 21, 14 });
    theirs.SetColourIndex(10, 7);
    theirs.SetColourIndex(21, 8);
    theirs.SetColourIndex(14, 9);
    mine.CopyFrom(theirs);
    EXPECT_EQ(mine.GetColourIndex(10), 7);
    // Part 17 is missing from the other set, so it keeps its default, white. Part 14 exists only
    // there and is not taken over.
    EXPECT_EQ(mine.GetColourIndex(17), 255);
    EXPECT_EQ(mine.GetColourIndex(21), 8);
    EXPECT_FALSE(mine.HasPart(14));
}

TEST(PartColours, ClearRemovesEveryPart)
{
    CPartColours colours = MakeParts({ 17 });
    colours.Clear();
    EXPECT_TRUE(colours.GetParts().empty());
    EXPECT_FALSE(colours.HasPart(10));
}

TEST(PartColoursRecord, AllDefaultsWriteOneZeroByte)
{
    EXPECT_EQ(Record(MakeParts({ 17, 21 }), 4, 34), std::string(1, '\0'));
}

TEST(PartColoursRecord, OneChangedPartWritesItsBitAndIndex)
{
    CPartColours colours = MakeParts({ 17, 21 });
    colours.SetColourIndex(21, 7);
    // Part 21 is third in the set, so its bit is 4; the 7 is its index.
    EXPECT_EQ(Record(colours, 4, 34), std::string("\x04\x07", 2));
    // A part set back to its default drops out of the record.
    colours.SetColourIndex(21, 4);
    EXPECT_EQ(Record(colours, 4, 34), std::string(1, '\0'));
}

TEST(PartColoursRecord, IndicesFollowInBitOrder)
{
    CPartColours colours = MakeParts({ 17, 21 });
    colours.SetColourIndex(10, 200);
    colours.SetColourIndex(21, 31);
    // Mask 0b101, then 200 and 31, which the archive escapes.
    EXPECT_EQ(Record(colours, 4, 34), std::string("\x05\xC8\x1E\x1F", 4));

    CPartColours read = MakeParts({ 17, 21 });
    Read(read, Record(colours, 4, 34), 4, 34);
    EXPECT_EQ(read, colours);
}

TEST(PartColoursRecord, PreviousVersionIsTheLineColourAlone)
{
    CPartColours colours = MakeParts({ 17 });
    colours.SetColourIndex(10, 100);
    colours.SetColourIndex(17, 20);
    // Only index 100 (0x64) of part 10 is written; the change to part 17 is lost in this version.
    EXPECT_EQ(Record(colours, 3, 84), std::string("\x64", 1));

    CPartColours read = MakeParts({ 17 });
    Read(read, std::string("\x14", 1), 3, 84);
    EXPECT_EQ(read.GetColourIndex(10), 20);
    EXPECT_EQ(read.GetColourIndex(17), 255);
}

TEST(PartColoursRecord, EarliestVersionsHoldAColourCode)
{
    // Pairs of a stored colour code and the palette index it becomes, for example 1 to red at 100.
    // The codes are not indices themselves.
    const std::pair<int, int32_t> codes[] { { 0, 0 }, { 1, 100 }, { 2, 20 }, { 3, 4 }, { 4, 55 }, { 5, 112 }, { 6, 120 } };
    for (const auto& [code, index] : codes) {
        // A fresh set for each code, so that one result cannot hide a failure of the next.
        CPartColours read;
        Read(read, std::string(1, static_cast<char>(code)), 3, 1);
        EXPECT_EQ(read.GetColourIndex(10), index) << code;
    }
    CPartColours early;
    Read(early, std::string(1, '\x02'), 2, 5);
    EXPECT_EQ(early.GetColourIndex(10), 20);

    // A code the table does not know leaves the colour as it was.
    CPartColours unknown;
    unknown.SetColourIndex(10, 9);
    Read(unknown, std::string(1, '\x07'), 3, 0);
    EXPECT_EQ(unknown.GetColourIndex(10), 9);
}

TEST(PartColoursRecord, RecordOfOtherPartsStillReads)
{
    // Three changed parts, of which a set of two parts keeps the first two.
    CPartColours read = MakeParts({ 17 });
    // The mask 7 announces three indices. The set holds parts 10 and 17, which take 1 and 2; the 3
    // has no part to go to.
    Read(read, std::string("\x07\x01\x02\x03", 4), 4, 34);
    EXPECT_EQ(read.GetColourIndex(10), 1);
    EXPECT_EQ(read.GetColourIndex(17), 2);
}

TEST(PartColoursRecord, MalformedBytesReadWithoutAFailedCheck)
{
    CPartColours read = MakeParts({ 17, 21 });
    // Every bit set, then the data ends: the missing indices read as 0.
    Read(read, std::string("\xFF\x05", 2), 4, 34);
    EXPECT_EQ(read.GetColourIndex(10), 5);
    // 0 comes from the missing data, not from the default, which would be 255 for part 17 and 4
    // for part 21.
    EXPECT_EQ(read.GetColourIndex(17), 0);
    EXPECT_EQ(read.GetColourIndex(21), 0);

    // With no mask byte at all, no part counts as changed.
    CPartColours empty = MakeParts({ 17 });
    Read(empty, std::string(), 4, 34);
    EXPECT_EQ(empty, MakeParts({ 17 }));
}

TEST(PartColoursRecord, SaveOnAReadingArchiveFailsACheck)
{
    CArchiveReader reader(std::string("\x01\x09", 2));
    reader.SetVersion(4, 34);
    CPartColours colours;
    {
        CExpectedCheck expected("PartColours");
        colours.Save(reader);
    }
    // The bytes would set part 10 to 9 if Save read them; it must leave the set alone.
    EXPECT_EQ(colours.GetColourIndex(10), 0);
}

TEST(PartColoursPrefs, RoundTripUnderThePrefixAndColor)
{
    CPartColours saved = MakeParts({ 17, 21 });
    saved.SetColourIndex(17, 30);
    saved.SetColourIndex(21, 31);
    saved.SaveToPrefs(L"220Test");
    // The mask 6 marks parts 17 and 21. The values 30 and 31 each get an escape byte 0x1E in
    // front, giving 1E 1E and 1E 1F.
    EXPECT_EQ(GetPrefString(L"220TestColor", std::string()), std::string("\x06\x1E\x1E\x1E\x1F", 5));

    CPartColours loaded = MakeParts({ 17, 21 });
    loaded.LoadFromPrefs(L"220Test");
    EXPECT_EQ(loaded, saved);
}

TEST(PartColoursPrefs, MissingPreferenceLeavesTheSet)
{
    CPartColours colours = MakeParts({ 17 });
    // A colour other than the default, so that a reset to defaults would show as well.
    colours.SetColourIndex(17, 3);
    const CPartColours before = colours;
    colours.LoadFromPrefs(L"NeverWritten");
    EXPECT_EQ(colours, before);
}

TEST(PartColoursPrefs, MalformedPreferenceReadsWithoutAFailedCheck)
{
    // A bare 0x1F, then an escape byte with nothing after it. Loading must end with the defaults.
    SetPrefString(L"BrokenColor", std::string("\x1F\x1E", 2));
    CPartColours colours = MakeParts({ 17 });
    colours.LoadFromPrefs(L"Broken");
    EXPECT_EQ(colours, MakeParts({ 17 }));
}
