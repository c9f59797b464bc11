#pragma once
// One GLSL program of the accelerated device: a variant with or without per-vertex colour and
// with or without a texture. Its sources follow the context's version; compile, link and
// uniform failures keep their text for the crash log and count as graphics failures. A program
// that built whole is kept for the context's share group and taken from there by every later
// device of the group; one that failed is the device's own.

#include "Color.h"

#include <QtGui/qopengl.h>

#include <array>
#include <optional>
#include <string>

class CCamera;
class COpenGL3Graphics;
class CTransform;

// The number of the "#version" line for a context of that version: 140 for 3.1, 150 for 3.2,
// otherwise the major and minor digits followed by 0.
std::string GetGlslVersion(int major, int minor);
// The number of the "#version" line for the device's current context.
std::string GetContextGlslVersion(COpenGL3Graphics& device);

// One stage compiled in the device's current context; zero on failure, which passes the
// variant's letters, "V" or "F" for the stage, and the compiler's log to SetShaderError and
// reports severity 3.
GLuint CompileGlslShader(COpenGL3Graphics& device, GLenum stage, const std::string& source, const std::string& variant);
// Links the program with its shaders attached; a failure keeps the log for the crash log and
// reports severity 3. Whether it linked.
bool LinkGlslProgram(COpenGL3Graphics& device, GLuint program);

class CGlslProgram {
public:
    // Builds the program in the device's current context.
    CGlslProgram(COpenGL3Graphics& device, bool perVertexColor, bool textured);
    ~CGlslProgram();
    CGlslProgram(const CGlslProgram&) = delete;
    CGlslProgram& operator=(const CGlslProgram&) = delete;

    void Use();
    // The matrix is the camera's projection times the local-to-view transform; the colour is
    // taken only by a program without per-vertex colour.
    void SetUniforms(const CCamera& camera, const CTransform& localToView, CColor color);
    // Another device of the group may set the uniforms between two frames of this one: each
    // frame sets them afresh.
    void ForgetUniforms();

    bool HasPerVertexColor() const { return m_perVertexColor; }
    bool IsTextured() const { return m_textured; }

    // The last shader error of the process, kept for the crash log.
    static void SetShaderError(const std::string& text);
    static const std::string& GetLastShaderError();

private:
    std::string MakeVertexSource(const std::string& version) const;
    std::string MakeFragmentSource(const std::string& version) const;
    // Zero on failure.
    GLuint Compile(GLenum stage, const std::string& source);
    // Whether it linked.
    bool Link();
    GLint FindUniform(const char* name);
    void FindUniforms();

    COpenGL3Graphics& m_device;
    bool m_perVertexColor { false };
    bool m_textured { false };
    GLuint m_vertexShader { 0 };
    GLuint m_fragmentShader { 0 };
    GLuint m_program { 0 };
    // Kept for the group, not deleted with the device.
    bool m_shared { false };
    GLint m_matrixLocation { -1 };
    GLint m_colorLocation { -1 };
    // Set once, at the first use; -1 afterwards and when untextured.
    GLint m_textureUnitLocation { -1 };
    // The uniforms' values as last set.
    std::optional<std::array<float, 16>> m_matrix;
    std::optional<CColor> m_color;
};
