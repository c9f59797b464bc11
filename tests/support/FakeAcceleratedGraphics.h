#pragma once
// A test device for the accelerated device: the six hardware operations are recorded. Every
// mesh keeps a copy of the triangles it was made from, and every draw of a mesh is logged with
// its transform; the records outlive the meshes, which the device's cache deletes.

#include "AcceleratedGraphics.h"
#include "Bitmap.h"
#include "Camera.h"
#include "Scene.h"
#include "SceneNode.h"

#include <memory>
#include <string>
#include <vector>

class CFakeTexture final : public CTexture {
public:
    explicit CFakeTexture(const CBitmap& image) : m_image(&image) {}

    const CBitmap* m_image;
};

// What the device was asked to make.
struct CFakeMeshRecord {
    CMeshData m_triangles;
    bool m_perVertexColor { false };
    bool m_opaque { false };
    const CBitmap* m_image { nullptr };
    bool m_deleted { false };
};

struct CFakeMeshDraw {
    size_t m_mesh { 0 };
    CTransform m_localToView;
};

class CFakeAcceleratedGraphics : public CAcceleratedGraphics {
public:
    class CFakeMesh final : public CMesh {
    public:
        CFakeMesh(CFakeAcceleratedGraphics& device, size_t id) : m_device(device), m_id(id) {}
        ~CFakeMesh() override { m_device.m_meshes[m_id].m_deleted = true; }

        void Draw(const CTransform& localToView) const override { m_device.m_draws.push_back({ m_id, localToView }); }

    private:
        CFakeAcceleratedGraphics& m_device;
        size_t m_id;
    };

    ~CFakeAcceleratedGraphics() override
    {
        if (m_clearOnDestruction)
            ClearCaches();
    }

    void BeginFrame() override { m_calls.emplace_back("BeginFrame"); }
    void EndFrame() override { m_calls.emplace_back("EndFrame"); }
    void DepthOn() override { m_calls.emplace_back("DepthOn"); }
    void DepthOff() override { m_calls.emplace_back("DepthOff"); }

    std::unique_ptr<CTexture> CreateTexture(const CBitmap& image) override
    {
        m_textureImages.push_back(&image);
        return std::make_unique<CFakeTexture>(image);
    }

    std::unique_ptr<CMesh> CreateMesh(const CMeshData& triangles, bool perVertexColor, bool opaque,
                                      CTexture* texture) override
    {
        const auto* fake = dynamic_cast<CFakeTexture*>(texture);
        m_meshes.push_back({ triangles, perVertexColor, opaque, fake ? fake->m_image : nullptr, false });
        return std::make_unique<CFakeMesh>(*this, m_meshes.size() - 1);
    }

    float GetDevicePixelRatio() const override { return m_devicePixelRatio; }
    CGraphicsSystem* GetGraphicsSystem() override { return nullptr; }
    void AttachToView(CViewHost*) override {}

    // The meshes drawn since the log was last cleared, in order.
    std::vector<size_t> DrawnMeshes() const
    {
        std::vector<size_t> drawn;
        for (const CFakeMeshDraw& draw : m_draws)
            drawn.push_back(draw.m_mesh);
        return drawn;
    }

    std::vector<std::string> m_calls;
    std::vector<const CBitmap*> m_textureImages;
    std::vector<CFakeMeshRecord> m_meshes;
    std::vector<CFakeMeshDraw> m_draws;
    bool m_clearOnDestruction { true };
    float m_devicePixelRatio { 1 };
};

// A scene of drawables shown through the test device: a 200 x 200 orthographic view, in which
// a view transform of scale 1 / p shows p pixels per drawing unit.
struct CFakeView {
    static constexpr CSize kSize { 200, 200 };

    explicit CFakeView(int layerCount = 1) : m_scene(true, layerCount)
    {
        m_device.SetScene(&m_scene);
        m_device.SetCamera(kSize, {}, {});
    }

    void SetPixelsPerUnit(float pixels)
    {
        m_scene.m_viewTransform = CTransform();
        m_scene.m_viewTransform.Scale(1 / pixels);
    }

    void Render()
    {
        m_device.m_draws.clear();
        m_device.Render();
    }

    CScene m_scene;
    CFakeAcceleratedGraphics m_device;
};
