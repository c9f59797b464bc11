#pragma once
// The crossover's property dialog, as far as the crossover uses it: which planks it has, the
// plank length, the height and the platform width, each fed by every crossover shown. A
// length whose crossovers differ reads 0; the plank layout has a mixed state of its own.

#include "dialogs/ShapePropertiesDlg.h"

#include <cstdint>

class CCrossoverDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = 2577;
    // The standard sizes, the same for every organisation.
    static constexpr float kStandardPlankLength = 1080;
    static constexpr float kStandardHeight = 430;
    static constexpr float kStandardPlatformWidth = 303;

    // Four planks of the standard sizes. The course is not owned and must outlive the dialog.
    explicit CCrossoverDlg(CCourse* course) : CShapePropertiesDlg(course, kNameId) {}

    // The first shape's value stands; a later different one gives 0 (the layout: mixed).
    void SetWhichPlanks(int32_t layout);
    void SetPlankLength(float plankLength);
    void SetHeight(float height);
    void SetPlatformWidth(float width);

    bool IsWhichPlanksMixed() const { return m_whichPlanksMixed; }
    float GetRawPlankLength() const { return m_plankLength; }
    float GetRawHeight() const { return m_height; }
    float GetRawPlatformWidth() const { return m_platformWidth; }
    // The same; asking for a mixed value fails a check and gives it all the same.
    int32_t GetWhichPlanks() const;
    float GetPlankLength() const;
    float GetHeight() const;
    float GetPlatformWidth() const;

private:
    int32_t m_whichPlanks { 0 };
    bool m_whichPlanksMixed { false };
    float m_plankLength { kStandardPlankLength };
    float m_height { kStandardHeight };
    float m_platformWidth { kStandardPlatformWidth };
};
