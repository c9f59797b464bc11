#include "QtGLView.h"

#include "OpenGL3Graphics.h"
#include "QtGLContext.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPointer>

namespace {

QPointer<CQtGLView> g_spare;

}

CQtGLView::CQtGLView(QWidget* panel, COpenGL3Graphics* device) : QOpenGLWidget(panel), m_device(device)
{
    setFormat(MakeGLSurfaceFormat());
    // What the framebuffer holds stays from one paint to the next, so that a frame is kept.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(panel->rect());
    panel->installEventFilter(this);
}

CQtGLView::~CQtGLView()
{
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    if (m_device)
        m_device->OnViewGone();
}

void CQtGLView::Adopt(COpenGL3Graphics& device)
{
    m_device = &device;
    m_frameWanted = true;
    if (isValid()) {
        makeCurrent();
        m_device->OnViewContextReady();
    }
}

void CQtGLView::initializeGL()
{
    m_holdsFrame = false;
    // Clean-up needs the context current, so it runs inside the signal.
    connect(
        context(), &QOpenGLContext::aboutToBeDestroyed, this,
        [this] {
            m_holdsFrame = false;
            if (m_device)
                m_device->OnViewContextLost();
        },
        Qt::DirectConnection);
    if (m_device)
        m_device->OnViewContextReady();
}

void CQtGLView::resizeGL(int, int)
{
    m_holdsFrame = false;
}

QSize CQtGLView::Pixels() const
{
    const qreal scale = devicePixelRatioF();
    return { static_cast<int>(width() * scale), static_cast<int>(height() * scale) };
}

bool CQtGLView::HoldsFrameOfItsSize() const
{
    return m_holdsFrame && !m_frameWanted && Pixels() == m_framePixels;
}

bool CQtGLView::HasPartDue() const
{
    return HoldsFrameOfItsSize() && !m_partWanted.IsEmpty();
}

void CQtGLView::paintEvent(QPaintEvent* event)
{
    if (!HoldsCurrentFrame())
        QOpenGLWidget::paintEvent(event);
}

void CQtGLView::paintGL()
{
    // Qt may paint the surface before the panel has given the device a scene.
    if (!m_device || !m_device->GetScene())
        return;
    const bool onKeptFrame = HoldsFrameOfItsSize();
    m_painting = true;
    if (onKeptFrame && !m_partWanted.IsEmpty())
        m_device->RenderPart(m_partWanted);
    else
        m_device->RenderScene();
    m_painting = false;
    m_framePixels = Pixels();
    m_holdsFrame = true;
    m_frameWanted = false;
    m_partWanted = {};
}

void CQtGLView::RenderNow()
{
    m_frameWanted = true;
    QPaintEvent event(rect());
    QOpenGLWidget::paintEvent(&event);
}

void CQtGLView::WantFrame(const CRect& part)
{
    if (part.IsEmpty())
        m_frameWanted = true;
    else
        CRect::Union(m_partWanted, m_partWanted, part);
}

void CQtGLView::RequestFrame()
{
    WantFrame();
    update();
}

bool CQtGLView::eventFilter(QObject* watched, QEvent* event)
{
    // The surface covers the panel whatever its size.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QOpenGLWidget::eventFilter(watched, event);
}

CQtGLView* CQtGLView::TakeSpare(QWidget* panel)
{
    CQtGLView* surface = g_spare.data();
    g_spare = nullptr;
    if (!surface)
        return nullptr;
    surface->setParent(panel);
    surface->setGeometry(panel->rect());
    panel->installEventFilter(surface);
    surface->show();
    return surface;
}

void CQtGLView::LetGo(CQtGLView* surface)
{
    surface->Forget();
    surface->hide();
    // In the middle of its window's paint the surface goes only afterwards.
    QWidget* panel = surface->parentWidget();
    const bool painting = surface->IsPainting() || (panel && panel->paintingActive());
    if (g_spare || !surface->isValid() || painting) {
        surface->deleteLater();
        return;
    }
    if (panel)
        panel->removeEventFilter(surface);
    surface->setParent(nullptr);
    g_spare = surface;
}
