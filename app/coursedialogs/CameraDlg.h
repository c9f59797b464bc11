#pragma once
// The camera dialog: places the course's 3D camera by numbers. A camera choice (free, zoom to
// fit, whole course, human eye, dog's eye), the eye's position in the course's display frame
// and the pitch and heading. Every change works on a copy of the course's view record, which
// only OK hands back, as one view motion. Made with new; it deletes itself when its run ends.

#include "Dialog.h"
#include "Grid.h"
#include "IntegerEdit.h"
#include "PopupList.h"
#include "StaticText.h"
#include "shapes/ViewCamera.h"
#include "dialogs/LengthEdit.h"
#include "shapes/AlignAnchor.h"

#include <cstdint>

class CCourse;

class CCameraDlg final : public CDialog {
public:
    // The entries of the camera choice, in list order.
    enum Entry : int32_t { kFree = 0, kZoomToFit = 1, kWholeCourse = 2, kHumanEye = 3, kDogEye = 4 };

    // The course is not owned and must outlive the dialog.
    explicit CCameraDlg(CCourse* course);

    CPopupList& GetChoice() { return m_choice; }
    CLengthEdit& GetXField() { return m_x; }
    CLengthEdit& GetYField() { return m_y; }
    CLengthEdit& GetHeightField() { return m_height; }
    CIntegerEdit& GetPitchField() { return m_pitch; }
    CIntegerEdit& GetHeadingField() { return m_heading; }
    // The copy the choices and the live pitch change.
    const CViewCamera& GetWorkingCamera() const { return m_camera; }

    // The handlers of the camera choice and of the pitch field.
    void OnModeChanged(CPopupList* list);
    void OnPitchChanged(CSpinEdit* field);

protected:
    // Reads the fields the entry leaves to the user, in layout order (a refused one keeps the
    // dialog open with the course as it was), then hands the camera to the course.
    void OnDefault() override;

private:
    Entry GetEntry() const { return static_cast<Entry>(m_choice.GetSelection()); }
    // Enable the fields for the entry and show the camera's values in those it controls; the
    // initial pass fills every field.
    void UpdatePositionFields(bool initial);
    void UpdateAngleFields(bool initial);
    void BuildLayout();

    CCourse* m_course;
    CAlignAnchor m_anchor;
    CViewCamera m_camera;

    CGrid m_column { GridGrowth::Down };
    CGrid m_choiceRow { 4, 1 };
    CGrid m_positionGrid { 5, 5 };
    CGrid m_angleGrid { 5, 3 };
    CStaticText m_choiceLabel;
    CStaticText m_positionHeading;
    CStaticText m_xLabel;
    CStaticText m_yLabel;
    CStaticText m_heightLabel;
    CStaticText m_angleHeading;
    CStaticText m_pitchLabel;
    CStaticText m_headingLabel;
    CPopupList m_choice { false };
    CLengthEdit m_x;
    CLengthEdit m_y;
    CLengthEdit m_height;
    CIntegerEdit m_pitch;
    CIntegerEdit m_heading;
};
