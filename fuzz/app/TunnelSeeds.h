#pragma once
// The course seeds of the tunnels, for CourseTextFuzz: courses of every tunnel kind and pipe
// style as bare bodies of both versions and as old plain text, a body of arcs bent beyond
// half a circle, and bodies whose tunnel records are damaged in the ways a reader must
// survive.

#include <filesystem>

// Writes them under <folder>/CourseTextFuzz/.
void WriteTunnelSeeds(const std::filesystem::path& folder);
