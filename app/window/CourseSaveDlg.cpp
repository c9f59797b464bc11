#include "window/CourseSaveDlg.h"

#include "Check.h"
#include "FilePath.h"
#include "ImageFileType.h"
#include "MessageBox.h"
#include "PathUtils.h"
#include "StringTable.h"
#include "course/Course.h"
#include "course/CourseSummary.h"
#include "shapes/ShellServices.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "window/CourseImageDlg.h"

#include <sstream>

namespace {

constexpr CStringTable::Id kPreviousFormatHint = UiText::TipCourseWasSavedFormatTrevalle3Which;

// The picture types the panel offers: those that lose nothing.
bool IsOffered(const CImageFileType& type)
{
    return !type.IsJpeg();
}

std::wstring FormatName(const CImageFileType& type)
{
    const CStringTable::Id id
        = type.GetPaletteMode() == CImageFileType::kPaletteRequired ? UiText::ImageWholeMap : UiText::Image;
    return GetString(id, type.GetShortDesc(), type.GetSuffixLower());
}

bool WriteBytes(const std::wstring& path, const std::string& bytes)
{
    return WriteFileReplacing(path, [&bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    });
}

// The course text as the format asks: a course that is to be written in the previous format
// still gets the current one when that is chosen.
std::string CourseTextInFormat(CCourse& course, bool previousFormat)
{
    const bool flag = course.WritesPreviousVersion();
    course.SetWritePreviousVersion(previousFormat && flag);
    std::string text = CourseText(course, { .previousVersion = previousFormat });
    course.SetWritePreviousVersion(flag);
    return text;
}

}

void RunCourseSaveDialog(CSaveDialogOwner& owner, CCourse& course, CSize viewSize)
{
    (new CCourseSaveDlg(owner, course, viewSize))->RunPanel();
}

CCourseSaveDlg::CCourseSaveDlg(CSaveDialogOwner& owner, CCourse& course, CSize viewSize)
    : CSaveDlg(course.GetPath().empty() ? course.GetTitle() : course.GetPath()), m_owner(owner), m_course(course),
      m_viewSize(viewSize)
{
    // The course's own format first, so that the panel starts with it.
    const bool previousFirst = course.WritesPreviousVersion();
    (previousFirst ? m_previousIndex : m_currentIndex)
        = AddFormat(L"agl", GetString(previousFirst ? UiText::Trevalle3Course : UiText::TrevalleCourseAgl));
    // The pictures, EPS and the summary.
    for (int i = 0; i < kImageFileTypeCount; ++i) {
        const CImageFileType* type = GetImageFileType(i);
        if (type && IsOffered(*type))
            m_imageTypes[AddFormat(type->GetSuffixLower(), FormatName(*type))] = type;
    }
    m_epsIndex = AddFormat(L"eps", GetString(UiText::ImageWholeMap, L"EPS", L"eps"));
    m_summaryIndex = AddFormat(L"txt", GetString(UiText::CourseSummaryText));
    // The other course format last.
    (previousFirst ? m_currentIndex : m_previousIndex)
        = AddFormat(L"agl", GetString(previousFirst ? UiText::TrevalleCourseAgl : UiText::Trevalle3Course));
}

CCourseSaveDlg::~CCourseSaveDlg() = default;

const CImageFileType* CCourseSaveDlg::GetImageType(int32_t index) const
{
    const auto found = m_imageTypes.find(index);
    return found == m_imageTypes.end() ? nullptr : found->second;
}

void CCourseSaveDlg::OnSave(const std::wstring& path, int32_t formatIndex)
{
    ZTRACE_VALUE(std::wstring, path);
    m_path = path;
    if (formatIndex == m_currentIndex)
        Report(WriteCourseFile(false));
    else if (formatIndex == m_previousIndex)
        Report(WriteCourseFile(true));
    else if (formatIndex == m_summaryIndex)
        Report(WriteSummary());
    else if (formatIndex == m_epsIndex)
        ExportPicture(nullptr);
    else if (const CImageFileType* type = GetImageType(formatIndex))
        ExportPicture(type);
    else {
        ZFAIL();
        Report(SaveResult::NotWritten);
    }
}

SaveResult CCourseSaveDlg::WriteCourseFile(bool previousFormat)
{
    // The path must not be another window's course.
    if (!m_owner.IsPathOpenElsewhere(m_path))
        return SaveResult::NotWritten;

    // The whole text, then the file in one go.
    const std::string text = CourseTextInFormat(m_course, previousFormat);
    ZTRACE_VALUE(bool, previousFormat);
    ZTRACE_VALUE(std::string, text);
    if (text.empty() || !WriteBytes(m_path, text)) {
        ShowWriteFailure();
        return SaveResult::NotWritten;
    }
    const std::wstring title = CFilePath(m_path).GetFileName();

    // The current format: the course is this file now, and saves keep it in that format,
    // so that a later save does not write the previous format over it.
    if (!previousFormat) {
        m_course.SetReadPreviousVersion(false);
        m_course.SetWritePreviousVersion(false);
        m_course.SetTitleAndPath(title, m_path);
        return SaveResult::Saved;
    }

    // The previous format: the course is this file now too. A course read from that format,
    // or kept in it, is saved, with its undo steps as after any save; any other changed course
    // stays modified, as the previous format cannot hold everything.
    if (m_course.ReadPreviousVersion() || m_course.WritesPreviousVersion())
        m_course.ResetModified(false);
    else if (m_course.IsModified())
        ShowHint(kPreviousFormatHint, L"VK3", 1);
    m_course.SetTitleAndPath(title, m_path);
    return SaveResult::SavedPreviousAdopted;
}

SaveResult CCourseSaveDlg::WriteSummary()
{
    std::wostringstream text;
    WriteCourseSummary(m_course, text, false);
    if (!WriteBytes(m_path, EncodeSummaryFile(text.str()))) {
        ShowWriteFailure();
        return SaveResult::NotWritten;
    }
    return SaveResult::WroteCopy;
}

void CCourseSaveDlg::ExportPicture(const CImageFileType* type)
{
    const std::wstring suffix = type ? type->GetSuffixUpper() : L"EPS";
    ZTRACE_VALUE(std::wstring, suffix);
    (new CCourseImageDlg(L"File" + suffix, m_course, m_viewSize, this, m_path, type))->DoModal();
    // A picture dialog that ended without a word (it could not run) made nothing.
    if (!m_reported)
        Report(SaveResult::Cancelled);
}

void CCourseSaveDlg::ShowWriteFailure() const
{
    CMessageBox::Show(GetString(UiText::MessageCourseCouldSaved, m_path), CMessageBox::kCritical, {});
}

void CCourseSaveDlg::Report(SaveResult result)
{
    if (!ZCHECK(!m_reported))
        return;
    m_reported = true;
    m_owner.AfterSaveDialog(result);
}
