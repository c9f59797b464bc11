/*
 * Checks CompressBlock and DecompressBlock, which turn bytes into a block and back. A block is a
 * three-byte big-endian length of the input followed by a zlib stream, so byte 3 and byte 4 of a
 * block are the zlib header. The tests read those bytes directly for the length, the level and the
 * dictionary flag, then round-trip the data. The later tests damage or cut blocks and check both
 * the refusal and what is left in the output string.
 */
#include "CompressedBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace {

// Bytes that deflate cannot shrink by themselves, so only a dictionary can make them small.
std::string Noise(size_t size, uint32_t seed)
{
    // The fixed seed gives the same bytes on each call. NoCallSeesAnEarlierOne relies on this when
    // it builds its dictionary twice, once to compress and once to decompress.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

uint8_t Byte(const std::string& s, size_t i)
{
    // Where char is signed, a byte above 0x7F would turn negative and spoil the shifts and
    // comparisons made with it.
    return static_cast<uint8_t>(s[i]);
}

// The bit in the second zlib header byte, byte 4 of a block, which says that the stream needs a
// preset dictionary.
constexpr uint8_t kPresetDictionaryFlag = 0x20;

TEST(CompressedBlock, EmptyInputWithoutDictionary)
{
    std::string block;
    ASSERT_TRUE(CompressBlock("", block, false, ""));
    // Three length bytes and two zlib header bytes come before the compressed data. The assertion
    // stops the test before the reads below could run past the end.
    ASSERT_GT(block.size(), 5u);
    EXPECT_EQ(block.substr(0, 3), std::string(3, '\0'));
    EXPECT_EQ(Byte(block, 3), 0x78);
    EXPECT_EQ(Byte(block, 4) & kPresetDictionaryFlag, 0);

    // The old text shows that a block of length 0 empties the output rather than leaving it as it
    // was.
    std::string output = "old";
    EXPECT_TRUE(DecompressBlock(block, output, ""));
    EXPECT_EQ(output, "");
}

// A view of nothing, which points nowhere, stands for no dictionary and no input alike.
TEST(CompressedBlock, AnEmptyViewIsAnEmptyString)
{
    std::string ofStrings;
    std::string ofViews;
    ASSERT_TRUE(CompressBlock(std::string("a course, a course"), ofStrings, true, std::string()));
    ASSERT_TRUE(CompressBlock("a course, a course", ofViews, true, std::string_view()));
    EXPECT_EQ(ofViews, ofStrings);
    ASSERT_TRUE(CompressBlock(std::string(), ofStrings, false, std::string()));
    ASSERT_TRUE(CompressBlock(std::string_view(), ofViews, false, std::string_view()));
    EXPECT_EQ(ofViews, ofStrings);
}

TEST(CompressedBlock, RoundTripsWithTheBigEndianLength)
{
    const std::string input = Noise(70000, 1);
    std::string block;
    ASSERT_TRUE(CompressBlock(input, block, true, ""));
    // 70000 is 0x011170, so the bytes are 0x01, 0x11 and 0x70, highest first. The length needs all
    // three of them.
    EXPECT_EQ(Byte(block, 0), 0x01);
    EXPECT_EQ(Byte(block, 1), 0x11);
    EXPECT_EQ(Byte(block, 2), 0x70);
    std::string output;
    EXPECT_TRUE(DecompressBlock(block, output, ""));
    EXPECT_EQ(output, input);
}

TEST(CompressedBlock, EachCallCompressesAtTheLevelItAsksFor)
{
    // The level shows in the zlib header's level bits: 3 for level 9, 2 for the default.
    const std::string input(5000, 'x');
    // The order switches the level in both directions and also repeats it, so a level kept from
    // the call before would show up.
    for (bool best : { true, false, true, false, false, true }) {
        std::string block;
        ASSERT_TRUE(CompressBlock(input, block, best, ""));
        EXPECT_EQ(Byte(block, 4) >> 6, best ? 3 : 2);
        std::string output;
        EXPECT_TRUE(DecompressBlock(block, output, ""));
        EXPECT_EQ(output, input);
    }
}

TEST(CompressedBlock, NoCallSeesAnEarlierOne)
{
    const std::string input = Noise(3000, 2) + std::string(3000, 'a');
    std::string first;
    ASSERT_TRUE(CompressBlock(input, first, false, ""));
    std::string other;
    // Between the two equal calls come another level, another input and a dictionary. If any of
    // them stayed behind in shared state, the second block would differ from the first.
    ASSERT_TRUE(CompressBlock(Noise(9000, 3), other, true, Noise(4000, 4)));
    std::string otherOutput;
    ASSERT_TRUE(DecompressBlock(other, otherOutput, Noise(4000, 4)));
    std::string again;
    ASSERT_TRUE(CompressBlock(input, again, false, ""));
    EXPECT_EQ(again, first);
}

TEST(CompressedBlock, ADictionaryMakesANeighbourCheap)
{
    const std::string before = Noise(20000, 5);
    std::string after = before;
    // One byte in 20000 differs, so nearly everything can be copied from the dictionary. The block
    // must stay under 20000 / 50 = 400 bytes, while noise compressed alone grows by the header and
    // the stream's own overhead.
    after[10000] ^= 0x55;

    std::string alone, delta;
    ASSERT_TRUE(CompressBlock(after, alone, false, ""));
    ASSERT_TRUE(CompressBlock(after, delta, false, before));
    EXPECT_NE(Byte(delta, 4) & kPresetDictionaryFlag, 0);
    EXPECT_LT(delta.size(), after.size() / 50);
    EXPECT_GT(alone.size(), after.size());

    std::string output;
    EXPECT_TRUE(DecompressBlock(delta, output, before));
    EXPECT_EQ(output, after);
}

// A block is taken only with the dictionary it was made with, complete and of its length.
struct BadBlock {
    const char* name;
    std::string madeWith;
    std::string readWith;
    // Added to the length that the block states, while the stream itself stays as it was.
    int lengthChange;
    // The most bytes left of the block; SIZE_MAX cuts nothing.
    size_t keep;
};

void PrintTo(const BadBlock& c, std::ostream* out) { *out << c.name; }

class CompressedBlockRefuses : public testing::TestWithParam<BadBlock> {};

TEST_P(CompressedBlockRefuses, AnInconsistentBlock)
{
    const BadBlock& c = GetParam();
    std::string block;
    ASSERT_TRUE(CompressBlock("the state of a course, twice: the state of a course", block, false, c.madeWith));
    // The input has 51 bytes, so a change of 1 makes the block state 52 and a change of -1 makes
    // it state 50. The stream still holds 51, and either mismatch must be refused.
    const uint32_t length = ((Byte(block, 0) << 16) | (Byte(block, 1) << 8) | Byte(block, 2)) + c.lengthChange;
    block[0] = static_cast<char>(length >> 16);
    block[1] = static_cast<char>(length >> 8);
    block[2] = static_cast<char>(length);
    block.resize(std::min(block.size(), c.keep));
    std::string output;
    EXPECT_FALSE(DecompressBlock(block, output, c.readWith));
}

// The cuts end at different places: 2 bytes stop inside the length, 3 leave a length without a
// stream, and 12 leave the length, the zlib header and seven bytes more.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompressedBlockRefuses,
    testing::Values(BadBlock { "DictionaryMissing", "dictionary", "", 0, SIZE_MAX },
                    BadBlock { "DictionaryNotAsked", "", "dictionary", 0, SIZE_MAX },
                    BadBlock { "DictionaryDiffers", "dictionary", "dictionarY", 0, SIZE_MAX },
                    BadBlock { "LengthOneMore", "", "", 1, SIZE_MAX },
                    BadBlock { "LengthOneLess", "", "", -1, SIZE_MAX },
                    BadBlock { "StreamCut", "", "", 0, 12 },
                    BadBlock { "TwoBytes", "", "", 0, 2 },
                    BadBlock { "HeaderOnly", "", "", 0, 3 }),
    [](const testing::TestParamInfo<BadBlock>& info) { return std::string(info.param.name); });

// Eight bytes that state 16 MiB: deflate cannot make that much of five bytes.
TEST(CompressedBlock, ABlockStatingMoreThanItsStreamCanHoldInflatesNothing)
{
    std::ifstream file(std::filesystem::path(TREVALLE_TEST_INPUTS) / "fuzz/block-states-more-than-it-holds.bin",
                       std::ios::binary);
    const std::string block(std::istreambuf_iterator<char>(file), {});
    // If the file could not be read, the block would be empty and be refused for another reason,
    // so the size is checked first.
    ASSERT_EQ(block.size(), 8u);
    std::string output = "before";
    EXPECT_FALSE(DecompressBlock(block, output, ""));
    EXPECT_EQ(output, "");
}

// Whatever was inflated stays, and no more.
TEST(CompressedBlock, ACutStreamLeavesWhatItInflated)
{
    const std::string state(4000, 'q');
    std::string block;
    ASSERT_TRUE(CompressBlock(state, block, true, ""));
    std::string output;
    // A zlib stream ends in a four-byte checksum. Without it the data is all there, but the stream
    // is unfinished: the call fails and the output still holds the 4000 bytes.
    EXPECT_FALSE(DecompressBlock(block.substr(0, block.size() - 4), output, ""));
    EXPECT_EQ(output, state);
    EXPECT_FALSE(DecompressBlock(block.substr(0, 8), output, ""));
    // The output held the whole state after the call before, so a shorter result shows that it was
    // started afresh.
    EXPECT_LT(output.size(), state.size());
    EXPECT_EQ(output, state.substr(0, output.size()));
}

TEST(CompressedBlock, TheLargestInputTheHeaderHolds)
{
    const std::string largest(kMaxBlockInput, 'z');
    std::string block;
    ASSERT_TRUE(CompressBlock(largest, block, false, ""));
    EXPECT_EQ(block.substr(0, 3), "\xFF\xFF\xFF");
    std::string output;
    EXPECT_TRUE(DecompressBlock(block, output, ""));
    EXPECT_EQ(output.size(), kMaxBlockInput);

    std::string untouched = "before";
    // One byte more than 0xFFFFFF does not fit in three length bytes. This refusal leaves the
    // output string alone, whereas a failed DecompressBlock replaces what was there.
    EXPECT_FALSE(CompressBlock(largest + 'z', untouched, false, ""));
    EXPECT_EQ(untouched, "before");
}

}
