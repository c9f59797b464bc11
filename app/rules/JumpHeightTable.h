#pragma once
// An organisation's jump heights, each with the long jump that goes with it: its length and
// its number of planks. Heights and lengths are in tenths of an inch.

#include <cstdint>
#include <map>

// The planks a long jump of that length needs: 1 below 120, else one per 120 and one more,
// at most 5. A length that is no number needs 1.
int32_t PlanksForLength(float length);

class CJumpHeightTable {
public:
    // The unit in which AddHeight is given the long-jump length.
    enum class Unit { Inches, Centimetres };

    struct CEntry {
        int32_t planks { 0 };
        float length { 0 };
    };

    // Adds the height of `heightInches` whole inches (even, 2 to 26) with its long jump of
    // `planks` planks (0: as many as the length needs) and `length` in `unit` (0: twice the
    // height; at least 6). A later entry for a height replaces the earlier one.
    // An odd height, or more planks than 6 units of length each allow, is a failed check and
    // is added all the same; a height outside 2 to 26 inches is a failed check and leaves the
    // table as it was.
    void AddHeight(int32_t heightInches, int32_t planks, float length, Unit unit);

    // Whether the table holds exactly that height.
    bool HasHeight(float height) const;

    // The long jump for any height: taken from the entries about it, its length rounded to a
    // multiple of 20; below the lowest height scaled down from it, above the highest grown by
    // twice the excess. An empty table is a failed check and gives twice the height (at
    // least 60) with the planks that length needs.
    void Lookup(float height, float& length, int32_t& planks) const;

    // The highest height up to 240 that was added; 0 when none was.
    float GetDefaultHeight() const { return m_defaultHeight; }
    // The heights in ascending order with their long jumps.
    const std::map<float, CEntry>& GetEntries() const { return m_entries; }

private:
    std::map<float, CEntry> m_entries;
    float m_defaultHeight { 0 };
};
