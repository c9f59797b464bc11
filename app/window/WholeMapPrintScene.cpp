/*
 * Lays out course maps in a grid on a page and draws them, either from kept snapshots or as tiles
 * at page resolution. Adding a course only appends a cell; UpdateScale or ResetForPrint then sets
 * the scale and runs the layout, so one of them has to follow a change of the cells before Draw.
 * The scale also picks the way of drawing: any scale but 1 leaves a bitmap in each course's cell,
 * scale 1 empties it, and drawing tells the two cases apart by that bitmap alone.
 */
#include "window/WholeMapPrintScene.h"

#include "Check.h"
#include "ErrorLog.h"
#include "Graphics.h"
#include "PageSetup.h"
#include "Preferences.h"
#include "course/Course.h"
#include "window/CourseImage.h"
#include "window/CourseImageTiles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CColor kPreviewBackground = 0xFFFFFFFF;
constexpr CColor kNoBackground = 0;

const wchar_t* Letter(bool flag)
{
    return flag ? L"T" : L"F";
}

// The largest size of the content's aspect inside the room.
CSize FitAspect(CSize content, CSize room)
{
    // Content without an extent has no aspect and would divide by zero below, so it takes the
    // whole room.
    if (content.width <= 0 || content.height <= 0)
        return room;
    // The tighter side decides: content of 200 x 100 in a room of 100 x 100 gets min(0.5, 1) = 0.5
    // and becomes 100 x 50. Content smaller than the room is enlarged the same way.
    const float scale = std::min(room.width / content.width, room.height / content.height);
    return { content.width * scale, content.height * scale };
}

// Only the ratio of the sides counts, as PlaceCell fits the result into its cell; the viewport and
// the drawing bounds need not share a unit.
CSize ContentSize(CCourse& course, bool wholeMap)
{
    if (!wholeMap)
        return course.GetViewSettings().GetViewportSize();
    const CRect bounds = course.GetDrawingBounds({ .grow10 = true, .withFooter = true });
    return { bounds.x1 - bounds.x0, bounds.y1 - bounds.y0 };
}

}

CWholeMapPrintScene::CWholeMapPrintScene(const CPageSetup& setup) : CScene(true, 1), m_setup(setup)
{
    m_layers[0] = this;
}

void CWholeMapPrintScene::AddCourse(CCourse* course, bool wholeMap)
{
    CPrintCell& cell = m_cells.emplace_back();
    cell.course = course;
    cell.wholeMap = wholeMap;
}

void CWholeMapPrintScene::SetCourse(CCourse* course)
{
    // A null course adds nothing here, whereas AddCourse makes a blank cell of it.
    if (!ZCHECK(course))
        return;
    // With nothing stored for this kind of view, a 2D course starts as the whole map and a 3D one
    // as its current view.
    const bool fallback = !course->GetSettings().show3D;
    AddCourse(course, GetPrefInt(WholeMapPrefKey(*course), fallback ? 1 : 0) != 0);
}

std::wstring CWholeMapPrintScene::WholeMapPrefKey(CCourse& course)
{
    const CCourseSettings& settings = course.GetSettings();
    // A 3D course with its 3D camera off and the view in Free mode gives "PrintSceneWholeMapTFF".
    const bool fitting = course.GetViewSettings().GetMode() != CViewCamera::Mode::Free;
    return std::wstring(L"PrintSceneWholeMap") + Letter(settings.show3D) + Letter(settings.camera3D) + Letter(fitting);
}

int32_t CWholeMapPrintScene::CountCourses() const
{
    return static_cast<int32_t>(std::ranges::count_if(m_cells, [](const CPrintCell& cell) { return cell.course; }));
}

CCourse* CWholeMapPrintScene::FirstCourse() const
{
    const auto found = std::ranges::find_if(m_cells, [](const CPrintCell& cell) { return cell.course; });
    return found == m_cells.end() ? nullptr : found->course;
}

bool CWholeMapPrintScene::FirstWholeMapFlag() const
{
    const auto found = std::ranges::find_if(m_cells, [](const CPrintCell& cell) { return cell.course; });
    return found != m_cells.end() && found->wholeMap;
}

void CWholeMapPrintScene::SaveWholeMapPref() const
{
    // The key is made from the course's settings at this moment, so the flag goes to the kind of
    // view it has now, which may differ from the one it had when its cell was added.
    if (CCourse* course = FirstCourse())
        SetPrefInt(WholeMapPrefKey(*course), FirstWholeMapFlag() ? 1 : 0);
}

void CWholeMapPrintScene::UpdateScale()
{
    m_background = kPreviewBackground;
    const bool wide = m_setup.m_paperWidth > m_setup.m_paperHeight;
    const float preview = wide ? m_previewSize.width : m_previewSize.height;
    // Page units per preview point, by the paper's longer side: paper of 2550 x 3300 in a preview
    // of 100 x 100 gives 3300 / 100 = 33. A preview side of 0 falls back to 1.
    m_scale = preview > 0 ? (wide ? m_setup.m_paperWidth : m_setup.m_paperHeight) / preview : 1;
    Layout();
}

void CWholeMapPrintScene::ResetForPrint()
{
    m_background = kNoBackground;
    // Keeps the cells' rectangles in page units and makes PlaceCell drop the snapshots.
    m_scale = 1;
    Layout();
}

void CWholeMapPrintScene::Layout()
{
    // The page draws anew wherever it was cached.
    NewUniqueKey(this);
    const auto n = static_cast<int32_t>(m_cells.size());
    // Without cells the margins, columns and rows keep the values of the layout before.
    if (n == 0)
        return;

    // Margins: the wider of each pair of unprintable edges and an eighth of an inch, at
    // least half an inch for one cell and three eighths for more.
    const float resolution = m_setup.m_resolution;
    // At a resolution of 300 this is 150 for one cell and 112.5 for more; an unprintable edge of
    // 100 asks for 137.5, which wins only in the second case.
    const float least = resolution * (n <= 1 ? 4.0f : 3.0f) / 8;
    const float rightMargin = m_setup.m_paperWidth - m_setup.m_printableWidth - m_setup.m_leftMargin;
    const float bottomMargin = m_setup.m_paperHeight - m_setup.m_printableHeight - m_setup.m_topMargin;
    const float mx = std::max(std::max(m_setup.m_leftMargin, rightMargin) + resolution / 8, least);
    const float my = std::max(std::max(m_setup.m_topMargin, bottomMargin) + resolution / 8, least);
    m_margins = { mx, my };
    const float aw = m_setup.m_paperWidth - 2 * mx;
    const float ah = m_setup.m_paperHeight - 2 * my;

    // Columns: more of them while the smaller side of a cell does not shrink.
    auto cellOf = [aw, ah, n](int32_t columns) {
        // Rounded up, so that five cells in two columns get three rows.
        const int32_t rows = (n + columns - 1) / columns;
        const float gap = std::min(10 * aw / static_cast<float>(columns), 10 * ah / static_cast<float>(rows)) / 135;
        // A cell's size includes the gap after it. The area is widened by one gap before the
        // division because the last cell's gap falls outside: columns * width - gap is aw again.
        return std::make_pair(CSize { (aw + gap) / static_cast<float>(columns), (ah + gap) / static_cast<float>(rows) }, gap);
    };
    int32_t columns = 1;
    float best = -1;
    // Six cells in an area of 750 x 1000 have smaller sides of about 169, 342 and 256 with one,
    // two and three columns, so the search stops at three and keeps two columns and three rows. A
    // tie goes to more columns.
    for (int32_t c = 1; c <= n; ++c) {
        const CSize cell = cellOf(c).first;
        const float smaller = std::min(cell.width, cell.height);
        if (smaller < best)
            break;
        best = smaller;
        columns = c;
    }
    const auto [cell, gap] = cellOf(columns);
    m_columns = columns;
    m_rows = (n + columns - 1) / columns;

    // Each cell in its place, in preview points while there is a preview scale.
    for (int32_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(i % columns) * cell.width + mx;
        const float y = static_cast<float>(i / columns) * cell.height + my;
        const CRect rect { x / m_scale, y / m_scale, (x + cell.width - gap) / m_scale, (y + cell.height - gap) / m_scale };
        PlaceCell(m_cells[static_cast<size_t>(i)], rect, m_scale != 1);
    }
}

void CWholeMapPrintScene::PlaceCell(CPrintCell& cell, const CRect& rect, bool snapshotWanted)
{
    // A blank cell has used up its place in the grid and needs no rectangle.
    if (!cell.course)
        return;
    const CSize fitted = FitAspect(ContentSize(*cell.course, cell.wholeMap), { rect.x1 - rect.x0, rect.y1 - rect.y0 });
    // Whole sizes of at least 1 give a valid bitmap and compare exactly with the snapshot's size
    // below.
    const float w = std::max(1.0f, std::floor(fitted.width));
    const float h = std::max(1.0f, std::floor(fitted.height));
    // Centred, then rounded to a whole coordinate: a cell from 0 to 101 and a width of 50 give
    // floor(50.5 - 25 + 0.5) = 26.
    const float x0 = std::floor((rect.x0 + rect.x1) / 2 - w / 2 + 0.5f);
    const float y0 = std::floor((rect.y0 + rect.y1) / 2 - h / 2 + 0.5f);
    cell.rect = { x0, y0, x0 + w, y0 + h };
    if (!snapshotWanted) {
        cell.snapshot = CBitmap();
        return;
    }
    // A snapshot is rendered again only at a new size.
    const CSize size { w, h };
    if (cell.snapshot.GetWidth() == static_cast<size_t>(w) && cell.snapshot.GetHeight() == static_cast<size_t>(h))
        return;
    cell.snapshot = CBitmap(size);
    RenderCourseImage(*cell.course, cell.snapshot, cell.wholeMap, {}, {});
}

void CWholeMapPrintScene::Draw(CGraphics* graphics) const
{
    CCourseImageTiles printed;
    for (const CPrintCell& cell : m_cells)
        DrawCell(graphics, cell, printed);
    CErrorLog& log = CErrorLog::GetObject();
    log.EnterUnmarked();
    // The callbacks handed over by DrawCell hold the graphics pointer and references to cells, so
    // the last tiles are finished before Draw returns.
    printed.Finish();
    log.LeaveUnmarked();
}

void CWholeMapPrintScene::DrawCell(CGraphics* graphics, const CPrintCell& cell, CCourseImageTiles& printed) const
{
    if (!cell.course)
        return;
    if (cell.snapshot.GetWidth() > 0) {
        // After the tiles before it.
        printed.Finish();
        graphics->DrawImage(&cell.snapshot, cell.rect);
        return;
    }
    // Printing: the picture at page resolution, tile by tile, each no larger than the screen.
    const CSize whole { cell.rect.x1 - cell.rect.x0, cell.rect.y1 - cell.rect.y0 };
    CErrorLog& log = CErrorLog::GetObject();
    log.EnterUnmarked();
    // The platform's painter draws a tile beside the next one's render: it only reads the page's
    // state, which nothing changes meanwhile.
    printed.Add(*cell.course, cell.wholeMap, whole, [graphics, &cell](const CBitmap& tile, CPoint origin) {
        // A tile's origin counts from the corner of its cell's picture. The tile is drawn at its
        // own pixel size, one pixel to a page unit.
        const float x = cell.rect.x0 + origin.x;
        const float y = cell.rect.y0 + origin.y;
        graphics->DrawImage(&tile, { x, y, x + static_cast<float>(tile.GetWidth()), y + static_cast<float>(tile.GetHeight()) });
    });
    log.LeaveUnmarked();
}
