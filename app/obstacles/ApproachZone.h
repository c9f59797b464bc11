#pragma once
// The approach safety zones: while the preference "PrefShowApproachSafetyZone" is set, jumps
// and contact obstacles draw a hatched band, 120 deep, before each end a dog approaches, at
// the distance and of the width that the organisation gives for the kind.

#include "Geometry.h"

#include <initializer_list>

class CArchiveWriter;
class CGraphics;
class CShape;

// Read from the preferences each time, so that a change shows at the next drawing.
bool ShowApproachSafetyZone();
// The preference as a face key holds it, so that a change redraws the faces that show zones.
void AddApproachZoneKey(CArchiveWriter& key);
// The zones as one stroked and filled path, hatched at scale 5 in the shape's highlight
// colour.
void DrawApproachZones(CGraphics* graphics, const CShape& shape, std::initializer_list<CRect> zones);
