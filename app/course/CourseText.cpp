#include "course/CourseText.h"

#include "Base64.h"
#include "Check.h"
#include "CompressedBlock.h"
#include "MessageBox.h"
#include "PathUtils.h"
#include "Preferences.h"
#include "StringTable.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "course/OldCourseText.h"
#include "measure/AppTexts.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view kLineEnd = " \r\n";
constexpr uint32_t kBase64LineLength = 64;
constexpr size_t kEnvelopeReserve = 2048;
constexpr CStringTable::Id kUnreadableCourse = UiText::MessageCourseCouldRead;
constexpr CStringTable::Id kOpenFailed = UiText::MessageCouldOpenedError;
constexpr CStringTable::Id kNoCourseFound = UiText::MessageNoCourseWas;

bool IsLineBreak(int c)
{
    return c == '\r' || c == '\n';
}

bool IsStripped(char c)
{
    return c == '>' || c == ' ' || c == '\t';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// One line as the stream holds it, each byte masked to 7 bits, zero bytes dropped; line breaks
// before the first character are skipped. Empty only at the end of the stream.
void ReadPhysicalLine(std::streambuf& buffer, std::string& line, bool keepQuotes)
{
    line.clear();
    for (int c = buffer.sbumpc(); c != std::streambuf::traits_type::eof(); c = buffer.sbumpc()) {
        c &= 0x7F;
        if (IsLineBreak(c)) {
            if (!line.empty())
                return;
            continue;
        }
        if (c == 0)
            continue;
        line.push_back(c == '"' && !keepQuotes ? ' ' : static_cast<char>(c));
    }
}

std::string_view Stripped(std::string_view text)
{
    while (!text.empty() && IsStripped(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsStripped(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsNumber(std::string_view token)
{
    return std::ranges::all_of(token, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A version number run together with the first word of the viewer line, as when a mail
// program joins the two lines.
bool IsJoinedVersion(std::string_view token)
{
    if (!token.ends_with("For") || token.size() == 3)
        return false;
    token.remove_suffix(3);
    return IsNumber(token);
}

// The base64 of the body: a word with a capital letter after its first character, or a long
// word that has no "." among its first 16 characters (so not an address).
bool StartsData(std::string_view token)
{
    if (std::any_of(token.begin() + std::min<size_t>(token.size(), 1), token.end(),
                    [](char c) { return c >= 'A' && c <= 'Z'; }))
        return true;
    return token.size() >= 17 && token.substr(0, 16).find('.') == std::string_view::npos;
}

void ShowCritical(CStringTable::Id message)
{
    CMessageBox::Show(GetString(message), CMessageBox::kCritical, {});
}

std::string ViewerLine()
{
    return "For a free viewer, go to " + GetPrefString(kViewerAddressPreference, std::string());
}

// The envelope of the body, built in memory; false, with `text` left empty, when the body
// cannot be compressed. Fails no check: a crash log being written makes its text with it.
bool MakeEnvelope(const std::string& body, bool previous, std::string& text)
{
    // The body, compressed.
    std::string data;
    if (!previous)
        data.assign(3, '\0');
    std::string block;
    if (!CompressBlock(body, block, true, {}))
        return false;
    data += block;

    // The lines around the base64.
    text.reserve(data.size() * 4 / 3 + data.size() / 24 + 128);
    for (std::string_view line : { "", "", "Begin Trevalle", previous ? "Version 3" : "Version 4" })
        text.append(line).append(kLineEnd);
    text.append(ViewerLine()).append(kLineEnd);
    text.append(CBase64::Encode(data.data(), data.size(), kBase64LineLength)).append(kLineEnd);
    text.append("End Trevalle").append(kLineEnd).append(kLineEnd);
    return true;
}

}

bool WriteCourseText(CCourse& course, std::ostream& out, const CCourseTextWrite& options)
{
    // The open motion becomes its own step first.
    course.SetMotion(Motion::None);
    const bool previous = options.previousVersion || course.WritesPreviousVersion();

    // The body and its envelope. A text without its body would read as a damaged
    // course, so nothing is written when compression fails.
    const std::string body = WriteCourseBody(
        course, { .selectedOnly = options.selectedOnly, .previousVersion = previous, .forUndo = false });
    std::string text;
    if (!ZCHECK(MakeEnvelope(body, previous, text)))
        return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return static_cast<bool>(out);
}

std::string CourseTextOfBody(const std::string& body, bool previousVersion)
{
    std::string text;
    MakeEnvelope(body, previousVersion, text);
    return text;
}

std::string CourseText(CCourse& course, const CCourseTextWrite& options)
{
    std::ostringstream out;
    if (!WriteCourseText(course, out, options))
        return {};
    return std::move(out).str();
}

bool WriteCourseFile(CCourse& course, const std::wstring& path, const CCourseTextWrite& options)
{
    const std::string text = CourseText(course, options);
    if (text.empty())
        return false;
    const bool written = WriteFileReplacing(path, [&text](std::ostream& out) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return static_cast<bool>(out);
    });
    // The file no longer holds the previous version the course was read from.
    if (written && !options.previousVersion && !course.WritesPreviousVersion())
        course.SetReadPreviousVersion(false);
    return written;
}

bool ReadCourseFile(CCourse& course, const std::wstring& path, const CCourseTextRead& options)
{
    std::string text;
    if (const std::error_code error = ReadRegularFile(path, text)) {
        if (options.showMessages)
            CMessageBox::Show(GetString(kOpenFailed, path, std::to_wstring(error.value())), CMessageBox::kCritical, {});
        return false;
    }
    if (!options.merge)
        course.SetReadFromFile(true);
    std::istringstream in(std::move(text));
    return ReadCourseText(course, in, options);
}

bool ReadTextLine(std::istream& in, std::string& line, bool keepQuotes)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer)
        return false;
    std::string physical;
    for (;;) {
        ReadPhysicalLine(*buffer, physical, keepQuotes);
        if (physical.empty())
            break;
        const std::string_view rest = Stripped(physical);
        if (rest.empty())
            continue;
        if (rest.back() == '*') {
            line.append(rest.substr(0, rest.size() - 1));
            continue;
        }
        line.append(rest);
        break;
    }
    if (buffer->sgetc() == std::streambuf::traits_type::eof())
        in.setstate(std::ios::eofbit);
    return !line.empty();
}

bool NextToken(const std::string& line, size_t& position, std::string& token)
{
    while (position < line.size() && IsBlank(line[position]))
        ++position;
    if (position >= line.size())
        return false;
    const size_t end = line.find_first_of(" \t=", position);
    if (end == std::string::npos) {
        token.assign(line, position);
        position = line.size();
    } else {
        const size_t length = end - position + (line[end] == '=' ? 1 : 0);
        token.assign(line, position, length);
        position += length;
    }
    return true;
}

bool ReadCourseEnvelope(CCourse& course, std::istream& in, const std::string& currentLine,
                        const CCourseTextRead& options)
{
    // The base64 between the version line and "End".
    std::string buffer;
    buffer.reserve(kEnvelopeReserve);
    bool dataStarted = false;
    bool endSeen = false;
    std::string line = currentLine;
    std::string token;
    do {
        size_t position = 0;
        while (!endSeen && NextToken(line, position, token)) {
            if (token == "End") {
                endSeen = true;
            } else if (dataStarted) {
                buffer += token;
            } else if (token == "TrevalleVersion" || IsJoinedVersion(token)) {
                continue;
            } else if (token == "viewer,") {
                // The rest of the viewer line is its address.
                break;
            } else if (StartsData(token)) {
                dataStarted = true;
                buffer += token;
            }
        }
    } while (!endSeen && ReadTextLine(in, line, false));

    // A text cut short reads nothing.
    if (!endSeen)
        return false;

    // The body, decoded and inflated.
    std::string data = CBase64::Decode(buffer);
    if (data.starts_with(std::string_view("\0\0\0", 3)))
        data.erase(0, 3);
    std::string body;
    if (!DecompressBlock(data, body, {}))
        return false;
    return ReadCourseBody(course, body,
                          { .merge = options.merge, .showMessages = options.showMessages, .forUndo = false });
}

bool ReadCourseText(CCourse& course, std::istream& in, const CCourseTextRead& options)
{
    course.SetMotion(Motion::None);
    if (options.merge)
        course.DeselectAll({ .noTidy = true });

    // The header, then the format it announces.
    bool beginSeen = false;
    bool versionSeen = false;
    bool result = false;
    bool done = false;
    std::string line;
    std::string token;
    while (!done && ReadTextLine(in, line, false)) {
        size_t position = 0;
        while (!done && NextToken(line, position, token)) {
            if (token == "Begin") {
                beginSeen = true;
                versionSeen = false;
            } else if (!beginSeen) {
                continue;
            } else if (token == "Version" || token == "TrevalleVersion") {
                versionSeen = true;
            } else if (token == "Dimensions") {
                ReadOldCourseText(course, in, line, options.merge, options.showMessages);
                result = true;
                done = true;
            } else if (!versionSeen) {
                continue;
            } else if (token == "Empty") {
                result = true;
                done = true;
            } else if (token == "2000") {
                versionSeen = false;
            } else if (IsNumber(token)) {
                // The version number: what follows it says which course this is.
                continue;
            } else {
                result = ReadCourseEnvelope(course, in, line, options);
                done = true;
            }
        }
    }

    if (options.showMessages && !result)
        ShowCritical(beginSeen ? kUnreadableCourse : kNoCourseFound);
    return result;
}
