#pragma once
// A small panel of a dialog that shows one drawable in 3D on a patch of grass under the sky:
// the pane is its own scene. Layer 0 is the grass, layer 1 the content (3D), layer 2 the
// overlay that a derived pane draws (in depth, or flat over the rest). The view transform
// says from where the content is seen; the depth range is that of the course's 3D view.

#include "Geometry.h"
#include "MemberSubshape.h"
#include "Panel.h"
#include "Scene.h"

class CCamera;
class CGraphics;
class CSubshape;

class CScenePane : public CPanel, public CScene {
public:
    enum class Overlay { Flat, InDepth };

    // The sky of the course's 3D view, RGB 137, 168, 253.
    static constexpr CColor kSkyColour = 0xFFFDA889;
    static constexpr float kNear = 120;
    static constexpr float kFar = 120000;

    // A size of 0 on an axis lets the pane stretch on it; `panelFlag` goes to the panel.
    CScenePane(CSize size, Overlay overlay, bool panelFlag);
    ~CScenePane() override;

    // The drawable shown (not owned; none: only the grass).
    void SetContent(const CSubshape* content) { m_content = content; }
    const CSubshape* GetContent() const { return m_content; }

    // The content or the overlay looks different: both draw afresh at the next paint.
    void Refresh();
    // Sees the content from there (the transform as it is, with its validity); the overlay
    // draws afresh.
    void SetViewTransform(const CTransform& transform);
    // A camera of the pane's frame (its size before it has one) and the scene's depth range,
    // as its renderer makes it.
    CCamera MakeCamera() const;

    // Fixed at the size on each axis whose size is not 0.
    void ComputeSizes() override;

protected:
    // Draws the overlay in the scene's frame.
    virtual void DrawOverlay(CGraphics* graphics) const = 0;

    CSize GetSize() const { return m_size; }

private:
    void DrawContent(CGraphics* graphics) const;

    const CSubshape* m_content { nullptr };
    CSize m_size;
    CMemberSubshape<CScenePane> m_contentDrawable { this, &CScenePane::DrawContent };
    CMemberSubshape<CScenePane> m_overlayDrawable { this, &CScenePane::DrawOverlay };
};
