#pragma once
// The linked GLSL programs of each group of contexts that share their objects: a program is
// compiled and linked once per group, by whichever device asks first, and every device of the
// group draws with the same one. The programs go with their group.

#include <QtGui/qopengl.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

class QOpenGLContextGroup;

class CGlslProgramStore {
public:
    static CGlslProgramStore& GetObject();

    // The program linked from the sources in the current context's group; zero if none yet.
    GLuint Find(const std::string& vertexSource, const std::string& fragmentSource) const;
    // Keeps a program that linked from the sources in the current context, for its group.
    void Keep(const std::string& vertexSource, const std::string& fragmentSource, GLuint program);

private:
    using Key = std::pair<QOpenGLContextGroup*, std::string>;
    static Key MakeKey(const std::string& vertexSource, const std::string& fragmentSource);
    void Forget(QOpenGLContextGroup* group);

    std::map<Key, GLuint> m_programs;
};
