#pragma once
// The crossover (type 70): a square table of width W at height H with two, three or four
// planks of length P sloping down to the ground, each ending in a contact zone. A plank's end
// lies R = W/2 + sqrt(P^2 - H^2) from the centre, where a gate of the path lies.

#include "shapes/Shape.h"
#include "obstacles/PortalPair.h"

#include <cstdint>

class CCrossover final : public CShape {
public:
    // Which planks lead up to the table; the numbers are the stored ones.
    enum class Layout : int32_t {
        // Towards -x, +x, +y and -y.
        FourPlanks = 0,
        // Towards -x, +x and +y.
        ThreePlanks = 1,
        // Towards -x and +x.
        TwoInLine = 2,
        // Towards -x and +y.
        TwoAtRightAngle = 3,
    };

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Contact; }
    int GetHandleCount() const override;
    // The plank ends: -x; then +x, +y and -y as the layout has them. Another index fails a
    // check and gives the origin.
    CPoint GetHandle(int handle) const override;
    // The centre, then the plank ends.
    int GetCoordinatePointCount() const override { return GetHandleCount() + 1; }
    CPoint GetCoordinatePoint(int i) const override;
    // The two planks at a right angle are turned a quarter against the others' frame.
    float GetRotationOffset() const override { return m_layout == Layout::TwoAtRightAngle ? 90.0f : 0.0f; }
    // "Crossover3Planks" stands for three planks, the other names for four; a number on the
    // line replaces the layout, one of 4 or more (or below 0) giving four planks.
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    // The layout (8 bits), then W, P and H (16 bits each); the three lengths are read only
    // when the height read is not 0. A layout outside 0 to 3 reads as four planks.
    void SerializeExtra(CArchive& archive) override;
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;
    // Places the gates at the plank ends and attaches those of the layout's planks.
    void RebuildDerived() override;

    Layout GetLayout() const { return m_layout; }
    float GetPlatformWidth() const { return m_platformWidth; }
    float GetPlankLength() const { return m_plankLength; }
    float GetHeight() const { return m_height; }
    // Each kept within what the shape can draw: W from 0, P from 1 unit, H from 0 to P.
    void SetSize(float platformWidth, float plankLength, float height);
    void SetLayout(Layout layout) { m_layout = layout; }
    // A plank's extent on the ground, and the reach of its end from the centre.
    float GetRun() const;
    float GetReach() const;

private:
    bool HasPlank(int pair) const;

    float m_platformWidth { 320 };
    float m_plankLength { 1440 };
    float m_height { 480 };
    Layout m_layout { Layout::FourPlanks };
    // Towards -x, +x, -y and +y.
    CPortalPair m_minusX { this, {}, { -10000, 0 }, 0 };
    CPortalPair m_plusX { this, {}, { 10000, 0 }, 0 };
    CPortalPair m_minusY { this, {}, { 0, -10000 }, 0 };
    CPortalPair m_plusY { this, {}, { 0, 10000 }, 0 };
};
