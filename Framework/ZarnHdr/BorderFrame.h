#pragma once
// A sunken bevel two pixels wide around one child. The bevel is the frame's own drawing, shown
// by four thin panels, one per side, each scrolled to its part of it. The frame does not own
// its child and never stretches.

#include "Control.h"
#include "Grid.h"
#include "Panel.h"
#include "Scene.h"
#include "Subshape.h"

class CBorderFrame : public CControl, public CSubshape {
public:
    // The bevel's width on each side.
    static constexpr int32_t kThickness = 2;

    // One side of the bevel: a panel drawn by the platform's 2D graphics whose one layer is the
    // frame's drawing, offset so that the strip shows its own part of it.
    class CBorder : public CPanel {
    public:
        CBorder(CBorderFrame& frame, bool vertical);

        // Vertical strips: 2 wide fixed, stretching along; horizontal strips the reverse.
        void ComputeSizes() override;
        // The point of the frame's drawing that shows at the strip's top-left corner.
        void SetOffset(CPoint offset);
        CPoint GetOffset() const { return m_offset; }
        bool IsVertical() const { return m_isVertical; }

    private:
        bool m_isVertical { false };
        CPoint m_offset;
        CScene m_scene { true, 1 };
    };

    // A null child leaves the middle cell empty until SetChild.
    explicit CBorderFrame(CControl* child = nullptr);

    // The framed child (not owned).
    void SetChild(CControl* child);
    CControl* GetChild() const { return m_child; }

    // CControl.
    // The outer grid's minimum, preferred and maximum sizes, never stretching.
    void ComputeSizes() override;
    void ComputeSizesFor(CSize offered) override;
    // The child's.
    bool IsSizeDependent() const override;
    // Each strip takes its offset into the drawing, then the grid takes the rectangle.
    void SetFrame(const CRect& frame) override;
    // The frame's flag, then the grid's.
    void SetVisible(bool visible) override;
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    void Create(CWindow* window) override;
    bool IsCreated() const override { return m_grid.IsCreated(); }
    void Detach() override;
    void ApplyFrame() override {}
    void ApplyVisible() override {}

    // CSubshape: the four bevel lines, in the frame's coordinates (y down) at the grid's size.
    void Draw(CGraphics* graphics) const override;

private:
    CControl* m_child { nullptr };
    CBorder m_top { *this, false };
    CBorder m_left { *this, true };
    CBorder m_right { *this, true };
    CBorder m_bottom { *this, false };
    CGrid m_grid { 1, 3 };
    CGrid m_inner { 3, 1 };
    // The size the drawing was last keyed for.
    CSize m_drawnSize;
};
