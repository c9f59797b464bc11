#pragma once
// A cacheable drawable that one of its owner's own drawing operations draws, so that a costly
// part of a shape is drawn once and shared. The owner writes the key (SetTypeKey, then the
// colours and dimensions the drawing depends on); the key also names the operation, so that
// two such drawables of one owner class never share a drawing.

#include "Subshape.h"

#include <cstring>
#include <functional>

class CGraphics;

template <typename Owner, typename Operation = void (Owner::*)(CGraphics*) const>
class CMemberSubshape final : public CSubshape {
public:
    CMemberSubshape(Owner* owner, Operation operation) : m_owner(owner), m_operation(operation) {}

    void Draw(CGraphics* graphics) const override { std::invoke(m_operation, m_owner, graphics); }

    CArchiveWriter& SetTypeKey()
    {
        CArchiveWriter& key = CSubshape::SetTypeKey();
        unsigned char bytes[sizeof(Operation)];
        std::memcpy(bytes, &m_operation, sizeof bytes);
        for (unsigned char byte : bytes)
            key.PutByte(byte);
        return key;
    }

    Owner* GetOwner() const { return m_owner; }

private:
    Owner* m_owner { nullptr };
    Operation m_operation { nullptr };
};
