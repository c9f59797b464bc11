#pragma once
// The printed page: cells of course maps (the whole map or a course's current view) and blank
// cells, laid out in an even grid on the paper. In the print dialog's preview each course is
// a small snapshot of its cell's size; when printed, each is rendered at page resolution in
// tiles no larger than the screen, each tile drawn on the page while the next renders. The
// page is its scene's one layer. It owns no course.

#include "Bitmap.h"
#include "Geometry.h"
#include "Scene.h"
#include "Subshape.h"

#include <cstdint>
#include <string>
#include <vector>

class CCourse;
class CCourseImageTiles;
class CPageSetup;

class CWholeMapPrintScene final : public CScene, public CSubshape {
public:
    struct CPrintCell {
        // Null for a blank cell.
        CCourse* course { nullptr };
        bool wholeMap { true };
        // The preview's picture; empty while printing.
        CBitmap snapshot;
        // In preview points, or page units while printing.
        CRect rect;
    };

    // An empty page on the paper of that page set-up (not owned), scale 1.
    explicit CWholeMapPrintScene(const CPageSetup& setup);

    // Appends a cell; null is a blank one.
    void AddCourse(CCourse* course, bool wholeMap);
    // Appends a cell with the course and the area remembered for its kind of view.
    void SetCourse(CCourse* course);
    // Removes every cell and its snapshot.
    void ClearCells() { m_cells.clear(); }

    // "PrintSceneWholeMap" and three letters, each "T" or "F": the course's 3D flag, its 3D
    // camera flag, and whether its current view record follows the course.
    static std::wstring WholeMapPrefKey(CCourse& course);
    int32_t CountCourses() const;
    // The first cell's course that is not blank; null when there is none.
    CCourse* FirstCourse() const;
    // That cell's whole-map flag; false without one.
    bool FirstWholeMapFlag() const;
    // Stores the first course cell's flag under that course's key.
    void SaveWholeMapPref() const;

    // For the preview: a white page, shrunk so that its longer side fits the preview.
    void UpdateScale();
    // For printing: no background, page units.
    void ResetForPrint();

    void SetPreviewSize(CSize size) { m_previewSize = size; }
    CSize GetPreviewSize() const { return m_previewSize; }
    float GetScale() const { return m_scale; }
    const std::vector<CPrintCell>& GetCells() const { return m_cells; }
    // The margins of the last layout, in page units.
    CSize GetMargins() const { return m_margins; }
    // The columns and rows of the last layout.
    int32_t GetColumns() const { return m_columns; }
    int32_t GetRows() const { return m_rows; }

    // CSubshape: every cell in order.
    void Draw(CGraphics* graphics) const override;

private:
    void Layout();
    void PlaceCell(CPrintCell& cell, const CRect& rect, bool snapshotWanted);
    // A printed cell's tiles join the walk of the page.
    void DrawCell(CGraphics* graphics, const CPrintCell& cell, CCourseImageTiles& printed) const;

    const CPageSetup& m_setup;
    CSize m_previewSize { 100, 100 };
    std::vector<CPrintCell> m_cells;
    float m_scale { 1 };
    CSize m_margins;
    int32_t m_columns { 0 };
    int32_t m_rows { 0 };
};
