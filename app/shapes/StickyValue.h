#pragma once
// A coordinate mapping that holds a dragged value on nearby snap values: within half a
// zone width of a snap value the mapped value stays on it, up to one and a half zone widths
// it moves one and a half times as fast to catch up, and beyond that it follows the value.
// The zone width is the width, or a third of the gap between two snap values when that is
// smaller. Shapes snap their position this way, the course its rotation.

#include <set>

class CStickyValue {
public:
    // A width not above 0 fails a check, and the width becomes 1.
    explicit CStickyValue(float width);

    // A width not above 0 fails a check and leaves the width as it was.
    void SetWidth(float width);
    float GetWidth() const { return m_width; }
    // A value already present is kept once.
    void AddValue(float value);
    // Shifts the mapping so that `position` maps onto itself: a drag that starts there does
    // not jump.
    void SetOffset(float position);
    float GetOffset() const { return m_offset; }
    float Map(float value) const;
    // Removes every snap value and sets the offset back to 0; the width stays.
    void Clear();

private:
    float MapRaw(float value, bool inverse) const;

    float m_width { 1 };
    std::set<float> m_values;
    float m_offset { 0 };
};
