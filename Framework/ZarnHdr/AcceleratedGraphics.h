#pragma once
// The device for graphics hardware. Paths become triangles (the polygon device); every
// drawable is recorded into a node of ready meshes the first time it is drawn and replayed from
// the cache afterwards; images become textures; 2D paths and text are aligned to whole pixels
// so that thin lines and small text stay crisp. Text is drawn as one textured quad per
// character out of the glyph atlas. The hardware is reached only through the six operations
// that a derived device fills in: frames, depth, textures and meshes.
//
// Pixel alignment works in the camera's pixels, which a 2x screen shows as two device pixels
// each way; the glyphs of small text are made at the device's pixel size.

#include "PolygonGraphics.h"
#include "SceneNode.h"
#include "Transform.h"
#include "ViewRenderer.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CBitmap;

class CAcceleratedGraphics : public CPolygonGraphics, public CViewRenderer {
public:
    using CCache = std::unordered_map<CCacheKey, std::unique_ptr<CSceneNode>, CCacheKeyHash, CCacheKeyEqual>;

    CAcceleratedGraphics() = default;
    // The derived device clears the caches while its context still exists; caches left
    // behind fail a check.
    ~CAcceleratedGraphics() override;

    void DrawText(const std::wstring& text, CPoint position) override;
    // Selects the texture of the state's image first.
    void BeginPrimitive(int kind, bool flip, int n) override;
    // Gives hatch texture coordinates while a path fills with the hatch brush.
    void AddVertex(float x, float y, float z) override;
    // Records the drawable into a cached node on a miss, replays the node on a hit.
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override;

    void Render() override { RenderScene(); }
    // One frame of the scene: every layer through the cache, then the cache swept of what the
    // frame did not use.
    virtual void RenderScene();
    // A frame that redraws only that part of the view (camera pixels), onto the last frame
    // that the derived device keeps: what lies wholly outside the part is not drawn. A device
    // that kept no frame drops the part in BeginFrame and draws all of it.
    void RenderPart(const CRect& part);

    // The hardware's part. BeginFrame clears the view to the scene's background; DepthOn
    // turns on the depth test (and face culling) for a 3D layer and clears the depth buffer.
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual void DepthOn() = 0;
    virtual void DepthOff() = 0;
    virtual std::unique_ptr<CTexture> CreateTexture(const CBitmap& image) = 0;
    // A mesh of the triangles: per-vertex colours or, without, the first vertex's colour for
    // all; opaque when every vertex colour has alpha 255; textured unless the texture is null.
    virtual std::unique_ptr<CMesh> CreateMesh(const CMeshData& triangles, bool perVertexColor, bool opaque,
                                              CTexture* texture) = 0;
    // Device pixels per camera pixel of the surface a frame is drawn into: 2 on a 2x screen.
    virtual float GetDevicePixelRatio() const { return 1; }

    // The pending triangles become meshes of the recording target, each drawn at once.
    void FlushTriangles();
    // Deletes every cached node and every texture; a derived device may drop more.
    virtual void ClearCaches();

    const CCache& GetCache() const { return m_cache; }
    // Whether the layer being rendered is a 3D one.
    bool IsLayer3D() const { return m_layer3D; }
    // 0.5 where pixel alignment puts points on pixel centres, else 0: the last path's or text's.
    float GetPixelOffset() const { return m_pixelOffset; }

    // A run of replayed nodes is batched only once it came unchanged in this many frames: a
    // drag changes the run at every step.
    static constexpr int kRunFramesBeforeBatch = 3;

protected:
    // The part the frame in progress redraws; null for the whole view.
    const CRect* GetFramePart() const { return m_part ? &*m_part : nullptr; }
    void DropFramePart() { m_part.reset(); }

    void BeginPathImpl(bool stroke, bool fill) override;
    void MoveToImpl(CPoint p) override;
    void LineToImpl(CPoint p) override;
    void CurveToImpl(const CPoint curve[4]) override;
    void ClosePathImpl() override;
    void EndPathImpl() override;

private:
    // Where a path stands in its alignment.
    enum AlignState : int {
        kNoPoint = 0,
        // The subpath's start is held back.
        kStartPending = 1,
        // A point after an unsnapped one is held back.
        kPointPending = 2,
        kEmittedSnapped = 3,
        kEmittedUnsnapped = 4,
        // Inside a curve being flattened: points pass as they come.
        kInCurve = 5,
    };
    struct CTextLayout;
    // A replayed node that a recording in a 3D layer draws, with its transform into the frame
    // of the recording.
    struct CRunStep {
        const CSceneNode* m_node { nullptr };
        CTransform m_transform;
    };
    // What tells two runs of replayed nodes apart: each node and its transform's matrix.
    using CRunKey = std::vector<std::pair<const CSceneNode*, std::array<float, 16>>>;
    // The meshes that draw a run made in the same way in enough frames.
    struct CRunBatch {
        int m_frames { 0 };
        bool m_used { false };
        CSceneNode::Batch m_state { CSceneNode::Batch::kUntried };
        std::vector<std::unique_ptr<CMesh>> m_meshes;
    };

    // The cache.
    // Records the drawable in its own frame, lit by the light, drawing it on the way.
    std::unique_ptr<CSceneNode> RecordNode(const CSubshape* drawable, const CVector3& light,
                                           const CTransform& localToView);
    // Makes the mesh, draws it and gives it to the recording target; the triangles are used up.
    void DrawMesh(CMeshData& triangles);
    // A replayed node of a 3D layer is drawn from now on as the batch of its tree, when its
    // tree draws more than one mesh and can be batched.
    void BatchNode(CSceneNode& node);
    // The kept triangles of the trees, each placed by its transform, in meshes; none when one
    // cannot be batched.
    std::vector<std::unique_ptr<CMesh>> MakeBatch(const std::vector<CRunStep>& trees);
    // The replayed nodes that a recording in a 3D layer draws one after another are held back
    // and drawn together before anything else is drawn: shape by shape, or once the same run
    // came in kRunFramesBeforeBatch frames, as one batch of them all.
    void DrawRun();
    // The runs no frame drew since the last sweep go.
    void SweepRuns();
    void MarkViewDependent();
    // Where a drawing facing the view stands on screen; no pixels where it does not project.
    CScreenPlace MeasureScreenPlace(const CTransform& localToView) const;
    // The local-to-view transform that replays a kept drawing facing the view where it now
    // stands, at the pixel size and fraction of a pixel it was recorded at.
    CTransform PlaceAsRecorded(const CTransform& localToView, const CScreenPlace& now,
                               const CScreenPlace& recorded) const;

    // Pixel alignment of paths.
    uint32_t GetAlignMode() const;
    // The local units of one pixel at the path plane's reference point; the hatch transform
    // takes that point.
    float MeasurePathPlane(CVector3& referencePoint) const;
    void SetUpHatch(const CVector3& referencePoint, float unitsPerPixel);
    void SetUpStrokeWidth(float unitsPerPixel);
    // The width in pixels: whole pixels on a plane that faces the screen, at least 1.
    float AdjustLineWidth();
    // The point on the path plane under the nearest pixel corner (or centre, at an offset of
    // half a pixel); false when it does not snap. `screen` is where the point itself projects.
    bool SnapPoint(CPoint p, CPoint& screen, CPoint& snapped);
    // Where the viewing ray through the screen point meets the path plane; with frontOnly, only
    // when it comes from the plane's +z side.
    bool CastRay(CPoint screen, bool frontOnly, CVector3& hit) const;
    bool IsAlignedStep(CPoint step) const;
    // Whether the path plane faces the screen: its normal, in the view, along the view's axis.
    bool IsPathPlaneFacing() const;
    // The screen thickness of one local unit across the segment, at both its ends.
    void MeasureThickness(CPoint from, CPoint to);
    void ResetThickness();
    // The last point's screen and snapped positions, kept for the step to the next one.
    void SetAlignState(AlignState state, CPoint screen, CPoint snapped);
    // The point held back, snapped or as given; nothing when none is held.
    void EmitPending(bool snapped);
    void FlushPending() { EmitPending(false); }

    // Text.
    // Pixel-sized text on a baseline that is horizontal on screen: a size of whole device
    // pixels, the start on a whole pixel, the advances on whole device pixels.
    void AlignTextToPixels(CTextLayout& layout);
    void FillTextBox(const CTextLayout& layout);
    void DrawGlyphs(const std::wstring& text, const CTextLayout& layout);

    // The node that receives the meshes being made, and the node the last Subshape drew.
    CSceneNode* m_target { nullptr };
    CSceneNode* m_lastNode { nullptr };
    // The local-to-view transform of the recording in progress.
    CTransform m_baseTransform;
    // Base times current, where a path or a text began.
    CTransform m_pathPlane;
    CSize m_lastViewSize;
    // The frame's, from GetDevicePixelRatio.
    float m_devicePixelRatio { 1 };

    AlignState m_alignState { kNoPoint };
    CPoint m_lastPoint;
    CPoint m_pendingScreen;
    CPoint m_pendingSnapped;
    float m_savedLineWidth { 1 };
    bool m_tilted { false };
    // 0 until measured.
    float m_smallestThickness { 0 };
    float m_largestThickness { 0 };
    float m_pixelsPerUnit { 1 };
    float m_pathDepth { 0 };
    float m_pixelOffset { 0 };

    // The part of the frame in progress, and what its culling takes: the part a pixel wider
    // on every side, so that nothing whose samples reach into it is left out.
    std::optional<CRect> m_part;
    CRect m_cullPart;

    CTransform m_hatchTransform;
    bool m_layer3D { false };
    const CBitmap* m_currentImage { nullptr };
    CTexture* m_currentTexture { nullptr };
    std::map<const CBitmap*, std::unique_ptr<CTexture>> m_textures;
    CCache m_cache;
    std::vector<CRunStep> m_run;
    CRunKey m_runKey;
    std::map<CRunKey, CRunBatch> m_runBatches;
};
