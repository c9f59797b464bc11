#pragma once
// The obstacle number (type 190): the marker with an obstacle's number in the running order
// (1, 12, 3a) placed beside the obstacle, in one of three marker styles, normal or inverted.
// It is a shape and at the same time the text label that draws it. Every number of the course
// belongs to one number group, which keeps its series in order, renumbers it and proposes the
// next number; a comparison shape belongs to none. The obstacle it labels is the one whose
// portal lies nearest.
//
// Record: the number style (SerializeNumberStyle), bool inverted, the text.
// Old text: a word not used, "T" for inverted, then the number (its first two characters).

#include "paths/NumberStyle.h"
#include "paths/TextLabel.h"
#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"

#include <string>
#include <utility>

class CObsNumGroup;
class CPortal;

class CObstacleNumber final : public CShape, public CTextLabel {
public:
    static constexpr uint32_t kTypeId = Kind::ObstacleNumber.typeId;
    // Where the nearest obstacle is looked for first.
    static constexpr float kNearbyRadius = 1200;

    // The oval style, not inverted, no text, in no group.
    CObstacleNumber();
    // Leaves its group first.
    ~CObstacleNumber() override;

    // The shape's answers where the label has names of its own.
    using CShape::GetBounds;
    using CShape::GetPosition;
    using CShape::GetTextColourIndex;

    EditLevel GetEditLevel() const override { return EditLevel::MoveOnly; }
    ShapeCategory GetCategory() const override { return ShapeCategory::ObstacleNumber; }
    bool IsAnnotation() const override { return true; }
    int GetHandleCount() const override { return 4; }
    // The ends of the marker as last drawn: 1 right, 2 above, 3 below, any other left.
    CPoint GetHandle(int handle) const override;
    int32_t GetVariant() const override { return m_inverted ? 1 : 0; }
    int32_t GetVariantCount() const override { return 2; }
    void SetVariant(int32_t variant) override { m_inverted = variant == 1; }
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    // The course's show-numbers setting.
    void AddDrawKey(CArchiveWriter& key) const override;
    bool DrawsViewFacingLabels() const override { return true; }
    bool IsVisible() const override;
    void Describe2D(CGraphics* graphics) const override;
    // Style, flag and text into the dialog; back out, the number leaves its group and joins
    // the one of what it takes. A style or flag left mixed, or a text the dialog does not
    // apply, stays the number's own.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;

    // The label's picture: the marker of the style, inverted when asked, measured as drawn.
    void Draw(CGraphics* graphics) const override;

    const std::wstring& GetNumberText() const { return m_text; }
    // Changes the text only: the group that holds the number orders by it, so a caller
    // outside the group leaves the group first (LeaveGroup, then JoinGroup).
    void SetNumberText(std::wstring text) { m_text = std::move(text); }
    const CNumberStyle& GetNumberStyle() const { return *m_style; }
    void SetNumberStyle(const CNumberStyle& style) { m_style = &style; }
    bool IsInverted() const { return m_inverted; }
    void SetInverted(bool inverted) { m_inverted = inverted; }
    // Not owned; null while the number is in no group.
    CObsNumGroup* GetGroup() const { return m_group; }
    // The marker's half width and half height as last drawn; (200, 200) until then.
    CSize GetMarkerSize() const { return m_markerSize; }

    // The group of the course for the number's style, flag and text series, found or made,
    // and the number joins it (with `loading`, a number that breaks the series turns the
    // group's automatic numbering off). A comparison shape joins none.
    void JoinGroup(bool loading);
    void LeaveGroup();
    // The group goes with the whole course: the number leaves it without closing up the rest.
    void ForgetGroup() { m_group = nullptr; }

    // The reverse or jump portal nearest to the number, within 1200 if one is, else at any
    // distance; null on a course without one. Its owner is the obstacle.
    const CPortal* FindObstacle() const;

protected:
    // The style and the inverted flag.
    void AppendKey(CArchiveWriter& key) const override;

private:
    const CNumberStyle* m_style { &::GetNumberStyle(0) };
    bool m_inverted { false };
    std::wstring m_text;
    CObsNumGroup* m_group { nullptr };
    mutable CSize m_markerSize { 200, 200 };
};
