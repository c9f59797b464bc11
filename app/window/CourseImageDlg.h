#pragma once
// The picture dialog: the size of a picture of the course, and the picture made at that
// size: a raster file (BMP, GIF, PNG, TIFF), a raster picture on the clipboard, or an EPS
// file. With the 3D camera in use the user chooses between the whole map and the current
// view. The choices are remembered per destination (the preference prefix) in preferences.
// Made with new; the dialog deletes itself when its run ends.

#include "CheckBox.h"
#include "Dialog.h"
#include "Geometry.h"
#include "Grid.h"
#include "IntegerEdit.h"
#include "RadioButton.h"
#include "StaticText.h"

#include <cstdint>
#include <string>

class CCourse;
class CCourseSaveDlg;
class CImageFileType;

class CCourseImageDlg final : public CDialog {
public:
    // `prefix` begins every preference key: "File" and the upper-case suffix for a file,
    // "ClipboardBitmap" for the clipboard. With a save dialog (not owned) the picture goes to
    // `path` as `type`, or as EPS without a type, and the dialog reports to it; without one
    // the picture goes to the clipboard. The course must outlive the dialog.
    CCourseImageDlg(const std::wstring& prefix, CCourse& course, CSize viewSize, CCourseSaveDlg* saveDlg,
                    const std::wstring& path, const CImageFileType* type);
    ~CCourseImageDlg() override;

    // The largest side a field takes: what the Qt graphics render in one piece.
    static int32_t GetMaxImageSize();
    // The dialog whose modal run is under way; null when none is.
    static CCourseImageDlg* GetRunning() { return s_running; }

    bool ShowsAreaChoice() const { return m_fullForm; }
    bool IsWholeMap() const { return m_wholeMap.IsSelected(); }
    CRadioButton& GetWholeMapButton() { return m_wholeMap; }
    CRadioButton& GetCurrentViewButton() { return m_currentView; }
    CCheckBox& GetKeepAspectBox() { return m_keepAspect; }
    CIntegerEdit& GetWidthField() { return m_width; }
    CIntegerEdit& GetHeightField() { return m_height; }

    // The handlers of the controls, as the user's clicks and edits run them.
    void OnWholeMap(CRadioButton* button);
    void OnCurrentView(CRadioButton* button);
    void OnKeepAspectRatio(CCheckBox* box);
    void OnSizeEdited(CSpinEdit* field);

protected:
    // Reads both sizes (a refused one keeps the dialog open), remembers the choices, makes the
    // picture and ends the dialog; a file that cannot be made or written shows
    // UiText::MessageCourseCouldSaved and reports the failure to the save dialog.
    void OnDefault() override;
    void OnInitDialog() override { s_running = this; }
    void OnAccepted() override;
    void OnCancel() override;

private:
    void BuildLayout();
    // The proposed size for the area chosen.
    void UpdateSize();
    // The other side from the one that changed, when the aspect is kept.
    void SyncAspect(bool widthChanged);
    std::wstring WholeMapKey();
    std::wstring Key(const wchar_t* name) const { return m_prefix + name; }
    // Writes or copies the picture; false when it could not be made.
    bool MakePicture(int32_t width, int32_t height);

    static inline CCourseImageDlg* s_running { nullptr };

    std::wstring m_prefix;
    CCourse& m_course;
    CSize m_viewSize;
    CCourseSaveDlg* m_saveDlg { nullptr };
    std::wstring m_path;
    const CImageFileType* m_imageType { nullptr };
    bool m_vector { false };
    bool m_fullForm { false };
    CSize m_extentSize;
    CSize m_viewRecordSize;

    CGrid m_column { GridGrowth::Down };
    CGrid m_areaGrid { 3, 6 };
    CGrid m_checkRow { 3, 1 };
    CGrid m_sizeGrid { GridGrowth::Down };
    CStaticText m_areaHeading;
    CRadioButton m_wholeMap;
    CRadioButton m_currentView;
    CCheckBox m_keepAspect;
    CStaticText m_sizeHeading;
    CStaticText m_widthLabel;
    CStaticText m_heightLabel;
    CIntegerEdit m_width;
    CIntegerEdit m_height;
    CStaticText m_widthUnit;
    CStaticText m_heightUnit;
};
