#pragma once
// The course seeds of the annotation shapes, for CourseTextFuzz: straight lines (linked to a
// jump, of zero length, with heads and lengths), texts (in a margin, hidable, boxed, beyond
// the 16-bit range) and unusable areas of every rounding, as bare bodies of both versions,
// as old plain text, and as bodies whose records hold values no dialog gives.

#include <filesystem>

// Writes them under <folder>/CourseTextFuzz/.
void WriteAnnotationSeeds(const std::filesystem::path& folder);
