#pragma once
// The base of the obstacles with a fixed symbol and no properties of their own beyond their
// part colours: moved and turned as a whole, handles at fixed points, one coordinate point at
// the origin. They use the generic property dialog.

#include "shapes/Shape.h"

#include <span>

class CSimpleObstacle : public CShape {
public:
    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    int GetHandleCount() const override { return static_cast<int>(GetHandles().size()); }
    // An index outside the handles fails a check and gives the origin.
    CPoint GetHandle(int handle) const override;
    int GetCoordinatePointCount() const override { return 1; }
    // The origin; an index other than 0 fails a check and gives it all the same.
    CPoint GetCoordinatePoint(int i) const override;

protected:
    // In shape coordinates.
    virtual std::span<const CPoint> GetHandles() const = 0;
};
