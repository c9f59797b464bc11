#pragma once
// A gate of an obstacle through which a fitted path passes: a position and a direction of
// length 10000 in its owner's coordinates, and a half-width. Two portals of one owner at one
// position are the two directions of one gate.

#include "Geometry.h"

#include <cstdint>

class CShape;

class CPortal {
public:
    // Bits of GetKindBits.
    static constexpr uint32_t kReverse = 1;
    static constexpr uint32_t kLine = 2;
    static constexpr uint32_t kJump = 4;
    static constexpr uint32_t kStartLine = 8;
    static constexpr uint32_t kFinishLine = 16;

    // The owner holds the portal; the portal does not own its owner.
    explicit CPortal(CShape* owner) : m_owner(owner) {}
    virtual ~CPortal() = default;
    CPortal(const CPortal&) = delete;
    CPortal& operator=(const CPortal&) = delete;

    virtual uint32_t GetKindBits() const = 0;

    CShape* GetOwner() const { return m_owner; }
    CPoint GetPosition() const { return m_position; }
    void SetPosition(CPoint position) { m_position = position; }
    CPoint GetDirection() const { return m_direction; }
    void SetDirection(CPoint direction) { m_direction = direction; }
    float GetHalfWidth() const { return m_halfWidth; }
    void SetHalfWidth(float halfWidth) { m_halfWidth = halfWidth; }

private:
    CShape* m_owner { nullptr };
    CPoint m_position;
    CPoint m_direction { 0, -10000 };
    float m_halfWidth { 0 };
};
