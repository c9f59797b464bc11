#include "OpenGL3Graphics.h"

#include "Bitmap.h"
#include "Check.h"
#include "GlslProgram.h"
#include "GlslResolveProgram.h"
#include "OpenGL3Mesh.h"
#include "OpenGL3Texture.h"
#include "QtGLContext.h"
#include "QtGLView.h"
#include "QtViewHost.h"
#include "Scene.h"

#include <QOpenGLContext>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Qt's context calls give no code of their own.
constexpr int32_t kNoCode = -1;

// Whether kept framebuffers of the given size can take a picture in their corner: it fits, and
// clearing them costs at most twice what its own would (a page's print cells differ by a few
// rows; a small picture after a large one gets framebuffers of its size).
bool TakesPicture(GLsizei keptWidth, GLsizei keptHeight, GLsizei width, GLsizei height)
{
    const auto area = [](GLsizei w, GLsizei h) { return static_cast<int64_t>(w) * h; };
    return width <= keptWidth && height <= keptHeight && 2 * area(width, height) >= area(keptWidth, keptHeight);
}

}


COpenGL3Graphics::COpenGL3Graphics() = default;

COpenGL3Graphics::~COpenGL3Graphics()
{
    Detach();
}

COpenGL3Graphics& COpenGL3Graphics::GetShared()
{
    // Lives for the process: at exit its context is not released while Qt's own statics go.
    static COpenGL3Graphics* shared = [] {
        auto* device = new COpenGL3Graphics;
        device->AttachToView(nullptr);
        return device;
    }();
    return *shared;
}

CQtGLView* COpenGL3Graphics::GetViewWidget() const
{
    return m_view.data();
}

void COpenGL3Graphics::AttachToView(CViewHost* view)
{
    Detach();
    m_viewHost = ToQtViewHost(view);

    // On a view, Qt makes the surface's context when it is first shown.
    if (m_viewHost) {
        if (AdoptReservedSurface())
            return;
        if (!m_viewHost->GetPainter()) {
            AddViewSurface();
            return;
        }
        m_pendingSurface = std::make_unique<QObject>();
        QTimer::singleShot(0, m_pendingSurface.get(), [this] { AddViewSurface(); });
        return;
    }

    // Off screen, a context of the device's own.
    // Without a 3.2 core context the device stays without functions, and the availability
    // test reports it.
    m_offscreen = std::make_unique<CQtOffscreenContext>();
    if (!m_offscreen->IsValid() || !m_offscreen->MakeCurrent())
        return;
    m_gl = GetGLFunctions(m_offscreen->GetContext());
    if (m_gl)
        SetUpState();
}

COpenGL3Graphics::CFramebuffer COpenGL3Graphics::s_keptDrawTarget;
const CQtGLView* COpenGL3Graphics::s_keptDrawTargetSurface = nullptr;

bool COpenGL3Graphics::AdoptReservedSurface()
{
    QWidget* widget = m_viewHost->GetWidget();
    if (!widget)
        return false;
    for (QObject* child : widget->children()) {
        auto* surface = dynamic_cast<CQtGLView*>(child);
        if (surface && !surface->HasDevice()) {
            m_view = surface;
            m_view->Adopt(*this);
            return true;
        }
    }
    return false;
}

void COpenGL3Graphics::AddViewSurface()
{
    m_pendingSurface.reset();
    if (!ZCHECK(m_viewHost && m_viewHost->GetWidget()))
        return;
    m_view = CQtGLView::TakeSpare(m_viewHost->GetWidget());
    if (m_view) {
        m_view->Adopt(*this);
        return;
    }
    m_view = new CQtGLView(m_viewHost->GetWidget(), this);
    m_view->show();
}

void COpenGL3Graphics::Detach()
{
    if (m_view && !s_keptDrawTargetSurface && CQtGLView::WouldKeep(*m_view)) {
        s_keptDrawTarget = std::exchange(m_drawTarget, {});
        s_keptDrawTargetSurface = m_view;
    }
    ReleaseGL();
    // The surface is kept for another panel, or goes.
    if (m_view) {
        CQtGLView::LetGo(m_view);
        m_view = nullptr;
    }
    m_pendingSurface.reset();
    m_offscreen.reset();
    m_viewHost = nullptr;
}

void COpenGL3Graphics::OnViewContextReady()
{
    m_gl = GetGLFunctions(m_view->context());
    if (s_keptDrawTargetSurface == m_view && !m_drawTarget.m_framebuffer) {
        m_drawTarget = std::exchange(s_keptDrawTarget, {});
        s_keptDrawTargetSurface = nullptr;
    }
    if (ZCHECK_SYSCALL(m_gl, kNoCode))
        SetUpState();
}

void COpenGL3Graphics::OnViewGone()
{
    ReleaseGL();
    m_view = nullptr;
}

void COpenGL3Graphics::OnSurfaceGone(const CQtGLView& surface)
{
    if (s_keptDrawTargetSurface != &surface)
        return;
    if (QOpenGLFunctions_3_2_Core* gl = GetGLFunctions(surface.context()))
        DeleteFramebufferNames(*gl, s_keptDrawTarget);
    s_keptDrawTarget = {};
    s_keptDrawTargetSurface = nullptr;
}

bool COpenGL3Graphics::MakeCurrent()
{
    if (m_offscreen)
        return m_offscreen->MakeCurrent();
    if (!m_view)
        return false;
    m_view->makeCurrent();
    return ZCHECK_SYSCALL(m_view->context() && QOpenGLContext::currentContext() == m_view->context(), kNoCode);
}

void COpenGL3Graphics::SetUpState()
{
    if (!MakeCurrent())
        return;
    Gl([](auto& gl) { gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); });
    Gl([](auto& gl) { gl.glDepthFunc(GL_LEQUAL); });
    Gl([](auto& gl) { gl.glEnable(GL_MULTISAMPLE); });
    GLint samples = 0;
    Gl([&](auto& gl) { gl.glGetIntegerv(GL_MAX_SAMPLES, &samples); });
    m_maxSamples = samples;
    GLint textureSamples = 0;
    Gl([&](auto& gl) { gl.glGetIntegerv(GL_MAX_COLOR_TEXTURE_SAMPLES, &textureSamples); });
    m_maxTextureSamples = textureSamples;
    m_stateSetUp = true;
}

void COpenGL3Graphics::ReleaseGL()
{
    // What was made in the context is deleted while it is current; without a context its
    // names are only forgotten (Gl then makes no call).
    if (!m_stateSetUp || !MakeCurrent())
        m_gl = nullptr;
    ClearCaches();
    // Its vertex array goes back to the pool before the pool goes.
    m_resolveProgram.reset();
    for (size_t pool = 0; pool < m_pools.size(); ++pool) {
        std::vector<GLuint>& names = m_pools[pool];
        const GLsizei count = static_cast<GLsizei>(names.size());
        if (pool == kVertexArrays)
            Gl([&](auto& gl) { gl.glDeleteVertexArrays(count, names.data()); });
        else
            Gl([&](auto& gl) { gl.glDeleteBuffers(count, names.data()); });
        names.clear();
    }
    std::ranges::for_each(m_programs, [](std::unique_ptr<CGlslProgram>& program) { program.reset(); });
    m_currentProgram = nullptr;
    Gl([](auto& gl) { gl.glFinish(); });
    m_stateSetUp = false;
    m_gl = nullptr;
}

void COpenGL3Graphics::Render()
{
    if (!m_viewHost) {
        if (HasContext())
            RenderScene();
        return;
    }
    // Qt does not repaint the surface with its panel: inside the panel's paint the surface
    // renders at once, so that the panel's flush shows the new frame.
    if (m_view && m_view->IsPainting())
        RenderScene();
    else if (m_view && m_viewHost->GetPainter())
        m_view->RenderNow();
    else if (m_view && m_viewHost->RepaintsSurface())
        m_view->WantFrame(m_viewHost->GetSurfacePart());
    else if (m_view)
        m_view->RequestFrame();
}

void COpenGL3Graphics::BeginFrame()
{
    MakeCurrent();
    const CCamera& camera = GetCamera();
    const CSize viewSize = camera.GetViewSize();
    const CRect& viewport = camera.GetViewport();
    const CColor background = m_scene ? m_scene->m_background : 0xFFFFFFFF;
    ZTRACE_VALUE(CSize, viewSize);
    ZTRACE_VALUE(CRect, viewport);
    ZTRACE_VALUE(CColor, background);

    // A view draws at its surface's pixel density.
    float scale = 1;
    if (m_view) {
        const uint64_t framebuffersBefore = m_framebuffersMade;
        const GLuint framebuffer = PrepareViewFramebuffer();
        Gl([&](auto& gl) { gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); });
        scale = GetDevicePixelRatio();
        // A framebuffer made anew holds no last frame to draw a part onto.
        if (m_framebuffersMade != framebuffersBefore)
            DropFramePart();
    } else {
        DropFramePart();
    }
    // The viewport counts rows from the top, OpenGL from the bottom.
    const GLint x = static_cast<GLint>(viewport.x0 * scale);
    const GLint y = static_cast<GLint>((viewSize.height - viewport.y1) * scale);
    const GLsizei width = static_cast<GLsizei>((viewport.x1 - viewport.x0) * scale);
    const GLsizei height = static_cast<GLsizei>((viewport.y1 - viewport.y0) * scale);
    Gl([&](auto& gl) { gl.glViewport(x, y, width, height); });
    Gl([&](auto& gl) {
        gl.glClearColor(ColorRed(background) / 255.0f, ColorGreen(background) / 255.0f, ColorBlue(background) / 255.0f,
                        ColorAlpha(background) / 255.0f);
    });
    if (const CRect* part = GetFramePart())
        ScissorTo(*part, viewSize, scale);
    Gl([](auto& gl) { gl.glClear(GL_COLOR_BUFFER_BIT); });
    // Programs and what the draws bind are bound afresh in every frame.
    m_currentProgram = nullptr;
    for (const std::unique_ptr<CGlslProgram>& program : m_programs)
        if (program)
            program->ForgetUniforms();
    m_bindings = {};
    m_unsentTriangles = 0;
}

void COpenGL3Graphics::ScissorTo(const CRect& part, CSize viewSize, float scale)
{
    // Whole device pixels round the part, rows counted from the bottom.
    const auto x0 = static_cast<GLint>(std::floor(std::max(part.x0, 0.0f) * scale));
    const auto x1 = static_cast<GLint>(std::ceil(std::min(part.x1, viewSize.width) * scale));
    const auto y0 = static_cast<GLint>(std::floor(std::max(viewSize.height - part.y1, 0.0f) * scale));
    const auto y1 = static_cast<GLint>(std::ceil(std::min(viewSize.height - part.y0, viewSize.height) * scale));
    Gl([&](auto& gl) { gl.glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)); });
    Gl([](auto& gl) { gl.glEnable(GL_SCISSOR_TEST); });
    m_scissored = true;
}

void COpenGL3Graphics::BindVertexArray(GLuint name)
{
    if (m_bindings.m_vertexArray != name)
        Gl([&](auto& gl) { gl.glBindVertexArray(name); });
    m_bindings.m_vertexArray = name;
}

void COpenGL3Graphics::BindTexture(GLuint name)
{
    if (m_bindings.m_texture != name)
        Gl([&](auto& gl) { gl.glBindTexture(GL_TEXTURE_2D, name); });
    m_bindings.m_texture = name;
}

void COpenGL3Graphics::SetBlending(bool on)
{
    if (m_bindings.m_blend != on)
        Gl([&](auto& gl) { on ? gl.glEnable(GL_BLEND) : gl.glDisable(GL_BLEND); });
    m_bindings.m_blend = on;
}

void COpenGL3Graphics::DrawTriangles(GLsizei indexCount)
{
    Gl([&](auto& gl) { gl.glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr); });
    m_unsentTriangles += indexCount / 3;
    if (m_depthOn && m_unsentTriangles >= kTrianglesPerFlush)
        Flush();
}

void COpenGL3Graphics::Flush()
{
    Gl([](auto& gl) { gl.glFlush(); });
    m_unsentTriangles = 0;
}

void COpenGL3Graphics::ReleaseBindings()
{
    if (m_bindings.m_vertexArray.value_or(0) != 0)
        Gl([](auto& gl) { gl.glBindVertexArray(0); });
    if (m_bindings.m_blend.value_or(false))
        Gl([](auto& gl) { gl.glDisable(GL_BLEND); });
    m_bindings = {};
}

void COpenGL3Graphics::EndFrame()
{
    ReleaseBindings();
    const bool scissored = std::exchange(m_scissored, false);
    // The flush of a view's frame is made even after an error: Qt shows what was drawn.
    if (!m_view || !m_gl)
        return;
    if (std::exchange(m_resolveIntoView, false)) {
        Gl([&](auto& gl) { gl.glBindFramebuffer(GL_FRAMEBUFFER, m_view->defaultFramebufferObject()); });
        // A part's scissor keeps the resolve to the part.
        ResolveIntoView(m_drawTarget.m_width, m_drawTarget.m_height);
    }
    if (scissored)
        Gl([](auto& gl) { gl.glDisable(GL_SCISSOR_TEST); });
    Invoke([](auto& gl) { gl.glFlush(); });
    const GLenum code = Invoke([](auto& gl) { return gl.glGetError(); });
    ZCHECK_SYSCALL(code == GL_NO_ERROR, code);
}

float COpenGL3Graphics::GetDevicePixelRatio() const
{
    return m_view ? static_cast<float>(m_view->devicePixelRatioF()) : 1;
}

void COpenGL3Graphics::DepthOn()
{
    // What the layers beneath drew (the grass: a screenful of filtered texels) is sent off
    // first, so that a software renderer's threads fill it in while the 3D layer is sent.
    Flush();
    m_depthOn = true;
    Gl([](auto& gl) { gl.glEnable(GL_DEPTH_TEST); });
    Gl([](auto& gl) { gl.glEnable(GL_CULL_FACE); });
    Gl([](auto& gl) { gl.glClear(GL_DEPTH_BUFFER_BIT); });
}

void COpenGL3Graphics::DepthOff()
{
    m_depthOn = false;
    Gl([](auto& gl) { gl.glDisable(GL_DEPTH_TEST); });
    Gl([](auto& gl) { gl.glDisable(GL_CULL_FACE); });
}

std::unique_ptr<CTexture> COpenGL3Graphics::CreateTexture(const CBitmap& image)
{
    return std::make_unique<COpenGL3Texture>(*this, image);
}

std::unique_ptr<CMesh> COpenGL3Graphics::CreateMesh(const CMeshData& triangles, bool perVertexColor, bool opaque,
                                                    CTexture* texture)
{
    auto* glTexture = dynamic_cast<COpenGL3Texture*>(texture);
    if (texture && !ZCHECK(glTexture))
        return nullptr;

    // Indices are 16-bit: each must name one of at most 65535 vertices.
    const size_t vertexCount = triangles.m_vertices.size();
    const bool indicesFit = vertexCount <= CMeshData::kMaxVertices
        && std::ranges::all_of(triangles.m_indices, [vertexCount](uint16_t index) { return index < vertexCount; });
    if (!ZCHECK(indicesFit && !triangles.m_indices.empty()))
        return nullptr;

    return std::make_unique<COpenGL3Mesh>(*this, *GetProgram(perVertexColor, glTexture != nullptr), triangles, opaque,
                                          glTexture);
}

CGlslProgram* COpenGL3Graphics::GetProgram(bool perVertexColor, bool textured)
{
    std::unique_ptr<CGlslProgram>& program = m_programs[(textured ? 1u : 0u) + (perVertexColor ? 2u : 0u)];
    if (!program) {
        program = std::make_unique<CGlslProgram>(*this, perVertexColor, textured);
    }
    return program.get();
}

GLuint COpenGL3Graphics::TakeName(Pool pool)
{
    std::vector<GLuint>& names = m_pools[static_cast<size_t>(pool)];
    if (names.empty()) {
        if (!CanCall())
            return 0;
        names.resize(kNamesPerRefill);
        if (pool == kVertexArrays)
            Gl([&](auto& gl) { gl.glGenVertexArrays(static_cast<GLsizei>(names.size()), names.data()); });
        else
            Gl([&](auto& gl) { gl.glGenBuffers(static_cast<GLsizei>(names.size()), names.data()); });
    }
    const GLuint name = names.back();
    names.pop_back();
    return name;
}

std::string COpenGL3Graphics::GetGLString(GLenum name)
{
    // Another device's context may be current.
    if (!MakeCurrent())
        return "";
    const GLubyte* value = Gl([name](auto& gl) { return gl.glGetString(name); });
    return value ? reinterpret_cast<const char*>(value) : "";
}

void COpenGL3Graphics::CheckGlError()
{
    const GLenum code = s_injectedError != GL_NO_ERROR ? std::exchange(s_injectedError, GL_NO_ERROR)
                                                       : Invoke([](auto& gl) { return gl.glGetError(); });
    if (code == GL_NO_ERROR)
        return;
    ZTRACE_VALUE(int32_t, static_cast<int32_t>(code));
    COpenGL3GraphicsSystem::GetObject().ReportGraphicsError(code == GL_OUT_OF_MEMORY ? 2 : 3);
}

void COpenGL3Graphics::RenderToBitmap(CScene* scene, CBitmap& bitmap, CSize wholeSize, CPoint offset)
{
    // The camera covers the piece of the whole picture.
    const CSize size = bitmap.GetSize();
    ZTRACE_VALUE(CSize, wholeSize);
    ZTRACE_VALUE(CPoint, offset);
    ZTRACE_VALUE(CSize, size);
    if (!ZCHECK(scene) || bitmap.GetPixels().empty())
        return;
    SetScene(scene);
    SetCamera(size, wholeSize, offset);
    // A device that cannot draw must not give a blank picture as a rendered one.
    if (!MakeCurrent()) {
        COpenGL3GraphicsSystem::GetObject().ReportGraphicsError(3);
        return;
    }
    RenderIntoFramebuffers(bitmap);
}

void COpenGL3Graphics::ClearCaches()
{
    CAcceleratedGraphics::ClearCaches();
    DeleteFramebuffer(m_drawTarget);
    DeleteFramebuffer(m_readTarget);
}

GLuint COpenGL3Graphics::PrepareFramebuffer(CFramebuffer& kept, GLsizei width, GLsizei height, GLsizei samples,
                                            bool depth, ColorStore color)
{
    const bool colorTexture = color == ColorStore::MultisampleTexture;
    if (kept.m_framebuffer && kept.m_width == width && kept.m_height == height && kept.m_samples == samples
        && (kept.m_colorTexture != 0) == colorTexture && (kept.m_renderbuffers[1] != 0) == depth)
        return kept.m_framebuffer;
    DeleteFramebuffer(kept);
    ZTRACE_VALUE(int32_t, samples);
    kept.m_width = width;
    kept.m_height = height;
    kept.m_samples = samples;
    Gl([&](auto& gl) { gl.glGenFramebuffers(1, &kept.m_framebuffer); });
    if (!colorTexture)
        Gl([&](auto& gl) { gl.glGenRenderbuffers(1, &kept.m_renderbuffers[0]); });
    if (depth)
        Gl([&](auto& gl) { gl.glGenRenderbuffers(1, &kept.m_renderbuffers[1]); });
    Gl([&](auto& gl) { gl.glBindFramebuffer(GL_FRAMEBUFFER, kept.m_framebuffer); });
    auto attach = [&](GLenum attachment, GLuint renderbuffer, GLenum format) {
        Gl([&](auto& gl) { gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer); });
        Gl([&](auto& gl) { gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height); });
        Gl([&](auto& gl) { gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer); });
    };
    if (colorTexture) {
        // Fixed sample locations, as the depth renderbuffer beside it has.
        Gl([&](auto& gl) { gl.glGenTextures(1, &kept.m_colorTexture); });
        Gl([&](auto& gl) { gl.glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, kept.m_colorTexture); });
        Gl([&](auto& gl) {
            gl.glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
        });
        Gl([](auto& gl) { gl.glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0); });
        Gl([&](auto& gl) {
            gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE,
                                      kept.m_colorTexture, 0);
        });
    } else {
        attach(GL_COLOR_ATTACHMENT0, kept.m_renderbuffers[0], GL_RGBA8);
    }
    if (depth)
        attach(GL_DEPTH_ATTACHMENT, kept.m_renderbuffers[1], GL_DEPTH_COMPONENT32);
    Gl([](auto& gl) { gl.glBindRenderbuffer(GL_RENDERBUFFER, 0); });
    Gl([](auto& gl) { gl.glDrawBuffer(GL_COLOR_ATTACHMENT0); });
    const GLenum status = Gl([](auto& gl) { return gl.glCheckFramebufferStatus(GL_FRAMEBUFFER); });
    if (status != GL_FRAMEBUFFER_COMPLETE && CanCall()) {
        ZTRACE_VALUE(int32_t, static_cast<int32_t>(status));
        COpenGL3GraphicsSystem::GetObject().ReportGraphicsError(3);
    }
    ++m_framebuffersMade;
    return kept.m_framebuffer;
}

void COpenGL3Graphics::DeleteFramebufferNames(QOpenGLFunctions_3_2_Core& gl, CFramebuffer& kept)
{
    gl.glDeleteFramebuffers(1, &kept.m_framebuffer);
    gl.glDeleteRenderbuffers(2, kept.m_renderbuffers.data());
    if (kept.m_colorTexture)
        gl.glDeleteTextures(1, &kept.m_colorTexture);
    kept = {};
}

void COpenGL3Graphics::DeleteFramebuffer(CFramebuffer& kept)
{
    // Without a context the names are only forgotten (Gl then makes no call).
    if (kept.m_framebuffer) {
        Gl([&](auto& gl) { gl.glDeleteFramebuffers(1, &kept.m_framebuffer); });
        // Zero names are ignored.
        Gl([&](auto& gl) { gl.glDeleteRenderbuffers(2, kept.m_renderbuffers.data()); });
        if (kept.m_colorTexture)
            Gl([&](auto& gl) { gl.glDeleteTextures(1, &kept.m_colorTexture); });
    }
    kept = {};
}

GLuint COpenGL3Graphics::PrepareViewFramebuffer()
{
    const GLuint surface = m_view->defaultFramebufferObject();
    const qreal scale = m_view->devicePixelRatioF();
    const auto width = static_cast<GLsizei>(m_view->width() * scale);
    const auto height = static_cast<GLsizei>(m_view->height() * scale);
    const GLsizei samples = std::min({ m_scene && m_scene->Has3DLayers() ? kViewSamples3D : kViewSamples2D,
                                       m_maxSamples, m_maxTextureSamples });
    m_resolveIntoView = samples > 1 && width > 0 && height > 0;
    if (!m_resolveIntoView) {
        DeleteFramebuffer(m_drawTarget);
        return surface;
    }
    // Only 3D layers test depth.
    const bool depth = m_scene && m_scene->Has3DLayers();
    return PrepareFramebuffer(m_drawTarget, width, height, samples, depth, ColorStore::MultisampleTexture);
}

void COpenGL3Graphics::ResolveIntoView(GLsizei width, GLsizei height)
{
    if (!m_resolveProgram || m_resolveProgram->GetSamples() != m_drawTarget.m_samples)
        m_resolveProgram = std::make_unique<CGlslResolveProgram>(*this, m_drawTarget.m_samples);
    m_resolveProgram->Resolve(m_drawTarget.m_colorTexture, width, height);
}

void COpenGL3Graphics::RenderIntoFramebuffers(CBitmap& bitmap)
{
    const GLsizei width = static_cast<GLsizei>(bitmap.GetWidth());
    const GLsizei height = static_cast<GLsizei>(bitmap.GetHeight());

    // The multisampled framebuffer to draw into and the single-sample one to resolve into;
    // the picture lies in their bottom-left corner, where the viewport and the reads start.
    const bool kept = m_drawTarget.m_framebuffer
        && TakesPicture(m_drawTarget.m_width, m_drawTarget.m_height, width, height);
    const GLsizei targetWidth = kept ? m_drawTarget.m_width : width;
    const GLsizei targetHeight = kept ? m_drawTarget.m_height : height;
    const GLuint draw = PrepareFramebuffer(m_drawTarget, targetWidth, targetHeight, m_maxSamples, true);
    const GLuint read = PrepareFramebuffer(m_readTarget, targetWidth, targetHeight, 0, false);

    // The scene.
    Gl([&](auto& gl) { gl.glBindFramebuffer(GL_FRAMEBUFFER, draw); });
    RenderScene();

    // Resolved, then read straight into the bitmap, bottom row first as OpenGL gives the rows.
    Gl([&](auto& gl) { gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, draw); });
    Gl([&](auto& gl) { gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, read); });
    Gl([&](auto& gl) {
        gl.glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
    Gl([&](auto& gl) { gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, read); });
    Gl([&](auto& gl) {
        gl.glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.GetPixels().data());
    });

    // The framebuffers are kept; the surface's own, which need not be 0, is bound again.
    const GLuint surfaceFramebuffer = m_offscreen ? m_offscreen->GetContext()->defaultFramebufferObject() : 0;
    Gl([&](auto& gl) { gl.glBindFramebuffer(GL_FRAMEBUFFER, surfaceFramebuffer); });
}
