#pragma once
// The circled letter at each end of a start or finish line: an outlined text label drawn as
// a circle of radius 200 with its text at the centre.

#include "paths/TextLabel.h"

class CEndCircle final : public CTextLabel {
public:
    static constexpr float kRadius = 200;

    CEndCircle() : CTextLabel(true) {}

    void Draw(CGraphics* graphics) const override;
};
