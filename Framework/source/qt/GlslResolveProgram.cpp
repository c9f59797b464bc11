#include "GlslResolveProgram.h"

#include "GlslProgram.h"
#include "GlslProgramStore.h"
#include "OpenGL3Graphics.h"

CGlslResolveProgram::CGlslResolveProgram(COpenGL3Graphics& device, GLsizei samples)
    : m_device(device)
    , m_samples(samples)
{
    // The version of the context, as the drawing programs take it.
    const std::string version = GetContextGlslVersion(m_device);
    const std::string vertexSource = MakeVertexSource(version);
    const std::string fragmentSource = MakeFragmentSource(version, samples);

    // The program another device of the group built, or both stages and the program.
    CGlslProgramStore& store = CGlslProgramStore::GetObject();
    m_program = store.Find(vertexSource, fragmentSource);
    m_shared = m_program != 0;
    if (!m_shared)
        Build(vertexSource, fragmentSource);

    // The core profile draws only with a vertex array bound, even one without attributes.
    m_vertexArray = m_device.TakeName(COpenGL3Graphics::kVertexArrays);
}

void CGlslResolveProgram::Build(const std::string& vertexSource, const std::string& fragmentSource)
{
    m_vertexShader = CompileGlslShader(m_device, GL_VERTEX_SHADER, vertexSource, "R");
    m_fragmentShader = CompileGlslShader(m_device, GL_FRAGMENT_SHADER, fragmentSource, "R");
    if (!m_vertexShader || !m_fragmentShader)
        return;
    m_program = m_device.Gl([&](auto& gl) { return gl.glCreateProgram(); });
    m_device.Gl([&](auto& gl) { gl.glAttachShader(m_program, m_vertexShader); });
    m_device.Gl([&](auto& gl) { gl.glAttachShader(m_program, m_fragmentShader); });
    m_device.Gl([&](auto& gl) { gl.glBindFragDataLocation(m_program, 0, "fragColor"); });
    if (!LinkGlslProgram(m_device, m_program) || !m_device.CanCall())
        return;
    // The shaders go with the program, which goes with the group.
    m_device.Gl([&](auto& gl) { gl.glDeleteShader(m_vertexShader); });
    m_device.Gl([&](auto& gl) { gl.glDeleteShader(m_fragmentShader); });
    m_vertexShader = 0;
    m_fragmentShader = 0;
    CGlslProgramStore::GetObject().Keep(vertexSource, fragmentSource, m_program);
    m_shared = true;
}

CGlslResolveProgram::~CGlslResolveProgram()
{
    if (m_vertexArray)
        m_device.GiveBackName(COpenGL3Graphics::kVertexArrays, m_vertexArray);
    if (m_shared)
        return;
    m_device.Gl([&](auto& gl) { gl.glDeleteProgram(m_program); });
    m_device.Gl([&](auto& gl) { gl.glDeleteShader(m_vertexShader); });
    m_device.Gl([&](auto& gl) { gl.glDeleteShader(m_fragmentShader); });
}

std::string CGlslResolveProgram::MakeVertexSource(const std::string& version)
{
    // Corners (-1, -1), (3, -1) and (-1, 3): one triangle that covers the clip square.
    return "#version " + version
        + "\n"
          "void main()\n"
          "{\n"
          "    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));\n"
          "    gl_Position = vec4(corner, 0.0, 1.0);\n"
          "}\n";
}

std::string CGlslResolveProgram::MakeFragmentSource(const std::string& version, GLsizei samples)
{
    // The samples are summed in a loop of a fixed count, which the compiler unrolls.
    const std::string count = std::to_string(samples);
    return "#version " + version
        + "\n"
          "uniform sampler2DMS frame;\n"
          "out vec4 fragColor;\n"
          "void main()\n"
          "{\n"
          "    ivec2 pixel = ivec2(gl_FragCoord.xy);\n"
          "    vec4 sum = vec4(0.0);\n"
          "    for (int i = 0; i < "
        + count
        + "; ++i)\n"
          "        sum += texelFetch(frame, pixel, i);\n"
          "    fragColor = sum / "
        + count
        + ".0;\n"
          "}\n";
}

void CGlslResolveProgram::Resolve(GLuint texture, GLsizei width, GLsizei height)
{
    // The sampler reads unit 0, its default; the drawing programs bind their textures there too.
    m_device.Gl([&](auto& gl) { gl.glViewport(0, 0, width, height); });
    m_device.Gl([](auto& gl) { gl.glDisable(GL_BLEND); });
    m_device.Gl([](auto& gl) { gl.glDisable(GL_DEPTH_TEST); });
    m_device.Gl([](auto& gl) { gl.glDisable(GL_CULL_FACE); });
    m_device.Gl([&](auto& gl) { gl.glUseProgram(m_program); });
    m_device.SetCurrentProgram(nullptr);
    m_device.Gl([&](auto& gl) { gl.glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture); });
    m_device.Gl([&](auto& gl) { gl.glBindVertexArray(m_vertexArray); });
    m_device.Gl([](auto& gl) { gl.glDrawArrays(GL_TRIANGLES, 0, 3); });
    m_device.Gl([](auto& gl) { gl.glBindVertexArray(0); });
    m_device.Gl([](auto& gl) { gl.glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0); });
}
