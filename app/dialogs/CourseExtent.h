#pragma once
// The course format's limit on the ring with its margins: 30000 units each way.

// Whether a ring with its margins of that total width and height fits the limit; a total
// beyond it is refused with a critical message naming the limit (UI string
// UiText::MessageRingLeftRight for the width, checked first, UiText::MessageRingTopBottom for the
// height), shown here.
bool CheckCourseExtent(bool metric, float totalWidth, float totalHeight);
