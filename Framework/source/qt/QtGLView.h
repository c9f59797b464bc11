#pragma once
// The OpenGL surface of a panel: a widget that covers the panel's widget, lets its mouse
// events through to it, and has its device render a frame whenever one is asked for. Qt makes
// the widget's context when it is first shown and may make a new one when the widget moves to
// another window; the device hears of both until it lets the surface go.
//
// A surface may be made before its device, with its panel's window, so that the window is
// made for OpenGL composition from the start; it draws nothing until a device adopts it.
//
// The driver compiles the programs again for each context: a surface whose device lets it go
// is kept, with its context, for the next panel (the next window's map draws at once).
//
// Qt also paints the surface for reasons of its own (showing it, composing the window anew):
// the surface keeps its last frame, and such a paint renders only when its device has asked
// for a frame or when its framebuffer is new. A grab of the surface always renders. Asked for
// parts of a frame only, it redraws them onto the frame it keeps; without one, all of it.

#include "Geometry.h"

#include <QOpenGLWidget>

class COpenGL3Graphics;

class CQtGLView final : public QOpenGLWidget {
public:
    // Hidden until shown when the panel is: showing it may make its context at once. Without a
    // device the surface waits for one to adopt it.
    CQtGLView(QWidget* panel, COpenGL3Graphics* device);
    // The device releases what it made in the context while the widget can still make it current.
    ~CQtGLView() override;

    // Inside paintGL: the device renders into this widget's framebuffer.
    bool IsPainting() const { return m_painting; }
    bool HasDevice() const { return m_device != nullptr; }
    // The device draws here from now on; a context made already is ready for it at once.
    void Adopt(COpenGL3Graphics& device);
    // Renders a frame into the surface now, as Qt's paint of it would; the window's next flush
    // shows it.
    void RenderNow();
    // The next paint of the surface renders a new frame, or only that part of it (widget
    // coordinates) anew when the part is not empty.
    void WantFrame(const CRect& part = {});
    // Whether the next paint redraws only a part, onto the frame the surface holds at its size.
    bool HasPartDue() const;
    // Has Qt paint the surface with a new frame.
    void RequestFrame();
    // The device no longer draws here.
    void Forget() { m_device = nullptr; }

    // The kept surface, moved onto the panel without a device, for one to adopt; null when no
    // surface is kept.
    static CQtGLView* TakeSpare(QWidget* panel);
    // The device no longer draws on the surface: it is kept, hidden and without a parent, when
    // none is and it has a context; otherwise it goes.
    static void LetGo(CQtGLView* surface);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintEvent(QPaintEvent* event) override;
    void paintGL() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the framebuffer holds a frame of the device, at the surface's size, that no
    // request for a whole frame has made stale; a current one when no part is due either.
    bool HoldsFrameOfItsSize() const;
    bool HoldsCurrentFrame() const { return HoldsFrameOfItsSize() && m_partWanted.IsEmpty(); }
    QSize Pixels() const;

    COpenGL3Graphics* m_device { nullptr };
    bool m_painting { false };
    bool m_frameWanted { true };
    // What the next frame must redraw when no whole frame is wanted; empty for nothing.
    CRect m_partWanted;
    // The framebuffer and its size in pixels when the last frame was rendered into it; a
    // framebuffer that Qt made anew (a resize, a new context, another pixel ratio) holds none.
    bool m_holdsFrame { false };
    QSize m_framePixels;
};
