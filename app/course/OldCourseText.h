#pragma once
// The plain-text course format of the oldest releases, read only. One line per shape, in
// feet measured up from the bottom edge of the ring:
//   Dimensions <width ft> <height ft> [(<width in> <height in>)]
//   <file name> <x ft> <y ft> <angle deg> <the kind's fields> [(<x in> <y in>)]
//   End Trevalle
// A trailing "(a b)" adds inches to the line's two feet values. The ring is held to 10 to
// 250 feet each way; a missing number counts as the smallest ring.

#include <istream>
#include <string>

class CCourse;

// Reads the rest of an old-format course after its dimensions line (already read, given
// here). Unless merging, the settings are reset and the ring is the line's; merged shapes
// come in selected. A line that makes no shape (missing fields, an unknown name) is skipped,
// and a missing end line or a skipped line shows message UiText::MessageSomeLinesCourse as a
// warning when showMessages; every shape read stays. The lines beyond what a course holds
// (CCourse::kMaxShapes) are left out, with the course's shape-limit message. Gives whether
// everything was read.
bool ReadOldCourseText(CCourse& course, std::istream& stream, const std::string& dimensionsLine, bool merge,
                       bool showMessages);
