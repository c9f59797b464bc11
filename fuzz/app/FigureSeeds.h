#pragma once
// The course seeds of the dog and human figures, for CourseTextFuzz: dogs in preset poses on
// the ground, at the jump height and at a custom height, people with every hand shape, both
// as bare bodies of both versions and as text; a previous-version person with a label; and
// records whose hand shapes, scales and poses no dialog gives.

#include <filesystem>

// Writes them under <folder>/CourseTextFuzz/.
void WriteFigureSeeds(const std::filesystem::path& folder);
