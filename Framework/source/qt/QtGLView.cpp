#include "QtGLView.h"

#include "OpenGL3Graphics.h"
#include "QtGLContext.h"

#include <QEvent>
#include <QPaintEvent>

CQtGLView::CQtGLView(QWidget* panel, COpenGL3Graphics& device) : QOpenGLWidget(panel), m_device(&device)
{
    setFormat(MakeGLSurfaceFormat());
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

void CQtGLView::initializeGL()
{
    // Clean-up needs the context current, so it runs inside the signal.
    connect(
        context(), &QOpenGLContext::aboutToBeDestroyed, this,
        [this] {
            if (m_device)
                m_device->OnViewContextLost();
        },
        Qt::DirectConnection);
    if (m_device)
        m_device->OnViewContextReady();
}

void CQtGLView::paintGL()
{
    // Qt may paint the surface before the panel has given the device a scene.
    if (!m_device || !m_device->GetScene())
        return;
    m_painting = true;
    m_device->RenderScene();
    m_painting = false;
}

void CQtGLView::RenderNow()
{
    QPaintEvent event(rect());
    QOpenGLWidget::paintEvent(&event);
}

bool CQtGLView::eventFilter(QObject* watched, QEvent* event)
{
    // The surface covers the panel whatever its size.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QOpenGLWidget::eventFilter(watched, event);
}
