#include "window/CameraBar.h"

#include "course/Course.h"

CCameraBar::CCameraBar(CCourse& course)
    : CPanel(true, false), m_course(course), m_cameraButtonsShown(course.GetSettings().camera3D)
{
}

void CCameraBar::ComputeSizes()
{
    m_horizontal = { 0, 0, 0, 1 };
    m_vertical = {};
}

void CCameraBar::ApplyCameraSetting()
{
    m_cameraButtonsShown = m_course.GetSettings().camera3D;
}
