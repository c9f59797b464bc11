#pragma once
// The format of one paragraph of formatted text: its alignment, the width it wraps at, the
// width its centred and right-aligned lines are placed within, and its tab stops. It is also
// what line breaking is given.

#include <cstdint>
#include <vector>

// The numbers are the values the serialised form stores.
enum class TextAlignment : int32_t { kLeft = 0, kCentred = 1, kRight = 2 };

// A stored alignment value as an alignment; a value outside 0 to 2 is brought to the nearer end.
TextAlignment ClampTextAlignment(int32_t value);

class CTabStops {
public:
    // Left-aligned, not wrapped, no explicit stops. A default tab width below 1 fails a check
    // and 1 is taken, so that NextStop never divides by zero.
    explicit CTabStops(int32_t defaultTabWidth);

    // The first explicit stop beyond x; past the last one (or with none), the next multiple
    // of the default tab width beyond x.
    float NextStop(float x) const;

    TextAlignment GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }

    // In text units; 0 means the paragraph is not wrapped. A negative width fails a check
    // and 0 is taken.
    int32_t GetWrapWidth() const { return m_wrapWidth; }
    void SetWrapWidth(int32_t width);

    float GetAlignWidth() const { return m_alignWidth; }
    void SetAlignWidth(float width) { m_alignWidth = width; }

    // A width below 1 fails a check and leaves the width as it was.
    int32_t GetDefaultTabWidth() const { return m_defaultTabWidth; }
    void SetDefaultTabWidth(int32_t width);

    // Positions in strictly ascending order. A list out of order, or with repeats, fails a
    // check and is stored sorted without the repeats.
    const std::vector<int32_t>& GetStops() const { return m_stops; }
    void SetStops(std::vector<int32_t> stops);

    bool operator==(const CTabStops&) const = default;

private:
    TextAlignment m_alignment { TextAlignment::kLeft };
    int32_t m_wrapWidth { 0 };
    float m_alignWidth { 0 };
    int32_t m_defaultTabWidth { 1 };
    std::vector<int32_t> m_stops;
};
