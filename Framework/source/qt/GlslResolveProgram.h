#pragma once
// The program that resolves a view's multisampled frame into the surface: it draws one
// triangle over the bound framebuffer, and each pixel takes the mean of its samples in the
// colour texture. A software renderer builds it as one more small shader, where a resolving
// glBlitFramebuffer costs it a set of blit shaders of its own in every new context.
// Compile and link failures keep their text for the crash log and count as graphics failures,
// as those of the drawing programs do. A program that linked is kept for the context's share
// group, as the drawing programs are; the vertex array is the device's own.

#include <QtGui/qopengl.h>

#include <string>

class COpenGL3Graphics;

class CGlslResolveProgram {
public:
    // Builds the program for that number of samples in the device's current context.
    CGlslResolveProgram(COpenGL3Graphics& device, GLsizei samples);
    // Deletes a program of its own and its shaders; the vertex array goes back to the device's pool.
    ~CGlslResolveProgram();
    CGlslResolveProgram(const CGlslResolveProgram&) = delete;
    CGlslResolveProgram& operator=(const CGlslResolveProgram&) = delete;

    GLsizei GetSamples() const { return m_samples; }

    // Replaces every pixel of the bound framebuffer, width x height from (0, 0), with the mean
    // of the samples of the multisampled colour texture; blending, depth test and culling are
    // off afterwards and the device has no current program.
    void Resolve(GLuint texture, GLsizei width, GLsizei height);

    // The sources, for a context whose GLSL "#version" line gives that number.
    static std::string MakeVertexSource(const std::string& version);
    static std::string MakeFragmentSource(const std::string& version, GLsizei samples);

private:
    // Compiles and links; a program that linked goes to the group's store.
    void Build(const std::string& vertexSource, const std::string& fragmentSource);

    COpenGL3Graphics& m_device;
    GLsizei m_samples { 0 };
    GLuint m_vertexShader { 0 };
    GLuint m_fragmentShader { 0 };
    GLuint m_program { 0 };
    // Kept for the group, not deleted with the device.
    bool m_shared { false };
    // The triangle's corners come from the vertex index: the array holds no attribute.
    GLuint m_vertexArray { 0 };
};
