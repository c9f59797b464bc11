#pragma once
// The length field of every dialog that edits a distance: a spin edit that shows and reads
// one length in tenths of an inch, in the course's unit system (feet and inches, or
// centimetres and metres). It takes typed unit words, decides the unit of a bare number from
// its range, checks the range and steps in whole units.

#include "SpinEdit.h"
#include "measure/Length.h"

#include <cstdint>
#include <string>

class CLengthEdit final : public CSpinEdit {
public:
    // The range in whole inches, the steps in whole inches and whole centimetres, and the
    // unit kinds the field shows (kNone: chosen from the range and the step). A step below 1
    // fails a check and is taken as 1.
    CLengthEdit(int32_t minInches, int32_t maxInches, int32_t usStep, int32_t metricStep, bool metric,
                LengthUnit usUnit = LengthUnit::kNone, LengthUnit metricUnit = LengthUnit::kNone);

    // Shows the length rounded to whole tenths (a metric field pulls a value of the inch range
    // into its own, narrower one) and remembers it as the last value set.
    void SetValue(float length);
    // Reads the text with the range check: true with the length in whole tenths; false
    // otherwise, having told the user why and focused the field when `tellUser`.
    bool GetValue(float& length, bool tellUser);
    // As GetValue, unless the text is still the one SetValue showed: then the length given to
    // SetValue, as it was given (not rounded, not held to the metric range), so that an OK
    // that changes no field changes no length.
    bool GetEditedValue(float& length, bool tellUser);
    // The reader behind GetValue and the stepper: the length and the unit kind it was read
    // in. Every reading is made in 64 bits; one beyond the range fails the range check.
    bool ParseValue(int64_t& length, bool tellUser, LengthUnit& unit, bool checkRange);

    // CSpinEdit: an empty field shows the last value set, without a step; unreadable text
    // stays; otherwise one step in the unit system of the text, onto a multiple of the step,
    // within the range. The last value set stays.
    void Step(bool up) override;

    // The length remembered under the key when the field's range in inches (which holds the
    // metric one) takes it; otherwise, as for a missing or mistyped value, the fallback in
    // whole tenths. A settings file may hold any number.
    float GetRememberedLength(const std::wstring& key, float fallback) const;

    int32_t GetUsMin() const { return m_usMin; }
    int32_t GetUsMax() const { return m_usMax; }
    int32_t GetMetricMin() const { return m_metricMin; }
    int32_t GetMetricMax() const { return m_metricMax; }
    int32_t GetLastValue() const { return m_value; }
    LengthUnit GetUsUnit() const { return m_usUnit; }
    LengthUnit GetMetricUnit() const { return m_metricUnit; }
    bool IsMetric() const { return m_metric; }

private:
    LengthUnit DefaultUnit() const { return m_metric ? m_metricUnit : m_usUnit; }
    // Refuses with the message when asked, then gives the field the keyboard.
    bool Refuse(bool tellUser, const std::wstring& message);

    int32_t m_usMin { 0 };
    int32_t m_usMax { 0 };
    int32_t m_metricMin { 0 };
    int32_t m_metricMax { 0 };
    int32_t m_usStep { 1 };
    int32_t m_metricStep { 1 };
    int32_t m_value { 0 };
    // The length SetValue was given, before rounding.
    float m_givenLength { 0 };
    // The text SetValue showed for it.
    std::wstring m_shownText;
    bool m_metric { false };
    LengthUnit m_usUnit { LengthUnit::kFeetInches };
    LengthUnit m_metricUnit { LengthUnit::kCentimetres };
};
