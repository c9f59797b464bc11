#pragma once
// Flat faces of the obstacle models, given by their corners in order round the face and the
// way the face looks: each is drawn so that it faces that way, whichever way its corners
// turn, and so shows from the side it is meant to be seen from.

#include "Vector3.h"

#include <initializer_list>

class CGraphics;

// A corner with the texture coordinates it shows.
struct CTexturedCorner {
    CVector3 at;
    float u { 0 };
    float v { 0 };
};

// A convex face in the current colour.
void DrawFacet(CGraphics* graphics, const CVector3& normal, std::initializer_list<CVector3> corners);
// The same with the device's current image.
void DrawTexturedFacet(CGraphics* graphics, const CVector3& normal, std::initializer_list<CTexturedCorner> corners);
