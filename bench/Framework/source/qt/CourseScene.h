#pragma once
// The 3D scene of the accelerated device's benchmark: 60 obstacle-like models (tunnels, jumps
// and tables of boxes, cylinders and textured quads) on a grid on a lawn, seen in perspective
// from above and in front, drawn as obstacle drawings draw them: cylinders of 16 to 32
// segments, boards and table tops as whole quads.

#include "Bitmap.h"
#include "Color.h"
#include "Graphics.h"
#include "Scene.h"
#include "Subshape.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr CSize kViewSize { 1280, 800 };
constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr float kSpacing = 260;

CBitmap MakeStripes()
{
    CBitmap stripes({ 32, 32 });
    for (size_t y = 0; y < 32; ++y)
        for (size_t x = 0; x < 32; ++x)
            stripes.GetPixels()[y * 32 + x] = (x + y) / 8 % 2 ? MakeColor(240, 240, 240) : MakeColor(200, 30, 30);
    return stripes;
}

// A textured quad facing +z in its own frame, drawn whole as obstacle drawings draw boards
// and table tops.
void DrawTexturedQuad(CGraphics& g, const CBitmap& image, float width, float depth)
{
    g.SetImage(&image);
    g.SetColor(0xFFFFFFFF);
    g.SetNormal({ 0, 0, 1 }, true);
    g.BeginPrimitive(CGraphics::kStrip, false, 2);
    // From the lower edge to the upper one, so that the triangles turn towards +z.
    for (float u : { 0.0f, 1.0f }) {
        for (float v : { 1.0f, 0.0f }) {
            g.SetTextureCoords(u, v);
            g.AddVertex((u - 0.5f) * width, (0.5f - v) * depth, 0);
        }
    }
    g.EndPrimitive();
    g.SetImage(nullptr);
}

// A pipe tunnel: rings of a cylinder along y, of 32 segments as a tunnel's rings are.
class CTunnel final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        g->SetColor(MakeColor(40, 120, 220));
        for (int ring = 0; ring < 28; ++ring) {
            g->GetTransform().SetIdentity();
            g->GetTransform().SetTranslation(0, -90 + 6.5f * ring, 40);
            g->GetTransform().RotateX(90);
            g->DrawCylinder(32, false, false, false, 0, 0, 38, 0, 6.5f);
        }
    }
};

// A bar jump: two uprights, four bars (of 16 segments, as poles and bars are), two wings
// and a textured panel.
class CJump final : public CSubshape {
public:
    explicit CJump(const CBitmap& panel) : m_panel(panel) {}

    void Draw(CGraphics* g) const override
    {
        CTransform& t = g->GetTransform();
        g->SetColor(MakeColor(245, 245, 245));
        for (float x : { -70.0f, 70.0f }) {
            t.SetIdentity();
            t.SetTranslation(x, 0, 0);
            g->DrawCylinder(16, false, true, false, 0, 0, 4, 0, 110);
        }
        g->SetColor(MakeColor(230, 60, 40));
        for (int bar = 0; bar < 4; ++bar) {
            t.SetIdentity();
            t.SetTranslation(-66, 0, 25 + 22.0f * bar);
            t.RotateY(90);
            g->DrawCylinder(16, true, true, false, 0, 0, 2.5f, 0, 132);
        }
        t.SetIdentity();
        g->SetColor(MakeColor(60, 160, 70));
        g->DrawBox({ -110, -75, -6, 6, 0, 90 }, 0);
        g->DrawBox({ 75, 110, -6, 6, 0, 90 }, 0);
        t.SetTranslation(0, -8, 12);
        t.RotateX(90);
        DrawTexturedQuad(*g, m_panel, 130, 22);
    }

private:
    const CBitmap& m_panel;
};

// A table: a top with a textured surface on four legs.
class CTable final : public CSubshape {
public:
    explicit CTable(const CBitmap& surface) : m_surface(surface) {}

    void Draw(CGraphics* g) const override
    {
        CTransform& t = g->GetTransform();
        t.SetIdentity();
        g->SetColor(MakeColor(120, 80, 50));
        g->DrawBox({ -60, 60, -60, 60, 50, 58 }, 0);
        for (float x : { -55.0f, 50.0f })
            for (float y : { -55.0f, 50.0f })
                g->DrawBox({ x, x + 5, y, y + 5, 0, 50 }, 0);
        t.SetTranslation(0, 0, 58.5f);
        DrawTexturedQuad(*g, m_surface, 116, 116);
    }

private:
    const CBitmap& m_surface;
};

// The course: the models on a grid, each turned, on a lawn.
class CCourse final : public CSubshape {
public:
    CCourse()
    {
        for (int i = 0; i < kColumns * kRows; ++i) {
            switch (i % 3) {
            case 0:
                m_models.push_back(std::make_unique<CTunnel>());
                break;
            case 1:
                m_models.push_back(std::make_unique<CJump>(m_stripes));
                break;
            default:
                m_models.push_back(std::make_unique<CTable>(m_stripes));
                break;
            }
        }
    }

    void Draw(CGraphics* g) const override
    {
        g->GetTransform().SetIdentity();
        g->SetColor(MakeColor(110, 170, 80));
        g->DrawBox({ -kColumns * kSpacing / 2, kColumns * kSpacing / 2, -kRows * kSpacing / 2, kRows * kSpacing / 2,
                     -4, 0 },
                   0);
        for (size_t i = 0; i < m_models.size(); ++i) {
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            CTransform& t = g->GetTransform();
            t.SetIdentity();
            t.SetTranslation((column - (kColumns - 1) / 2.0f) * kSpacing, (row - (kRows - 1) / 2.0f) * kSpacing, 0);
            t.RotateZ(17.0f * static_cast<float>(i));
            g->Subshape(m_models[i].get(), kAsDrawn, static_cast<int>(i + 1));
        }
    }

    // New keys for everything, so that the next frame records it all again.
    void Renew()
    {
        NewUniqueKey(this);
        for (const std::unique_ptr<CSubshape>& model : m_models)
            NewUniqueKey(model.get());
    }

private:
    CBitmap m_stripes = MakeStripes();
    std::vector<std::unique_ptr<CSubshape>> m_models;
};

struct CCourseScene {
    CCourseScene()
    {
        m_scene.m_layers[0] = &m_course;
        m_scene.m_layer3D[0] = true;
        m_scene.m_near = 10;
        m_scene.m_far = 20000;
        m_scene.m_background = MakeColor(170, 200, 235);
        m_scene.m_viewTransform.SetTranslation(0, -2300, 1500);
        m_scene.m_viewTransform.RotateX(58);
    }

    CCourse m_course;
    CScene m_scene { false, 1 };
};

// The triangles that a drawing hands to a back end, each vertex in the frame of the drawing
// at the top (its sub-shapes' frames applied), with its colour as drawn unlit.
class CTriangleCollector final : public CGraphics {
public:
    void DrawText(const std::wstring&, CPoint) override {}
    void EndPrimitive() override
    {
        const auto first = static_cast<uint32_t>(m_vertices.size());
        for (const CVertex& vertex : GetVertices()) {
            const CVector3 p = m_frame.Apply({ vertex.x, vertex.y, vertex.z });
            m_vertices.push_back({ p.x, p.y, p.z, vertex.color, vertex.u, vertex.v });
        }
        for (uint32_t index : GetIndices())
            m_indices.push_back(first + index);
        ClearBatch();
    }
    void Subshape(const CSubshape* drawable, SubshapeTransform, int) override
    {
        const CTransform saved = m_frame;
        m_frame = CTransform(saved, GetTransform());
        PushState();
        ResetDrawingState({});
        drawable->Draw(this);
        PopState();
        m_frame = saved;
    }

    size_t GetTriangleCount() const { return m_indices.size() / 3; }

    std::vector<CVertex> m_vertices;
    std::vector<uint32_t> m_indices;

protected:
    void MoveToImpl(CPoint) override {}
    void LineToImpl(CPoint) override {}
    void ClosePathImpl() override {}

private:
    CTransform m_frame;
};

}
