#pragma once
// The coordinates and grid dialog: where coordinates count from, how obstacle coordinates are
// shown and in which units, the map background and the grid spacing. OK makes one undo step
// labelled with the Coordinates and Grid command. The dialog deletes itself when its run
// ends: make it with new and run it with DoModal.

#include "CheckBox.h"
#include "Dialog.h"
#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"
#include "dialogs/LengthUnitChooser.h"

#include <cstdint>

class CCourse;

class CBaselineDlg final : public CDialog {
public:
    // The course is not owned and must outlive the dialog.
    explicit CBaselineDlg(CCourse* course);

    CPopupList& GetOriginYList() { return m_originY; }
    CPopupList& GetOriginXList() { return m_originX; }
    // The check box stands in the dialog only while the course has no coordinate points, the
    // list only while it has some.
    CCheckBox& GetShowCoordsBox() { return m_showCoords; }
    CPopupList& GetCoordPointsList() { return m_coordPoints; }
    CCheckBox& GetBaselineFirstBox() { return m_baselineFirst; }
    // In the dialog only for a course in feet.
    CLengthUnitChooser& GetUnitsXChooser() { return m_unitsX; }
    CLengthUnitChooser& GetUnitsYChooser() { return m_unitsY; }
    CPopupList& GetBackgroundList() { return m_background; }
    CLengthEdit& GetSpacingField() { return m_spacing; }

    // The handlers of the check box and of the four lists.
    void OnShowCoordsChanged(CCheckBox* box);
    void OnListChanged(CPopupList* list);
    // Enables each control that applies to the choices made so far.
    void UpdateEnabling();

protected:
    // Reads and checks the spacing when the background has a grid, then sets every value;
    // a refused spacing keeps the dialog open with the course as it was.
    void OnDefault() override;

private:
    bool HasCoordinatePoints() const;
    bool AreCoordinatesShown() const;
    bool HasGrid() const;
    // False, having told the user, when the spacing cannot be stored.
    bool ApplySpacing();
    void ApplyCoordinates();
    void LayOutCoordinates();

    CCourse* m_course;
    CGrid m_content { 1, 11 };
    CGrid m_originRow { 6, 1 };
    CGrid m_coordinates { 3, 6 };
    CGrid m_coordPointsRow { 4, 1 };
    CGrid m_unitsRow { 7, 1 };
    CGrid m_backgroundRow { 5, 1 };
    CGrid m_spacingRow { 5, 1 };
    CStaticText m_originLabel;
    CPopupList m_originY { false };
    CPopupList m_originX { false };
    CStaticText m_coordinatesHeading;
    CCheckBox m_showCoords;
    CStaticText m_coordPointsLabel;
    CPopupList m_coordPoints { false };
    CCheckBox m_baselineFirst;
    CStaticText m_unitsXLabel;
    CStaticText m_unitsYLabel;
    CLengthUnitChooser m_unitsX;
    CLengthUnitChooser m_unitsY;
    CStaticText m_backgroundHeading;
    CStaticText m_backgroundLabel;
    CPopupList m_background { false };
    CStaticText m_spacingLabel;
    CLengthEdit m_spacing;
};
