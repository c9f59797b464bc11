#pragma once
// The 2D back end on QPainter. It draws a scene into a panel's widget inside the widget's
// paint event, or through a given painter into an image, a widget or a printer. Paths are
// drawn natively (even-odd fill, butt caps, mitred joins bevelled past a miter limit of 2),
// hatches as the other back ends draw them (lines of the fill colour along both diagonals
// over white), triangles flat in their first vertex's colour, a run of one colour as one path,
// text with the platform faces of the built-in fonts at the built-in advances; there is no
// depth test.
//
// A paint event for part of a widget renders into a picture of the whole widget, unclipped, so
// that every pixel of the part comes out as a whole repaint gives it; the scene's kept layers
// come from a picture kept while their keys, the view and the size stay, and the drawables
// that miss the part are left out.
//
// Once the scene's view transform is undone, a map point (x, y) lands at the device pixel
// position (x - cx, y - cy) from the top-left corner, c the camera's centre: Qt's devices have
// y down like the map, so nothing is flipped on the way, and text stands upright as it is.

#include "QtViewHost.h"
#include "Transform.h"
#include "VectorGraphics.h"
#include "ViewRenderer.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>

#include <string>

class QPainter;
class QTransform;

class CQtGraphics : public CVectorGraphics, public CViewRenderer {
public:
    CQtGraphics() = default;

    // Each run of consecutive triangles of one first-vertex colour is filled as one path,
    // the union of its triangles, so that no seam shows between them; textures and the other
    // vertices' colours are not drawn. Clears the batch.
    void EndPrimitive() override;
    // Only the corners are mapped: images are drawn unrotated.
    void DrawImage(const CBitmap* bitmap, const CRect& rect) override;
    // The text box filled with the fill colour, then the glyphs in the text colour.
    void DrawText(const std::wstring& text, CPoint position) override;
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override;
    // Through the accumulated transform only, grown by the margin, against the part painted.
    bool MissesPaintedPart(const CRect& bounds, float margin) const override;

    void Render() override { RenderScene(); }
    CGraphicsSystem* GetGraphicsSystem() override;
    // Renders into that view inside its paint events; null detaches.
    void AttachToView(CViewHost* view) override { m_view = ToQtViewHost(view); }
    // Draws through that painter from now on; null detaches.
    void AttachPainter(QPainter* painter);
    void RenderScene();

    // With Qt::SvgMiterJoin the limit is the ratio of the miter length to the line width, and
    // a longer miter is bevelled: 2 mitres corners of 60 degrees and more. (Qt::MiterJoin
    // would instead cut every miter at limit x width from the corner.)
    static constexpr qreal kMiterLimit = 2;
    // Hatch lines are one unit wide and this far apart, times the hatch scale, in the
    // drawing's coordinates: the polygon device's 8-texel tile and the EPS pattern alike.
    static constexpr qreal kHatchSpacing = 8;

protected:
    void BeginPathImpl(bool stroke, bool fill) override;
    void MoveToImpl(CPoint p) override;
    void LineToImpl(CPoint p) override;
    void CurveToImpl(const CPoint curve[4]) override;
    void ClosePathImpl() override;
    void EndPathImpl() override;

private:
    // Through the current transform, then the accumulated one.
    QPointF Map(CPoint p) const;
    // The factor on lengths: the scales of both transforms.
    float GetLengthScale() const;
    void FillBackground();
    // The scene's frame set up, and the background filled when asked.
    void BeginFrame(bool withBackground);
    // The scene's layers from `first` up to before `end`, in order.
    void DrawLayers(size_t first, size_t end);
    // A paint event's part of the view, through the pictures; the painter is the event's.
    void RenderPart(QPainter& target, const QRect& part);
    // What the kept layers' picture shows: their keys, the view and the picture's size.
    std::string KeptLayersKey(const QSize& pixels) const;
    // A run of triangles in its colour, without outline; a transparent colour paints nothing.
    void FillRun(const QPainterPath& run, CColor color);
    // From the hatch's frame to the device: its axes along the drawing's diagonals, with the
    // drawing's origin and scale.
    QTransform GetHatchFrame() const;
    // The open path's white base, then its hatch lines clipped to it.
    void PaintHatch();

    CQtViewHost* m_view { nullptr };
    // The part painted, in device pixels; empty while painting all.
    QRectF m_paintedPart;
    QImage m_keptLayers;
    std::string m_keptLayersKey;
    // The whole view, drawn over the kept layers where a part is painted.
    QImage m_frame;
    QPainter* m_painter { nullptr };
    // From the current drawing's coordinates to the device: set up by RenderScene, extended
    // by every enclosing sub-shape.
    CTransform m_accumulated;
    // The open path and how it is painted.
    QPainterPath m_path;
    QPen m_pen { Qt::NoPen };
    QColor m_fillColor;
    bool m_hatched { false };
};
