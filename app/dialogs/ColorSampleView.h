#pragma once
// A live sample of the colour dialog: the shapes of the built-in course of the colour set's
// kind and variant, in the map (mode 2) or in 3D on the grass (mode 3), painted with the
// colours the user chooses. A click on a part hands the part and its colour to the dialog:
// what lies under the pointer is found in a second copy of the shapes, each offered part in a
// colour of its own, picked unlit so that the colour found is the one given.

#include "dialogs/ScenePane.h"
#include "shapes/ShapeCourse.h"

#include <cstdint>
#include <memory>
#include <vector>

class CColorSet;
class CColourChooser;
class CPartColours;

class CColorSampleView final : public CScenePane {
public:
    enum Mode : int32_t { kMap = 2, k3D = 3 };
    static constexpr float kWidth = 284;
    static constexpr float kHeight = 213;

    // The samples lie on new courses that the course makes (none without a course). Another
    // mode, or no dialog, fails a check. None is owned.
    CColorSampleView(int32_t mode, const CColorSet& colours, CColourChooser* dialog, const CShapeCourse* course);

    // Offered part `part` shows the palette index, which becomes its override; every other
    // offered part its single colour, else its override when it has one; the kind's default
    // colours for the rest.
    void SetPartColour(int32_t part, int32_t colourIndex);
    // The offered part under the point, or -1.
    int32_t PartAt(CPoint point) const;
    // The colour a click on the part hands the dialog: its override, else its only colour,
    // else its first one (never a pick colour).
    int32_t TakenColour(int32_t part) const;

    const CShapeCourse::ShapeSet& GetSampleShapes() const;

    const CCursor* CursorAt(const CPanelEvent& event) override;

protected:
    void DrawOverlay(CGraphics* /*graphics*/) const override {}
    void OnMouseDown(const CPanelEvent& event) override;
    void OnMouseUp(const CPanelEvent& event) override;
    // The space bar: the first part is chosen with its override (none, -1, when it has none),
    // then the dialog's OK.
    void OnChar(char32_t c) override;

private:
    void DrawShapes(CGraphics* graphics) const;
    void DrawPickShapes(CGraphics* graphics) const;
    void FrameShapes();
    void ApplyColours(const CPartColours& colours);
    void ReadSample(CShapeCourse& course) const;
    CPartColours PickColours() const;
    CPartColours ShownColours() const;

    int32_t m_mode;
    const CColorSet& m_colours;
    CColourChooser* m_dialog;
    // Both null without a course.
    std::shared_ptr<CShapeCourse> m_course;
    std::shared_ptr<CShapeCourse> m_pickCourse;
    std::vector<int32_t> m_overrides;
    CMemberSubshape<CColorSampleView> m_shapes { this, &CColorSampleView::DrawShapes };
    CMemberSubshape<CColorSampleView> m_pickShapes { this, &CColorSampleView::DrawPickShapes };
};
