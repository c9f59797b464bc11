#include "rules/JumpHeightTable.h"

#include "Check.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kUnitsPerPlank = 120;
constexpr int32_t kMostPlanks = 5;
// The longest a default jump height may be: 24 inches.
constexpr float kHighestDefaultHeight = 240;

// Rounds a long-jump length to the nearest multiple of 20 units, halves upward.
float RoundToTwenty(float length)
{
    return std::floor((length + 10) / 20) * 20;
}

}

int32_t PlanksForLength(float length)
{
    // Written so that a length that is no number takes the first branch.
    if (!(length >= kUnitsPerPlank))
        return 1;
    const float planks = std::floor(length / kUnitsPerPlank) + 1;
    return planks >= kMostPlanks ? kMostPlanks : static_cast<int32_t>(planks);
}

void CJumpHeightTable::AddHeight(int32_t heightInches, int32_t planks, float length, Unit unit)
{
    // The key, in tenths of an inch, of an even height from 2 to 26 inches.
    ZCHECK(heightInches % 2 == 0);
    if (!ZCHECK(heightInches >= 2 && heightInches <= 26))
        return;
    const float key = static_cast<float>(heightInches * 10);

    // The long-jump length: twice the height unless given, at least 6 of its unit.
    float given = length != 0 ? length : 2.0f * static_cast<float>(heightInches);
    given = std::max(given, 6.0f);
    const float stored = unit == Unit::Centimetres ? std::floor(given / 0.254f + 0.5f) : given * 10;

    // The planks: as many as the length needs unless given; each needs 6 of the unit.
    if (planks == 0)
        planks = PlanksForLength(stored);
    ZCHECK(static_cast<float>(planks) * 6 <= given);

    // The entry, and 5. the default height.
    m_entries[key] = CEntry { planks, stored };
    if (key <= kHighestDefaultHeight && key > m_defaultHeight)
        m_defaultHeight = key;
}

bool CJumpHeightTable::HasHeight(float height) const
{
    return m_entries.count(height) != 0;
}

void CJumpHeightTable::Lookup(float height, float& length, int32_t& planks) const
{
    if (!ZCHECK(!m_entries.empty())) {
        length = std::max(2 * height, 60.0f);
        planks = PlanksForLength(length);
        return;
    }
    const auto above = m_entries.lower_bound(height);

    // Above the highest height: the last length grown by twice the excess.
    if (above == m_entries.end()) {
        const auto& [key, last] = *std::prev(above);
        length = last.length + 2 * (height - key);
        planks = std::max({ last.planks, PlanksForLength(length), 1 });
        return;
    }

    // At or below the lowest height: its length scaled down, at least one plank's worth.
    const auto& [key, entry] = *above;
    if (above == m_entries.begin()) {
        const float scaled = entry.length * height / key;
        int32_t needed = 0;
        if (scaled <= 80) {
            length = 60;
            needed = 1;
        } else if (scaled <= 120) {
            length = 120;
            needed = 2;
        } else {
            length = RoundToTwenty(scaled);
            needed = PlanksForLength(length);
        }
        planks = std::min(needed, entry.planks);
        return;
    }

    // Between two heights: the lengths interpolated and rounded, kept between the two.
    const auto& [lowerKey, lower] = *std::prev(above);
    const float interpolated =
        RoundToTwenty(((height - lowerKey) * entry.length + (key - height) * lower.length) / (key - lowerKey));
    const auto [shorter, longer] = std::minmax(lower.length, entry.length);
    length = std::clamp(interpolated, shorter, longer);
    planks = std::max(lower.planks, std::min(PlanksForLength(length), entry.planks));
}
