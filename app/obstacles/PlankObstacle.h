#pragma once
// A contact obstacle sized by its plank length and its height (the dog walk, the A-frame):
// both stored in 16 bits and exchanged with the plank dialog.

#include "shapes/Shape.h"

class CPlankObstacle : public CShape {
public:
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
    // A new shape's size, one its dialog allows, so that a file holds it as it is.
    CPlankObstacle(float plankLength, float height) : m_plankLength(plankLength), m_height(height) {}

    // Whether the dialog is this kind's own; another fails a check in the kind's unit.
    virtual bool IsOwnDialog(const CShapeDialog* dialog) const = 0;

    float m_plankLength;
    float m_height;
};
