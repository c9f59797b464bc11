#pragma once
// What the accelerated device makes of a drawable: ready meshes and links to the nodes of the
// drawables it drew, kept in drawing order with their bounds, and the key its cache files a
// node under. The hardware back end derives its meshes and textures from the bases here.

#include "Geometry.h"
#include "Graphics.h"
#include "Transform.h"
#include "Vector3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CCamera;

// A texture of the hardware back end, made from one bitmap.
class CTexture {
public:
    virtual ~CTexture() = default;
};

// The triangles of one mesh, three indices each. Indices are 16-bit, so a mesh holds at most
// kMaxVertices vertices; the device splits larger batches.
struct CMeshData {
    static constexpr size_t kMaxVertices = 65535;

    std::vector<CVertex> m_vertices;
    std::vector<uint16_t> m_indices;
};

// The triangles a mesh was made from, with its texture and opacity, kept by a node that may
// be drawn as a batch.
struct CMeshSource {
    CMeshData m_triangles;
    CTexture* m_texture { nullptr };
    bool m_opaque { false };
};

// A mesh of the hardware back end, ready to draw.
class CMesh {
public:
    virtual ~CMesh() = default;

    virtual void Draw(const CTransform& localToView) const = 0;
};

// Where a drawing that faces the view stood on screen when it was recorded: the pixels one of
// its units spanned and the screen point of its origin. Zero pixels for any other drawing.
struct CScreenPlace {
    float m_pixelsPerUnit { 0 };
    CPoint m_origin;
};

// One cached drawable. The node owns its meshes; its children belong to the cache.
//
// A node of a 3D layer keeps the triangles of its meshes, so that once it is replayed its
// whole tree can be drawn as a batch: a few meshes that hold every triangle below it in its
// own frame, one per texture and opacity.
class CSceneNode {
public:
    // What stands for a node's tree when it is replayed.
    enum class Batch { kUntried, kBatched, kUnbatched };
    using CVisit = std::function<void(const CMeshSource& source, const CTransform& toNode)>;

    CSceneNode() = default;
    CSceneNode(const CSceneNode&) = delete;
    CSceneNode& operator=(const CSceneNode&) = delete;

    // The box is the mesh's, in this node's frame; the source is kept when the node keeps
    // triangles.
    void AddMesh(std::unique_ptr<CMesh> mesh, const CBox& box, CMeshSource source = {});
    // From now on the node keeps the triangles of the meshes it is given.
    void KeepTriangles() { m_keepsTriangles = true; }
    // The transform takes the child's frame to this node's.
    void AddChild(const CTransform& transform, CSceneNode* child);

    // Meshes and children in the order they were added, or with useBatches a node's batch
    // instead of its tree. Unless skipTest is set, a node wholly outside the camera is
    // skipped, and one wholly inside spares its children the test. Given a part of the
    // screen (camera pixels), a node whose screen bounds miss it is skipped too, and only one
    // wholly inside it spares its children.
    void Draw(const CCamera& camera, const CTransform& localToView, bool skipTest, bool useBatches = false,
              const CRect* part = nullptr) const;

    // Visits the kept triangles of this node and of every node below it, in drawing order,
    // with the transform from their node's frame to this one. False, part way, at a node that
    // keeps none or depends on the view: such a tree cannot be batched.
    bool VisitTriangles(const CVisit& visit) const { return VisitTriangles(visit, CTransform()); }
    // The same with the transform from this node's frame to the one the visit works in.
    bool VisitTriangles(const CVisit& visit, const CTransform& toNode) const;
    // How many meshes the node and everything below it draw.
    size_t CountTreeMeshes() const;
    // The meshes drawn in place of the tree; none marks the tree as not batched.
    void SetBatch(std::vector<std::unique_ptr<CMesh>> batch);
    Batch GetBatch() const { return m_batchState; }

    // Marks this node and everything below it as used by the frame.
    void MarkUsed();
    void ClearUsed() { m_used = false; }
    bool IsUsed() const { return m_used; }

    void SetViewDependent() { m_viewDependent = true; }
    bool IsViewDependent() const { return m_viewDependent; }
    void SetScreenPlace(const CScreenPlace& place) { m_screenPlace = place; }
    const CScreenPlace& GetScreenPlace() const { return m_screenPlace; }

    // Empty until something is added.
    const CBox& GetBounds() const { return m_bounds; }
    size_t GetMeshCount() const;
    size_t GetChildCount() const;

private:
    struct CChild {
        CTransform m_transform;
        CSceneNode* m_node { nullptr };
    };
    struct CMeshItem {
        std::unique_ptr<CMesh> m_mesh;
        // Empty unless the node keeps triangles.
        CMeshSource m_source;
    };
    using CItem = std::variant<CMeshItem, CChild>;

    void IncludeBox(const CBox& box);

    std::vector<CItem> m_items;
    bool m_keepsTriangles { false };
    Batch m_batchState { Batch::kUntried };
    std::vector<std::unique_ptr<CMesh>> m_batch;
    bool m_viewDependent { false };
    CScreenPlace m_screenPlace;
    bool m_used { false };
    CBox m_bounds;
};

// What the drawable cache tells drawings apart by: the light they were lit with, the
// drawable's key and, for drawings that depend on the view, where they lie in it.
struct CCacheKey {
    // Each component in steps of 1/99.
    static int32_t GetLightKey(const CVector3& light);

    int32_t m_lightKey { 0 };
    std::string m_key;
    // All zero for a drawing that does not depend on the view; its local-to-view matrix otherwise.
    std::array<float, 16> m_matrix {};
};

// A look-up of the cache by a drawable's key where the drawable holds it, hashed once for
// both of a drawing's look-ups: a frame copies no key it finds.
struct CCacheKeyRef {
    CCacheKeyRef(int32_t lightKey, std::string_view key);

    int32_t m_lightKey { 0 };
    std::string_view m_key;
    size_t m_keyHash { 0 };
    std::array<float, 16> m_matrix {};
};

// Equal keys have equal light keys, bytes and matrix bytes, in either form.
struct CCacheKeyHash {
    using is_transparent = void;
    size_t operator()(const CCacheKey& key) const;
    size_t operator()(const CCacheKeyRef& key) const;
};

struct CCacheKeyEqual {
    using is_transparent = void;
    bool operator()(const CCacheKey& a, const CCacheKey& b) const;
    bool operator()(const CCacheKeyRef& a, const CCacheKey& b) const;
    bool operator()(const CCacheKey& a, const CCacheKeyRef& b) const { return (*this)(b, a); }
};
