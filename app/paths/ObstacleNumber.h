#pragma once
// The obstacle-number shape as the course model sees it: a number text in one of the three
// marker styles, normal or inverted, in at most one number group of its course. The kind's
// drawing, dialog and record belong to the class that derives from it.

#include "numbering/NumberStyle.h"
#include "shapes/Shape.h"

#include <string>
#include <utility>

class CObsNumGroup;
class CPortal;

class CObstacleNumber : public CShape {
public:
    static constexpr uint32_t kTypeId = 190;

    ShapeCategory GetCategory() const override { return ShapeCategory::ObstacleNumber; }
    bool IsAnnotation() const override { return true; }

    const std::wstring& GetNumberText() const { return m_text; }
    // Changes the text only: the group that holds the number orders by it, so a caller
    // outside the group leaves the group first.
    void SetNumberText(std::wstring text) { m_text = std::move(text); }
    const CNumberStyle& GetNumberStyle() const { return *m_style; }
    void SetNumberStyle(const CNumberStyle& style) { m_style = &style; }
    bool IsInverted() const { return m_inverted; }
    void SetInverted(bool inverted) { m_inverted = inverted; }
    // Not owned; null while the number is in no group.
    CObsNumGroup* GetGroup() const { return m_group; }
    void SetGroup(CObsNumGroup* group) { m_group = group; }

    // The portal nearest to the number among the course's reverse and jump portals, or null
    // when there is none.
    virtual const CPortal* FindObstacle() const { return nullptr; }

private:
    const CNumberStyle* m_style { &::GetNumberStyle(0) };
    bool m_inverted { false };
    std::wstring m_text;
    CObsNumGroup* m_group { nullptr };
};
