// The course text reader on text from a file, the clipboard or a mail: the envelope with the
// binary body of either version inside, and the old plain-text format. Whatever it reads, the
// course it leaves must write a text that reads back to as many shapes.
//
// An input that starts with "B" (or "b") is a bare body of version 4 (or 3): the target wraps
// it in an envelope itself, so that the body reader sees its bytes as they are; any other
// input is the text itself.

#include "Base64.h"
#include "CompressedBlock.h"
#include "FuzzSupport.h"
#include "course/Course.h"
#include "files/CourseText.h"
#include "qt/QtFuzzSupport.h"

#include <sstream>
#include <string>

namespace {

// The envelope of a body, as the writer makes it.
std::string Envelope(const std::string& body, bool previous)
{
    std::string block;
    if (!CompressBlock(body, block, true, {}))
        return {};
    const std::string data = (previous ? std::string() : std::string(3, '\0')) + block;
    return std::string(" \r\n \r\nBegin Trevalle \r\nVersion ") + (previous ? "3" : "4") + " \r\n"
        + CBase64::Encode(data.data(), data.size(), 64) + " \r\nEnd Trevalle \r\n \r\n";
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartPlatformForFuzzing(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool bareBody = !input.empty() && (input[0] == 'B' || input[0] == 'b');
    const std::string text = bareBody ? Envelope(input.substr(1), input[0] == 'b') : input;

    CCourse course(L"Fuzz", L"");
    std::istringstream in(text);
    if (!ReadCourseText(course, in, {}))
        return 0;

    // What was read survives a round of writing and reading.
    CCourse again(L"Fuzz", L"");
    std::istringstream written(CourseText(course, {}));
    FuzzRequire(ReadCourseText(again, written, {}), "a written course text reads");
    FuzzRequire(again.GetShapes().size() == course.GetShapes().size(), "the shapes read back are as many");
    return 0;
}
