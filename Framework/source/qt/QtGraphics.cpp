#include "QtGraphics.h"

#include "Check.h"
#include "QtBitmap.h"
#include "QtGlyphFaces.h"
#include "QtGraphicsGraphicsSystem.h"
#include "QtViewHost.h"
#include "Scene.h"
#include "Subshape.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QColor ToQColor(CColor c)
{
    return QColor(static_cast<int>(ColorRed(c)), static_cast<int>(ColorGreen(c)), static_cast<int>(ColorBlue(c)),
                  static_cast<int>(ColorAlpha(c)));
}

// A run's triangles all turn one way, so that its winding fill is their union: a shared edge
// lies inside the fill, with no antialiased seam along it.
void AddToRun(QPainterPath& run, const QPointF& a, const QPointF& b, const QPointF& c)
{
    const QPointF ab = b - a;
    const QPointF ac = c - a;
    const bool reversed = ab.x() * ac.y() - ab.y() * ac.x() < 0;
    run.moveTo(a);
    run.lineTo(reversed ? c : b);
    run.lineTo(reversed ? b : c);
    run.closeSubpath();
}

}

// Drawing is antialiased: shapes cover pixels by area, and a map point lies on the corner
// between pixels.
void CQtGraphics::AttachPainter(QPainter* painter)
{
    m_painter = painter;
    if (m_painter)
        m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                  | QPainter::SmoothPixmapTransform);
}

CGraphicsSystem* CQtGraphics::GetGraphicsSystem()
{
    return &CQtGraphicsGraphicsSystem::GetObject();
}

QPointF CQtGraphics::Map(CPoint p) const
{
    const CPoint q = m_accumulated.Apply2D(GetState().m_transform.Apply2D(p));
    return { q.x, q.y };
}

float CQtGraphics::GetLengthScale() const
{
    return GetState().m_transform.GetScale() * m_accumulated.GetScale();
}

void CQtGraphics::BeginPathImpl(bool stroke, bool fill)
{
    const CDrawingState& state = GetState();
    m_pen = Qt::NoPen;
    if (stroke) {
        // Whole device pixels, at least one.
        const float width = std::floor(state.m_lineWidth * GetLengthScale() + 0.5f);
        m_pen = QPen(ToQColor(state.m_strokeColor), width > 0 ? width : 1, Qt::SolidLine, Qt::FlatCap,
                     Qt::SvgMiterJoin);
        m_pen.setMiterLimit(kMiterLimit);
    }
    m_fillColor = Qt::transparent;
    m_hatched = false;
    if (fill) {
        // A brush of another kind fills solid.
        ZCHECK(state.m_brushType == kSolidBrush || state.m_brushType == kHatchBrush);
        m_fillColor = ToQColor(state.m_fillColor);
        m_hatched = state.m_brushType == kHatchBrush;
    }
    m_path.clear();
    m_path.setFillRule(Qt::OddEvenFill);
}

void CQtGraphics::MoveToImpl(CPoint p)
{
    m_path.moveTo(Map(p));
}

void CQtGraphics::LineToImpl(CPoint p)
{
    m_path.lineTo(Map(p));
}

void CQtGraphics::CurveToImpl(const CPoint curve[4])
{
    m_path.cubicTo(Map(curve[1]), Map(curve[2]), Map(curve[3]));
}

void CQtGraphics::ClosePathImpl()
{
    m_path.closeSubpath();
}

void CQtGraphics::EndPathImpl()
{
    // Fill first, then stroke; a transparent part paints nothing.
    if (!m_painter)
        return;
    if (m_hatched)
        PaintHatch();
    const bool fill = !m_hatched && m_fillColor.alpha() != 0;
    const bool stroke = m_pen.style() != Qt::NoPen && m_pen.color().alpha() != 0;
    if (!fill && !stroke)
        return;
    m_painter->setPen(stroke ? m_pen : QPen(Qt::NoPen));
    m_painter->setBrush(fill ? QBrush(m_fillColor) : QBrush(Qt::NoBrush));
    m_painter->drawPath(m_path);
}

QTransform CQtGraphics::GetHatchFrame() const
{
    // From the drawing's coordinates to the device: the images of the origin and the axes.
    const QPointF origin = Map({ 0, 0 });
    const QPointF x = Map({ 1, 0 }) - origin;
    const QPointF y = Map({ 0, 1 }) - origin;
    const QTransform toDevice(x.x(), x.y(), y.x(), y.y(), origin.x(), origin.y());

    // The hatch's axes run along the drawing's diagonals.
    const qreal d = std::sqrt(qreal(0.5));
    return QTransform(d, d, d, -d, 0, 0) * toDevice;
}

void CQtGraphics::PaintHatch()
{
    // The white base.
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(Qt::white);
    m_painter->drawPath(m_path);

    // Lines along both hatch axes, across the path's bounds in the hatch's frame; none when
    // the frame collapses or the scale or colour would show nothing.
    const qreal scale = GetState().m_hatchScale;
    bool invertible = false;
    const QTransform frame = GetHatchFrame();
    const QRectF bounds = frame.inverted(&invertible).mapRect(m_path.boundingRect());
    if (!invertible || !(scale > 0) || m_fillColor.alpha() == 0)
        return;
    const qreal spacing = kHatchSpacing * scale;
    const qreal top = bounds.top() - scale;
    const qreal bottom = bounds.bottom() + scale;
    const qreal left = bounds.left() - scale;
    const qreal right = bounds.right() + scale;
    QPainterPath lines;
    for (qreal k = std::floor(left / spacing); k * spacing <= right; ++k) {
        lines.moveTo(k * spacing, top);
        lines.lineTo(k * spacing, bottom);
    }
    for (qreal k = std::floor(top / spacing); k * spacing <= bottom; ++k) {
        lines.moveTo(left, k * spacing);
        lines.lineTo(right, k * spacing);
    }

    // The lines in the fill colour, inside the path only.
    m_painter->save();
    m_painter->setClipPath(m_path, Qt::IntersectClip);
    m_painter->setTransform(frame, true);
    m_painter->setPen(QPen(m_fillColor, scale, Qt::SolidLine, Qt::FlatCap));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawPath(lines);
    m_painter->restore();
}

void CQtGraphics::EndPrimitive()
{
    // The vertices are already transformed: only the accumulated transform places them, a 3D
    // vertex (x, y) being the map point (x, -y).
    const auto place = [this](const CVertex& v) { return m_accumulated.Apply2D({ v.x, -v.y }); };

    // Consecutive triangles of one first-vertex colour make one path, filled by winding.
    QPainterPath run;
    run.setFillRule(Qt::WindingFill);
    CColor runColor = 0;
    ForEachBatchTriangle([&](const CVertex& a, const CVertex& b, const CVertex& c) {
        if (a.color != runColor) {
            FillRun(run, runColor);
            run.clear();
            runColor = a.color;
        }
        const CPoint pa = place(a);
        const CPoint pb = place(b);
        const CPoint pc = place(c);
        AddToRun(run, { pa.x, pa.y }, { pb.x, pb.y }, { pc.x, pc.y });
    });
    FillRun(run, runColor);
    ClearBatch();
}

void CQtGraphics::FillRun(const QPainterPath& run, CColor color)
{
    if (!m_painter || run.isEmpty() || ColorAlpha(color) == 0)
        return;
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(ToQColor(color));
    m_painter->drawPath(run);
}

void CQtGraphics::DrawImage(const CBitmap* bitmap, const CRect& rect)
{
    if (!m_painter || !bitmap)
        return;
    const QRectF target(Map({ rect.x0, rect.y0 }), Map({ rect.x1, rect.y1 }));
    const QPaintEngine* engine = m_painter->paintEngine();
    // Only the PDF writer takes an opaque image without alpha: raster painters draw one
    // otherwise at its edges.
    m_painter->drawImage(target.normalized(), ToPaintedImage(*bitmap, engine && engine->type() == QPaintEngine::Pdf));
}

void CQtGraphics::DrawText(const std::wstring& text, CPoint position)
{
    // The layout of the built-in metrics.
    CRect box;
    std::deque<float> advances;
    const CPoint origin = LayoutText(text, position, &box, &advances);

    // The background: the text box in the fill colour.
    BeginPath(false, true, 1);
    AddRect(box);
    EndPath();

    // The face at the font size times both scales, in the text colour.
    const CDrawingState& state = GetState();
    if (!m_painter || ColorAlpha(state.m_textColor) == 0)
        return;
    const float scale = GetLengthScale();

    // Each glyph at the built-in advance from the last, whatever its face's own.
    std::vector<QPointF> positions;
    positions.reserve(advances.size());
    QPointF pen = Map(origin);
    for (float advance : advances) {
        positions.push_back(pen);
        pen.rx() += advance * scale;
    }
    m_painter->setPen(ToQColor(state.m_textColor));
    const CFont& font = state.m_font;
    for (const QGlyphRun& run :
         CGlyphFaces::GetObject().MakeRuns(text, font.IsBold(), font.GetSize() * scale, positions))
        m_painter->drawGlyphRun(QPointF(), run);
}

void CQtGraphics::Subshape(const CSubshape* drawable, SubshapeTransform mode, int)
{
    // The drawable's place, which may replace the current transform.
    const CTransform saved = GetTransform();
    const CTransform frame = m_scene ? m_scene->m_viewTransform : CTransform();
    ApplySubshapeTransform(mode, GetCamera(), m_accumulated, frame, drawable);

    // The current transform joins the accumulated one for the drawable's duration.
    PushState();
    const CTransform outer = m_accumulated;
    m_accumulated *= GetTransform();

    // 3, 4. The drawable starts from the defaults, with the identity.
    ResetDrawingState({});
    drawable->Draw(this);

    // Everything back as it was.
    m_accumulated = outer;
    PopState();
    SetTransform(saved);
}

void CQtGraphics::FillBackground()
{
    // The whole target, wherever the camera's centre puts the map.
    const CSize size = GetCamera().GetViewSize();
    const CPoint c = GetCamera().GetCentre();
    ResetDrawingState({});
    SetFillColor(m_scene->m_background);
    BeginPath(false, true, 1);
    AddRect({ c.x, c.y, c.x + size.width, c.y + size.height });
    EndPath();
}

bool CQtGraphics::MissesPaintedPart(const CRect& bounds, float margin) const
{
    if (m_paintedPart.isEmpty())
        return false;
    CRect pixels;
    bool first = true;
    for (const CPoint corner : { CPoint { bounds.x0, bounds.y0 }, CPoint { bounds.x1, bounds.y0 },
                                 CPoint { bounds.x0, bounds.y1 }, CPoint { bounds.x1, bounds.y1 } }) {
        const CPoint p = m_accumulated.Apply2D(corner);
        pixels = std::exchange(first, false) ? CRect { p.x, p.y, p.x, p.y } : pixels;
        pixels.Include(p);
    }
    const QRectF grown(QPointF(pixels.x0 - margin, pixels.y0 - margin), QPointF(pixels.x1 + margin, pixels.y1 + margin));
    return !grown.intersects(m_paintedPart);
}

void CQtGraphics::BeginFrame(bool withBackground)
{
    // Map points land at their distance from the camera's centre.
    const CPoint centre = GetCamera().GetCentre();
    m_accumulated.SetIdentity();
    m_accumulated.SetTranslation2D({ -centre.x, -centre.y });

    // The background, unless it is fully transparent.
    if (withBackground && ColorAlpha(m_scene->m_background) != 0)
        FillBackground();

    // The scene's frame: the inverse of its view transform applied first.
    m_accumulated *= CTransform(m_scene->m_viewTransform, true);
}

void CQtGraphics::DrawLayers(size_t first, size_t end)
{
    // Each from the default state; a 3D layer is drawn flat.
    for (size_t i = first; i < std::min(end, m_scene->m_layers.size()); ++i) {
        const CSubshape* layer = m_scene->m_layers[i];
        if (!layer)
            continue;
        ZCHECK(i >= m_scene->m_layer3D.size() || !m_scene->m_layer3D[i]);
        ResetDrawingState({});
        Subshape(layer, kAsDrawn, 0);
    }
}

std::string CQtGraphics::KeptLayersKey(const QSize& pixels) const
{
    std::string key;
    const auto append = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(pixels.width());
    append(pixels.height());
    append(m_scene->m_background);
    key.append(reinterpret_cast<const char*>(m_scene->m_viewTransform.GetMatrix()), 16 * sizeof(float));
    append(GetCamera().GetCentre());
    append(GetCamera().GetViewSize());
    for (size_t i = 0; i < std::min(m_scene->m_keptLayers, m_scene->m_layers.size()); ++i) {
        const CSubshape* layer = m_scene->m_layers[i];
        const std::string& layerKey = layer ? layer->GetKey() : std::string();
        append(layerKey.size());
        key += layerKey;
    }
    return key;
}

void CQtGraphics::RenderPart(QPainter& target, const QRect& part)
{
    QWidget* widget = m_view->GetWidget();
    const qreal ratio = widget->devicePixelRatioF();
    const QSize pixels = (QSizeF(widget->size()) * ratio).toSize();
    const QRectF source(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio);
    const auto newPicture = [&pixels, ratio] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        return image;
    };

    // The kept layers on the background, drawn again when they or the view changed.
    std::string key = KeptLayersKey(pixels);
    if (key != m_keptLayersKey || m_keptLayers.size() != pixels) {
        m_keptLayers = newPicture();
        m_keptLayers.fill(Qt::transparent);
        QPainter painter(&m_keptLayers);
        AttachPainter(&painter);
        BeginFrame(true);
        DrawLayers(0, m_scene->m_keptLayers);
        m_keptLayersKey = std::move(key);
    }

    // The part of the kept picture, then every other layer over it where it meets the part.
    if (m_frame.size() != pixels)
        m_frame = newPicture();
    {
        QPainter painter(&m_frame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(part), m_keptLayers, source);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        AttachPainter(&painter);
        BeginFrame(false);
        m_paintedPart = QRectF(part);
        DrawLayers(m_scene->m_keptLayers, m_scene->m_layers.size());
        m_paintedPart = {};
    }
    m_painter = nullptr;
    target.drawImage(QRectF(part), m_frame, source);
}

void CQtGraphics::RenderScene()
{
    // A view draws only inside its paint event, into that event's painter; elsewhere it is
    // skipped, as a view that cannot draw. An opaque background covers the part it paints.
    if (m_view) {
        QPainter* painter = m_view->GetPainter();
        if (!painter)
            return;
        const QRect& part = m_view->GetPaintPart();
        const bool inPart = !part.isEmpty() && part != m_view->GetWidget()->rect();
        if (inPart && m_scene && ColorAlpha(m_scene->m_background) == 255) {
            RenderPart(*painter, part);
            return;
        }
        AttachPainter(painter);
    }

    // Something to draw on, and something to draw.
    if (!ZCHECK(m_painter) || !ZCHECK(m_scene))
        return;
    BeginFrame(true);
    DrawLayers(0, m_scene->m_layers.size());

    // The paint event's painter ends with it. Qt flushes a widget after its paint event
    // whatever FlushAfterRender says.
    if (m_view)
        m_painter = nullptr;
}
