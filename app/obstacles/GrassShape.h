#pragma once
// The grass ground of the 3D view: the bundle image "Grass.jpg" repeated every 230 units over
// a square 300000 units wide at height 0.

#include "Subshape.h"

class CGrassShape final : public CSubshape {
public:
    CGrassShape();
    // Nothing but the plain colour when the image is missing.
    void Draw(CGraphics* graphics) const override;
};

// The process's one grass drawable.
const CGrassShape& GetGrassShape();
