#pragma once
// The handle markers of selected shapes, drawn at a constant size on the screen: kind 1 a red
// square, kind 2 a green octagon, kind 3 a blue diamond, each on a black outline. Sizes are
// in pixels.

#include "Subshape.h"

#include <cstdint>

class CMarkerShape final : public CSubshape {
public:
    enum class Kind : int32_t { Square = 1, Octagon = 2, Diamond = 3 };

    explicit CMarkerShape(Kind kind);

    Kind GetKind() const { return m_kind; }
    void Draw(CGraphics* graphics) const override;

private:
    Kind m_kind { Kind::Square };
};

// The process's marker of kind 1, 2 or 3; any other kind fails a check and gives kind 1's.
const CMarkerShape& GetMarkerShape(int32_t kind);
