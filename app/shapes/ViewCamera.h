#pragma once
// The view record of a course: where the 3D eye is, where it looks and whether it follows
// the course. Three modes: free (the user placed the eye), whole course (refitted whenever
// the view rectangle or the viewport size changes) and zoom to fit (also chooses the aspect
// ratio at which the course just fits). A plain value: the course copies it freely.
//
// Lengths are tenths of an inch. World x is the course's x, world y minus the course's y,
// z the height above the ground.
//
// Stored record, through the archive, in order: i8 mode; (mode not zoom to fit) f16 view
// width, f16 view height; i8 pitch; (free mode only) i16 heading, f24 eye x, f24 eye y,
// f16 eye height minus 32000. Values outside a field's range are stored saturated.

#include "Camera.h"
#include "Geometry.h"
#include "Transform.h"
#include "Vector3.h"

#include <cstdint>

class CArchive;

class CViewCamera {
public:
    enum class Mode : int32_t { Free = 0, WholeCourse = 1, ZoomToFit = 2 };

    // Every eye position set through SetPosition lies in it: x -48000 to 72000, y -72000 to
    // 48000, height 240 to 48000.
    static constexpr CBox s_positionBounds { -48000, 72000, -72000, 48000, 240, 48000 };

    // The eye heights and pitches of the two eye-level presets.
    static constexpr float kDogEyeHeight = 240;
    static constexpr int32_t kDogEyePitch = 84;
    static constexpr float kHumanEyeHeight = 600;
    static constexpr int32_t kHumanEyePitch = 75;

    // As Init(false): the angled preset.
    CViewCamera() { Init(false); }
    explicit CViewCamera(bool top) { Init(top); }

    // Zoom to fit, heading 0, pitch 0 for a top view else 45, no view rectangle, the eye at
    // the origin until the first fit.
    void Init(bool top);
    void Reset(bool top) { Init(top); }

    Mode GetMode() const { return m_mode; }
    int32_t GetHeading() const { return m_heading; }
    int32_t GetPitch() const { return m_pitch; }
    const CRect& GetViewRect() const { return m_viewRect; }
    CSize GetViewportSize() const { return m_camera.GetViewSize(); }
    const CTransform& GetTransform() const { return m_transform; }
    CVector3 GetPosition() const { return m_transform.GetTranslation(); }

    // The area the fitting modes show (course coordinates). The stored rectangle changes
    // nothing; another refits a whole-course or zoom-to-fit camera; a free camera stays.
    void SetViewRect(const CRect& rect);
    // Unless free, refits the whole course and becomes a whole-course camera.
    void SetViewportSize(CSize size);
    void SetWholeCourseView(bool top);
    // Finds the view aspect at which the width and the depth of the view rectangle decide
    // the eye distance equally; zoom-to-fit mode.
    void ZoomToFit(bool top);
    // Dog's eye or human eye, keeping the ground point at the bottom of the view; free mode.
    void SetEyeLevelView(bool dog);
    bool IsEyeLevelView(bool dog) const;
    // Clamped into s_positionBounds; free mode.
    void SetPosition(const CVector3& position);
    // Kept in (-180, 180]; a new heading turns the eye where it stands and frees the camera.
    void SetHeading(int32_t degrees);
    // A pitch outside 0 to 90 fails a check and is set all the same. A fitting camera
    // refits at the new pitch (heading 0, whole course); a free one keeps its ground point
    // at the bottom centre of the view and its distance from it.
    void SetPitch(int32_t degrees);

    // The point at height 0 on the ray through the bottom centre of the view.
    CVector3 GetGroundPoint() const;
    // The direction from the eye through a point of the view given as fractions of its
    // width and height (0, 0 top left), not normalised.
    CVector3 GetScreenRay(float fx, float fy) const;
    // The eye height of the top-down zoom-to-fit view of the view rectangle, computed on
    // first use.
    float GetFitZoom();
    // Recomputes it and leaves the camera as it was.
    void ComputeFitZoom();

    // Reads or writes the stored record. Reading sets the view rectangle to zero so that the
    // next SetViewRect refits; the pitch read is held to 0 to 90, the heading to (-180, 180],
    // the eye to s_positionBounds, and a view side not above 0 keeps the camera's size.
    void Serialize(CArchive& archive);

    bool operator==(const CViewCamera& other) const;

private:
    // Turns the transform by the heading and then the pitch; the eye stays.
    void UpdateRotation();
    void SetViewSize(CSize size);
    // Places the eye so that the view rectangle is seen whole; the result is positive when
    // the width decides the distance, negative when the depth does.
    float FitWholeCourse(bool top);
    // The view size of an aspect ratio a: (10000 a, 10000) up to 1, else (10000, 10000 / a).
    void SetFitAspect(float aspect);

    Mode m_mode { Mode::ZoomToFit };
    int32_t m_heading { 0 };
    int32_t m_pitch { 45 };
    CRect m_viewRect { 0, 0, 0, 0 };
    CTransform m_transform;
    float m_fitHeight { 0 };
    CCamera m_camera;
};
