#include "AcceleratedGraphics.h"

#include "Bitmap.h"
#include "Camera.h"
#include "Check.h"
#include "Scene.h"
#include "Subshape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The light of 3D layers, straight down onto the map.
constexpr CVector3 kOverheadLight { 0, 0, 1 };

std::array<float, 16> MatrixOf(const CTransform& transform)
{
    std::array<float, 16> matrix;
    std::copy_n(transform.GetMatrix(), matrix.size(), matrix.begin());
    return matrix;
}

// How a mesh of these vertices takes its colour.
struct CColorUse {
    bool m_perVertex { false };
    bool m_opaque { false };
};

CColorUse ColorUseOf(const std::vector<CVertex>& vertices)
{
    CColor all = ~CColor { 0 };
    CColor any = 0;
    for (const CVertex& v : vertices) {
        all &= v.color;
        any |= v.color;
    }
    return { all != any, ColorAlpha(all) == 255 };
}

// The triangles of a batch of one texture and opacity, as they are gathered.
struct CBatchGroup {
    CTexture* m_texture { nullptr };
    CMeshData m_triangles;
};

void AppendTriangles(CMeshData& to, const CMeshData& from, const CTransform& transform)
{
    const auto first = static_cast<uint16_t>(to.m_vertices.size());
    for (CVertex vertex : from.m_vertices) {
        const CVector3 p = transform.Apply({ vertex.x, vertex.y, vertex.z });
        vertex.x = p.x;
        vertex.y = p.y;
        vertex.z = p.z;
        to.m_vertices.push_back(vertex);
    }
    for (uint16_t index : from.m_indices)
        to.m_indices.push_back(static_cast<uint16_t>(first + index));
}

// Drawings that face the view in a 3D layer are kept for a band of pixel sizes this many to
// an octave: replayed within its band a drawing keeps the size it was recorded at, whose edges
// lie less than 4.5% of its size from where a new recording would put them.
constexpr float kPixelBandsPerOctave = 16;
constexpr float kTurnSteps = 4096;

// The cache's matrix for a drawing that faces the view in a 3D layer: its turn without its
// scale or place, and the band of its pixel size; the last entry, 1 in any transform, is 0.
std::array<float, 16> FacingMatrixOf(const CTransform& localToView, float pixelsPerUnit)
{
    std::array<float, 16> matrix = MatrixOf(localToView);
    const float scale = localToView.GetScale();
    // The turn to steps of 1/4096, so that rounding in how the view turns a drawing to face
    // it tells no two apart; +0 in place of -0.
    for (size_t i = 0; i < 12; ++i)
        matrix[i] = std::round(matrix[i] / scale * kTurnSteps) / kTurnSteps + 0.0f;
    matrix[12] = std::floor(std::log2(pixelsPerUnit) * kPixelBandsPerOctave);
    matrix[13] = 0;
    matrix[14] = 0;
    matrix[15] = 0;
    return matrix;
}

// The shift of less than half a pixel that brings a screen coordinate to the fraction of a
// pixel that another had.
float ShiftToPhase(float from, float to)
{
    const float difference = to - from;
    return difference - std::round(difference);
}

CBox BoxOf(const std::vector<CVertex>& vertices)
{
    CBox box(CVector3 { vertices.front().x, vertices.front().y, vertices.front().z });
    for (const CVertex& v : vertices)
        box.Include({ v.x, v.y, v.z });
    return box;
}

}

CAcceleratedGraphics::~CAcceleratedGraphics()
{
    // A hardware device's meshes and textures are freed through its context, and the derived
    // device is gone by now: what was left behind is let go rather than freed through it.
    if (!ZCHECK(m_cache.empty() && m_textures.empty() && m_runBatches.empty())) {
        for (auto& entry : m_cache)
            static_cast<void>(entry.second.release());
        for (auto& entry : m_textures)
            static_cast<void>(entry.second.release());
        for (auto& entry : m_runBatches)
            for (std::unique_ptr<CMesh>& mesh : entry.second.m_meshes)
                static_cast<void>(mesh.release());
    }
}

void CAcceleratedGraphics::RenderScene()
{
    if (!ZCHECK(m_scene))
        return;
    const CScene& scene = *m_scene;

    // Drawing starts in the scene's frame as the view sees it.
    m_baseTransform = CTransform(scene.m_viewTransform, true);
    BeginFrame();
    if (m_part)
        m_cullPart = { m_part->x0 - 1, m_part->y0 - 1, m_part->x1 + 1, m_part->y1 + 1 };

    // Drawings aligned to the pixels of another view size, or made for a screen of another
    // density, are of no more use.
    const CSize viewSize = GetCamera().GetFrustumSize();
    const float devicePixelRatio = GetDevicePixelRatio();
    if (viewSize.width != m_lastViewSize.width || viewSize.height != m_lastViewSize.height
        || devicePixelRatio != m_devicePixelRatio) {
        m_lastViewSize = viewSize;
        m_devicePixelRatio = devicePixelRatio;
        // Runs name the nodes they hold.
        m_runBatches.clear();
        std::erase_if(m_cache, [](const auto& entry) { return entry.second->IsViewDependent(); });
    }

    // The layers in order: 3D ones lit from above and depth-tested, 2D ones unlit.
    for (size_t i = 0; i < scene.m_layers.size(); ++i) {
        const CSubshape* layer = scene.m_layers[i];
        if (!layer)
            continue;
        ZTRACE_VALUE(int32_t, static_cast<int32_t>(i));
        m_layer3D = i < scene.m_layer3D.size() && scene.m_layer3D[i];
        ResetDrawingState(m_layer3D ? kOverheadLight : CVector3 {});
        if (m_layer3D)
            DepthOn();
        m_lastNode = nullptr;
        Subshape(layer, kAsDrawn, 0);
        if (m_lastNode)
            m_lastNode->MarkUsed();
        if (m_layer3D)
            DepthOff();
    }

    // What the frame did not reach goes; the rest starts the next frame unmarked. A run that
    // the frame drew holds only nodes it reached.
    SweepRuns();
    std::erase_if(m_cache, [](const auto& entry) { return !entry.second->IsUsed(); });
    for (auto& entry : m_cache)
        entry.second->ClearUsed();

    // The frame is done.
    EndFrame();
}

void CAcceleratedGraphics::RenderPart(const CRect& part)
{
    m_part = part;
    RenderScene();
    m_part.reset();
}

void CAcceleratedGraphics::Subshape(const CSubshape* drawable, SubshapeTransform mode, int)
{
    if (!ZCHECK(drawable))
        return;

    // The drawable's frame, turned to the view when its mode asks.
    const CTransform saved = GetTransform();
    if (mode != kAsDrawn)
        ApplySubshapeTransform(mode, GetCamera(), m_baseTransform, m_scene ? m_scene->m_viewTransform : CTransform(),
                               drawable);

    // Where the drawable's frame lies in the view. A drawing facing the view in a 3D layer
    // stays the same drawing as the view turns: only its pixel size tells it apart.
    CTransform localToView(m_baseTransform, GetTransform());
    const CScreenPlace place = mode != kAsDrawn && m_layer3D ? MeasureScreenPlace(localToView) : CScreenPlace {};

    // The light as the drawable's own frame sees it: turned drawings are lit differently.
    const CDrawingState& state = GetState();
    CVector3 light;
    if (mode == kAsDrawn && state.m_lighting) {
        light = GetTransform().InverseApplyToVector(state.m_light);
        light.Normalize();
    }
    CCacheKeyRef lookUp(CCacheKey::GetLightKey(light), drawable->GetKey());

    // What is pending was drawn before the drawable, and a replay keeps that order.
    FlushTriangles();

    // A drawing that does not depend on the view, else one made for this place in it.
    auto found = m_cache.find(lookUp);
    if (found == m_cache.end()) {
        lookUp.m_matrix = place.m_pixelsPerUnit > 0 ? FacingMatrixOf(localToView, place.m_pixelsPerUnit)
                                                    : MatrixOf(localToView);
        found = m_cache.find(lookUp);
    }

    CSceneNode* node = nullptr;
    if (found == m_cache.end()) {
        // A miss records the drawable in its own frame, drawing it on the way.
        CCacheKey key { lookUp.m_lightKey, drawable->GetKey(), lookUp.m_matrix };
        DrawRun();
        std::unique_ptr<CSceneNode> recorded = RecordNode(drawable, light, localToView);
        if (!recorded->IsViewDependent())
            key.m_matrix = {};
        recorded->SetScreenPlace(place);
        // A drawing of the same key made meanwhile draws the same.
        node = m_cache.try_emplace(std::move(key), std::move(recorded)).first->second.get();
    } else {
        // A hit replays the node where the drawable now stands, culled by its bounds.
        node = found->second.get();
        if (place.m_pixelsPerUnit > 0 && node->IsViewDependent()) {
            localToView = PlaceAsRecorded(localToView, place, node->GetScreenPlace());
            SetTransform(CTransform(CTransform(m_baseTransform, true), localToView));
        }
        if (m_layer3D && node->GetBatch() == CSceneNode::Batch::kUntried)
            BatchNode(*node);
        if (m_target && m_layer3D && mode == kAsDrawn && !node->IsViewDependent()) {
            m_run.push_back({ node, GetTransform() });
        } else {
            DrawRun();
            node->Draw(GetCamera(), localToView, false, m_layer3D, m_part ? &m_cullPart : nullptr);
        }
    }

    // The enclosing drawing holds it, and depends on the view when it does.
    if (m_target) {
        m_target->AddChild(GetTransform(), node);
        if (mode != kAsDrawn || node->IsViewDependent())
            m_target->SetViewDependent();
    }
    m_lastNode = node;
    SetTransform(saved);
}

std::unique_ptr<CSceneNode> CAcceleratedGraphics::RecordNode(const CSubshape* drawable, const CVector3& light,
                                                             const CTransform& localToView)
{
    auto node = std::make_unique<CSceneNode>();
    CSceneNode* const savedTarget = m_target;
    const CTransform savedBase = m_baseTransform;
    PushState();
    ResetDrawingState(light);
    m_target = node.get();
    m_baseTransform = localToView;
    if (m_layer3D)
        node->KeepTriangles();

    drawable->Draw(this);
    FlushTriangles();
    DrawRun();

    m_target = savedTarget;
    m_baseTransform = savedBase;
    PopState();
    return node;
}

void CAcceleratedGraphics::FlushTriangles()
{
    const std::deque<CVertex>& vertices = GetVertices();
    const std::deque<uint32_t>& indices = GetIndices();

    // Meshes that 16-bit indices reach whole: a triangle that would take a mesh past its limit
    // starts the next one, and every vertex is numbered anew in the mesh that uses it.
    struct CSlot {
        uint32_t m_mesh { 0 };
        uint16_t m_index { 0 };
    };
    std::vector<CSlot> slots(indices.empty() ? 0 : vertices.size());
    uint32_t meshNumber = 1;
    CMeshData mesh;
    auto isNew = [&](uint32_t i) { return slots[i].m_mesh != meshNumber; };
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t corners[3] = { indices[t], indices[t + 1], indices[t + 2] };
        if (!ZCHECK(std::ranges::all_of(corners, [&](uint32_t i) { return i < vertices.size(); })))
            continue;
        const auto added = static_cast<size_t>(std::ranges::count_if(corners, isNew));
        if (mesh.m_vertices.size() + added > CMeshData::kMaxVertices) {
            DrawMesh(mesh);
            ++meshNumber;
        }
        for (uint32_t i : corners) {
            if (isNew(i)) {
                slots[i] = { meshNumber, static_cast<uint16_t>(mesh.m_vertices.size()) };
                mesh.m_vertices.push_back(vertices[i]);
            }
            mesh.m_indices.push_back(slots[i].m_index);
        }
    }
    if (!mesh.m_indices.empty())
        DrawMesh(mesh);
    ClearBatch();
}

void CAcceleratedGraphics::DrawMesh(CMeshData& triangles)
{
    // One colour for all when every vertex has the same.
    const CColorUse colors = ColorUseOf(triangles.m_vertices);
    std::unique_ptr<CMesh> mesh = CreateMesh(triangles, colors.m_perVertex, colors.m_opaque, m_currentTexture);
    const CBox box = BoxOf(triangles.m_vertices);
    CMeshSource source { std::move(triangles), m_currentTexture, colors.m_opaque };
    triangles = {};
    if (!mesh)
        return;
    // What was held back came first. A flat mesh outside the camera is only recorded: a
    // tile of a larger picture draws none of the rest of it.
    DrawRun();
    if (m_layer3D || GetCamera().TestBox(box, m_baseTransform) != CCamera::kOutside)
        mesh->Draw(m_baseTransform);
    if (ZCHECK(m_target))
        m_target->AddMesh(std::move(mesh), box, std::move(source));
}

void CAcceleratedGraphics::BatchNode(CSceneNode& node)
{
    // A tree of one mesh draws as well as it is.
    node.SetBatch(node.CountTreeMeshes() > 1 ? MakeBatch({ { &node, CTransform() } })
                                             : std::vector<std::unique_ptr<CMesh>> {});
}

void CAcceleratedGraphics::DrawRun()
{
    if (m_run.empty())
        return;
    // A frame of a part draws only the nodes that reach it, which a batch of the run would not
    // tell apart.
    if (m_part) {
        for (const CRunStep& step : m_run)
            step.m_node->Draw(GetCamera(), CTransform(m_baseTransform, step.m_transform), false, true, &m_cullPart);
        m_run.clear();
        return;
    }
    // Drawing the run records nothing, so the run cannot grow meanwhile. The key keeps its
    // room from frame to frame: a run seen before allocates nothing.
    CRunBatch* batch = nullptr;
    if (m_run.size() > 1) {
        m_runKey.clear();
        for (const CRunStep& step : m_run)
            m_runKey.emplace_back(step.m_node, MatrixOf(step.m_transform));
        auto found = m_runBatches.find(m_runKey);
        if (found == m_runBatches.end())
            found = m_runBatches.emplace(m_runKey, CRunBatch {}).first;
        batch = &found->second;
        // Counted once a frame, however often the frame draws it.
        if (!std::exchange(batch->m_used, true))
            ++batch->m_frames;
        if (batch->m_state == CSceneNode::Batch::kUntried && batch->m_frames >= kRunFramesBeforeBatch) {
            batch->m_meshes = MakeBatch(m_run);
            batch->m_state = batch->m_meshes.empty() ? CSceneNode::Batch::kUnbatched : CSceneNode::Batch::kBatched;
        }
    }
    if (batch && batch->m_state == CSceneNode::Batch::kBatched) {
        for (const std::unique_ptr<CMesh>& mesh : batch->m_meshes)
            mesh->Draw(m_baseTransform);
    } else {
        for (const CRunStep& step : m_run)
            step.m_node->Draw(GetCamera(), CTransform(m_baseTransform, step.m_transform), false, true);
    }
    m_run.clear();
}

void CAcceleratedGraphics::SweepRuns()
{
    std::erase_if(m_runBatches, [](const auto& entry) { return !entry.second.m_used; });
    for (auto& entry : m_runBatches)
        entry.second.m_used = false;
}

std::vector<std::unique_ptr<CMesh>> CAcceleratedGraphics::MakeBatch(const std::vector<CRunStep>& trees)
{
    // Opaque triangles are depth-tested in any order: one group per texture, drawn first.
    // Blended ones keep their order after them, a group per run of one texture.
    std::vector<CBatchGroup> opaqueGroups;
    CBatchGroup blended;
    std::vector<std::unique_ptr<CMesh>> opaqueMeshes;
    std::vector<std::unique_ptr<CMesh>> blendedMeshes;
    auto close = [this](CBatchGroup& group, std::vector<std::unique_ptr<CMesh>>& meshes) {
        if (!group.m_triangles.m_indices.empty()) {
            const CColorUse colors = ColorUseOf(group.m_triangles.m_vertices);
            if (std::unique_ptr<CMesh> mesh
                = CreateMesh(group.m_triangles, colors.m_perVertex, colors.m_opaque, group.m_texture))
                meshes.push_back(std::move(mesh));
        }
        group.m_triangles = {};
    };
    const CSceneNode::CVisit visit = [&](const CMeshSource& source, const CTransform& toNode) {
        CBatchGroup* group = &blended;
        std::vector<std::unique_ptr<CMesh>>* meshes = &blendedMeshes;
        if (source.m_opaque) {
            auto found = std::ranges::find(opaqueGroups, source.m_texture, &CBatchGroup::m_texture);
            group = found != opaqueGroups.end() ? &*found : &opaqueGroups.emplace_back(CBatchGroup { source.m_texture, {} });
            meshes = &opaqueMeshes;
        } else if (blended.m_texture != source.m_texture) {
            close(blended, blendedMeshes);
            blended.m_texture = source.m_texture;
        }
        // A group is a mesh that 16-bit indices reach.
        if (group->m_triangles.m_vertices.size() + source.m_triangles.m_vertices.size() > CMeshData::kMaxVertices)
            close(*group, *meshes);
        AppendTriangles(group->m_triangles, source.m_triangles, toNode);
    };
    const bool whole = std::ranges::all_of(
        trees, [&](const CRunStep& tree) { return tree.m_node->VisitTriangles(visit, tree.m_transform); });
    if (!whole)
        return {};
    for (CBatchGroup& group : opaqueGroups)
        close(group, opaqueMeshes);
    close(blended, blendedMeshes);
    for (std::unique_ptr<CMesh>& mesh : blendedMeshes)
        opaqueMeshes.push_back(std::move(mesh));
    return opaqueMeshes;
}

CScreenPlace CAcceleratedGraphics::MeasureScreenPlace(const CTransform& localToView) const
{
    const CCamera& camera = GetCamera();
    const CVector3 origin = localToView.GetTranslation();
    // In front of the eye a point projects, on screen or off it; an empty view has no pixels.
    const CRect& viewport = camera.GetViewport();
    if (-origin.z < camera.GetNear() || !(viewport.x1 > viewport.x0))
        return {};
    CScreenPlace place;
    camera.ProjectPoint(origin, &place.m_origin);
    place.m_pixelsPerUnit = localToView.GetScale() / camera.GetWorldPerPixel(origin.z);
    if (!(place.m_pixelsPerUnit > 0 && std::isfinite(place.m_pixelsPerUnit)))
        return {};
    return place;
}

CTransform CAcceleratedGraphics::PlaceAsRecorded(const CTransform& localToView, const CScreenPlace& now,
                                                 const CScreenPlace& recorded) const
{
    // The recorded size, and the origin moved by less than half a pixel to the recorded
    // fraction of a pixel, so that what snapped to whole pixels lies on whole pixels again.
    CTransform placed = localToView;
    placed.Scale(recorded.m_pixelsPerUnit / now.m_pixelsPerUnit);
    const CVector3 origin = placed.GetTranslation();
    const float perPixel = GetCamera().GetWorldPerPixel(origin.z);
    placed.SetTranslation(origin.x + ShiftToPhase(now.m_origin.x, recorded.m_origin.x) * perPixel,
                          origin.y - ShiftToPhase(now.m_origin.y, recorded.m_origin.y) * perPixel, origin.z);
    return placed;
}

void CAcceleratedGraphics::MarkViewDependent()
{
    if (m_target)
        m_target->SetViewDependent();
}

void CAcceleratedGraphics::BeginPrimitive(int kind, bool flip, int n)
{
    // Triangles of another image are another mesh.
    const CBitmap* image = GetState().m_image;
    if (image != m_currentImage) {
        FlushTriangles();
        m_currentImage = image;
        m_currentTexture = nullptr;
        if (image) {
            auto found = m_textures.find(image);
            if (found == m_textures.end())
                found = m_textures.emplace(image, CreateTexture(*image)).first;
            m_currentTexture = found->second.get();
        }
    }
    CPolygonGraphics::BeginPrimitive(kind, flip, n);
}

void CAcceleratedGraphics::AddVertex(float x, float y, float z)
{
    if (IsInPath() && IsFilling() && GetState().m_brushType == kHatchBrush) {
        const CVector3 hatch = m_hatchTransform.InverseApply({ x, -y, 0 });
        SetTextureCoords(hatch.x, hatch.y);
    }
    CPolygonGraphics::AddVertex(x, y, z);
}

void CAcceleratedGraphics::ClearCaches()
{
    m_run.clear();
    m_runKey.clear();
    m_runBatches.clear();
    m_cache.clear();
    m_textures.clear();
    m_currentImage = nullptr;
    m_currentTexture = nullptr;
    m_lastNode = nullptr;
}
