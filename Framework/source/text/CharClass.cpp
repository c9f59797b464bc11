#include "CharClass.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct CCodeRange {
    char32_t first;
    char32_t last;
};

constexpr CCodeRange kLettersAndNumbers[] = {
#include "CharClassTable.inc"
};

}

bool IsLetterOrDigit(char32_t c)
{
    // The first range that does not end before c.
    const auto range = std::lower_bound(std::begin(kLettersAndNumbers), std::end(kLettersAndNumbers), c,
                                        [](const CCodeRange& r, char32_t code) { return r.last < code; });
    return range != std::end(kLettersAndNumbers) && range->first <= c;
}
