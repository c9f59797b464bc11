#pragma once
// What the course model asks of the course window and the application shell: whether 3D can
// be shown, the pin-in-place preference, the height of the UKC score-sheet footer, and the
// hints shown once.

#include "StringTable.h"

#include <cstdint>
#include <map>
#include <set>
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

// Counts a trigger of the one-time hint with that string id and shows the hint once its count
// reaches `minimumCount`: at most once a run, never after the user ticked "don't show again"
// (the preference "NeverShow" followed by the id), and neither counted nor shown while a
// panel holds the mouse. An empty topic gives the hint no help button.
void ShowHint(CStringTable::Id hintId, const std::wstring& helpTopic, int32_t minimumCount);

// The process-wide trigger count of each hint by its string id; callers reset entries to 0.
std::map<CStringTable::Id, int32_t>& GetHintCounts();
// The hints shown in this run.
std::set<CStringTable::Id>& GetShownHints();
// "NeverShow" followed by the id in decimal.
std::wstring GetHintSuppressionKey(CStringTable::Id hintId);

// What shows a due hint: the application's start-up installs its hint dialog. Without one a
// due hint is counted and marked shown, and nothing shows.
using HintPresenter = void (*)(CStringTable::Id hintId, const std::wstring& helpTopic);
void SetHintPresenter(HintPresenter presenter);
