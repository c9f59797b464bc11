#pragma once
// The OpenGL surface of a panel: a widget that covers the panel's widget, lets its mouse
// events through to it, and has its device render a frame whenever one is asked for. The device
// renders into a framebuffer that the surface keeps, in a context of the surface's own; a
// native child window over the widget shows that frame, so that showing a frame swaps only the
// surface's own pixels and the rest of the top-level window is flushed as a raster window, only
// where it changed. The device hears of the context when it is made and when it goes.
//
// A surface may be made before its device, with its panel's window, so that its context is
// ready when the panel's first paint makes the device; it draws nothing until a device adopts it.
//
// The driver compiles the programs again for each context: a surface whose device lets it go
// is kept, with its context and the device's multisampled framebuffer, for the next panel (the
// next window's map draws at once).
//
// The window system exposes the native window for reasons of its own (showing it, a window
// closing over it): the surface shows its last frame again without rendering, and renders only
// when its device has asked for a frame or when its framebuffer is new. A grab of the surface
// always renders. Asked for parts of a frame only, it redraws them onto the frame it keeps;
// without one, all of it.
//
// The calls named as QOpenGLWidget's do what that widget's do.

#include "Geometry.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWidget>

#include <memory>

class COpenGL3Graphics;
class CQtGLWindow;
class QOpenGLFramebufferObject;

class CQtGLView final : public QWidget {
    Q_OBJECT

public:
    // Hidden until shown when the panel is: showing it makes its context. Without a device the
    // surface waits for one to adopt it.
    CQtGLView(QWidget* panel, COpenGL3Graphics* device);
    // The device releases what it made in the context while the surface can still make it current.
    ~CQtGLView() override;

    // While a frame renders: the device renders into this surface's framebuffer.
    bool IsPainting() const { return m_painting; }
    bool HasDevice() const { return m_device != nullptr; }
    // The device draws here from now on; a context made already is ready for it at once.
    void Adopt(COpenGL3Graphics& device);
    // Renders a whole frame and shows it now.
    void RenderNow();
    // Renders what is due, if anything, and shows the kept frame now.
    void PaintNow();
    // The next paint of the surface renders a new frame, or only that part of it (widget
    // coordinates) anew when the part is not empty.
    void WantFrame(const CRect& part = {});
    // Whether the next paint redraws only a part, onto the frame the surface holds at its size.
    bool HasPartDue() const;
    // Has the surface paint a new frame once the events due have run.
    void RequestFrame();
    // The device no longer draws here.
    void Forget() { m_device = nullptr; }

    // The context has been made and the framebuffer can be.
    bool isValid() const { return m_context && m_context->isValid(); }
    QOpenGLContext* context() const { return isValid() ? m_context.get() : nullptr; }
    // The framebuffer the device renders into, made at the surface's size in pixels.
    GLuint defaultFramebufferObject();
    void makeCurrent();
    void doneCurrent();
    // Renders a frame and reads it; null when the context cannot be made.
    QImage grabFramebuffer();

    // The kept surface, moved onto the panel without a device, for one to adopt; null when no
    // surface is kept.
    static CQtGLView* TakeSpare(QWidget* panel);
    // The device no longer draws on the surface: it is kept, hidden and without a parent, when
    // none is and it has a context; otherwise it goes.
    static void LetGo(CQtGLView* surface);
    // Whether LetGo would keep the surface now.
    static bool WouldKeep(const CQtGLView& surface);

signals:
    // A frame was brought to the screen.
    void frameSwapped();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // On screen the native window covers the widget; a grab of the window draws the kept frame.
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the context the first time; false when it cannot be made.
    bool MakeContext();
    // Renders what the device owes into the framebuffer: a part onto the kept frame, or all.
    void Render();
    // Copies the kept frame into the native window and swaps it, when the window is shown.
    void Present();
    // Renders what is due, if anything, and presents the kept frame.
    void ShowCurrentFrame();
    // The window system shows the native window (again).
    void OnExposed();
    // Whether the framebuffer holds a frame of the device, at the surface's size, that no
    // request for a whole frame has made stale; a current one when no part is due either.
    bool HoldsFrameOfItsSize() const;
    bool HoldsCurrentFrame() const { return HoldsFrameOfItsSize() && m_partWanted.IsEmpty(); }
    QSize Pixels() const;

    COpenGL3Graphics* m_device { nullptr };
    bool m_painting { false };
    bool m_frameWanted { true };
    bool m_paintPosted { false };
    // What the next frame must redraw when no whole frame is wanted; empty for nothing.
    CRect m_partWanted;
    // Whether the framebuffer holds the device's last frame; one made anew (a resize, another
    // pixel ratio) holds none.
    bool m_holdsFrame { false };
    // Owned by its container, a child of this widget.
    CQtGLWindow* m_window { nullptr };
    QWidget* m_container { nullptr };
    QOffscreenSurface m_offscreen;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
};
