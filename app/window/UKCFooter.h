#pragma once
// The UKC score sheet printed under the map: a white box as wide as the drawing area with a
// black outline, and five columns of five text cells for the judge and the scorer, the widest
// cell of each column deciding its width, placed from the right edge leftwards.

#include "Subshape.h"

#include <cstdint>
#include <string>

class CUKCFooter final : public CSubshape {
public:
    // `ukcClass` 1 to 12; another class fails a check and shows class 1's name.
    CUKCFooter(int32_t ukcClass, float width);
    void Draw(CGraphics* graphics) const override;

    // The name of a class: "I", "II", ..., "3oK Elite"; "I" after a failed check for a class
    // outside 1 to 12.
    static const std::wstring& GetClassName(int32_t ukcClass);

private:
    int32_t m_class { 1 };
    float m_width { 0 };
};
