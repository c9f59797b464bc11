#pragma once
// Cutting a 3D polygon by a plane.

#include "Vector3.h"

#include <vector>

// The part of the polygon where a x + b y + c z + d >= 0, into output (cleared first).
void ClipPolygonToPlane(float a, float b, float c, float d, const std::vector<CVector3>& input,
                        std::vector<CVector3>& output);
