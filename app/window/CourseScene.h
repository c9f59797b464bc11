#pragma once
// The scenes that show a course: the map (the ring, its shapes' 2D faces and coordinate
// labels, seen from straight above) and the 3D view (grass, 3D faces, seen through the
// course's 3D camera record). A scene draws the course live: it owns its layer drawables,
// and the course must outlive it.

#include "Geometry.h"
#include "Scene.h"
#include "Subshape.h"

#include <memory>
#include <vector>

class CCourse;

class CCourseScene : public CScene {
public:
    // Plan: an orthographic top view with depth range -1200 to 120; otherwise the scene's
    // own projection with depth range 120 to 120000. A change rebuilds the layers.
    virtual void SetProjection(bool plan);
    bool IsPlan() const { return m_plan; }

    // Sets the view for a picture of that size whose top left corner is at the origin (in
    // pixels of the picture): the course's drawing area, with its footer, fills the picture
    // as far as its aspect allows, centred. A size without area fails a check and leaves
    // the view as it was.
    virtual void FitToImage(CSize size, CPoint origin) = 0;

    const CCourse& GetCourse() const { return m_course; }

protected:
    CCourseScene(const CCourse& course, bool orthographic, int layerCount);
    virtual void BuildLayers() = 0;

    // The layer drawables; the course draws into each when it is rendered.
    std::vector<std::unique_ptr<CSubshape>> m_layerDrawables;

private:
    const CCourse& m_course;
    bool m_plan { true };
};

// The ring, the comparison shapes, the shapes and the coordinate labels on a white ground.
// A map is always a plan; its projection only moves the eye into the depth range.
class CMapScene final : public CCourseScene {
public:
    explicit CMapScene(const CCourse& course);
    void FitToImage(CSize size, CPoint origin) override;

protected:
    void BuildLayers() override;
};

// The grass (unless the course hides it), then the comparison shapes and the shapes' 3D
// faces, seen through the course's 3D camera record fitted to the drawing area; a plan
// projection looks straight down instead.
class CPerspectiveScene final : public CCourseScene {
public:
    explicit CPerspectiveScene(const CCourse& course);
    void SetProjection(bool plan) override;
    void FitToImage(CSize size, CPoint origin) override;

protected:
    void BuildLayers() override;
};
