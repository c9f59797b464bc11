#pragma once
// What the course model asks of the course window and the application shell: whether 3D can
// be shown, the pin-in-place preference, the height of the UKC score-sheet footer, and the
// hints shown once.

#include "StringTable.h"

#include <cstdint>
#include <map>
#include <string>

// Whether an accelerated graphics system is present; 3D views and the "3D" and "3DCamera"
// settings are honoured only then. False until the application's start-up has tested the
// graphics systems and noted the answer, so that the course never builds one itself.
bool Is3DAvailable();
void Note3DAvailable(bool available);

// The boolean preference "PrefPinInPlace": while on, unusable areas are locked in place.
bool IsPinInPlace();

// The height of the UKC score-sheet footer under a ring of that width: six lines of the
// regular face at 0.018 of the width, less the glyph ascent, rounded up.
float UKCFooterHeight(float ringWidth);

// Counts a trigger of the one-time hint with that string id; the hint is due once its count
// reaches `minimumCount`.
void ShowHint(CStringTable::Id hintId, const std::wstring& helpTopic, int32_t minimumCount);

// The process-wide trigger count of each hint by its string id.
std::map<CStringTable::Id, int32_t>& GetHintCounts();
