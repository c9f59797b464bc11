/*
 * Defines the shared spacers that layouts put between controls, and fits a size to the ranges that
 * a layout item reports for its two axes.
 */
#include "LayoutItem.h"

namespace {
constexpr CSizeRange kStretchable { 0, 0, 0, 1 };

constexpr CSizeRange Fixed(int32_t size)
{
    return { size, size, size, 0 };
}

float ClampAxis(const CSizeRange& range, float value, ClampMode mode)
{
    if (value <= static_cast<float>(range.min))
        return static_cast<float>(range.min);
    // A maximum of 0 means unbounded, so it is not compared as a limit.
    if (range.max != 0 && value >= static_cast<float>(range.max))
        return static_cast<float>(range.max);
    // With a range of 10 to 30 and a preference of 20, a value of 25 becomes 20 in this mode and
    // stays 25 otherwise.
    if (mode == ClampMode::UpToPreferred && value > static_cast<float>(range.pref))
        return static_cast<float>(range.pref);
    return value;
}
}

constinit CSpacer CSpacer::Fill { kStretchable, kStretchable };
constinit CSpacer CSpacer::HGap8 { Fixed(8), kStretchable };
constinit CSpacer CSpacer::HGap12 { Fixed(12), kStretchable };
constinit CSpacer CSpacer::HGap14 { Fixed(14), kStretchable };
constinit CSpacer CSpacer::HGap16 { Fixed(16), kStretchable };
constinit CSpacer CSpacer::HGap20 { Fixed(20), kStretchable };
constinit CSpacer CSpacer::VGap4 { kStretchable, Fixed(4) };
constinit CSpacer CSpacer::VGap6 { kStretchable, Fixed(6) };
constinit CSpacer CSpacer::VGap12 { kStretchable, Fixed(12) };
// May shrink to 0, where VGap12 holds its 12.
constinit CSpacer CSpacer::VGap12Shrinkable { kStretchable, { 0, 12, 12, 0 } };
constinit CSpacer CSpacer::VGap14 { kStretchable, Fixed(14) };
constinit CSpacer CSpacer::VGap16 { kStretchable, Fixed(16) };
constinit CSpacer CSpacer::VGap20 { kStretchable, Fixed(20) };

CSize ClampSize(const CLayoutItem& item, CSize size, ClampMode mode)
{
    return { ClampAxis(item.GetHorizontalRange(), size.width, mode),
             ClampAxis(item.GetVerticalRange(), size.height, mode) };
}
