#pragma once
// The base of the path-based back ends (the platform painter and the EPS writer): they draw
// the path interface natively and turn the device's triangle lists into filled paths.

#include "Graphics.h"

class CVectorGraphics : public CGraphics {
public:
    // Each triangle of the batch becomes one filled path in the lit colour of its first
    // vertex; textures and the other vertices' colours are not drawn. Clears the batch.
    void EndPrimitive() override;
};
