#pragma once
// The approach safety zones that contact obstacles show, when the user asks for them, before
// each end a dog approaches: a hatched strip 120 long across the obstacle's axis, at the
// distance and of the width the organisation's list gives, in the highlight colour.

class CArchiveWriter;
class CGraphics;
class CShape;

// The preference "PrefShowApproachSafetyZone" (off by default).
bool ShowApproachSafetyZone();

// The zone's strip, in the shape's frame, for an end at x = `end` approached from beyond it
// (`outwards` +1 for an end on the +x side, -1 for one on the -x side): from `distance`
// beyond the end to 120 less, `width` across. The device's style is left as it was.
void DrawApproachZone(CGraphics* graphics, const CShape& shape, float end, float outwards, float distance,
                      float width);

// What a map symbol with zones depends on beyond the shape: the preference and the zone's
// distance and width.
void KeyApproachZone(CArchiveWriter& key, float distance, float width);
