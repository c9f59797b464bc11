/*
 * Keeps a panel's OpenGL frame in a framebuffer and shows it through a native child window.
 * Requests only mark what is due: a whole frame in m_frameWanted, or a rectangle in m_partWanted.
 * ShowCurrentFrame calls Render when something is due, which has the device draw and then clears
 * both marks, and Present copies the result to the window. Both need the context from MakeContext,
 * of which the device hears there or in Adopt.
 */
#include "QtGLView.h"

#include "OpenGL3Graphics.h"
#include "QtGLContext.h"
#include "QtGLWindow.h"

#include <QBackingStore>
#include <QEvent>
#include <QOpenGLFramebufferObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace {

// At most one surface waits here; the weak pointer turns null by itself if that surface is
// deleted.
QPointer<CQtGLView> g_spare;

}

CQtGLView::CQtGLView(QWidget* panel, COpenGL3Graphics* device) : QWidget(panel), m_device(device)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The native window shows the surface; the panel still paints beneath it, where its
    // paint makes its renderer.
    setAttribute(Qt::WA_NoSystemBackground);
    m_window = new CQtGLWindow([this] { OnExposed(); });
    m_container = QWidget::createWindowContainer(m_window, this);
    m_container->setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(panel->rect());
    panel->installEventFilter(this);
}

CQtGLView::~CQtGLView()
{
    // The native window shows nothing more once the surface goes.
    delete m_container;
    // Deleting the container took the native window along. With m_window null, makeCurrent below
    // falls back to the off-screen surface, so the GL objects can still be released in their own
    // context.
    m_container = nullptr;
    m_window = nullptr;
    if (m_device)
        m_device->OnViewGone();
    if (isValid()) {
        makeCurrent();
        m_framebuffer.reset();
        COpenGL3Graphics::OnSurfaceGone(*this);
        doneCurrent();
    }
}

bool CQtGLView::MakeContext()
{
    // A context that failed to be created is kept too, so later calls return false without trying
    // again.
    if (m_context)
        return m_context->isValid();
    const QSurfaceFormat format = MakeGLSurfaceFormat();
    m_offscreen.setFormat(format);
    m_offscreen.create();
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(format);
    // With every other context of the process, so that the programs are compiled once.
    m_context->setShareContext(QOpenGLContext::globalShareContext());
    m_context->create();
    if (!m_context->isValid())
        return false;
    if (m_device) {
        makeCurrent();
        m_device->OnViewContextReady();
    }
    return true;
}

void CQtGLView::Adopt(COpenGL3Graphics& device)
{
    m_device = &device;
    // The framebuffer may still hold a frame of the previous device, so a whole new one is due.
    m_frameWanted = true;
    if (isValid()) {
        makeCurrent();
        m_device->OnViewContextReady();
    }
}

void CQtGLView::makeCurrent()
{
    // On the native window once it has one, so that showing a frame needs no other surface.
    if (isValid())
        m_context->makeCurrent(m_window && m_window->handle() ? static_cast<QSurface*>(m_window) : &m_offscreen);
}

void CQtGLView::doneCurrent()
{
    if (isValid())
        m_context->doneCurrent();
}

GLuint CQtGLView::defaultFramebufferObject()
{
    if (!isValid())
        return 0;
    // A change of size or pixel ratio drops the old framebuffer before the new one is made, and
    // the kept frame with it.
    if (!m_framebuffer || m_framebuffer->size() != Pixels()) {
        m_holdsFrame = false;
        m_framebuffer.reset();
        m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(Pixels(), QOpenGLFramebufferObject::Depth);
    }
    return m_framebuffer->handle();
}

QSize CQtGLView::Pixels() const
{
    // Truncated to whole pixels: a width of 101 at a ratio of 1.5 gives 151. The floor of 1 keeps
    // a widget without area from asking for an empty framebuffer.
    const qreal scale = devicePixelRatioF();
    return { std::max(static_cast<int>(width() * scale), 1), std::max(static_cast<int>(height() * scale), 1) };
}

bool CQtGLView::HoldsFrameOfItsSize() const
{
    return m_holdsFrame && !m_frameWanted && m_framebuffer && m_framebuffer->size() == Pixels();
}

bool CQtGLView::HasPartDue() const
{
    return HoldsFrameOfItsSize() && !m_partWanted.IsEmpty();
}

void CQtGLView::Render()
{
    // The panel may not have given the device a scene yet.
    if (!m_device || !m_device->GetScene() || !isValid())
        return;
    // Read before the device draws, because defaultFramebufferObject may replace the framebuffer
    // meanwhile. A wanted whole frame makes this false and so outranks a wanted part.
    const bool onKeptFrame = HoldsFrameOfItsSize();
    makeCurrent();
    m_painting = true;
    if (onKeptFrame && !m_partWanted.IsEmpty())
        m_device->RenderPart(m_partWanted);
    else
        m_device->RenderScene();
    m_painting = false;
    // The device's framebuffer is the one it rendered into, at the surface's size.
    m_holdsFrame = m_framebuffer && m_framebuffer->size() == Pixels();
    m_frameWanted = false;
    m_partWanted = {};
}

void CQtGLView::Present()
{
    if (!m_holdsFrame || !m_window->isExposed())
        return;
    makeCurrent();
    const QRect whole(QPoint(), m_framebuffer->size());
    // The null target is the default framebuffer, which is the native window's because makeCurrent
    // chose that surface.
    QOpenGLFramebufferObject::blitFramebuffer(nullptr, whole, m_framebuffer.get(), whole);
    m_context->swapBuffers(m_window);
    emit frameSwapped();
}

void CQtGLView::OnExposed()
{
    if (MakeContext())
        ShowCurrentFrame();
}

void CQtGLView::PaintNow()
{
    // Clearing the flag also cancels a paint still queued by RequestFrame, which checks it before
    // painting.
    m_paintPosted = false;
    if (isVisible() && MakeContext())
        ShowCurrentFrame();
}

void CQtGLView::ShowCurrentFrame()
{
    if (!HoldsCurrentFrame())
        Render();
    Present();
}

void CQtGLView::RenderNow()
{
    m_frameWanted = true;
    PaintNow();
}

void CQtGLView::WantFrame(const CRect& part)
{
    // Parts add up into one rectangle until the next render; an empty part asks for everything.
    if (part.IsEmpty())
        m_frameWanted = true;
    else
        CRect::Union(m_partWanted, m_partWanted, part);
}

void CQtGLView::RequestFrame()
{
    WantFrame();
    // Several requests before the event loop runs again share one queued paint.
    if (std::exchange(m_paintPosted, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_paintPosted)
                PaintNow();
        },
        Qt::QueuedConnection);
}

QImage CQtGLView::grabFramebuffer()
{
    if (!MakeContext())
        return {};
    // Renders even when the kept frame is current. Without a device nothing is drawn, and the
    // image is null if no framebuffer was ever made.
    Render();
    if (!m_framebuffer)
        return {};
    makeCurrent();
    QImage image = m_framebuffer->toImage();
    image.setDevicePixelRatio(devicePixelRatioF());
    return image;
}

void CQtGLView::showEvent(QShowEvent*)
{
    MakeContext();
}

void CQtGLView::resizeEvent(QResizeEvent*)
{
    m_container->setGeometry(rect());
}

void CQtGLView::paintEvent(QPaintEvent*)
{
    // The backing store's own paint lies beneath the native window.
    QBackingStore* store = window()->backingStore();
    // An ordinary window paint is redirected to the backing store and needs nothing here; another
    // target, such as a grab, gets the frame drawn as an image.
    if (store && redirected(nullptr) == store->paintDevice())
        return;
    QPainter(this).drawImage(QPoint(), grabFramebuffer());
}

bool CQtGLView::eventFilter(QObject* watched, QEvent* event)
{
    // The surface covers the panel whatever its size.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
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
    // Changing the parent hides a widget, so it has to be shown again. The filter installed above
    // replaces the one LetGo removed from the former panel.
    surface->show();
    return surface;
}

bool CQtGLView::WouldKeep(const CQtGLView& surface)
{
    // In the middle of its window's paint the surface goes only afterwards.
    const QWidget* panel = surface.parentWidget();
    const bool painting = surface.IsPainting() || (panel && panel->paintingActive());
    return !g_spare && surface.isValid() && !painting;
}

void CQtGLView::LetGo(CQtGLView* surface)
{
    // Forgotten first, so that a later destruction does not call back a device that has already
    // let go.
    surface->Forget();
    surface->hide();
    if (!WouldKeep(*surface)) {
        // Deferred, since the surface or its panel may be in the middle of painting.
        surface->deleteLater();
        return;
    }
    QWidget* panel = surface->parentWidget();
    if (panel)
        panel->removeEventFilter(surface);
    surface->setParent(nullptr);
    g_spare = surface;
}
