#pragma once
// The approach safety zones: while the preference "PrefShowApproachSafetyZone" is set, jumps
// and contact obstacles draw a hatched strip, 120 deep, before each end a dog approaches, at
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
// What a map symbol with one zone size depends on beyond the shape: the preference and, when
// shown, the zone's distance and width.
void KeyApproachZone(CArchiveWriter& key, float distance, float width);

// The zones as one stroked and filled path, hatched at scale 5 in the shape's highlight
// colour; the device's style is left as it was.
void DrawApproachZones(CGraphics* graphics, const CShape& shape, std::initializer_list<CRect> zones);
// The zone's strip, in the shape's frame, for an end at x = `end` approached from beyond it
// (`outwards` +1 for an end on the +x side, -1 for one on the -x side): from `distance`
// beyond the end to 120 less, `width` across.
void DrawApproachZone(CGraphics* graphics, const CShape& shape, float end, float outwards, float distance,
                      float width);
