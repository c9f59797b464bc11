#pragma once
// The sizes the plank obstacles keep, whatever a file, an old text or a dialog gave: a plank
// at least one unit long and short enough for a course body's 16-bit fields, a height from
// one unit up to the plank's length, so that a slope's run and angle always exist.

// The longest length a course body's 16-bit fields hold with room to spare: the largest ring.
constexpr float kMaxPlankLength = 30000;

// Within 1 to kMaxPlankLength; a value that is not a number gives 1.
float ClampPlankLength(float length);
// Within 1 to the plank length (itself clamped): a height of 0 marks a record whose sizes
// are not taken. A value that is not a number gives 1.
float ClampPlankHeight(float height, float plankLength);
// Within 0 to kMaxPlankLength, for widths and the like that may be 0; not a number gives 0.
float ClampObstacleSize(float size);
// Within low to high, for a size a file gives, which a kind holds to what its dialog allows;
// not a number gives low.
float HoldWithin(float size, float low, float high);
// The sine taken back to an angle, the ratio kept within -1 to 1 (not a number gives 0).
float SafeAsin(double ratio);
// The square root of a value kept at 0 or above.
float SafeSqrt(double value);
