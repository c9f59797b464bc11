// Compressed blocks from course files and undo steps.
//
// Input: one byte whose lowest bit asks for a dictionary, then the block.

#include "CompressedBlock.h"
#include "FuzzSupport.h"

namespace {

size_t StatedLength(const std::string& block)
{
    if (block.size() < 3)
        return 0;
    auto byte = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(block[i])); };
    return (byte(0) << 16) | (byte(1) << 8) | byte(2);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const std::string dictionary = input.TakeByte() & 1 ? kFuzzDictionary : std::string();
    const std::string block = input.TakeRest();

    std::string output;
    const bool complete = DecompressBlock(block, output, dictionary);
    if (!complete) {
        FuzzRequire(output.size() <= StatedLength(block), "a failed block inflates no more than it states");
        return 0;
    }
    FuzzRequire(output.size() == StatedLength(block), "a complete block holds its stated length");

    // What came out goes back in and out again unchanged.
    std::string again;
    std::string back;
    FuzzRequire(CompressBlock(output, again, true, dictionary), "the contents compress again");
    FuzzRequire(DecompressBlock(again, back, dictionary) && back == output, "and come back the same");
    return 0;
}
