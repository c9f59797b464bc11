/*
 * Keeps linked programs by share group and source text, so contexts that share objects can reuse
 * them. Find and Keep take the group from the current context, so the right one must be current;
 * without a context nothing is found or kept.
 */
#include "GlslProgramStore.h"

#include <QOpenGLContext>

#include <algorithm>

CGlslProgramStore& CGlslProgramStore::GetObject()
{
    // Never destroyed: a group may go after the statics, at the application's end.
    static auto* store = new CGlslProgramStore;
    return *store;
}

CGlslProgramStore::Key CGlslProgramStore::MakeKey(const std::string& vertexSource, const std::string& fragmentSource)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // The zero character marks where one source ends, so different pairs cannot join into the same
    // text.
    return { context ? context->shareGroup() : nullptr, vertexSource + '\0' + fragmentSource };
}

GLuint CGlslProgramStore::Find(const std::string& vertexSource, const std::string& fragmentSource) const
{
    const Key key = MakeKey(vertexSource, fragmentSource);
    if (!key.first)
        return 0;
    const auto found = m_programs.find(key);
    return found == m_programs.end() ? 0 : found->second;
}

void CGlslProgramStore::Keep(const std::string& vertexSource, const std::string& fragmentSource, GLuint program)
{
    Key key = MakeKey(vertexSource, fragmentSource);
    QOpenGLContextGroup* group = key.first;
    if (!group || program == 0)
        return;
    // Checked before the insertion, as the new entry would otherwise count itself and Forget would
    // never be connected.
    const bool firstOfGroup = std::none_of(m_programs.begin(), m_programs.end(),
                                           [group](const auto& entry) { return entry.first.first == group; });
    m_programs[std::move(key)] = program;
    // The group's last context deletes its objects; their names mean nothing afterwards.
    if (firstOfGroup)
        QObject::connect(group, &QObject::destroyed, [this, group] { Forget(group); });
}

void CGlslProgramStore::Forget(QOpenGLContextGroup* group)
{
    std::erase_if(m_programs, [group](const auto& entry) { return entry.first.first == group; });
}
