#pragma once
// A course on the clipboard: the course file text without its line feeds (its lines end in a
// carriage return alone), as one plain string, so that other programs take it as it is and
// paste it back whole. Text pasted from anywhere reaches the course reader in ASCII: every
// character above 127 becomes a blank.

#include <cstddef>
#include <string>
#include <string_view>

class CCourse;

// The longest text that can hold a course: the envelope around the largest body the reader
// takes, in base64 with its line ends, and room for quoting. A longer paste holds no course.
constexpr size_t kMaxPastedCourseText = 32 * 1024 * 1024;

// The clipboard form of a text: every line-feed removed, each byte one character.
std::wstring ClipboardFormOf(std::string_view text);
// What a pasted text gives the course reader: ASCII, each other character a blank; empty for a
// text longer than kMaxPastedCourseText.
std::string CourseTextFromPasted(std::wstring_view text);

// Puts the course text on the clipboard as its only content: the selected shapes only when
// asked, in the previous major version's format when asked. False, with the clipboard as it
// was, when the text cannot be made.
bool CopyCourseToClipboard(CCourse& course, bool selectedOnly, bool previousFormat);
// Puts the course's summary of the whole course on the clipboard, without its line feeds.
void CopySummaryToClipboard(const CCourse& course);
// Whether the clipboard can give a text to paste.
bool ClipboardHasText();
// The clipboard's text as the course reader takes it.
std::string GetClipboardCourseText();
