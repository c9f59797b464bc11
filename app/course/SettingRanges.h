#pragma once
// What the course's settings dialogs offer, in the units the course keeps: a value that a new
// course would take from the preferences outside these came from a damaged or foreign
// settings file.

#include "Preferences.h"

// Ring sides of 120 to 3000 inches.
constexpr CPrefRange kRingSides { 1200, 30000 };
// Jump heights of 2 to 26 inches; long jumps of 6 to 72 inches over 1 to 5 planks.
constexpr CPrefRange kJumpHeights { 20, 260 };
constexpr CPrefRange kLongJumpLengths { 60, 720 };
constexpr CPrefRange kLongJumpPlanks { 1, 5 };
// Grids of 1 to 60 whole metres, or 3 to 200 whole feet.
constexpr CPrefRange kMetricGridSpacings { 1, 60 };
constexpr CPrefRange kUsGridSpacings { 3, 200 };
constexpr CPrefRange kUKCClasses { 1, 12 };
constexpr CPrefRange kBackgrounds { 0, 3 };
// Left, middle or right; top, middle or bottom.
constexpr CPrefRange kDisplayOrigins { 0, 2 };
