#pragma once
// The coordinate label of an obstacle on a set-up sheet: the obstacle's coordinates as text
// in the course's coordinate frame and units, and a leader arrow from the text back to the
// point it names once the text has been moved away from it. The course builds the labels
// and places them; each keeps the state of the placement's relaxation.

#include "Geometry.h"
#include "Subshape.h"
#include "paths/TextLabel.h"

#include <optional>
#include <string>

class CShapeCourse;

class CCoordinateLabel {
public:
    // The leader: a line from the tail (where the text sits) toward the tip (the anchor),
    // ending in an arrow head 80 units short of the tip. Both ends are kept in whole units.
    class CArrow final : public CSubshape {
    public:
        CArrow() { UpdateKey(); }
        CPoint GetTip() const { return m_tip; }
        CPoint GetTail() const { return m_tail; }
        // Rounds the point and rewrites the key.
        void SetTip(CPoint tip);
        void SetTail(CPoint tail);
        // Nothing while the tail lies within 80 units of the tip.
        void Draw(CGraphics* graphics) const override;

    private:
        void UpdateKey();

        CPoint m_tip;
        CPoint m_tail;
    };

    // A label of the anchor (course coordinates) of the course, which it does not own: the
    // text reads "(x, y)" in the course's coordinate frame, styled from the course and
    // measured once; the text sits on the anchor.
    CCoordinateLabel(CPoint anchor, const CShapeCourse& course);

    // The arrow's tip moved 3 units right and down, where the relaxation measures from.
    CPoint GetAnchor() const;
    // Moves the text (and the arrow's tail) to the point. With `reset` the relaxation starts
    // afresh from there; without, it records the squared change of the distance from the
    // anchor and its running average.
    void MoveTo(CPoint point, bool reset);

    // The text label; a face other than none first restyles it from the course for that face.
    CTextLabel& GetTextLabel(std::optional<CTextLabel::Face> face = std::nullopt);
    const CTextLabel& GetTextLabel() const { return m_text; }
    const CArrow& GetArrow() const { return m_arrow; }
    const std::wstring& GetText() const { return m_text.GetText(); }

    // The relaxation state.
    float GetSquaredMovement() const { return m_squaredMovement; }
    // -1 until the first move without reset.
    float GetAverageMovement() const { return m_averageMovement; }
    bool HasMoved() const { return m_moved; }
    float GetReferenceDistance() const { return m_referenceDistance; }

    // The text of a point of the course: "(x, y)" as the constructor writes it.
    static std::wstring FormatCoordinates(CPoint point, const CShapeCourse& course);

private:
    const CShapeCourse* m_course { nullptr };
    CArrow m_arrow;
    CTextLabel m_text { false };
    float m_squaredMovement { 0 };
    float m_averageMovement { -1 };
    bool m_moved { false };
    float m_referenceDistance { 0 };
};
