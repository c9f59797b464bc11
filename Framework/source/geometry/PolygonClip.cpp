/*
 * Clips a closed polygon to the side of a plane where its value is zero or more, walking the edges
 * in order and keeping inside corners and crossing points.
 */
#include "PolygonClip.h"

#include <cstddef>

namespace {

float PlaneValue(float a, float b, float c, float d, const CVector3& p)
{
    return a * p.x + b * p.y + c * p.z + d;
}

}

void ClipPolygonToPlane(float a, float b, float c, float d, const std::vector<CVector3>& input,
                        std::vector<CVector3>& output)
{
    // The output must be a different vector from the input, which this would empty.
    output.clear();
    const size_t count = input.size();
    for (size_t i = 0; i < count; ++i) {
        const CVector3& p = input[i];
        const CVector3& next = input[(i + 1) % count];
        const float here = PlaneValue(a, b, c, d, p);
        const float there = PlaneValue(a, b, c, d, next);
        if (here >= 0)
            output.push_back(p);
        // The values have opposite signs here, so the difference is not zero.
        if ((here >= 0) != (there >= 0)) {
            // Measured from next towards p: values 3 and -1 give 0.25.
            const float t = there / (there - here);
            output.push_back({ next.x + (p.x - next.x) * t, next.y + (p.y - next.y) * t, next.z + (p.z - next.z) * t });
        }
    }
}
