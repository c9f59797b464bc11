#pragma once
// Two panes side by side with a grip between them that the user drags to share the width: the
// course window's panel strip on the left and its view on the right. The left pane starts at
// its preferred width and keeps the width the user gives it; the right pane takes the rest.
// Neither pane gets less than its minimum width while the window has room for both.

#include "Color.h"
#include "Control.h"
#include "Panel.h"
#include "Scene.h"

class CSplitter;

// A plain panel of one colour with the resize cursor: the grip, or the rule along its top.
class CDivider final : public CPanel {
public:
    // The grip drags the splitter's border; the rule (no splitter) only shows.
    CDivider(CColor colour, CSplitter* splitter);

    // 12 wide, any height.
    void ComputeSizes() override;
    CColor GetColour() const { return m_scene.m_background; }

protected:
    void OnMouseDown(const CPanelEvent& event) override;
    void OnMouseMove(const CPanelEvent& event) override;

private:
    CScene m_scene { true, 1 };
    CSplitter* m_splitter { nullptr };
};

class CSplitter final : public CControl {
public:
    static constexpr float kGripWidth = 12;

    // Neither pane is owned; both outlive the splitter.
    CSplitter(CControl& leftPane, CControl& rightPane);

    // The width the left pane takes; 0 until the first layout.
    float GetLeftWidth() const { return m_leftWidth; }
    // The grip follows the pointer, `x` pixels from the grip's left edge, keeping the offset
    // at which it was grabbed: the panes are laid out again at once.
    void GrabGrip(float x) { m_grabOffset = x; }
    void DragGrip(float x);
    const CDivider& GetGrip() const { return m_grip; }
    const CDivider& GetRule() const { return m_rule; }

    // CControl: the panes' ranges side by side, with the grip between them.
    bool IsSizeDependent() const override { return true; }
    void ComputeSizes() override { ComputeSizesFor({}); }
    void ComputeSizesFor(CSize offered) override;
    void SetFrame(const CRect& frame) override;
    void SetVisible(bool visible) override;
    void Create(CWindow* window) override;
    bool IsCreated() const override { return m_created; }
    void Detach() override;
    void ApplyFrame() override {}
    void ApplyVisible() override {}

private:
    // The left width within the panes' minimum widths in a frame that wide.
    float ClampLeftWidth(float width, float frameWidth) const;
    void PlacePanes(const CRect& frame);

    CControl& m_left;
    CControl& m_right;
    CDivider m_grip;
    CDivider m_rule;
    float m_leftWidth { 0 };
    float m_grabOffset { 0 };
    bool m_created { false };
};
