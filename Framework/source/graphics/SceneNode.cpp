/*
 * Keeps a tree of recorded meshes and transformed child nodes, and the keys by which cached
 * entries are looked up. Bounds grow as items are added, and drawing uses them to cull whole
 * subtrees on the way down. A node may carry a batch of meshes that is drawn in place of its
 * subtree. Keys are hashed and compared by light, string and raw matrix bytes.
 */
#include "SceneNode.h"

#include "Camera.h"
#include "Check.h"

#include <algorithm>
#include <functional>

namespace {

// One component of a light key: truncated toward zero, as the key's integer arithmetic is.
int32_t LightStep(float component)
{
    // A component of 0.5 gives 50, and -0.5 gives -49.
    return static_cast<int32_t>(99 * component + 0.5f);
}

// A matrix's raw bytes: -0 and +0 are different keys.
std::string_view MatrixBytes(const std::array<float, 16>& matrix)
{
    return { reinterpret_cast<const char*>(matrix.data()), sizeof matrix };
}

size_t CombineHash(size_t seed, std::string_view bytes)
{
    // The shifted seed makes the result depend on the order in which parts are combined.
    return seed ^ (std::hash<std::string_view> {}(bytes) + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2));
}

size_t CombineHash(size_t seed, int32_t value)
{
    return seed ^ (std::hash<int32_t> {}(value) + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2));
}

// Edges count: the screen bounds of a thin line may have no width.
bool Touches(const CRect& a, const CRect& b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool Holds(const CRect& outer, const CRect& inner)
{
    return outer.x0 <= inner.x0 && inner.x1 <= outer.x1 && outer.y0 <= inner.y0 && inner.y1 <= outer.y1;
}

}

void CSceneNode::AddMesh(std::unique_ptr<CMesh> mesh, const CBox& box, CMeshSource source)
{
    if (!ZCHECK(mesh))
        return;
    // Without kept triangles the source is dropped, and VisitTriangles refuses the node.
    if (!m_keepsTriangles)
        source = {};
    m_items.emplace_back(CMeshItem { std::move(mesh), std::move(source) });
    IncludeBox(box);
}

void CSceneNode::AddChild(const CTransform& transform, CSceneNode* child)
{
    if (!ZCHECK(child))
        return;
    // The child's bounds are read once, here, so it must be fully recorded first: growth
    // afterwards would not reach this node, and the child could be culled with it.
    m_items.emplace_back(CChild { transform, child });
    // A node that holds only children is culled by theirs.
    if (!child->m_bounds.IsEmpty())
        IncludeBox(transform.ApplyToBox(child->m_bounds));
}

void CSceneNode::IncludeBox(const CBox& box)
{
    // Empty bounds are replaced, not merged, so that their placeholder values cannot stretch the
    // box.
    if (m_bounds.IsEmpty())
        m_bounds = box;
    else
        CBox::Merge(m_bounds, m_bounds, box);
}

void CSceneNode::Draw(const CCamera& camera, const CTransform& localToView, bool skipTest, bool useBatches,
                      const CRect* part) const
{
    if (!skipTest) {
        CRect screen;
        const CCamera::Visibility visibility = camera.TestBox(m_bounds, localToView, part ? &screen : nullptr);
        if (visibility == CCamera::kOutside || (part && !Touches(screen, *part)))
            return;
        // Once a node lies wholly inside the view, and inside the part if one is given, its
        // descendants need no tests. A node only partly inside leaves its children to test
        // themselves.
        skipTest = visibility == CCamera::kInside && (!part || Holds(*part, screen));
    }
    // The batch stands for the children too, so descending as well would draw them twice.
    if (useBatches && m_batchState == Batch::kBatched) {
        for (const std::unique_ptr<CMesh>& mesh : m_batch)
            mesh->Draw(localToView);
        return;
    }
    for (const CItem& item : m_items) {
        if (const auto* mesh = std::get_if<CMeshItem>(&item))
            mesh->m_mesh->Draw(localToView);
        else if (const auto* child = std::get_if<CChild>(&item))
            child->m_node->Draw(camera, CTransform(localToView, child->m_transform), skipTest, useBatches, part);
    }
}

bool CSceneNode::VisitTriangles(const CVisit& visit, const CTransform& toNode) const
{
    // A refusal deeper in the tree can come after some meshes were visited, so on false the caller
    // must discard what it gathered.
    if (!m_keepsTriangles || m_viewDependent)
        return false;
    for (const CItem& item : m_items) {
        if (const auto* mesh = std::get_if<CMeshItem>(&item))
            visit(mesh->m_source, toNode);
        else if (const auto* child = std::get_if<CChild>(&item);
                 !child->m_node->VisitTriangles(visit, CTransform(toNode, child->m_transform)))
            return false;
    }
    return true;
}

size_t CSceneNode::CountTreeMeshes() const
{
    size_t count = 0;
    for (const CItem& item : m_items) {
        // A child added under several parents counts once for each place it is drawn.
        if (const auto* child = std::get_if<CChild>(&item))
            count += child->m_node->CountTreeMeshes();
        else
            ++count;
    }
    return count;
}

void CSceneNode::SetBatch(std::vector<std::unique_ptr<CMesh>> batch)
{
    // The state is taken before the move, which may leave the argument empty. An empty batch
    // returns the node to drawing its items.
    m_batchState = batch.empty() ? Batch::kUnbatched : Batch::kBatched;
    m_batch = std::move(batch);
}

void CSceneNode::MarkUsed()
{
    // A node's children never change after it is recorded, so a marked node's are marked.
    if (m_used)
        return;
    m_used = true;
    for (CItem& item : m_items)
        if (auto* child = std::get_if<CChild>(&item))
            child->m_node->MarkUsed();
}

size_t CSceneNode::GetMeshCount() const
{
    return static_cast<size_t>(std::ranges::count_if(
        m_items, [](const CItem& item) { return std::holds_alternative<CMeshItem>(item); }));
}

size_t CSceneNode::GetChildCount() const
{
    return m_items.size() - GetMeshCount();
}

int32_t CCacheKey::GetLightKey(const CVector3& light)
{
    // Each component takes two decimal places: a light of (0.5, 0, 1) gives 50 * 10000 + 0 * 100 +
    // 99 = 500099.
    return LightStep(light.x) * 10000 + LightStep(light.y) * 100 + LightStep(light.z);
}

// The string is hashed once here, so a reference used for several lookups does not hash it again.
CCacheKeyRef::CCacheKeyRef(int32_t lightKey, std::string_view key)
    : m_lightKey(lightKey), m_key(key), m_keyHash(std::hash<std::string_view> {}(key))
{
}

size_t CCacheKeyHash::operator()(const CCacheKey& key) const
{
    // Going through the reference form keeps both overloads equal for equal keys, without which a
    // lookup by reference would miss stored entries.
    CCacheKeyRef ref(key.m_lightKey, key.m_key);
    ref.m_matrix = key.m_matrix;
    return (*this)(ref);
}

size_t CCacheKeyHash::operator()(const CCacheKeyRef& key) const
{
    return CombineHash(CombineHash(key.m_keyHash, MatrixBytes(key.m_matrix)), key.m_lightKey);
}

bool CCacheKeyEqual::operator()(const CCacheKey& a, const CCacheKey& b) const
{
    // Matrices are compared as bytes because they are hashed as bytes. Float comparison would call
    // -0 and +0 equal though their hashes differ.
    return a.m_lightKey == b.m_lightKey && a.m_key == b.m_key && MatrixBytes(a.m_matrix) == MatrixBytes(b.m_matrix);
}

bool CCacheKeyEqual::operator()(const CCacheKeyRef& a, const CCacheKey& b) const
{
    return a.m_lightKey == b.m_lightKey && a.m_key == b.m_key && MatrixBytes(a.m_matrix) == MatrixBytes(b.m_matrix);
}
