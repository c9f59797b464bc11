#pragma once
// What a container holds: a layout item states, per axis, how small it may be, what size it
// prefers, how large it may grow and how eagerly it takes extra space. Layout runs in two
// passes in whole pixels: every item computes its ranges bottom-up, then each container hands
// each child a rectangle top-down. Items that are not controls (the shared spacers) are only
// measured, never positioned, shown or created.

#include "Geometry.h"

#include <cstdint>

// The constraint of one axis, in pixels.
struct CSizeRange {
    int32_t min { 0 };
    int32_t pref { 0 };
    // 0 means unbounded.
    int32_t max { 0 };
    // The weight with which the item takes space beyond its preferred size; 0 does not stretch.
    int32_t stretch { 0 };

    bool operator==(const CSizeRange&) const = default;
};

enum class Axis { Horizontal, Vertical };

class CLayoutItem {
public:
    constexpr CLayoutItem() = default;
    constexpr CLayoutItem(const CSizeRange& horizontal, const CSizeRange& vertical)
        : m_horizontal(horizontal), m_vertical(vertical) {}
    constexpr virtual ~CLayoutItem() = default;
    CLayoutItem(const CLayoutItem&) = delete;
    CLayoutItem& operator=(const CLayoutItem&) = delete;

    const CSizeRange& GetHorizontalRange() const { return m_horizontal; }
    const CSizeRange& GetVerticalRange() const { return m_vertical; }
    const CSizeRange& GetRange(Axis axis) const { return axis == Axis::Horizontal ? m_horizontal : m_vertical; }

protected:
    // Filled by the derived item whenever it computes its sizes.
    CSizeRange m_horizontal;
    CSizeRange m_vertical;
};

// A fixed item without a native view and without state of its own, so one object can stand in
// any number of cells of any number of grids at once. The ones in use are the shared spacers.
class CSpacer final : public CLayoutItem {
public:
    constexpr CSpacer(const CSizeRange& horizontal, const CSizeRange& vertical) : CLayoutItem(horizontal, vertical) {}

    // The empty cell: no size, stretchable both ways.
    static CSpacer Fill;
    // Fixed horizontal gaps, stretchable vertically.
    static CSpacer HGap8;
    static CSpacer HGap12;
    static CSpacer HGap14;
    static CSpacer HGap16;
    static CSpacer HGap20;
    // Fixed vertical gaps, stretchable horizontally.
    static CSpacer VGap4;
    static CSpacer VGap6;
    static CSpacer VGap12;
    // Prefers 12 but may shrink to nothing.
    static CSpacer VGap12Shrinkable;
    static CSpacer VGap14;
    static CSpacer VGap16;
    static CSpacer VGap20;
};

// Whether a window's content may be made larger than it prefers.
enum class ClampMode {
    // The window lays its content out in the space it has.
    BeyondPreferred,
    // The window is fitted around its content.
    UpToPreferred,
};

// The offered size brought into the item's ranges, per axis: `min` when the value is not
// above it; else `max` when bounded and reached; else `pref` when the value exceeds it and the
// mode does not allow more; else the value.
CSize ClampSize(const CLayoutItem& item, CSize size, ClampMode mode);
