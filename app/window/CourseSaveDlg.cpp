#include "window/CourseSaveDlg.h"

#include "Check.h"
#include "FilePath.h"
#include "MessageBox.h"
#include "course/Course.h"
#include "files/CourseText.h"
#include "window/CourseWindow.h"

namespace {

constexpr CStringTable::Id kCourseFormatName = 2008;
constexpr CStringTable::Id kSaveFailed = 2728;
const wchar_t* const kCourseSuffix = L"agl";

std::wstring ProposedPath(const CCourse& course)
{
    return course.GetPath().empty() ? course.GetTitle() : course.GetPath();
}

}

CCourseSaveDlg::CCourseSaveDlg(CCourseWindow& window)
    : CSaveDlg(ProposedPath(*window.GetCourse())), m_window(window), m_course(*window.GetCourse())
{
    AddFormat(kCourseSuffix, GetString(kCourseFormatName));
}

void CCourseSaveDlg::OnSave(const std::wstring& path, int32_t)
{
    ZTRACE_VALUE(std::wstring, path);
    // 1. A file that another window shows is not written over.
    if (!m_window.IsPathOpenElsewhere(path)) {
        m_window.AfterSaveDialog(kSaveNothingWritten);
        return;
    }
    // 2. and 3. The whole course, replacing the file only once it is written.
    m_course.DeselectAll();
    if (!WriteCourseFile(m_course, path, {})) {
        CMessageBox::Show(GetString(kSaveFailed, path), 0, {});
        m_window.AfterSaveDialog(kSaveNothingWritten);
        return;
    }
    // 4. The course now has this file.
    m_course.SetReadPreviousVersion(false);
    m_course.SetTitleAndPath(CFilePath(path).GetFileName(), path);
    m_window.AfterSaveDialog(kSavedCurrentFormat);
}

void CCourseSaveDlg::OnCancel()
{
    m_window.AfterSaveDialog(kSaveCancelled);
}

void RunCourseSaveDialog(CCourseWindow& window, CSize /*viewSize*/)
{
    (new CCourseSaveDlg(window))->RunPanel();
}
