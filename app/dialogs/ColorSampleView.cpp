/*
 * Shows sample shapes in the colours being chosen and tells which of their parts lies under the
 * mouse. Two courses are filled alike: one is shown and recoloured on each change, the other has
 * its offered parts painted in marker colours for hit tests. PartAt reads the colour at a point of
 * that second course and turns it back into a part position, which the mouse handlers use to call
 * the dialog. The dialog answers through SetPartColour, whose overrides win over the colours of
 * the set.
 */
#include "dialogs/ColorSampleView.h"

#include "Check.h"
#include "Cursor.h"
#include "Graphics.h"
#include "PickGraphics.h"
#include "colours/Palette.h"
#include "colours/PartColours.h"
#include "shapes/ColorSet.h"
#include "shapes/ViewCamera.h"
#include "dialogs/ColourChooser.h"
#include "dialogs/ColourSampleCourse.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <algorithm>

namespace {

// The shapes are framed with this much room on each side.
constexpr float kFrameRoom = 60;
// tan 22.5 degrees: the half-angle of the 3D view across.
constexpr float kHalfViewTangent = 0.414214f;
// The nearest the eye stands to the shapes, in eye heights.
constexpr float kLeastEyeDistance = 1.37638f;
constexpr float kMapDepth = 10000;
constexpr float kPickTolerance = 0.6f;

CRect ShapesBounds(const CShapeCourse::ShapeSet& shapes)
{
    CRect bounds { 0, 0, 0, 0 };
    // The flag keeps the starting zeros out of the union, or the origin would be framed along with
    // the shapes. With no shapes the result is a box of 120 by 120 about the origin, so the scale
    // in FrameShapes does not become 0.
    bool first = true;
    for (const CShape* shape : shapes) {
        const CRect b = shape->GetBounds();
        bounds = first ? b : CRect { std::min(bounds.x0, b.x0), std::min(bounds.y0, b.y0), std::max(bounds.x1, b.x1), std::max(bounds.y1, b.y1) };
        first = false;
    }
    return { bounds.x0 - kFrameRoom, bounds.y0 - kFrameRoom, bounds.x1 + kFrameRoom, bounds.y1 + kFrameRoom };
}

// The k-th colour of the colour cube that is not grey, walking the swatch grid by rows.
int32_t PickColourIndex(int32_t k)
{
    // PickColours and PartAt both rely on this walk giving the same index for the same k. Empty
    // cells and greys are not counted, so k = 2 returns the third coloured swatch. A k past the
    // last one gives 0.
    const CApplicationPalette& palette = GetPalette();
    int32_t found = 0;
    for (int32_t row = 0; row < kSwatchColumns; ++row) {
        for (int32_t column = 0; column < 29; ++column) {
            const int32_t index = PaletteIndexAt(column, row, true);
            if (index < 0)
                continue;
            const CColor colour = palette.GetColor(index);
            if (ColorRed(colour) == ColorGreen(colour) && ColorGreen(colour) == ColorBlue(colour))
                continue;
            if (found++ == k)
                return index;
        }
    }
    return 0;
}

}

CColorSampleView::CColorSampleView(int32_t mode, const CColorSet& colours, CColourChooser* dialog,
                                   const CShapeCourse* course)
    : CScenePane({ kWidth, kHeight }, Overlay::Flat, false), m_mode(mode), m_colours(colours), m_dialog(dialog),
      m_overrides(static_cast<size_t>(colours.GetShownCount()), -1)
{
    ZCHECK(mode == kMap || mode == k3D);
    ZCHECK(dialog);
    if (course) {
        // Both courses get the same sample, so that a hit in the pick course matches what is
        // shown. Without a course the pane has no shapes.
        m_course = course->MakeSampleCourse();
        m_pickCourse = course->MakeSampleCourse();
        ReadSample(*m_course);
        ReadSample(*m_pickCourse);
        // The marker colours are set once here. Later choices recolour only the shown course, so
        // painting a part does not disturb the hit test.
        const CPartColours pickColours = PickColours();
        for (CShape* shape : m_pickCourse->GetShapes()) {
            shape->GetPartColours().CopyFrom(pickColours);
            shape->Rebuild();
        }
    }
    m_layers[1] = &m_shapes;
    SetAcceptsFocus(true);
    if (m_mode == kMap) {
        // The plain map: white, flat, no grass, with the depth range about the ground.
        m_layers[0] = nullptr;
        m_layer3D[1] = false;
        m_3D = false;
        m_orthographic = true;
        m_background = 0xFFFFFFFF;
        m_near = -kMapDepth;
        m_far = kMapDepth;
    }
    // Framing measures the sample's shapes, so the course must be filled by now.
    FrameShapes();
}

const CShapeCourse::ShapeSet& CColorSampleView::GetSampleShapes() const
{
    // The static empty set gives the returned reference something lasting to refer to when there
    // is no course.
    static const CShapeCourse::ShapeSet none;
    return m_course ? m_course->GetShapes() : none;
}

void CColorSampleView::ReadSample(CShapeCourse& course) const
{
    FillColourSampleCourse(course);
    if (const CShapeType* kind = m_colours.GetReferenceKind()) {
        // Works by elimination: everything but the reference kind in the set's variant is selected
        // and deleted. Without a reference kind the whole sample stays.
        course.SelectAllButKindVariant(kind->GetTypeId(nullptr), m_colours.GetVariant());
        course.DeleteSelected(false);
    }
}

void CColorSampleView::FrameShapes()
{
    const CRect bounds = ShapesBounds(GetSampleShapes());
    const float width = bounds.x1 - bounds.x0;
    const float height = bounds.y1 - bounds.y0;
    if (m_mode == kMap) {
        // Units per pixel, so that the bounds fit keeping their proportions, centred.
        const float scale = std::max(width / kWidth, height / kHeight);
        // The axis with the larger ratio sets the scale and the other gets the spare room. Were
        // the pane 200 by 100, bounds of 400 by 100 would give scale 2, no pad across and 50 units
        // above and below.
        const CPoint pad { (kWidth * scale - width) / 2, (kHeight * scale - height) / 2 };
        CTransform view;
        view.Scale(scale);
        view.SetTranslation2D({ bounds.x0 - pad.x, bounds.y0 - pad.y });
        SetViewTransform(view);
        return;
    }
    // A person's eye in front of the near edge, far enough back to see the bounds across.
    CViewCamera camera;
    if (m_course) {
        camera = m_course->GetViewRecord();
        camera.SetViewRect(m_course->GetDrawingBounds({ .grow10 = true, .withFooter = true }));
    }
    camera.SetViewportSize({ kWidth, kHeight });
    camera.SetEyeLevelView(false);
    camera.SetHeading(0);
    const float eyeHeight = CViewCamera::kHumanEyeHeight;
    // The wider the bounds, the farther back the eye stands, and the minimum keeps it from coming
    // too close to a small sample. An eye height of 100 would put it at least 137.6 units away.
    const float distance = std::max(kHeight * width / (2 * kWidth * kHalfViewTangent), kLeastEyeDistance * eyeHeight);
    // The camera's y runs opposite to the map's, so the place beyond the near edge y1 is negated.
    camera.SetPosition({ (bounds.x0 + bounds.x1) / 2, -(bounds.y1 + distance), eyeHeight });
    SetViewTransform(camera.GetTransform());
}

void CColorSampleView::DrawShapes(CGraphics* graphics) const
{
    if (m_course)
        m_course->DrawShapes(graphics, false, m_mode == kMap ? CShape::FaceMode::Map : CShape::FaceMode::Scene3D, false);
}

void CColorSampleView::DrawPickShapes(CGraphics* graphics) const
{
    // The face mode is chosen as in DrawShapes, so that each part lies under the same pixels as
    // the one shown.
    if (m_pickCourse)
        m_pickCourse->DrawShapes(graphics, false, m_mode == kMap ? CShape::FaceMode::Map : CShape::FaceMode::Scene3D, false);
}

CPartColours CColorSampleView::ShownColours() const
{
    // Later steps win: first the kind's own colours, then the set's colour for a part that has
    // just one, then the override. A part of several colours without an override keeps the kind's
    // colour.
    CPartColours colours;
    if (const CShapeType* kind = m_colours.GetReferenceKind())
        colours = kind->GetPartColours();
    for (int32_t k = 0; k < m_colours.GetShownCount(); ++k) {
        const int32_t part = m_colours.GetPartId(k);
        const int32_t override = m_overrides[static_cast<size_t>(k)];
        if (m_colours.GetColourCount(k) == 1 && override < 0)
            colours.SetColourIndex(part, m_colours.GetColour(k, 0));
        else if (override >= 0)
            colours.SetColourIndex(part, override);
    }
    return colours;
}

void CColorSampleView::SetPartColour(int32_t part, int32_t colourIndex)
{
    if (!ZCHECK(part >= 0 && part < m_colours.GetShownCount()))
        return;
    // An index below 0 takes the override away again. The vector was sized from the shown count at
    // construction, so the set must not gain shown parts while the view lives.
    m_overrides[static_cast<size_t>(part)] = colourIndex;
    ApplyColours(ShownColours());
}

void CColorSampleView::ApplyColours(const CPartColours& colours)
{
    for (CShape* shape : GetSampleShapes()) {
        shape->GetPartColours().CopyFrom(colours);
        shape->Rebuild();
    }
    // The shapes are drawn anew at the next paint.
    NewUniqueKey(&m_shapes);
    Invalidate();
}

CPartColours CColorSampleView::PickColours() const
{
    CPartColours colours = ShownColours();
    // Parts that are not offered keep the colours ShownColours gave them.
    for (int32_t k = 0; k < m_colours.GetShownCount(); ++k)
        colours.SetColourIndex(m_colours.GetPartId(k), PickColourIndex(k));
    return colours;
}

int32_t CColorSampleView::PartAt(CPoint point) const
{
    if (point.x < 0 || point.y < 0 || point.x >= kWidth || point.y >= kHeight)
        return -1;
    // The pick course in the shown scene's place; the pick device draws unlit.
    CScene scene(*this);
    // Only the copy's layers change, so the shown scene stays as it is.
    scene.m_layers = { nullptr, &m_pickShapes, nullptr };
    const CPickGraphics hit(scene, MakeCamera(), point, kPickTolerance);
    if (hit.GetHitKind() == CPickGraphics::kNoHit)
        return -1;
    // Colours are compared whole, alpha included, so the hit is made opaque: 0x00CC3300 becomes
    // 0xFFCC3300.
    const CColor under = hit.GetHitColor() | 0xFF000000;
    CApplicationPalette& palette = GetPalette();
    const int32_t index = palette.GetIndex(under);
    // The entry found must have exactly the hit colour; one that only comes near it is no part.
    if (palette.GetColor(index) != under)
        return -1;
    for (int32_t k = 0; k < m_colours.GetShownCount(); ++k) {
        const int32_t pick = PickColourIndex(k);
        // The light version of a marker colour names the same part.
        if (index == pick || index == LightPaletteIndex(pick))
            return k;
    }
    return -1;
}

int32_t CColorSampleView::TakenColour(int32_t part) const
{
    const int32_t override = m_overrides[static_cast<size_t>(part)];
    // The override goes first, so the picker takes the colour now on show in a cycling part, not
    // the part's first one.
    return override >= 0 ? override : m_colours.GetColour(part, 0);
}

const CCursor* CColorSampleView::CursorAt(const CPanelEvent& event)
{
    // The same test as for a click, so a tool cursor appears where a click would reach the dialog.
    if (!m_dialog || PartAt(event.point) < 0)
        return &CCursor::Arrow();
    return m_dialog->GetTool() == CColourChooser::Tool::Picker ? &CColourChooser::GetPickerCursor()
                                                               : &CColourChooser::GetBucketCursor();
}

void CColorSampleView::OnMouseDown(const CPanelEvent& event)
{
    // The keyboard follows the click, for the space bar.
    SetFocus();
    const int32_t part = PartAt(event.point);
    if (m_dialog && part >= 0)
        m_dialog->OnColourChosen(part, TakenColour(part));
}

void CColorSampleView::OnMouseUp(const CPanelEvent&)
{
    // Hints marked during the press wait for the release, so none comes up between the two.
    if (m_dialog)
        m_dialog->ShowPendingHints();
}

void CColorSampleView::OnChar(char32_t c)
{
    // The empty test guards front(), which is undefined on an empty vector. The space bar acts on
    // the first part and then confirms the dialog; with the picker on and no override the first
    // step does nothing, yet Confirm still runs.
    if (c != U' ' || !m_dialog || m_overrides.empty())
        return;
    m_dialog->OnColourChosen(0, m_overrides.front());
    m_dialog->Confirm();
}
