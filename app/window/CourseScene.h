#pragma once
// The scenes that show a course: the map (the ring, its shapes' 2D faces, seen from above)
// and the 3D view (grass, the shapes' 3D faces). A scene has six layer slots: 0 the ring,
// 1 unused, 2 the shapes, 3 the coordinate labels, 4 the selection's handles, 5 the rubber
// band. It draws the course live, through layer drawables of its own whose keys it renews
// whenever a layer is rebuilt; the course must outlive it.
//
// A fixed scene shows the course in plan, fitted to a picture (printing, pictures); a
// following scene looks through the course's current view record, as a course window does.

#include "Geometry.h"
#include "Scene.h"
#include "window/CourseLayers.h"
#include "window/LineShapesLayer.h"
#include "window/SelectionRect.h"

#include <cstdint>

class CCourse;
class CViewCamera;

class CCourseScene : public CScene {
public:
    static constexpr int32_t kLayerCount = 6;

    ~CCourseScene() override = default;

    // Fixed: depth range -1200 to 120; following: 120 to 120000. A change of the flag is
    // stored and rebuilds every layer.
    virtual void SetProjection(bool fixed);
    bool IsFixed() const { return m_fixed; }

    // A following scene first takes its view from the course's current view record; then
    // every layer is rebuilt.
    virtual void RebuildAll();
    // The drawable of a slot as the course stands, or null for an empty slot. The base
    // gives slots 4 and 5.
    virtual CSubshape* GetLayer(int32_t index);
    // Puts the slot's drawable in place with a new key; an index of 6 or more fails a check.
    void RebuildLayer(int32_t index);

    // The selection layer shows while on and the course has a selection.
    void ShowSelection(bool on);
    bool ShowsSelection() const { return m_showSelection; }

    // Sets the scene up for a picture of that size whose top left corner lies at the origin
    // of the whole picture, both in pixels. Fixed: the drawing area with its footer and
    // 10-unit border fills the picture as far as its aspect allows, centred. Following: the
    // course's view record fitted to a view of the picture's size.
    void FitToImage(CSize pictureSize, CPoint origin);

    // The view transform and projection of the view record for a view of that many pixels:
    // a record looking down (pitch 0) gives an orthographic plan of what it sees, any other
    // a perspective through it.
    void FollowViewRecord(const CViewCamera& record, CSize viewSize);
    // The size of the view that shows a following scene; the record's viewport size until
    // the view tells it. A new size takes the view record again.
    void SetViewSize(CSize size);

    CCourse& GetCourse() const { return m_course; }
    CSelectionRect& GetRubberBand() { return m_rubberBand; }

protected:
    CCourseScene(CCourse& course, bool threeD);

private:
    void TakeViewRecord();

    CCourse& m_course;
    bool m_fixed { true };
    bool m_showSelection { false };
    CSize m_viewSize;
    CSelectionLayer m_selectionLayer;
    CSelectionRect m_rubberBand;
};

// The ring, the comparison shapes, the shapes and the coordinate labels on a white ground.
class CMapScene final : public CCourseScene {
public:
    // Fixed, with every layer built.
    explicit CMapScene(CCourse& course);
    CSubshape* GetLayer(int32_t index) override;

private:
    CMapRingLayer m_ringLayer;
    CLineShapesLayer m_shapesLayer;
    CCoordinateLabelLayer m_labelLayer;
};

// The grass (unless the course hides it) under the sky colour, or white, then the shapes'
// 3D faces.
class CPerspectiveScene final : public CCourseScene {
public:
    // The sky behind the grass, RGB 137, 168, 253.
    static constexpr CColor kSkyColour = 0xFFFDA889;

    // Following, with every layer built.
    explicit CPerspectiveScene(CCourse& course);
    void RebuildAll() override;
    CSubshape* GetLayer(int32_t index) override;

private:
    CRingLayer3D m_ringLayer;
    CShapesLayer3D m_shapesLayer;
    CCoordinateLabelLayer m_labelLayer;
};
