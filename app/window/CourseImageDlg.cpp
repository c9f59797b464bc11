#include "window/CourseImageDlg.h"

#include "Bitmap.h"
#include "Check.h"
#include "EpsGraphics.h"
#include "ImageFileType.h"
#include "IndexedPalette.h"
#include "LayoutItem.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "TileIterator.h"
#include "colours/Palette.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "window/CourseImage.h"
#include "window/CourseSaveDlg.h"
#include "window/CourseScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr int32_t kRasterStep = 20;
constexpr int32_t kVectorStep = 12;
// The remembered scale's defaults: 750 pixels for 100 feet.
constexpr int32_t kDefaultCourseDist = 12000;
constexpr int32_t kDefaultImageUnits = 750;
// The remembered scale: a side of a drawing area, which its border and footer keep within
// twice the course's extent, and a picture length, of which a proposal longer than the field
// takes is cut to its maximum.
constexpr CPrefRange kCourseDists { 1, static_cast<int32_t>(2 * CCourse::kMaxExtent) };
constexpr CPrefRange kImageUnits { 1, std::numeric_limits<int32_t>::max() };

int32_t RoundToInt(float value)
{
    return static_cast<int32_t>(std::floor(value + 0.5f));
}

CSize SizeOf(const CRect& rect)
{
    return { rect.x1 - rect.x0, rect.y1 - rect.y0 };
}

}

int32_t CCourseImageDlg::GetMaxImageSize()
{
    static const int32_t maximum = [] {
        const CSize limit = GetOffscreenLimit(true);
        return static_cast<int32_t>(std::min(limit.width, limit.height));
    }();
    return maximum;
}

CCourseImageDlg::CCourseImageDlg(const std::wstring& prefix, CCourse& course, CSize viewSize, CCourseSaveDlg* saveDlg,
                                 const std::wstring& path, const CImageFileType* type)
    : CDialog(UiText::PicturePictureSize), m_prefix(prefix), m_course(course), m_viewSize(viewSize), m_saveDlg(saveDlg),
      m_path(path), m_imageType(saveDlg ? type : nullptr), m_vector(saveDlg && !type),
      m_extentSize(SizeOf(course.GetDrawingBounds({ .grow10 = true, .withFooter = true }))),
      m_viewRecordSize(course.GetViewSettings().GetViewportSize()), m_areaHeading(GetString(UiText::PictureArea)),
      m_wholeMap(&m_areaGrid, GetString(UiText::PictureWholeMap), true), m_currentView(&m_areaGrid, GetString(UiText::PictureCurrentView), false),
      m_keepAspect(GetString(UiText::PictureKeepProportionsView), true, false), m_sizeHeading(GetString(UiText::PictureSize)), m_widthLabel(GetString(UiText::PictureWidth)),
      m_heightLabel(GetString(UiText::PictureHeight)),
      m_width(m_vector ? kVectorStep : kRasterStep, GetMaxImageSize(), m_vector ? kVectorStep : kRasterStep),
      m_height(m_vector ? kVectorStep : kRasterStep, GetMaxImageSize(), m_vector ? kVectorStep : kRasterStep),
      m_widthUnit(GetString(UiText::PicturePoints)), m_heightUnit(GetString(UiText::PicturePoints))
{
    SetHelpKey(L"CourseImage");
    const bool gif = m_imageType && m_imageType->GetPaletteMode() == CImageFileType::kPaletteRequired;
    m_fullForm = !m_vector && !gif && course.GetSettings().camera3D;

    // The area remembered for this kind of view.
    if (m_fullForm) {
        const bool show3D = course.GetSettings().show3D;
        const bool fitting = course.GetViewSettings().GetMode() != CViewCamera::Mode::Free;
        const bool whole = GetPrefInt(WholeMapKey(), show3D && fitting ? 0 : 1) != 0;
        (whole ? m_wholeMap : m_currentView).Select();
        m_keepAspect.SetEnabled(!whole);
        m_keepAspect.SetChecked(GetPrefInt(Key(L"KeepAspectRatio"), 1) != 0);
    }

    m_wholeMap.m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CCourseImageDlg::OnWholeMap);
    m_currentView.m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CCourseImageDlg::OnCurrentView);
    m_keepAspect.m_changeEvent = MakeMemberEvent<CCheckBox*>(this, &CCourseImageDlg::OnKeepAspectRatio);
    for (CIntegerEdit* field : { &m_width, &m_height }) {
        field->m_textChangedEvent = MakeMemberEvent<CSpinEdit*>(this, &CCourseImageDlg::OnSizeEdited);
        field->m_steppedEvent = MakeMemberEvent<CSpinEdit*>(this, &CCourseImageDlg::OnSizeEdited);
    }
    BuildLayout();
    UpdateSize();
}

CCourseImageDlg::~CCourseImageDlg()
{
    if (s_running == this)
        s_running = nullptr;
}

void CCourseImageDlg::BuildLayout()
{
    // The size grid: the label, a gap and the field on the first and third rows; for EPS the
    // unit after each field; indented under its heading in the full form.
    const int32_t first = m_fullForm ? 1 : 0;
    const int32_t columns = first + (m_vector ? 5 : 3) + 1;
    m_sizeGrid.Init(columns, 4);
    if (m_fullForm)
        m_sizeGrid.SetCell(0, 0, &CSpacer::HGap14);
    m_sizeGrid.SetCell(first, 0, &m_widthLabel);
    m_sizeGrid.SetCell(first + 1, 0, &CSpacer::HGap8);
    m_sizeGrid.SetCell(first + 2, 0, &m_width);
    m_sizeGrid.SetCell(first, 1, &CSpacer::VGap12);
    m_sizeGrid.SetCell(first, 2, &m_heightLabel);
    m_sizeGrid.SetCell(first + 2, 2, &m_height);
    if (m_vector) {
        m_sizeGrid.SetCell(first + 3, 0, &CSpacer::HGap8);
        m_sizeGrid.SetCell(first + 4, 0, &m_widthUnit);
        m_sizeGrid.SetCell(first + 4, 2, &m_heightUnit);
        m_widthUnit.SetWantsMnemonic(false);
        m_heightUnit.SetWantsMnemonic(false);
    }
    if (!m_fullForm) {
        SetContent(&m_sizeGrid);
        return;
    }

    // The area grid: the two buttons, then the check box indented a further step.
    m_areaGrid.SetCell(0, 0, &CSpacer::HGap14);
    m_areaGrid.SetCell(1, 0, &m_wholeMap);
    m_areaGrid.SetCell(1, 1, &CSpacer::VGap6);
    m_areaGrid.SetCell(1, 2, &m_currentView);
    m_areaGrid.SetCell(1, 3, &CSpacer::VGap12);
    m_checkRow.SetCell(0, 0, &CSpacer::HGap14);
    m_checkRow.SetCell(1, 0, &m_keepAspect);
    m_areaGrid.SetCell(1, 4, &m_checkRow);

    m_areaHeading.SetWantsMnemonic(false);
    m_sizeHeading.SetWantsMnemonic(false);
    m_column.Append(&m_areaHeading);
    m_column.Append(&CSpacer::VGap12);
    m_column.Append(&m_areaGrid);
    m_column.Append(&CSpacer::VGap16);
    m_column.Append(&m_sizeHeading);
    m_column.Append(&CSpacer::VGap12);
    m_column.Append(&m_sizeGrid);
    m_column.AppendSpacer();
    SetContent(&m_column);
}

std::wstring CCourseImageDlg::WholeMapKey()
{
    const auto mode = static_cast<int32_t>(m_course.GetViewSettings().GetMode());
    return Key(L"WholeMap") + (m_course.GetSettings().show3D ? L"T" : L"F") + static_cast<wchar_t>(L'0' + mode);
}

void CCourseImageDlg::UpdateSize()
{
    // The current view: the view's size as it is.
    if (!IsWholeMap()) {
        m_width.SetValue(static_cast<int32_t>(m_viewSize.width));
        m_height.SetValue(static_cast<int32_t>(m_viewSize.height));
        return;
    }
    // The whole map at the remembered scale, the longer side first.
    const auto dist = static_cast<float>(GetPrefInt(Key(L"CourseDist"), kDefaultCourseDist, kCourseDists));
    const auto units = static_cast<float>(GetPrefInt(Key(L"ImageUnits"), kDefaultImageUnits, kImageUnits));
    const bool wide = m_extentSize.width >= m_extentSize.height;
    const float side = wide ? m_extentSize.width : m_extentSize.height;
    const int32_t value = RoundToInt(std::min(units * side / dist, static_cast<float>(GetMaxImageSize())));
    (wide ? m_width : m_height).SetValue(value);
    SyncAspect(wide);
}

void CCourseImageDlg::SyncAspect(bool widthChanged)
{
    const bool whole = IsWholeMap();
    if (!whole && !m_keepAspect.IsChecked())
        return;
    const CSize ratio = whole ? m_extentSize : m_viewRecordSize;
    if (ratio.width <= 0 || ratio.height <= 0)
        return;
    CIntegerEdit& edited = widthChanged ? m_width : m_height;
    CIntegerEdit& other = widthChanged ? m_height : m_width;
    int32_t value = 0;
    if (!edited.GetValue(value, false))
        return;
    // Shown as computed, even outside the range: OK's check catches it.
    const float scale = widthChanged ? ratio.height / ratio.width : ratio.width / ratio.height;
    other.SetValue(RoundToInt(scale * static_cast<float>(value)));
}

void CCourseImageDlg::OnWholeMap(CRadioButton*)
{
    m_keepAspect.SetEnabled(false);
    UpdateSize();
}

void CCourseImageDlg::OnCurrentView(CRadioButton*)
{
    m_keepAspect.SetEnabled(true);
    UpdateSize();
}

void CCourseImageDlg::OnKeepAspectRatio(CCheckBox*)
{
    SyncAspect(m_viewRecordSize.width >= m_viewRecordSize.height);
}

void CCourseImageDlg::OnSizeEdited(CSpinEdit* field)
{
    SyncAspect(field == &m_width);
}

void CCourseImageDlg::OnDefault()
{
    // Both sizes, each with its field's complaint.
    int32_t width = 0;
    int32_t height = 0;
    if (!m_width.GetValue(width, true) || !m_height.GetValue(height, true))
        return;

    // The choices for the next time.
    const bool whole = IsWholeMap();
    SetPrefInt(WholeMapKey(), whole ? 1 : 0);
    if (whole) {
        const bool wide = m_extentSize.width >= m_extentSize.height;
        SetPrefWhole(Key(L"CourseDist"), std::max(m_extentSize.width, m_extentSize.height));
        SetPrefInt(Key(L"ImageUnits"), wide ? width : height);
    } else {
        SetPrefInt(Key(L"KeepAspectRatio"), m_keepAspect.IsChecked() ? 1 : 0);
    }

    // The picture; a failure ends the run with nothing made.
    if (!MakePicture(width, height)) {
        // A file names its path; a render that failed for the clipboard was the graphics
        // system's to report.
        if (m_saveDlg) {
            CMessageBox::Show(GetString(UiText::MessageCourseCouldSaved, m_path), CMessageBox::kCritical, {});
            m_saveDlg->OnPictureFailed();
        }
        m_saveDlg = nullptr;
        EndDialog();
        return;
    }
    CDialog::OnDefault();
}

bool CCourseImageDlg::MakePicture(int32_t width, int32_t height)
{
    const CSize size { static_cast<float>(width), static_cast<float>(height) };
    if (m_vector) {
        // EPS always shows the whole map, drawn at the extent's size into the page's.
        CMapScene scene(m_course);
        scene.SetProjection(true);
        scene.FitToImage(m_extentSize, {});
        return WriteEpsFile(m_path, scene, size, m_extentSize);
    }
    CBitmap bitmap(size);
    if (!RenderCourseImage(m_course, bitmap, IsWholeMap(), {}, {}))
        return false;
    if (!m_saveDlg) {
        bitmap.CopyToPasteboard();
        return true;
    }
    // The application's colours serve a GIF of more than 255 colours.
    CIndexedPalette palette = GetPalette().GetColors();
    return WriteImageFile(std::move(bitmap), m_path, &palette);
}

void CCourseImageDlg::OnAccepted()
{
    if (m_saveDlg)
        m_saveDlg->OnPictureDone();
}

void CCourseImageDlg::OnCancel()
{
    if (m_saveDlg)
        m_saveDlg->OnPictureCancelled();
    m_saveDlg = nullptr;
    CDialog::OnCancel();
}
