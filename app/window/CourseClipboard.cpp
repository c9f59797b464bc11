/*
 * Converts a course or its summary into one wide string for the pasteboard, and pasteboard text
 * back into narrow text for the course reader. Course text passes through ClipboardFormOf; the
 * summary is wide already, so it only has its line feeds erased.
 */
#include "window/CourseClipboard.h"

#include "Pasteboard.h"
#include "course/CourseSummary.h"
#include "course/CourseText.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr wchar_t kLineFeed = L'\n';
constexpr wchar_t kLastAscii = 127;

}

std::wstring ClipboardFormOf(std::string_view text)
{
    std::wstring form;
    form.reserve(text.size());
    for (const char c : text) {
        // The step through unsigned char keeps byte 0xE9 at 233; where char is signed, a direct
        // cast would sign-extend it.
        if (c != '\n')
            form.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }
    return form;
}

std::string CourseTextFromPasted(std::wstring_view text)
{
    if (text.size() > kMaxPastedCourseText)
        return {};
    std::string ascii(text.size(), ' ');
    std::transform(text.begin(), text.end(), ascii.begin(), [](wchar_t c) {
        return c >= 0 && c <= kLastAscii ? static_cast<char>(c) : ' ';
    });
    return ascii;
}

bool CopyCourseToClipboard(CCourse& course, bool selectedOnly, bool previousFormat)
{
    const std::string text = CourseText(course, { .selectedOnly = selectedOnly, .previousVersion = previousFormat });
    if (text.empty())
        return false;
    PutPasteboardString(ClipboardFormOf(text));
    return true;
}

void CopySummaryToClipboard(const CCourse& course)
{
    std::wostringstream summary;
    WriteCourseSummary(course, summary, false);
    std::wstring text = std::move(summary).str();
    std::erase(text, kLineFeed);
    PutPasteboardString(text);
}

bool ClipboardHasText()
{
    return PasteboardHasString();
}

std::string GetClipboardCourseText()
{
    return CourseTextFromPasted(GetPasteboardString());
}
