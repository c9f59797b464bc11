/*
 * Expands AppTexts.inc into a constant table of id and text pairs, returned as a span.
 */
#include "measure/AppTexts.h"

namespace {

constexpr CStringTable::CEntry kAppTexts[] = {
#define ZTEXT(name, id, text) { id, text },
#include "measure/AppTexts.inc"
#undef ZTEXT
};

}

std::span<const CStringTable::CEntry> GetApplicationTexts()
{
    return kAppTexts;
}
