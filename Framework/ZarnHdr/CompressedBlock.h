#pragma once
// The compressed block: the length of the data as three bytes, most significant first,
// followed by one zlib stream of the data made with a preset dictionary that the caller
// supplies (an empty dictionary gives a stream without one). Course files use level 9 and
// no dictionary; undo steps use zlib's default level and the neighbouring state.
//
// One process-wide deflate stream, output buffer and inflate stream serve every call: main
// thread only.

#include <cstddef>
#include <string>
#include <string_view>

// The largest input whose length the three header bytes can hold.
constexpr size_t kMaxBlockInput = 0xFFFFFF;

// Writes the block of `input` into `output`, at level 9 when `best` is set. False on any
// failure (an input over kMaxBlockInput bytes too), with `output` unchanged.
bool CompressBlock(std::string_view input, std::string& output, bool best, std::string_view dictionary);

// The inverse: true only for a complete block of the stated length whose stream asked for
// a dictionary exactly when `dictionary` is not empty. On failure `output` holds whatever
// was inflated. `output` must not be `block`.
bool DecompressBlock(std::string_view block, std::string& output, std::string_view dictionary);
