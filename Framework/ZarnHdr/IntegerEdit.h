#pragma once
// The integer spin edit: a whole number in a range, typed (in ASCII or full-width digits) or
// stepped by a fixed step onto its multiples.

#include "SpinEdit.h"

#include <cstdint>
#include <optional>
#include <string>

// The number of the text: blanks skipped, full-width forms read as their ASCII counterparts, a
// "-" while nothing but zeros came makes it negative; an empty text is 0. Digits beyond the
// 64-bit range stay at its end (no wrap). Empty for any other character.
std::optional<int64_t> ParseIntegerText(const std::wstring& text);

class CIntegerEdit : public CSpinEdit {
public:
    // Four characters at least, nine preferred. A step not above 0 fails a check and is
    // taken as 1. The last value shown starts at the minimum.
    CIntegerEdit(int32_t min, int32_t max, int32_t step);

    // Shows the value in decimal and remembers it as the last value shown.
    void SetValue(int32_t value);
    // True with the value when the text is a number within the range; the output is untouched
    // otherwise. Then, when `tellUser`, a message box says why (the range for a number outside
    // it, "not a whole number" for anything else) and the field takes the focus.
    bool GetValue(int32_t& value, bool tellUser);

    int32_t GetMin() const { return m_min; }
    int32_t GetMax() const { return m_max; }
    int32_t GetStep() const { return m_step; }
    int32_t GetLastValue() const { return m_lastValue; }

    // CSpinEdit: an empty text shows the last value shown again, without a step; a text that is
    // no number stays; a number outside the range goes to the nearer end; any other moves by
    // the step, then towards zero onto a multiple of it, within the range.
    void Step(bool up) override;

private:
    int32_t m_min { 0 };
    int32_t m_max { 0 };
    int32_t m_step { 1 };
    int32_t m_lastValue { 0 };
};
