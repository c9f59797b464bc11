#include "GlslProgramStore.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A context on a surface of its own, current while it lives; of the group of `shareWith`, or
// of a group of its own.
class CCurrentContext {
public:
    explicit CCurrentContext(QOpenGLContext* shareWith)
    {
        m_surface.create();
        m_context.setShareContext(shareWith);
        EXPECT_TRUE(m_context.create());
        MakeCurrent();
    }
    ~CCurrentContext() { m_context.doneCurrent(); }

    void MakeCurrent() { EXPECT_TRUE(m_context.makeCurrent(&m_surface)); }
    QOpenGLContext* Get() { return &m_context; }

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

}

// A program kept in one context is found in every context of its group, by its two sources
// only, and in no context of another group.
TEST(GlslProgramStoreTest, AProgramIsFoundInTheContextsOfItsGroupOnly)
{
    CGlslProgramStore& store = CGlslProgramStore::GetObject();
    auto first = std::make_unique<CCurrentContext>(nullptr);
    store.Keep("vertex", "fragment", 7);
    EXPECT_EQ(store.Find("vertex", "fragment"), 7u);

    auto second = std::make_unique<CCurrentContext>(first->Get());
    EXPECT_EQ(store.Find("vertex", "fragment"), 7u);
    EXPECT_EQ(store.Find("vertex", "other fragment"), 0u);
    EXPECT_EQ(store.Find("vertexfragment", ""), 0u);

    {
        CCurrentContext apart(nullptr);
        EXPECT_EQ(store.Find("vertex", "fragment"), 0u);
    }
}
