/*
 * Builds the keys that identify drawables: a type key starts with the class identity for further
 * data to follow, a unique key with an odd marker no type address can equal.
 */
#include "Subshape.h"

#include <typeinfo>

namespace {

// Class identities are addresses of type descriptors, which are aligned: an odd value is none.
constexpr uint64_t kUniqueKeyMarker = 0x556E697175654B79;

void WriteUint64(CArchiveWriter& key, uint64_t value)
{
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(value));
    int32_t high = static_cast<int32_t>(static_cast<uint32_t>(value >> 32));
    key.SerializeInt32(low);
    key.SerializeInt32(high);
}

}

CSubshape::CSubshape()
{
    NewUniqueKey(this);
}

// The typeid is that of the object's dynamic type.
CArchiveWriter& CSubshape::SetTypeKey()
{
    m_key.Clear();
    WriteUint64(m_key, reinterpret_cast<uintptr_t>(&typeid(*this)));
    return m_key;
}

void NewUniqueKey(CSubshape* drawable)
{
    static uint64_t counter = 0;
    ++counter;
    CArchiveWriter& key = drawable->m_key;
    key.Clear();
    WriteUint64(key, kUniqueKeyMarker);
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(counter));
    key.SerializeInt32(low);
    // Counter 5 writes 5, while 2^32 + 5 writes 5, 1.
    if (int32_t high = static_cast<int32_t>(static_cast<uint32_t>(counter >> 32)); high != 0)
        key.SerializeInt32(high);
}
