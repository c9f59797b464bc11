/*
 * Tallies a course's obstacles and contacts by name into wide text, and separately turns finished
 * text into the bytes of a file. The two steps share no state: the writer fills whatever stream it
 * is given, and the encoder takes a complete string. The encoder changes no line ends, so the CR
 * LF pairs must already be in its input.
 */
#include "course/CourseSummary.h"

#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <iomanip>
#include <map>

namespace {

constexpr const wchar_t* kLineEnd = L"\r\n";
constexpr int kCountWidth = 3;
constexpr char16_t kByteOrderMark = 0xFEFF;

void WriteCountLine(std::wostream& stream, size_t count, const std::wstring& name)
{
    // The width is a minimum and lasts for one output only, so it is set again on each line; 1000
    // takes four characters and is not cut.
    stream << std::setw(kCountWidth) << count << L' ' << name << kLineEnd;
}

void AppendCodeUnit(std::string& bytes, uint32_t unit)
{
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>((unit >> 8) & 0xFF);
}

// A character beyond 16 bits as its surrogate pair, so that it reads back as itself.
void AppendUtf16(std::string& bytes, uint32_t c)
{
    // Where wchar_t has 16 bits, surrogates already in the text pass through here unchanged.
    if (c <= 0xFFFF || c > 0x10FFFF) {
        AppendCodeUnit(bytes, c);
        return;
    }
    // For example, 0x1F600 leaves 0xF600, which gives 0xD83D and then 0xDE00.
    const uint32_t offset = c - 0x10000;
    AppendCodeUnit(bytes, 0xD800 + (offset >> 10));
    AppendCodeUnit(bytes, 0xDC00 + (offset & 0x3FF));
}

}

void WriteCourseSummary(const CCourse& course, std::wostream& stream, bool selectedOnly)
{
    // A name per obstacle, counted in name order.
    std::map<std::wstring, size_t> counts;
    size_t total = 0;
    for (const CShape* shape : course.GetShapes()) {
        const ShapeCategory category = shape->GetCategory();
        if (category != ShapeCategory::Obstacle && category != ShapeCategory::Contact)
            continue;
        if (selectedOnly && !shape->IsSelected())
            continue;
        std::wstring name = shape->GetType()->GetDisplayName(course);
        const std::wstring detail = shape->GetDetailText();
        // The detail becomes part of the key, so one type with two different details gets two
        // lines.
        if (!detail.empty())
            name += L", " + detail;
        ++counts[name];
        ++total;
    }

    // Title and ring.
    const LengthUnit unit = course.IsMetric() ? LengthUnit::kMetres : LengthUnit::kFeet;
    stream << GetString(UiText::SummaryCourse, course.GetTitle()) << kLineEnd;
    stream << GetString(UiText::SummaryRing, FormatLength(unit, true, course.GetWidth()), FormatLength(unit, true, course.GetHeight()))
           << kLineEnd;

    // The counts, the total and an empty line.
    for (const auto& [name, count] : counts)
        WriteCountLine(stream, count, name);
    // With nothing counted, this line still appears, with a total of 0.
    WriteCountLine(stream, total, GetString(UiText::SummaryTotal));
    stream << kLineEnd;
}

std::string EncodeSummaryFile(const std::wstring& text)
{
    std::string bytes;
    // Two bytes for each character and for the mark; surrogate pairs split from 32-bit characters
    // make the string grow beyond this.
    bytes.reserve(2 * (text.size() + 1));
    AppendUtf16(bytes, kByteOrderMark);
    for (wchar_t c : text)
        AppendUtf16(bytes, static_cast<uint32_t>(c));
    return bytes;
}
