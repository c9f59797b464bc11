#pragma once
// Printing: a job gives its title and pages, each page a scene drawn by the platform's 2D
// graphics in the process-wide page set-up's units (1/300 inch from the paper's top-left
// corner, y down). The platform's print panel chooses the printer or a file; the page set-up
// is refreshed from the shared print information afterwards, whatever the user did.

#include <cstdint>
#include <string>

class CScene;

class CPrintJob {
public:
    virtual std::wstring GetTitle() = 0;
    // Asked once the print panel has closed, on the page set-up it chose, so that the job
    // lays its pages out there; a job that shows a page range is asked before the panel too,
    // for the range's bounds.
    virtual int32_t GetPageCount() = 0;
    // The scene of page `page`, counted from 1; the job keeps it at least until the next call.
    virtual CScene* GetPageScene(int32_t page) = 0;
    // Whether the platform's panel offers its preview.
    virtual bool ShowsPreview() { return true; }
    // Whether the job lacks a page set-up button of its own.
    virtual bool LacksPageSetupPanel() { return false; }
    // Whether the platform's panel offers a range of pages.
    virtual bool ShowsPageRange() { return true; }
    virtual ~CPrintJob() = default;
};

// The platform's part.
// Runs the print panel for the job and, unless the user cancels, prints its pages (the range
// the panel gives, where the job shows one; else all), each drawn from its own scene. Returns
// when printing has ended; true when pages were printed.
bool RunPrint(CPrintJob& job);
// Whether the platform has a page-layout panel; true here.
bool HasPageSetupPanel();
// Runs the page-layout panel, then refills the process-wide page set-up.
void RunPageLayoutPanel();
