#pragma once
// Save As of a course window: the save panel with the course formats, the picture formats and
// the text summary, and the writers behind them. Every file is written through a temporary
// moved into place, so a failed write leaves the old file whole. Each run reports exactly one
// result to the window. Made with new; the panel code deletes it when the run has ended.

#include "Geometry.h"
#include "SaveDlg.h"
#include "window/SaveDialogOwner.h"

#include <cstdint>
#include <map>
#include <string>

class CCourse;
class CImageFileType;

// Makes the dialog and runs the panel. The owner and the course must outlive the run.
void RunCourseSaveDialog(CSaveDialogOwner& owner, CCourse& course, CSize viewSize);

class CCourseSaveDlg final : public CSaveDlg {
public:
    // The formats in the panel's order: the course's own course format first, the picture
    // types that lose nothing, EPS, the summary, and the other course format last. The
    // proposed name is the course's path, or its title while it has none.
    CCourseSaveDlg(CSaveDialogOwner& owner, CCourse& course, CSize viewSize);
    ~CCourseSaveDlg() override;

    // What the picture dialog reports: accepted (the picture was made), cancelled, or its
    // write failed (it told the user).
    void OnPictureDone() { Report(SaveResult::WroteCopy); }
    void OnPictureCancelled() { Report(SaveResult::Cancelled); }
    void OnPictureFailed() { Report(SaveResult::NotWritten); }

    int32_t GetCurrentIndex() const { return m_currentIndex; }
    int32_t GetPreviousIndex() const { return m_previousIndex; }
    int32_t GetEpsIndex() const { return m_epsIndex; }
    int32_t GetSummaryIndex() const { return m_summaryIndex; }
    // The picture type of a format index; none for the other formats.
    const CImageFileType* GetImageType(int32_t index) const;

    // CSaveDlg. The path already ends in the chosen format's suffix.
    void OnSave(const std::wstring& path, int32_t formatIndex) override;
    void OnCancel() override { Report(SaveResult::Cancelled); }

private:
    // The course text in the current or the previous format; once the file is written the
    // course takes its title and path, and its saved state follows. A course written in the
    // current format is saved in it from then on.
    SaveResult WriteCourseFile(bool previousFormat);
    SaveResult WriteSummary();
    // Runs the picture dialog, which reports back; none for EPS.
    void ExportPicture(const CImageFileType* type);
    // Message UiText::MessageCourseCouldSaved with the path.
    void ShowWriteFailure() const;
    // The first result of the run goes to the owner; later ones fail a check.
    void Report(SaveResult result);

    CSaveDialogOwner& m_owner;
    CCourse& m_course;
    CSize m_viewSize;
    std::wstring m_path;
    int32_t m_currentIndex { -1 };
    int32_t m_epsIndex { -1 };
    int32_t m_summaryIndex { -1 };
    int32_t m_previousIndex { -1 };
    // The picture formats by their index (not owned).
    std::map<int32_t, const CImageFileType*> m_imageTypes;
    bool m_reported { false };
};
