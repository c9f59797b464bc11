/*
 * Mixes and compares colours in integer arithmetic, channel by channel. Blending weighs both
 * colours by the source's alpha and rounds down; distance is a sum of squares over all four
 * channels, alpha included.
 */
#include "ColorBlend.h"

namespace {

uint32_t BlendChannel(uint32_t source, uint32_t destination, uint32_t alpha)
{
    // Alpha 0 returns the destination and 255 the source exactly. Source 200 over 100 at alpha 128
    // gives 38300 / 255 = 150.
    return (destination * (255 - alpha) + source * alpha) / 255;
}

uint32_t Square(int32_t v)
{
    return static_cast<uint32_t>(v * v);
}

}

CColor BlendOver(CColor source, CColor destination)
{
    uint32_t a = ColorAlpha(source);
    // The resulting alpha multiplies what both colours let through: 128 over 128 gives 255 - 127 *
    // 127 / 255 = 192.
    return MakeColor(BlendChannel(ColorRed(source), ColorRed(destination), a),
                     BlendChannel(ColorGreen(source), ColorGreen(destination), a),
                     BlendChannel(ColorBlue(source), ColorBlue(destination), a),
                     255 - (255 - ColorAlpha(destination)) * (255 - a) / 255);
}

void BlendOver(CColor& result, CColor source, CColor destination)
{
    result = BlendOver(source, destination);
}

uint32_t ColorDistance2(CColor c1, CColor c2)
{
    auto diff = [](uint32_t a, uint32_t b) { return static_cast<int32_t>(a) - static_cast<int32_t>(b); };
    return Square(diff(ColorRed(c1), ColorRed(c2))) + Square(diff(ColorGreen(c1), ColorGreen(c2)))
        + Square(diff(ColorBlue(c1), ColorBlue(c2))) + Square(diff(ColorAlpha(c1), ColorAlpha(c2)));
}
