#pragma once
// The card stack: several children in the same place, one of them shown. The stack owns none
// of them. In all-children mode the stack is as large as its largest child, every child is
// placed before creation and a switch shows the new child at once; otherwise only the current
// child counts, and a switch shows it at the window's next layout.

#include "Control.h"

#include <vector>

class CCardStack : public CControl {
public:
    explicit CCardStack(bool allChildren);

    // Hides the child and appends it. A null child, or one added after Create, fails a check
    // and is not added.
    void AddChild(CControl* child);
    // Hides the current child and makes this one current; in all-children mode a stack already
    // placed gives it its frame, and a visible stack shows it. A null child fails a check and
    // changes nothing; the current child again changes nothing.
    void SetCurrent(CControl* child);
    CControl* GetCurrent() const { return m_current; }
    bool IsAllChildren() const { return m_allChildren; }

    // CControl.
    // ComputeSizesFor with (0, 0).
    void ComputeSizes() override;
    // The counted children's ranges merged axis by axis as a grid merges a track's cells; all
    // zeros when none counts.
    void ComputeSizesFor(CSize offered) override;
    // The stack's frame goes to the current child, and in all-children mode to every child not
    // yet created; in current-only mode a visible stack then shows the current child.
    void SetFrame(const CRect& frame) override;
    // The current child first, then the stack.
    void SetVisible(bool visible) override;
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    // Every child.
    void Create(CWindow* window) override;
    bool IsCreated() const override { return m_created; }
    // Every child not yet detached, then the stack.
    void Detach() override;
    // No native view of its own.
    void ApplyFrame() override {}
    void ApplyVisible() override {}

private:
    bool IsCounted(const CControl* child) const { return m_allChildren || child == m_current; }

    bool m_allChildren { false };
    std::vector<CControl*> m_children;
    CControl* m_current { nullptr };
    bool m_created { false };
};
