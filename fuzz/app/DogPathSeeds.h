#pragma once
// The course seeds of the dog path, for CourseTextFuzz: a course of jumps, a tunnel and weave
// poles with a fitted path drawn through them, a numbered path and a free one, as bare bodies
// of both versions, and a body of paths whose records hold what a reader must survive.

#include <filesystem>

// Writes them under <folder>/CourseTextFuzz/.
void WriteDogPathSeeds(const std::filesystem::path& folder);
