#pragma once
// The text summary of a course: its title, its ring size and how many of each obstacle it
// holds, one line per kind (with the obstacle's detail, where it has one), sorted by name,
// lines ended by CR LF.
//
//   <UI string UiText::SummaryCourse with the title>
//   <UI string UiText::SummaryRing with ring width and height, in metres or feet with their unit>
//     2 <name>[, <detail>]
//     ...
//     3 <UI string UiText::SummaryTotal>
//   <empty line>
//
// Counts are right-aligned in three characters.

#include <ostream>
#include <string>

class CCourse;

// Obstacles and contacts only; with `selectedOnly`, only the selected ones.
void WriteCourseSummary(const CCourse& course, std::wostream& stream, bool selectedOnly);

// The summary file's bytes: a UTF-16 little-endian byte-order mark, then the text in UTF-16
// little-endian; a character beyond 16 bits as its surrogate pair.
std::string EncodeSummaryFile(const std::wstring& text);
