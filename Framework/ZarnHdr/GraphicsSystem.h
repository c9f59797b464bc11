#pragma once
// A process-wide graphics-system record: it makes renderers for panels, renders scenes into
// bitmaps and remembers the worst graphics error it has seen, in this run and, through the
// preference "<name>WorstError", across runs.

#include "Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

class CBitmap;
class CPanel;
class CScene;
class CViewRenderer;

class CGraphicsSystem {
public:
    enum Availability : int32_t { kUntested = 0, kTesting = 1, kFailed = 2, kAvailable = 3 };

    // Reads the stored worst error from the preference.
    explicit CGraphicsSystem(const std::wstring& name);
    virtual ~CGraphicsSystem() = default;
    CGraphicsSystem(const CGraphicsSystem&) = delete;
    CGraphicsSystem& operator=(const CGraphicsSystem&) = delete;

    // A new renderer for a view; the caller owns it.
    virtual std::unique_ptr<CViewRenderer> CreateRenderer() = 0;
    // Renders the scene into the bitmap: the piece at the offset of a picture of the whole size.
    virtual void RenderOffscreen(CScene* scene, CBitmap& bitmap, CSize wholeSize, CPoint offset) = 0;
    // Whether a panel with these flags shows its scene as a picture made off screen.
    virtual bool WantsSnapshot(bool /*panelFlag*/, bool /*useQtGraphics*/) const { return false; }
    virtual bool IsAvailable() { return true; }
    // Whether the system makes no further call to its back end in this run, so that whatever
    // it renders stays blank.
    virtual bool IsStopped() const { return false; }
    virtual void OnPanelCreated(CPanel* /*panel*/) {}
    // Whether the renderers it makes for panels draw on a surface of their own over the
    // panel's view, which the window must be made ready for.
    virtual bool DrawsOnSurface() const { return false; }

    // Runs IsAvailable once per run; available only when it answers true and no error came
    // during the test.
    bool TestAvailability();
    // Severity 2 for running out of memory, 3 for any other graphics failure. The first
    // report of the run reaches the error log, with severity 2: a crash log, no error box.
    void ReportGraphicsError(int32_t severity);

    const std::wstring& GetName() const { return m_name; }
    bool HasError() const { return m_error; }
    // Every error reported to the record, so that a caller can tell whether one came during
    // an operation.
    uint32_t GetErrorCount() const { return m_errorCount; }
    int32_t GetRunWorstError() const { return m_runWorstError; }
    int32_t GetStoredWorstError() const { return m_storedWorstError; }
    Availability GetAvailability() const { return m_availability; }

private:
    std::wstring GetWorstErrorKey() const { return m_name + L"WorstError"; }

    std::wstring m_name;
    // Set by every error reported, never cleared.
    bool m_error { false };
    uint32_t m_errorCount { 0 };
    int32_t m_runWorstError { 0 };
    // Kept for diagnosis only: no choice depends on it.
    int32_t m_storedWorstError { 0 };
    Availability m_availability { kUntested };
};
