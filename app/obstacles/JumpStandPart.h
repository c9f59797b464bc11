#pragma once
// A free-standing jump stand of pipe: a foot on the ground, an upright 400 high with a band
// near its top, and a cap. The foot's legs reach 115 from the upright along -x, +y and -y;
// the leg along +x is full length, short or missing by the mode.

#include "Subshape.h"

#include <cstdint>

class CJumpStandPart final : public CSubshape {
public:
    enum class Foot : int32_t {
        // A cross of four legs.
        Cross = 0,
        // A cross whose +x leg is 65 long: the stand beside a wingless bar jump, that leg
        // under the bar.
        ShortLeg = 1,
        // A T without the +x leg: the stands of the log and picket-fence jumps.
        Tee = 2,
    };

    CJumpStandPart(Foot foot, int32_t pipeColourIndex, int32_t bandColourIndex);

    void Draw(CGraphics* graphics) const override;

private:
    Foot m_foot { Foot::Cross };
    int32_t m_pipeColourIndex { 0 };
    int32_t m_bandColourIndex { 0 };
};
