/*
 * Generates, compiles and links the shaders for a drawing variant, then feeds the program its
 * matrix, colour and sampler. The constructor does the building: it reads the context's version,
 * writes both sources and asks the store for a program with the same text before compiling its
 * own. Use must come before SetUniforms, because uniform calls act on the current program. OpenGL
 * calls go through the device, which skips them after an error, so results are checked against
 * CanCall before a failure is reported.
 */
#include "GlslProgram.h"

#include "Camera.h"
#include "Check.h"
#include "OpenGL3Graphics.h"
#include "OpenGL3GraphicsSystem.h"
#include "GlslProgramStore.h"
#include "Transform.h"

#include <array>

namespace {

// Link ties the names to these slots, so the numbers stay the same across variants: texture
// coordinates use 2 even when there is no colour at 1.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kColorAttribute = 1;
constexpr GLuint kTextureCoordAttribute = 2;

// Shared by the whole process; a later successful compile does not clear it.
std::string g_lastShaderError;

// a x b of two column-major 4 x 4 matrices.
std::array<float, 16> Multiply(const float* a, const float* b)
{
    // Element (row, column) is at 4 * column + row, so product[1] is a[1] * b[0] + a[5] * b[1] +
    // a[9] * b[2] + a[13] * b[3].
    std::array<float, 16> product {};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[4 * k + row] * b[4 * column + k];
            product[static_cast<size_t>(4 * column + row)] = sum;
        }
    }
    return product;
}

void ReportFailure()
{
    COpenGL3GraphicsSystem::GetObject().ReportGraphicsError(3);
}

}

std::string GetGlslVersion(int major, int minor)
{
    if (major == 3 && minor == 1)
        return "140";
    if (major == 3 && minor == 2)
        return "150";
    // From 3.3 on the numbers agree: 3.3 gives "330" and 4.1 gives "410".
    return std::to_string(major) + std::to_string(minor) + "0";
}

std::string GetContextGlslVersion(COpenGL3Graphics& device)
{
    // If the queries are skipped the zeros remain and the version becomes "000".
    GLint major = 0;
    GLint minor = 0;
    device.Gl([&](auto& gl) { gl.glGetIntegerv(GL_MAJOR_VERSION, &major); });
    device.Gl([&](auto& gl) { gl.glGetIntegerv(GL_MINOR_VERSION, &minor); });
    return GetGlslVersion(major, minor);
}

GLuint CompileGlslShader(COpenGL3Graphics& device, GLenum stage, const std::string& source, const std::string& variant)
{
    const GLuint shader = device.Gl([&](auto& gl) { return gl.glCreateShader(stage); });
    const char* text = source.c_str();
    device.Gl([&](auto& gl) { gl.glShaderSource(shader, 1, &text, nullptr); });
    device.Gl([&](auto& gl) { gl.glCompileShader(shader); });
    GLint compiled = GL_FALSE;
    device.Gl([&](auto& gl) { gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled); });
    if (compiled == GL_TRUE)
        return shader;
    // Skipped calls (after an error) give answers that are no failures.
    if (!device.CanCall())
        return 0;

    // The source and the compiler's log go to the crash log.
    GLint length = 0;
    device.Gl([&](auto& gl) { gl.glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length); });
    // The extra character leaves a terminator even when the length is zero or the call is skipped;
    // without one, find would return npos and resize would throw.
    std::string log(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    device.Gl([&](auto& gl) { gl.glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data()); });
    log.resize(log.find('\0'));
    ZTRACE_VALUE(std::string, source);
    ZTRACE_VALUE(std::string, log);
    // A failed fragment stage of the coloured, textured variant is recorded as "CTF" followed by
    // the log.
    CGlslProgram::SetShaderError(variant + (stage == GL_VERTEX_SHADER ? "V" : "F") + log);
    ReportFailure();
    device.Gl([&](auto& gl) { gl.glDeleteShader(shader); });
    return 0;
}

// A program that fails to link is not deleted here and remains the caller's, whereas
// CompileGlslShader deletes its failed shader.
bool LinkGlslProgram(COpenGL3Graphics& device, GLuint program)
{
    device.Gl([&](auto& gl) { gl.glLinkProgram(program); });
    GLint linked = GL_FALSE;
    device.Gl([&](auto& gl) { gl.glGetProgramiv(program, GL_LINK_STATUS, &linked); });
    if (linked == GL_TRUE)
        return true;
    if (!device.CanCall())
        return false;

    GLint length = 0;
    device.Gl([&](auto& gl) { gl.glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length); });
    std::string log(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    device.Gl([&](auto& gl) { gl.glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data()); });
    log.resize(log.find('\0'));
    ZTRACE_VALUE(std::string, log);
    ReportFailure();
    return false;
}

void CGlslProgram::SetShaderError(const std::string& text)
{
    ZTRACE_VALUE(std::string, text);
    g_lastShaderError = text;
}

const std::string& CGlslProgram::GetLastShaderError()
{
    return g_lastShaderError;
}

CGlslProgram::CGlslProgram(COpenGL3Graphics& device, bool perVertexColor, bool textured)
    : m_device(device)
    , m_perVertexColor(perVertexColor)
    , m_textured(textured)
{
    // The version of the context.
    const std::string version = GetContextGlslVersion(m_device);
    // The sources contain the version and the variant's declarations, so their text is enough to
    // tell programs apart in the store.
    const std::string vertexSource = MakeVertexSource(version);
    const std::string fragmentSource = MakeFragmentSource(version);

    // Another device of the group built it already.
    CGlslProgramStore& store = CGlslProgramStore::GetObject();
    m_program = store.Find(vertexSource, fragmentSource);
    if (m_program) {
        m_shared = true;
        // Locations are kept in this object, not in the store, so a program taken from there is
        // queried again.
        FindUniforms();
        return;
    }

    // 3, 4, 5. Both stages.
    m_vertexShader = Compile(GL_VERTEX_SHADER, vertexSource);
    m_fragmentShader = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // One stage may have compiled; its name stays in the member for the destructor to delete.
    if (!m_vertexShader || !m_fragmentShader)
        return;

    // 6, 7. The program and where its uniforms are.
    const bool linked = Link();
    FindUniforms();
    // A uniform counts only if the variant declares it: the colour without per-vertex colour, the
    // sampler with a texture. An incomplete program is not stored and stays this object's own.
    const bool whole = linked && m_device.CanCall() && m_matrixLocation >= 0
        && (m_perVertexColor || m_colorLocation >= 0) && (!m_textured || m_textureUnitLocation >= 0);
    if (!whole)
        return;
    // The shaders go with the program.
    m_device.Gl([&](auto& gl) { gl.glDeleteShader(m_vertexShader); });
    m_device.Gl([&](auto& gl) { gl.glDeleteShader(m_fragmentShader); });
    m_vertexShader = 0;
    m_fragmentShader = 0;
    store.Keep(vertexSource, fragmentSource, m_program);
    m_shared = true;
}

CGlslProgram::~CGlslProgram()
{
    // Other devices of the group may still draw with a shared program. For an unfinished one the
    // names may be zero, which the delete calls ignore.
    if (m_shared)
        return;
    m_device.Gl([&](auto& gl) { gl.glDeleteProgram(m_program); });
    m_device.Gl([&](auto& gl) { gl.glDeleteShader(m_vertexShader); });
    m_device.Gl([&](auto& gl) { gl.glDeleteShader(m_fragmentShader); });
}

std::string CGlslProgram::MakeVertexSource(const std::string& version) const
{
    std::string source = "#version " + version + "\nprecision highp float;\n";
    source += "uniform mat4 matrix;\nin vec3 position;\n";
    // With multisampling, centroid keeps the colour's sampling point inside the triangle, so
    // partly covered edge pixels do not extrapolate past the corner colours.
    if (m_perVertexColor)
        source += "in vec4 color;\ncentroid out vec4 varyingColor;\n";
    // Texture coordinates at the pixel's centre, not at the middle of the samples each
    // triangle covers: the two triangles of a quad then read one grid of texels, and a texture
    // drawn texel for texel, as pixel-sized text is, shows exactly along their diagonal too.
    if (m_textured)
        source += "in vec2 textureCoord;\nout vec2 varyingTextureCoord;\n";
    source += "void main()\n{\n";
    if (m_perVertexColor)
        source += "    varyingColor = color;\n";
    if (m_textured)
        source += "    varyingTextureCoord = textureCoord;\n";
    source += "    gl_Position = matrix * vec4(position, 1.0);\n}\n";
    return source;
}

std::string CGlslProgram::MakeFragmentSource(const std::string& version) const
{
    std::string source = "#version " + version + "\nprecision highp float;\n";
    source += m_perVertexColor ? "centroid in vec4 varyingColor;\n" : "uniform vec4 color;\n";
    if (m_textured)
        source += "uniform sampler2D textureUnit;\nin vec2 varyingTextureCoord;\n";
    // The plain variant ends up with "fragColor = color;", the coloured and textured one with
    // "fragColor = varyingColor * texture(textureUnit, varyingTextureCoord);".
    source += "out vec4 fragColor;\nvoid main()\n{\n    fragColor = ";
    source += m_perVertexColor ? "varyingColor" : "color";
    if (m_textured)
        source += " * texture(textureUnit, varyingTextureCoord)";
    source += ";\n}\n";
    return source;
}

GLuint CGlslProgram::Compile(GLenum stage, const std::string& source)
{
    std::string variant = m_perVertexColor ? "C" : "";
    if (m_textured)
        variant += "T";
    return CompileGlslShader(m_device, stage, source, variant);
}

bool CGlslProgram::Link()
{
    m_program = m_device.Gl([&](auto& gl) { return gl.glCreateProgram(); });
    m_device.Gl([&](auto& gl) { gl.glAttachShader(m_program, m_vertexShader); });
    m_device.Gl([&](auto& gl) { gl.glAttachShader(m_program, m_fragmentShader); });
    // Attribute and output bindings take effect at the next link, so they have to precede
    // LinkGlslProgram.
    m_device.Gl([&](auto& gl) { gl.glBindAttribLocation(m_program, kPositionAttribute, "position"); });
    if (m_perVertexColor)
        m_device.Gl([&](auto& gl) { gl.glBindAttribLocation(m_program, kColorAttribute, "color"); });
    if (m_textured)
        m_device.Gl([&](auto& gl) { gl.glBindAttribLocation(m_program, kTextureCoordAttribute, "textureCoord"); });
    m_device.Gl([&](auto& gl) { gl.glBindFragDataLocation(m_program, 0, "fragColor"); });
    return LinkGlslProgram(m_device, m_program);
}

void CGlslProgram::FindUniforms()
{
    m_matrixLocation = FindUniform("matrix");
    if (!m_perVertexColor)
        m_colorLocation = FindUniform("color");
    if (m_textured)
        m_textureUnitLocation = FindUniform("textureUnit");
}

// OpenGL also answers -1 for a declared uniform that the linked program does not use.
GLint CGlslProgram::FindUniform(const char* name)
{
    const GLint location = m_device.Gl([&](auto& gl) { return gl.glGetUniformLocation(m_program, name); });
    if (location < 0 && m_device.CanCall()) {
        ZTRACE_VALUE(std::string, name);
        ReportFailure();
    }
    return location;
}

void CGlslProgram::Use()
{
    m_device.Gl([&](auto& gl) { gl.glUseProgram(m_program); });
    m_device.SetCurrentProgram(this);
}

void CGlslProgram::ForgetUniforms()
{
    // An empty optional differs from any value, so the next SetUniforms sends the matrix, and the
    // colour where the program takes one.
    m_matrix.reset();
    m_color.reset();
}

void CGlslProgram::SetUniforms(const CCamera& camera, const CTransform& localToView, CColor color)
{
    // A program keeps its uniforms: only a value that changed is set.
    const std::array<float, 16> matrix = Multiply(camera.GetProjection(), localToView.GetMatrix());
    if (m_matrix != matrix)
        m_device.Gl([&](auto& gl) { gl.glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, matrix.data()); });
    m_matrix = matrix;
    if (!m_perVertexColor && m_color != color) {
        m_color = color;
        m_device.Gl([&](auto& gl) {
            // Channels from 0 to 255 become 0 to 1: 51 becomes 0.2.
            gl.glUniform4f(m_colorLocation, ColorRed(color) / 255.0f, ColorGreen(color) / 255.0f,
                           ColorBlue(color) / 255.0f, ColorAlpha(color) / 255.0f);
        });
    }
    // The sampler reads unit 0 from the first use on.
    if (m_textureUnitLocation >= 0) {
        m_device.Gl([&](auto& gl) { gl.glUniform1i(m_textureUnitLocation, 0); });
        // ForgetUniforms need not bring this back, since the devices sharing the program all set
        // the same unit.
        m_textureUnitLocation = -1;
    }
}
