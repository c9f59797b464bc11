#pragma once
// The print job of the print dialog: one page, the print dialog's page scene, printed through
// the platform's print panel without its preview and page range.

#include "PrintJob.h"

#include <cstdint>
#include <string>

class CScene;
class CWholeMapPrintScene;

class CCoursePrintJob final : public CPrintJob {
public:
    // The page is not owned and must outlive the job.
    explicit CCoursePrintJob(CWholeMapPrintScene& page) : m_page(page) {}

    // The course's title with exactly one course on the page, else string UiText::Courses.
    std::wstring GetTitle() override;
    // Lays the page out for printing; one page.
    int32_t GetPageCount() override;
    CScene* GetPageScene(int32_t page) override;
    bool ShowsPreview() override { return false; }
    bool LacksPageSetupPanel() override;
    bool ShowsPageRange() override { return false; }

private:
    CWholeMapPrintScene& m_page;
};
