#pragma once
// Writing a drawable's parameters into its key. The archive's calls take their values by
// reference, so that one call reads or writes; a key is only written, so these take copies.

#include "ArchiveWriter.h"

#include <bit>
#include <cstdint>

inline void KeyInt8(CArchiveWriter& key, int32_t value)
{
    key.SerializeInt8(value);
}

inline void KeyInt16(CArchiveWriter& key, int32_t value)
{
    key.SerializeInt16(value);
}

inline void KeyFloat16(CArchiveWriter& key, float value)
{
    key.SerializeFloat16(value);
}

// A value in full: the archive's 16-bit floats round to whole numbers.
inline void KeyExactFloat(CArchiveWriter& key, float value)
{
    int32_t bits = std::bit_cast<int32_t>(value);
    key.SerializeInt32(bits);
}

inline void KeyBool(CArchiveWriter& key, bool value)
{
    key.Serialize(value);
}
