#pragma once
// Drawing a part of a 3D obstacle at a point of the obstacle's frame.

#include "Geometry.h"

class CGraphics;
class CSubshape;

// The part as drawn, moved to the point: the transform keeps its rotation and scale.
void DrawAt(CGraphics* graphics, const CSubshape& part, const CVector3& at);
