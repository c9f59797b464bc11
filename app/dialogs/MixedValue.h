#pragma once
// Several shapes feed one field of their dialog, one value each: the first shape's value
// stands, and a later one that differs from it makes the field mixed, which OK then leaves
// alone in every shape.

#include <type_traits>

// Stores the first shape's value in `field`; a later value that differs from the one stored
// leaves it and answers true, for the caller to show the field mixed.
template <typename Value>
[[nodiscard]] bool FeedMixed(bool first, Value& field, const std::type_identity_t<Value>& fed)
{
    if (first) {
        field = fed;
        return false;
    }
    return fed != field;
}
