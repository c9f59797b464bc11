#pragma once
// The archive versions of the course format. Shape records, face keys and stored part colours
// are written in the current one, so the layers below the format know it too.

#include <cstdint>

constexpr int32_t kCourseFormatMajor = 4;
constexpr int32_t kCourseFormatMinor = 34;
// The previous major version's format, which the body also reads and writes.
constexpr int32_t kPreviousFormatMajor = 3;
constexpr int32_t kPreviousFormatMinor = 84;
