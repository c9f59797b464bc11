#pragma once
// The cached drawables of a shape: its 2D face, its 3D face and its shadow. A face's key is
// the shape's kind, part colours, display state, kind data and the outside state its drawing
// depends on, so renderers draw two shapes with equal data from one cached picture.

#include "ArchiveWriter.h"
#include "Subshape.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CShape;
class CShapeCourse;

// Makes the key go on with a shape's record as the current format writes it: a record written
// at no version leaves out what only the current format stores, and two drawings that differ
// there would share one key. Its floats go whole, for the same reason: a shape's drawing may
// hold values between those its record stores.
void SetRecordKeyVersion(CArchiveWriter& key);

// The course's view as a 3D label filled from the course takes it: the view record in use
// and the drawing area the label fits it to. A drawing of such labels holds it in its key.
void KeyLabelView(CArchiveWriter& key, const CShapeCourse& course);

class CShapeBase : public CSubshape {
public:
    // The owner is not owned; it holds the face.
    explicit CShapeBase(CShape* owner) : m_owner(owner) {}

    // Brings the key up to date with the owner's data. A face without owner fails a check and
    // keeps its key.
    void UpdateKey();
    // The next UpdateKey rebuilds the key.
    void InvalidateKey() { m_keyValid = false; }
    bool IsKeyValid() const { return m_keyValid; }
    // Whether the key is valid and was made at the owner's key stamp given.
    bool IsKeyedAt(uint32_t stamp) const { return m_keyValid && m_keyStamp == stamp; }
    // The owner's colours, display state and record as the key holds them.
    std::string_view GetOwnerPartOfKey() const { return std::string_view(GetKey()).substr(m_ownerPartAt); }

protected:
    CShape* GetOwner() const { return m_owner; }
    // The outside state only this face's drawing depends on.
    virtual void AddFaceState(CArchiveWriter& /*key*/) const {}

private:
    CShape* m_owner { nullptr };
    bool m_keyValid { false };
    // The owner's key stamp the key was made at, and where the owner's part of it starts.
    uint32_t m_keyStamp { 0 };
    size_t m_ownerPartAt { 0 };
    // The owner's outside state as of the last key.
    CArchiveWriter m_outsideState;
    // The outside state before the one being made, to compare it with, kept so that its room
    // is kept too.
    std::string m_lastOutsideState;
};

// The map symbol, in shape coordinates.
class CShape2D final : public CShapeBase {
public:
    using CShapeBase::CShapeBase;
    void Draw(CGraphics* graphics) const override;
};

// The 3D model, in shape coordinates.
class CShape3D final : public CShapeBase {
public:
    using CShapeBase::CShapeBase;
    void Draw(CGraphics* graphics) const override;

private:
    void AddFaceState(CArchiveWriter& key) const override;
};

// The shadow; drawing it for a kind without shadow fails a check and draws nothing.
class CShadow final : public CShapeBase {
public:
    using CShapeBase::CShapeBase;
    void Draw(CGraphics* graphics) const override;
};
