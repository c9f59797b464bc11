#pragma once
// The accelerated device on the OpenGL 3.2 core profile. It owns a context, on a panel's view
// or off screen, builds the GLSL programs it draws with, pools buffer and vertex-array names,
// and renders scenes into bitmaps through a multisampled framebuffer. The framebuffers it
// makes are kept for the next frame while the size and sample count stay. One device is made
// per panel that shows a scene; one more, shared, serves every off-screen render and the
// availability test.
//
// Samples per pixel: off-screen renders take the most the context offers. On a view, a scene
// without 3D layers (a map), whose thin lines and text must stay smooth, is drawn at
// kViewSamples2D; one with 3D layers, whose many triangles cost a software renderer most, at
// kViewSamples3D. More than one sample draws into a framebuffer of the device's own, whose
// colour texture is resolved into the surface's at the end of the frame by a small program
// (a resolving blit would cost a software renderer far more to set up in each new context);
// one sample draws straight into the surface's.
//
// A view's frame may redraw only a part of the view onto the last one: the clear, the draws
// and the resolve are scissored to it, and both framebuffers keep the rest.
//
// Within a frame the device knows what its draws have bound (vertex array, texture, blending),
// and a draw binds only what differs.
//
// Every OpenGL call goes through Gl: it is made only while the "OpenGL3" record has had no
// error and is then checked. After the first error the process makes no OpenGL call but the
// flush at the end of a view's frame.

#include "AcceleratedGraphics.h"
#include "OpenGL3GraphicsSystem.h"

#include <QObject>
#include <QOpenGLFunctions_3_2_Core>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class CGlslProgram;
class CGlslResolveProgram;
class CQtGLView;
class CQtOffscreenContext;
class CQtViewHost;

class COpenGL3Graphics final : public CAcceleratedGraphics {
public:
    // The pools of free names.
    enum Pool : int { kVertexBuffers = 0, kIndexBuffers = 1, kVertexArrays = 2 };

    COpenGL3Graphics();
    ~COpenGL3Graphics() override;

    // The device of off-screen renders, attached off screen when made.
    static COpenGL3Graphics& GetShared();

    // With a view the device draws into a GL surface over the view's widget, rendering when
    // Qt paints it; without one it makes an off-screen context of its own. A surface that the
    // view made ready with its window is taken at once; otherwise, inside the view's paint
    // event, a new surface is added right after it: Qt cannot change how a window is painted
    // while it paints it.
    void AttachToView(CViewHost* view) override;
    CGraphicsSystem* GetGraphicsSystem() override { return &COpenGL3GraphicsSystem::GetObject(); }
    // On a view, a frame is rendered when Qt paints the surface: asked outside a paint, the
    // surface is scheduled for one, unless the view's own paint is in progress, which paints
    // the surface with it, or the host paints the surface next (a frame of the part it
    // repaints, when it repaints one). Without a context nothing is rendered.
    void Render() override;

    // On a view the frame is drawn into the framebuffer of its sample count and, when that is
    // the device's own, resolved into the surface's at the end.
    void BeginFrame() override;
    void EndFrame() override;
    void DepthOn() override;
    void DepthOff() override;
    // A view's surface has the pixels of its screen; an off-screen render one per pixel.
    float GetDevicePixelRatio() const override;
    std::unique_ptr<CTexture> CreateTexture(const CBitmap& image) override;
    // A mesh whose indices do not fit its vertices fails a check and is not made.
    std::unique_ptr<CMesh> CreateMesh(const CMeshData& triangles, bool perVertexColor, bool opaque,
                                      CTexture* texture) override;

    // Also drops the framebuffers.
    void ClearCaches() override;

    // Off screen: renders the piece of a picture of the whole size at the offset into the
    // bitmap, at the bitmap's size. The pixels are those OpenGL reads back, bottom row first.
    void RenderToBitmap(CScene* scene, CBitmap& bitmap, CSize wholeSize, CPoint offset);
    // A failure is reported as a failed system call.
    bool MakeCurrent();
    // Whether the device has a context with OpenGL 3.2 core functions.
    bool HasContext() const { return m_gl != nullptr; }
    // The value of glGetString in the device's context; empty when the call is skipped or
    // gives nothing.
    std::string GetGLString(GLenum name);

    // A free name of the pool; 128 new ones when it is empty.
    GLuint TakeName(Pool pool);
    void GiveBackName(Pool pool, GLuint name) { m_pools[static_cast<size_t>(pool)].push_back(name); }

    // The program of a variant, built on first use.
    CGlslProgram* GetProgram(bool perVertexColor, bool textured);
    CGlslProgram* GetCurrentProgram() const { return m_currentProgram; }
    void SetCurrentProgram(CGlslProgram* program) { m_currentProgram = program; }
    // Binds, each call made only when it changes what is bound. What a frame has bound is
    // known from the device's own binds since the frame began.
    void BindVertexArray(GLuint name);
    void BindTexture(GLuint name);
    void SetBlending(bool on);
    // Draws the bound vertex array's first indexCount 16-bit indices as triangles. In a 3D
    // layer, once kTrianglesPerFlush are drawn since the frame's work was last sent off, they
    // are sent: a software renderer's threads fill them in while the next ones are sent.
    void DrawTriangles(GLsizei indexCount);
    // A texture was bound otherwise: the next BindTexture binds.
    void ForgetBoundTexture() { m_bindings.m_texture.reset(); }

    // The one way to OpenGL: the call is made only while no graphics error has come and this
    // device has a context, and is followed by CheckGlError. A skipped call gives zero.
    template <typename Call>
    auto Gl(Call&& call) -> std::invoke_result_t<Call, QOpenGLFunctions_3_2_Core&>
    {
        using Result = std::invoke_result_t<Call, QOpenGLFunctions_3_2_Core&>;
        if (!CanCall())
            return Result();
        if constexpr (std::is_void_v<Result>) {
            Invoke(call);
            CheckGlError();
        } else {
            Result result = Invoke(call);
            CheckGlError();
            return result;
        }
    }
    // The same without the check, for calls whose errors the caller reads itself.
    template <typename Call>
    auto GlUnchecked(Call&& call) -> std::invoke_result_t<Call, QOpenGLFunctions_3_2_Core&>
    {
        using Result = std::invoke_result_t<Call, QOpenGLFunctions_3_2_Core&>;
        return CanCall() ? Invoke(call) : Result();
    }
    // Unbinds what the frame's draws bound and turns blending off, as the frame found them.
    void ReleaseBindings();
    // glGetError: a code is kept as a checkpoint value and reported to the record, with
    // severity 2 for running out of memory and 3 for any other.
    void CheckGlError();

    // For tests: every OpenGL call of the process is counted, and the next CheckGlError can be
    // made to see a given code.
    static uint64_t GetCallCount() { return s_callCount; }
    static void InjectError(GLenum code) { s_injectedError = code; }
    // For tests: how many framebuffers the device has made, and whether it keeps any.
    uint64_t GetFramebuffersMade() const { return m_framebuffersMade; }
    bool HasFramebuffers() const { return m_drawTarget.m_framebuffer != 0 || m_readTarget.m_framebuffer != 0; }
    // The surface on the view, null off screen.
    CQtGLView* GetViewWidget() const;

    // From the view's surface: its context was made, or the device adopted a surface that has one.
    void OnViewContextReady();
    // The surface and its context are being destroyed.
    void OnViewGone();
    // A surface is being destroyed while its context is current: what it kept for the next
    // device goes with it.
    static void OnSurfaceGone(const CQtGLView& surface);

    static constexpr size_t kNamesPerRefill = 128;
    static constexpr GLsizei kTrianglesPerFlush = 30000;
    static constexpr GLsizei kViewSamples2D = 4;
    static constexpr GLsizei kViewSamples3D = 1;

    // Whether Gl makes its calls: a context is there and no error has come.
    bool CanCall() const { return m_gl && !COpenGL3GraphicsSystem::GetObject().IsStopped(); }

private:
    // Where a framebuffer of the device's own keeps its colour: a renderbuffer, or a
    // multisampled texture that a view's frame is resolved from by drawing.
    enum class ColorStore { Renderbuffer, MultisampleTexture };

    // A framebuffer of the device's own: colour in a renderbuffer or a texture and, when asked,
    // depth in a renderbuffer.
    struct CFramebuffer {
        GLsizei m_width { 0 };
        GLsizei m_height { 0 };
        GLsizei m_samples { 0 };
        GLuint m_framebuffer { 0 };
        // Colour (0 when kept in the texture), then depth or 0.
        std::array<GLuint, 2> m_renderbuffers {};
        GLuint m_colorTexture { 0 };
    };

    template <typename Call>
    auto Invoke(Call&& call)
    {
        ++s_callCount;
        return call(*m_gl);
    }

    // The surface over the view's widget: one made ready with the view's window, when there
    // is one that no device has taken, or else a new one.
    bool AdoptReservedSurface();
    void AddViewSurface();
    void SetUpState();
    // Everything made in the context goes, while it is current; afterwards no call is made.
    void ReleaseGL();
    void Detach();
    void RenderIntoFramebuffers(CBitmap& bitmap);
    // The kept framebuffer when it has that size, sample count, colour store and depth, else
    // one made anew in its place; an incomplete one is reported as a graphics error.
    GLuint PrepareFramebuffer(CFramebuffer& kept, GLsizei width, GLsizei height, GLsizei samples, bool depth,
                              ColorStore color = ColorStore::Renderbuffer);
    void DeleteFramebuffer(CFramebuffer& kept);
    // Deletes the names in the current context, whose functions those are.
    static void DeleteFramebufferNames(QOpenGLFunctions_3_2_Core& gl, CFramebuffer& kept);
    // The framebuffer a view's frame draws into: its own, or the device's multisampled one.
    GLuint PrepareViewFramebuffer();
    // Draws the mean of each pixel's samples of m_drawTarget into the bound surface.
    void ResolveIntoView(GLsizei width, GLsizei height);
    // Sends off what the frame drew so far.
    void Flush();
    // Keeps the frame's clear, draws and resolve inside the part of the view (camera pixels).
    void ScissorTo(const CRect& part, CSize viewSize, float scale);

    QOpenGLFunctions_3_2_Core* m_gl { nullptr };
    CGlslProgram* m_currentProgram { nullptr };
    // By variant: (textured ? 1 : 0) + (per-vertex colour ? 2 : 0).
    std::array<std::unique_ptr<CGlslProgram>, 4> m_programs;
    std::array<std::vector<GLuint>, 3> m_pools;
    bool m_stateSetUp { false };
    // GL_MAX_SAMPLES of the context, and GL_MAX_COLOR_TEXTURE_SAMPLES, which bounds a view's.
    GLsizei m_maxSamples { 0 };
    GLsizei m_maxTextureSamples { 0 };
    // The multisampled framebuffer that frames are drawn into, and the single-sample one that
    // an off-screen render resolves into and reads.
    CFramebuffer m_drawTarget;
    CFramebuffer m_readTarget;
    // A view's m_drawTarget kept with its surface, which is kept for the next panel, and that
    // surface: the driver clears new storage, several ms for a window's map.
    static CFramebuffer s_keptDrawTarget;
    static const CQtGLView* s_keptDrawTargetSurface;
    // Whether the view's frame in progress is drawn into m_drawTarget.
    bool m_resolveIntoView { false };
    // Whether the frame in progress is scissored to a part.
    bool m_scissored { false };
    // Whether a 3D layer is being drawn, and the triangles it drew since the last flush.
    bool m_depthOn { false };
    GLsizei m_unsentTriangles { 0 };
    // What the frame's draws have bound; unknown at the start of a frame.
    struct CBindings {
        std::optional<GLuint> m_vertexArray;
        std::optional<GLuint> m_texture;
        std::optional<bool> m_blend;
    };
    CBindings m_bindings;
    // Made at the first multisampled frame of a view, for its sample count.
    std::unique_ptr<CGlslResolveProgram> m_resolveProgram;
    uint64_t m_framebuffersMade { 0 };
    // At most one of the two.
    std::unique_ptr<CQtOffscreenContext> m_offscreen;
    QPointer<CQtGLView> m_view;
    CQtViewHost* m_viewHost { nullptr };
    // Cancels a surface still to be added when it goes.
    std::unique_ptr<QObject> m_pendingSurface;

    static inline uint64_t s_callCount = 0;
    static inline GLenum s_injectedError = GL_NO_ERROR;
};
