/*
 * Draws the ground as one large textured square at z = 0, centred on the origin. The shape has no
 * parameters, so its type key gets no values and one shared instance serves all callers.
 */
#include "obstacles/GrassShape.h"

#include "Graphics.h"
#include "ImageFileType.h"

namespace {

constexpr float kHalfSide = 150000;
// The image repeats every 230 units over the square's 300000.
constexpr float kRepeats = 1304.3478f;

}

CGrassShape::CGrassShape()
{
    SetTypeKey();
}

void CGrassShape::Draw(CGraphics* graphics) const
{
    graphics->SetColor(0xFFFFFFFF);
    graphics->SetImage(GetNamedImage(L"Grass.jpg"));
    graphics->BeginPrimitive(CGraphics::kStrip, false, 2);
    // The corners go in zigzag order, as a strip needs; going round the square instead would fold
    // its two triangles over each other.
    graphics->SetTextureCoords(0, 0);
    graphics->AddVertex(-kHalfSide, kHalfSide, 0);
    graphics->SetTextureCoords(kRepeats, 0);
    graphics->AddVertex(kHalfSide, kHalfSide, 0);
    graphics->SetTextureCoords(0, kRepeats);
    graphics->AddVertex(-kHalfSide, -kHalfSide, 0);
    graphics->SetTextureCoords(kRepeats, kRepeats);
    graphics->AddVertex(kHalfSide, -kHalfSide, 0);
    graphics->EndPrimitive();
    // Clears the image so that it does not carry over to what is drawn next.
    graphics->SetImage(nullptr);
}

const CGrassShape& GetGrassShape()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const CGrassShape grass;
    return grass;
}
