/*
 * Writes the grid's numbers at both ends of each row and column line. Draw first styles the labels
 * for all the indices in use, then measures each one and places it from its measured size. The
 * labels are shared by all drawings through GetNumberLabel, so a drawing can't rely on the style a
 * label was left with and must set it before measuring.
 */
#include "window/GridLinesPart.h"

#include "ArchiveWriter.h"
#include "MeasureGraphics.h"
#include "course/Course.h"
#include "measure/DisplayPreferences.h"
#include "shapes/ShapeFace.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

// Palette indices of the numbers' text: black, or the light grid's grey.
constexpr int32_t kDarkText = 0;
constexpr int32_t kLightText = 145;
constexpr float kEdgeGap = 15;
constexpr float kLightScale = 0.8f;

CSize MeasuredSize(const CTextLabel& label)
{
    CMeasureGraphics::GetObject().MeasureSubshape(&label);
    const CBox box = label.GetBounds().Evaluate(1);
    return { box.xmax - box.xmin, box.ymax - box.ymin };
}

}

CTextLabel& CGridLinesPart::GetNumberLabel(int32_t number)
{
    // Keyed by the number shown, not the grid index, so index 2 at a count of 5 and index 1 at a
    // count of 10 share a label. Entries are never removed, so returned references stay valid.
    static std::map<int32_t, std::unique_ptr<CTextLabel>> labels;
    std::unique_ptr<CTextLabel>& label = labels[number];
    if (!label) {
        label = std::make_unique<CTextLabel>(false);
        label->SetText(std::to_wstring(number));
    }
    return *label;
}

CGridLinesPart::CGridLinesPart(const CCourse& course, CTextLabel::Face face)
    : CGridPart(course), m_face(face), m_light(ShowLightColorGrid())
{
    CArchiveWriter& key = WriteGridKey();
    int32_t mode = static_cast<int32_t>(face);
    key.SerializeInt8(mode);
    key.Serialize(m_light);
    // The 3D numbers are sized by their depth in the course's view.
    if (face == CTextLabel::Face::Scene3D)
        KeyLabelView(key, course);
}

void CGridLinesPart::Draw(CGraphics* graphics) const
{
    const int32_t n = GetGridCount();
    // One range spans rows and columns: columns -3 to 5 with rows -2 to 4 give -3 to 5. With no
    // rows (1 to 0) and columns 2 to 5 it is 1 to 5, which styles a label that isn't drawn.
    const int32_t first = std::min(GetFirstColumn(), GetFirstRow());
    const int32_t last = std::max(GetLastColumn(), GetLastRow());
    // Every number's label, styled for this drawing.
    for (int32_t k = first; k <= last; ++k) {
        CTextLabel& label = GetNumberLabel(k * n);
        label.SetFace(m_face);
        label.SetFromCourse(m_course, m_light ? kLightText : kDarkText, true);
    }

    const float scale = m_light ? kLightScale : 1.0f;
    auto drawAt = [graphics, scale](CTextLabel& label, CPoint position) {
        label.SetPosition(position);
        label.DrawInto(graphics, scale);
    };
    // At both ends of every row's line, below it.
    for (int32_t j = GetFirstRow(); j <= GetLastRow(); ++j) {
        CTextLabel& label = GetNumberLabel(j * n);
        const CSize size = MeasuredSize(label);
        // Positions are label middles, hence the half sizes. With y down, a row at 1000 and a text
        // height of 40 give 1035, so the text starts 15 below the line.
        const float y = GetRowY(j) + kEdgeGap + size.height / 2;
        drawAt(label, { size.width / 2 + kEdgeGap, y });
        drawAt(label, { m_ringWidth - (size.width / 2 + kEdgeGap), y });
    }
    // At both ends of every column's line, left of it.
    for (int32_t i = GetFirstColumn(); i <= GetLastColumn(); ++i) {
        CTextLabel& label = GetNumberLabel(i * n);
        const CSize size = MeasuredSize(label);
        const float x = GetColumnX(i) - (size.width / 2 + kEdgeGap);
        drawAt(label, { x, size.height / 2 + kEdgeGap });
        drawAt(label, { x, m_ringHeight - (size.height / 2 + kEdgeGap) });
    }
}
