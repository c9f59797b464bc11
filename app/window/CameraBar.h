#pragma once
// The camera bar of a course window, with which the user moves the camera of the course's
// current view. For now it shows no buttons and takes no room; it keeps its place in the
// window's panel strip and follows the course's 3D-camera setting.

#include "Panel.h"

class CCourse;

class CCameraBar final : public CPanel {
public:
    // The course is not owned and outlives the bar; its setting is taken over at once.
    explicit CCameraBar(CCourse& course);

    // No height; as wide as the strip.
    void ComputeSizes() override;

    // Takes over the course's 3D-camera setting.
    void ApplyCameraSetting();
    bool ShowsCameraButtons() const { return m_cameraButtonsShown; }

private:
    CCourse& m_course;
    bool m_cameraButtonsShown { false };
};
