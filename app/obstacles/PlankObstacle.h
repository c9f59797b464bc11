#pragma once
// A contact obstacle sized by its plank length and its height (the dog walk, the A-frame):
// both stored in 16 bits and exchanged with the plank dialog.

#include "StringTable.h"
#include "obstacles/PortalPair.h"
#include "shapes/Shape.h"

class CPlankObstacle : public CShape {
public:
    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Contact; }
    int GetHandleCount() const override { return 2; }
    // The two ends, (-e, 0) and (e, 0).
    CPoint GetHandle(int handle) const override;
    // The plank length, in feet and inches or in centimetres on a metric course.
    std::wstring GetDetailText() const override;
    // The gates at the two ends.
    void RebuildDerived() override;

    // How far the ends lie from the centre, e.
    virtual float GetHalfLength() const = 0;
    float GetPlankLength() const { return m_plankLength; }
    float GetHeight() const { return m_height; }
    // Each kept within what the shape can draw.
    virtual void SetSize(float plankLength, float height) = 0;
    // Sizes from a file, held to what the kind's dialog allows.
    virtual void SetSizeAsRead(float plankLength, float height) = 0;

    // L and H, 16 bits each, held to the dialog's sizes on reading.
    void SerializeExtra(CArchive& archive) override;
    // A CPlankObstacleDlg; a mixed field (0) keeps each shape's own value.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;

protected:
    // A new shape's size, one its dialog allows, so that a file holds it as it is; the kind's
    // detail text, and the half-width of its gates.
    CPlankObstacle(float plankLength, float height, CStringTable::Id detailId, float gateHalfWidth)
        : m_plankLength(plankLength), m_height(height), m_detailId(detailId),
          m_entry(this, {}, { -10000, 0 }, gateHalfWidth), m_exit(this, {}, { 10000, 0 }, gateHalfWidth)
    {
    }

    // Whether the dialog is this kind's own; another fails a check in the kind's unit.
    virtual bool IsOwnDialog(const CShapeDialog* dialog) const = 0;

    float m_plankLength;
    float m_height;

private:
    CStringTable::Id m_detailId;
    CPortalPair m_entry;
    CPortalPair m_exit;
};
