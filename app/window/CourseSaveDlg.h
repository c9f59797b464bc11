#pragma once
// Save As of a course window: the platform's save panel, which writes the course in the
// current file format under the name the user gives, and reports one result to the window.
// The other formats of the save dialog (the previous format, pictures, the summary) are not
// offered yet. Made on the heap; the panel code deletes it.

#include "Geometry.h"
#include "SaveDlg.h"

#include <cstdint>
#include <string>

class CCourse;
class CCourseWindow;

class CCourseSaveDlg final : public CSaveDlg {
public:
    // Proposes the course's path, or its title for an untitled course.
    explicit CCourseSaveDlg(CCourseWindow& window);

protected:
    // Writes the course to the path (result 0), unless another window shows that file or the
    // write fails (result 4).
    void OnSave(const std::wstring& path, int32_t formatIndex) override;
    // Result 3.
    void OnCancel() override;

private:
    CCourseWindow& m_window;
    CCourse& m_course;
};

// Makes the dialog and runs its panel; the size of the window's course view is for the
// pictures, which are not offered yet.
void RunCourseSaveDialog(CCourseWindow& window, CSize viewSize);
