#pragma once
// The course as text: the course file, the clipboard form of a course and the body of an
// e-mail are the same envelope around the binary course body, compressed and base64-encoded:
//
//   " \r\n"                                    (two empty lines)
//   " \r\n"
//   "Begin Trevalle \r\n"
//   "Version 4 \r\n"                            (3 for the previous format)
//   "For a free viewer, go to <address> \r\n"   (the address is a setting, empty by default)
//   base64 lines of 64 characters, separated by "\r\n"; the last one ends in " \r\n"
//   "End Trevalle \r\n"
//   " \r\n"
//
// The data is, for version 4, three zero bytes and then the compressed block of the body (its
// length as three bytes, most significant first, then a zlib stream at level 9 without a
// dictionary); for version 3 the compressed block alone. The text survives being quoted in a
// mail reply (">" before each line), re-wrapped (a line ending in "*" continues on the next)
// and stripped of double quotes; the reader also finds the old plain-text format.

#include <istream>
#include <ostream>
#include <string>

class CCourse;

struct CCourseTextWrite {
    // Only the selected shapes: the clipboard form.
    bool selectedOnly { false };
    // The version-3 body and version line.
    bool previousVersion { false };
};

struct CCourseTextRead {
    // Pasting: the shapes read are added to the course and selected, its settings kept.
    bool merge { false };
    // Failures are reported in message boxes.
    bool showMessages { false };
};

// The preference holding the address that the viewer line names; empty by default.
constexpr const wchar_t* kViewerAddressPreference = L"ViewerAddress";

// Closes the course's open motion and writes its envelope. A body that cannot be compressed
// fails a check and writes nothing: false, and the stream is left as it was. A stream that
// fails (or had failed before) gives false too.
bool WriteCourseText(CCourse& course, std::ostream& out, const CCourseTextWrite& options);
// The envelope as a string; empty when it cannot be written.
std::string CourseText(CCourse& course, const CCourseTextWrite& options);
// The envelope of a body written for a file (WriteCourseBody, not for undo) in the version
// given: what WriteCourseText writes for it. Empty when the body cannot be compressed; fails
// no check, so that a crash log may be written with it.
std::string CourseTextOfBody(const std::string& body, bool previousVersion);

// Writes the course's envelope to the file through a new file moved into place: false, with a
// file already there left whole, when the text cannot be made or the file cannot be written.
// A file written in the current format clears the course's read-previous-version mark.
bool WriteCourseFile(CCourse& course, const std::wstring& path, const CCourseTextWrite& options);

// Finds and reads a course in any text: the envelope after its "Begin" line, or the old
// plain-text format at its "Dimensions" line; "Empty" after the version gives an empty
// course. True when a course was read. With showMessages, text without "Begin" shows string
// UiText::MessageNoCourseWas and one whose course cannot be read string
// UiText::MessageCourseCouldRead, in a critical box. A body that is refused, damaged base64 or zlib
// data, or a text without "End" leaves the course as it was.
bool ReadCourseText(CCourse& course, std::istream& in, const CCourseTextRead& options);

// Reads the course in the file as ReadCourseText does. Only a regular file is read
// (ReadRegularFile): one that cannot be read gives false with the course left as it was,
// and with showMessages string UiText::MessageCouldOpenedError, the path and the error number of
// the reason, in a critical box. Unless merging, the course is first marked as read from a file, so
// that a version-3 body also sets its read-previous-version mark.
bool ReadCourseFile(CCourse& course, const std::wstring& path, const CCourseTextRead& options);

// The rest of an envelope whose version line is `currentLine`: true when the data up to the
// "End" token was decoded, decompressed and read as a course body.
bool ReadCourseEnvelope(CCourse& course, std::istream& in, const std::string& currentLine,
                        const CCourseTextRead& options);

// Reads one logical line into `line`: every byte masked to 7 bits, zero bytes dropped, double
// quotes made blanks unless keepQuotes, empty lines skipped, ">", blanks and tabs stripped
// from both ends, and a line ending in "*" continued by the next. True when the line is not
// empty; at the end of the stream the line holds what was gathered.
bool ReadTextLine(std::istream& in, std::string& line, bool keepQuotes);

// The next token of the line from `position`, which moves past it: tokens are separated by
// blanks and tabs, and a "=" ends the token it follows and belongs to it. False when no token
// is left.
bool NextToken(const std::string& line, size_t& position, std::string& token);
