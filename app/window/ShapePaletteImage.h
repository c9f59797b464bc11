#pragma once
// The pictures of the shape palette's buttons, made when the program is built: one shape of
// the button's kind alone on a course, drawn as the map shows it (a text reads a sample; a
// shape too long to show whole shows its start). Multiple, and a kind that cannot be placed
// yet, show their initials in an inverted number marker instead.

#include "window/ShapePalette.h"

#include <cstdint>
#include <string>

class CBitmap;

// Whether a shape of the entry's kind can be placed: a kind registered under its name id makes
// one.
bool IsPaletteKindBuilt(const CPaletteEntry& entry);

// The button's picture, `size` pixels square, on a transparent ground: what was drawn on the
// map's white comes out as the same colour over nothing. False when it could not be rendered.
bool RenderPaletteImage(const CPaletteEntry& entry, int32_t size, CBitmap& image);

// The initials of the entry's title, up to two: "DP" for "Dog Path".
std::wstring PaletteInitials(const CPaletteEntry& entry);
