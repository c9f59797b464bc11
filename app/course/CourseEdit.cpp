// The course's selection, picking, placing and shape edits.

#include "course/Course.h"

#include "Camera.h"
#include "Check.h"
#include "Preferences.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShellServices.h"
#include "shapes/ColorSet.h"
#include "measure/AppTexts.h"
#include "measure/StorableRange.h"
#include "rules/SpecList.h"
#include "shapes/ShapeDialog.h"
#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace {

// A pick code packs three fields: the kind in bits 0 and 1, the shape's index in bits 2 to 16 and
// the handle from bit 17 up. Handle 3 of shape 5 is 2 + (5 << 2) + (3 << 17) = 393238, which
// PickFromCode takes apart again into 2, 5 and 3.
constexpr uint32_t kPickKindMask = 3;
constexpr uint32_t kPickShape = 1;
constexpr uint32_t kPickHandle = 2;
// Applied after the shift by 2, so a code can name indices up to 32767. Widening it means moving
// kPickHandleShift as well, or the index would run into the handle's bits.
constexpr uint32_t kPickIndexMask = 0x7FFF;
constexpr int kPickHandleShift = 17;
// The label of an applied property dialog, with the kind's name.
constexpr CStringTable::Id kPropertiesLabel = UiText::EditMenuProperties3;
// The rotation snap holds every 45 degrees, eight steps each way.
constexpr int32_t kSnapStep = 45;
constexpr int32_t kSnapSteps = 8;

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2. std::round would take -2.5 to -3.
float RoundToUnit(float value)
{
    return std::floor(value + 0.5f);
}

CPoint Rounded(CPoint point)
{
    return { RoundToUnit(point.x), RoundToUnit(point.y) };
}

CPoint CentreOf(const CRect& rect)
{
    return { (rect.x0 + rect.x1) / 2, (rect.y0 + rect.y1) / 2 };
}

// The union of two rectangles, an empty one counting for nothing.
CRect Widened(const CRect& bounds, const CRect& more)
{
    // The early returns keep an empty rectangle's coordinates out of the minimum and maximum
    // below. A loop can therefore start from a default rectangle and widen it shape by shape.
    if (bounds.IsEmpty())
        return more;
    if (more.IsEmpty())
        return bounds;
    return { std::min(bounds.x0, more.x0), std::min(bounds.y0, more.y0), std::max(bounds.x1, more.x1),
             std::max(bounds.y1, more.y1) };
}

bool IsEditable(const CShape& shape)
{
    return shape.GetEditLevel() != EditLevel::Fixed;
}

uint32_t TypeIdOf(const CShape& shape)
{
    return shape.GetType()->GetTypeId(nullptr);
}

// Byte-identical placements: the matrices, the scale and the angle.
bool SamePlacement(const CTransform& a, const CTransform& b)
{
    // There is no tolerance: the matrices are compared by their bits, so shapes a fraction of a
    // unit apart count as differently placed, and so do a 0 and a -0 in the matrix.
    return std::memcmp(a.GetMatrix(), b.GetMatrix(), 16 * sizeof(float)) == 0 && a.GetScale() == b.GetScale()
        && a.GetRotation() == b.GetRotation();
}

}

// ---- Selection ----

void CCourse::RefreshLocks()
{
    // The lock is derived, from the pin setting and the shape's type, and is cleared here as well
    // as set. Code that is about to read IsLocked calls this first, so that a changed pin setting
    // is taken up.
    const bool pinned = IsPinInPlace();
    for (CShape* shape : m_shapes)
        shape->SetLocked(pinned && TypeIdOf(*shape) == Kind::UnusableArea.typeId);
}

int32_t CCourse::CountSelectedEditable() const
{
    return static_cast<int32_t>(std::ranges::count_if(
        m_shapes, [](const CShape* shape) { return shape->IsSelected() && shape->GetEditLevel() >= EditLevel::MoveOnly; }));
}

bool CCourse::HasSelection() const
{
    return std::ranges::any_of(m_shapes, [](const CShape* shape) { return shape->IsSelected(); });
}

// Callers take CountSelectedEditable before they touch the selection and pass it here afterwards.
// Only crossing between "at most one" and "several" matters: 1 to 3 invalidates the handles, while
// 0 to 1 and 2 to 5 return at once.
void CCourse::RefreshSelectionMarks(int32_t editableBefore)
{
    // A single selected shape shows its handles; several show none.
    if ((editableBefore > 1) == (CountSelectedEditable() > 1))
        return;
    for (const CShape* shape : m_shapes)
        shape->InvalidateHandles();
}

void CCourse::SelectAll()
{
    RefreshLocks();
    // Ending the motion before the selection changes matters to MoveSelectionBy and
    // RotateSelectionBy: they save the start placements only when a motion begins, so a newly
    // selected shape would otherwise be moved from an outdated one.
    SetMotion(Motion::None);
    const int32_t before = CountSelectedEditable();
    for (CShape* shape : m_shapes) {
        if (!shape->IsLocked())
            shape->SetSelected(true);
    }
    RefreshSelectionMarks(before);
}

void CCourse::DeselectAll(const CDeselectOptions& options)
{
    // One walk over the shapes, which reading a large course feels: each deselected shape
    // repaints its selection, and a shape no longer selected shows no handles to repaint.
    for (CShape* shape : m_shapes)
        shape->SetSelected(false);
    // Deselecting can therefore remove shapes from the course. A caller that goes on using a shape
    // pointer must pass noTidy, or make that shape the current one and pass keepCurrent.
    if (!options.noTidy)
        DeleteShapesOutsideDrawingArea(options.keepCurrent);
}

void CCourse::SetCurrentShapeSelected(bool selected)
{
    RefreshLocks();
    SetMotion(Motion::None);
    if (!ZCHECK(m_currentShape))
        return;
    const int32_t before = CountSelectedEditable();
    // A locked shape keeps its state whichever way it is asked to change.
    if (!m_currentShape->IsLocked())
        m_currentShape->SetSelected(selected);
    RefreshSelectionMarks(before);
}

void CCourse::SelectAllOfCategory(ShapeCategory category)
{
    // This adds to the selection: shapes of other categories keep the state they have.
    const int32_t before = CountSelectedEditable();
    for (CShape* shape : m_shapes) {
        if (!shape->IsLocked() && shape->GetCategory() == category)
            shape->SetSelected(true);
    }
    RefreshSelectionMarks(before);
}

void CCourse::SelectAllOfKind(uint32_t typeId)
{
    const int32_t before = CountSelectedEditable();
    for (CShape* shape : m_shapes) {
        if (!shape->IsLocked() && TypeIdOf(*shape) == typeId)
            shape->SetSelected(true);
    }
    RefreshSelectionMarks(before);
}

void CCourse::SelectAllButKindVariant(uint32_t typeId, int32_t variant)
{
    const int32_t before = CountSelectedEditable();
    // Each shape is set one way or the other here, so the earlier selection is replaced and not
    // extended. Shapes of the kind in another variant are selected too.
    for (CShape* shape : m_shapes)
        shape->SetSelected(!(TypeIdOf(*shape) == typeId && shape->GetVariant() == variant));
    RefreshSelectionMarks(before);
}

// SelectInRegion works from this saved state, so it has to be taken before a selection band starts
// to change the selection.
void CCourse::SaveSelectionState()
{
    for (CShape* shape : m_shapes)
        shape->SetWasSelected(shape->IsSelected());
}

void CCourse::SelectInRegion(const CCamera& camera, const CTransform& transform, bool extend)
{
    RefreshLocks();
    SetMotion(Motion::None);
    const int32_t before = CountSelectedEditable();
    const CTransform toBand(transform, true);
    for (CShape* shape : m_shapes) {
        if (shape->IsLocked())
            continue;
        // The centre of the bounds alone decides, however much of the shape the band covers. Its y
        // changes sign because the map's y runs down.
        const CPoint centre = CentreOf(shape->GetBounds());
        const bool inside = camera.ProjectPoint(toBand.Apply({ centre.x, -centre.y, 0 })) != CCamera::kOutside;
        // The result comes from the saved state and not from the current one, so the band can grow
        // and shrink over repeated calls. Outside it a shape gets its saved state back; inside it
        // is selected, or with extend the opposite of what was saved. A shape selected beforehand
        // is thus dropped while an extending band covers it and returns when the band leaves it.
        if (!inside)
            shape->SetSelected(shape->WasSelected());
        else
            shape->SetSelected(!extend || !shape->WasSelected());
    }
    RefreshSelectionMarks(before);
}

bool CCourse::SelectionCoincidesWithCopy() const
{
    for (const CShape* shape : m_shapes) {
        if (!shape->IsSelected())
            continue;
        // Each selected shape is compared with the unselected ones only, so two selected shapes
        // lying on each other do not count. Variant and colours play no part.
        for (const CShape* other : m_shapes) {
            if (!other->IsSelected() && TypeIdOf(*other) == TypeIdOf(*shape)
                && SamePlacement(other->GetPlacement(), shape->GetPlacement()))
                return true;
        }
    }
    return false;
}

CRect CCourse::GetSelectionBounds() const
{
    CRect bounds;
    for (const CShape* shape : m_shapes) {
        if (shape->IsSelected() && IsEditable(*shape))
            bounds = Widened(bounds, shape->GetBounds());
    }
    return bounds;
}

// Empty both when nothing is selected and when the selection mixes names. The comparison is by
// display name id, so types that share an id count as one kind.
std::wstring CCourse::GetSelectionKindName() const
{
    CStringTable::Id nameId = CShapeType::kUnsetNameId;
    for (const CShape* shape : m_shapes) {
        if (!shape->IsSelected())
            continue;
        const CStringTable::Id id = shape->GetType()->GetDisplayNameId();
        if (nameId != CShapeType::kUnsetNameId && id != nameId)
            return {};
        nameId = id;
    }
    if (nameId == CShapeType::kUnsetNameId)
        return {};
    return GetObstacleName(*m_specList, nameId);
}

// Tries the kind's own name first, then the family's, so a selection of different kinds from one
// family still gets a name. It is empty when the families differ too, or nothing is selected.
std::wstring CCourse::GetSelectionDialogName() const
{
    if (std::wstring kind = GetSelectionKindName(); !kind.empty())
        return kind;
    const CStringTable::Id family = SelectionFamilyNameId();
    if (family == CShapeType::kUnsetNameId)
        return {};
    return GetObstacleName(*m_specList, family);
}

// kUnsetNameId stands for "nothing selected" as well as "no common family".
// EditSelectionProperties rules out the empty selection first, so there it can only mean mixed
// families.
CStringTable::Id CCourse::SelectionFamilyNameId() const
{
    CStringTable::Id family = CShapeType::kUnsetNameId;
    for (const CShape* shape : m_shapes) {
        if (!shape->IsSelected())
            continue;
        const CStringTable::Id id = shape->GetType()->GetFamilyNameId();
        if (family != CShapeType::kUnsetNameId && id != family)
            return CShapeType::kUnsetNameId;
        family = id;
    }
    return family;
}

// One entry is added per unlocked shape, so a kind used five times is listed five times, in the
// course's order.
std::vector<const CShapeType*> CCourse::CollectKindsInUse()
{
    RefreshLocks();
    std::vector<const CShapeType*> kinds;
    for (const CShape* shape : m_shapes) {
        if (!shape->IsLocked())
            kinds.push_back(shape->GetType());
    }
    return kinds;
}

void CCourse::CollectSnapTargets(CStickyValue& x, CStickyValue& y, const CShape& except) const
{
    for (const CShape* shape : m_shapes) {
        if (shape != &except)
            shape->AddSnapTargets(x, y, except);
    }
}

// ---- Picking ----

void CCourse::PickFromCode(uint32_t code, bool& selected, int32_t& info)
{
    // The old pick is cleared before the code is examined, so a rejected code leaves no current
    // shape and a handle of -1.
    m_currentShape = nullptr;
    m_currentHandle = -1;
    selected = false;
    info = 0;
    const uint32_t kind = code & kPickKindMask;
    if (kind != kPickShape && kind != kPickHandle)
        return;

    // A code drawn before the course changed may name a shape or handle it no longer has.
    const uint32_t index = (code >> 2) & kPickIndexMask;
    if (index >= m_shapes.size())
        return;
    // The index counts along the set's order, so the codes have to be numbered in that same order.
    CShape* shape = *std::next(m_shapes.begin(), static_cast<ptrdiff_t>(index));
    const auto handle = static_cast<int32_t>(code >> kPickHandleShift);
    if (kind == kPickHandle && handle >= shape->GetHandleCount())
        return;

    m_currentShape = shape;
    selected = shape->IsSelected();
    if (kind == kPickShape) {
        info = static_cast<int32_t>(shape->GetEditLevel());
        ZTRACE_VALUE(int32_t, info);
    } else {
        m_currentHandle = handle;
        // This is the start of a handle drag: DragHandleBy adds the pointer's steps to it and
        // hands the sum to the shape.
        m_handlePosition = Rounded(shape->GetPlacement().Apply2D(shape->GetHandle(handle)));
        // With two or more editable shapes selected, 2 is reported whatever handle was hit;
        // otherwise it is the handle's own kind. For a picked shape, info is the edit level
        // instead.
        info = CountSelectedEditable() >= 2 ? 2 : shape->GetHandleKind(handle);
        ZTRACE_VALUE(int32_t, handle);
    }
    ZTRACE_VALUE(std::wstring, shape->GetType()->GetDisplayName(*this));
    ZTRACE_VALUE(CPoint, shape->GetPosition());
}

// ---- Creation ----

bool CCourse::BeginCreateShape(CStringTable::Id displayNameId)
{
    SetMotion(Motion::None);
    // False is returned for an unknown name, but also for a kind that shows no dialog on creation.
    // In the second case the type and its dialog stay set, ready for PlaceNewShape.
    m_creationType = FindShapeTypeByNameId(displayNameId);
    if (!m_creationType)
        return false;
    ZTRACE_VALUE(int32_t, static_cast<int32_t>(displayNameId));
    m_creationName = m_creationType->GetDisplayName(*this);
    ZTRACE_VALUE(std::wstring, m_creationName);
    // Resetting first destroys the old dialog before the new one is built. The assignment alone
    // would have both alive for a moment.
    m_creationDialog.reset();
    m_creationDialog = m_creationType->CreatePropertiesDialog(this, displayNameId);
    ZCHECK(m_creationDialog);
    if (m_creationType->GetEditOnCreate())
        return ShowCreationDialog();
    return false;
}

bool CCourse::ShowCreationDialog()
{
    // The name is the pending label of the first shape placed; a dialog shown without it
    // still runs.
    ZCHECK(!m_creationName.empty());
    if (!ZCHECK(m_creationDialog))
        return false;
    if (!m_creationDialog->DoModal()) {
        // Cancel drops the kind: the palette shows none.
        CloseCreationDialog();
        return false;
    }
    // With a selection the dialog's values go to the selected shapes and no shape is placed.
    // Without one the dialog becomes the template for new shapes.
    if (HasSelection())
        ApplyToSelection(*m_creationDialog);
    else
        KeepOrUseCreationTemplate();
    StateChanged();
    return true;
}

// Placing takes three steps: this call, any number of DragNewShape calls, then FinishNewShape.
// m_shapeBeingPlaced is set in between, and a second placement is refused until it is cleared.
void CCourse::PlaceNewShape(CPoint point)
{
    if (!ZCHECK(!m_shapeBeingPlaced && m_creationType))
        return;
    SetMotion(Motion::None);
    if (!HasRoomForShape()) {
        ShowShapeLimitMessage();
        return;
    }
    m_creationName.clear();
    CTransform placement;
    placement.SetTranslation2D(point);
    std::unique_ptr<CShape> shape = CreateShapeAt(*m_creationType, this, placement, m_creationDialog.get());
    if (!shape)
        return;
    CShape* placed = shape.get();

    // An obstacle without a gate of its own may change how the others are passed.
    if (placed->GetPortals().empty() && placed->GetCategory() == ShapeCategory::Obstacle)
        RemoveShapesWhere([](CShape& other) { return other.AfterObstacleAdded(); });
    // The shape joins the set only after the AfterObstacleAdded pass, so it is not asked about
    // itself. The set takes over ownership, and the raw pointer serves from here on.
    InsertIntoShapeSet(shape.release());
    m_shapeBeingPlaced = placed;

    // The selection goes, and with it what lies outside, the new shape spared.
    m_currentShape = placed;
    // m_currentShape is borrowed for this one call. Without it, a shape placed with its centre
    // outside the drawing area would be removed by the tidying while placed still points to it.
    DeselectAll({ .keepCurrent = true });
    m_currentShape = nullptr;

    placed->MoveTo(point);
    placed->Rebuild();
    RebuildCoordinateLabels();
}

void CCourse::DragNewShape(CPoint point)
{
    if (!ZCHECK(m_shapeBeingPlaced))
        return;
    m_shapeBeingPlaced->DragTo(point);
    m_shapeBeingPlaced->Rebuild();
    RebuildCoordinateLabels();
}

void CCourse::FinishNewShape(CPoint point)
{
    if (!ZCHECK(m_shapeBeingPlaced))
        return;
    // The member is cleared first, so the course no longer counts as placing while the hooks below
    // run.
    CShape* placed = std::exchange(m_shapeBeingPlaced, nullptr);
    placed->DragTo(point);
    placed->EndMove();
    // Selected before the AfterShapeAdded pass, which, unlike the pass in PlaceNewShape, also asks
    // the new shape, since it is in the set by now.
    placed->SetSelected(true);
    placed->Rebuild();
    RemoveShapesWhere([](CShape& shape) { return shape.AfterShapeAdded(); });
    RebuildCoordinateLabels();
}

void CCourse::EditSelectionProperties(bool onlyIfSingle)
{
    std::vector<CShape*> selected;
    for (CShape* shape : m_shapes) {
        if (shape->IsSelected())
            selected.push_back(shape);
    }
    if (selected.empty())
        return;
    // One dialog serves a family: the jump kinds share one.
    if (SelectionFamilyNameId() == CShapeType::kUnsetNameId) {
        if (!onlyIfSingle)
            ZFAIL();
        return;
    }
    if (onlyIfSingle && selected.size() > 1)
        return;

    SetMotion(Motion::None);
    std::unique_ptr<CShapeDialog> dialog =
        selected.front()->GetType()->CreatePropertiesDialog(this, CShapeType::kUnsetNameId);
    if (!ZCHECK(dialog))
        return;
    // The dialog is created by the first shape's type but takes in the values of all the selected
    // shapes before it opens. That is why they must share a family.
    for (const CShape* shape : selected)
        shape->AddToPropertiesDialog(dialog.get());
    if (dialog->DoModal())
        ApplyPropertiesDialog(std::move(dialog));
    else
        CloseCreationDialog();
}

void CCourse::ApplyPropertiesDialog(std::unique_ptr<CShapeDialog> dialog)
{
    if (!ZCHECK(dialog))
        return;
    SetMotion(Motion::None);
    if (!HasSelection()) {
        m_creationDialog = std::move(dialog);
        KeepOrUseCreationTemplate();
    } else {
        ApplyToSelection(*dialog);
        // While a kind is being created, the dialog just applied replaces its template, so the
        // next shapes placed take the same values. Otherwise the dialog is destroyed when this
        // method returns.
        if (m_creationType && m_creationDialog)
            m_creationDialog = std::move(dialog);
    }
    StateChanged();
}

void CCourse::ApplyToSelection(CShapeDialog& dialog)
{
    // Read before anything is applied, because applying can change a shape's type and with it the
    // name the undo label needs.
    const std::wstring kindName = GetSelectionDialogName();
    std::vector<CShape*> selected;
    for (CShape* shape : m_shapes) {
        if (shape->IsSelected())
            selected.push_back(shape);
    }
    // The colours go in before and after the kind's values: a kind that changes its type
    // takes the type's colours.
    for (CShape* shape : selected) {
        shape->GetPartColours().CopyFrom(dialog.GetColorSet());
        shape->ApplyPropertiesDialog(&dialog);
        shape->Rebuild();
    }
    // The order is all selected shapes, then the dialog, then every shape of the course.
    // AfterPropertiesChanged thus finds all the new values in place, also in shapes that depend on
    // a changed one.
    dialog.AfterShapesApplied();
    for (CShape* shape : m_shapes)
        shape->AfterPropertiesChanged();
    RebuildCoordinateLabels();

    // The same kind's properties changed twice in a row: the user may want a template.
    const std::wstring labelBefore = GetUndoLabel();
    // The label is read on both sides of this call. If it is unchanged, the entry before was the
    // same kind's property change too, and the hint is offered; any other label starts the hint's
    // count again from 0.
    CheckpointUndo(GetString(kPropertiesLabel, kindName));
    if (GetUndoLabel() == labelBefore)
        ShowHint(UiText::TipChangeSeveralShapes, L"Edit", 2);
    else
        GetHintCounts()[UiText::TipChangeSeveralShapes] = 0;
}

void CCourse::KeepOrUseCreationTemplate()
{
    if (!ZCHECK(m_creationDialog))
        return;
    // Taken out now because PlaceNewShape clears the name, and the checkpoint at the end still
    // needs it.
    const std::wstring label = std::exchange(m_creationName, {});
    if (m_creationDialog->PlacesByClick())
        return;
    // A kind placed without a click: one shape now, and the kind is done.
    PlaceNewShape({ 0, 0 });
    // PlaceNewShape may have placed nothing, at the shape limit or when no shape could be made.
    // The kind and its dialog then stay, and no checkpoint is written.
    if (!m_shapeBeingPlaced)
        return;
    FinishNewShape({ 0, 0 });
    m_creationDialog.reset();
    m_creationType = nullptr;
    CheckpointUndo(label);
}

void CCourse::CloseCreationDialog()
{
    m_creationDialog.reset();
    m_creationType = nullptr;
    m_creationName.clear();
    StateChanged();
}

// ---- Moving, rotating, handles ----

void CCourse::BeginDragSelection()
{
    CShape* single = nullptr;
    int32_t count = 0;
    for (CShape* shape : m_shapes) {
        if (shape->IsMovableSelected()) {
            single = shape;
            ++count;
        }
    }
    // The shape's own drag handling runs only when exactly one movable shape is selected. With
    // several, MoveSelectionBy does all the work.
    if (count != 1)
        return;
    single->BeginDrag();
    single->SavePlacement();
    m_accumulatedMove = {};
}

void CCourse::EndDragSelection()
{
    CShape* single = nullptr;
    int32_t count = 0;
    for (CShape* shape : m_shapes) {
        if (shape->IsSelected()) {
            single = shape;
            ++count;
        }
    }
    if (count == 1)
        single->EndDrag();
}

void CCourse::MoveSelectionBy(CPoint delta)
{
    ZTRACE_VALUE(CPoint, delta);
    // The first step of a motion saves where the shapes stand. Later steps find the motion already
    // set and leave these placements alone, so the test has to come before SetMotion.
    if (m_motion != Motion::MoveSelection) {
        for (CShape* shape : m_shapes) {
            if (shape->IsMovableSelected())
                shape->SavePlacement();
        }
        m_accumulatedMove = {};
    }
    SetMotion(Motion::MoveSelection);
    m_accumulatedMove = { m_accumulatedMove.x + delta.x, m_accumulatedMove.y + delta.y };
    for (CShape* shape : m_shapes) {
        if (!shape->IsMovableSelected())
            continue;
        // Each step sets the position from the saved start plus the whole sum, so snapping cannot
        // swallow small steps. From x = 100, three steps of 3 ask for 103, 106 and 109, wherever
        // the shape snapped in between.
        const CPoint start = shape->GetSavedPlacement().GetTranslation2D();
        shape->SetPositionSnapped({ start.x + m_accumulatedMove.x, start.y + m_accumulatedMove.y });
    }
    RemoveShapesWhere([](CShape& shape) { return shape.AfterSelectionMoved(); });
    RebuildCoordinateLabels();
}

CPoint CCourse::GetSelectionCentre() const
{
    // The centre is held fixed during a rotation. The bounds change as the shapes turn, so a
    // centre computed anew would wander.
    if (m_motion == Motion::RotateSelection)
        return m_rotationCentre;
    int32_t count = 0;
    CPoint position;
    CRect bounds;
    for (const CShape* shape : m_shapes) {
        if (!shape->IsSelected() || !IsEditable(*shape))
            continue;
        ++count;
        position = shape->GetPosition();
        bounds = Widened(bounds, shape->GetBounds());
    }
    if (!ZCHECK(count > 0))
        return {};
    // A single shape turns about its own position, which need not be the middle of its bounds.
    // Several turn about the middle of their common bounds.
    return count == 1 ? position : Rounded(CentreOf(bounds));
}

void CCourse::SetUpRotationSnap()
{
    // How many shapes stand at each angle residue of the snap step.
    std::array<int32_t, kSnapStep> counts {};
    int32_t shapes = 0;
    for (const CShape* shape : m_shapes) {
        if (!shape->IsRotatableSelected() || shape->GetEditLevel() < EditLevel::MoveAndRotate)
            continue;
        // During a rotation the snap angles are measured from the saved placements, as m_rotation
        // is, and not from where the shapes have got to.
        const CTransform& placement =
            m_motion == Motion::RotateSelection ? shape->GetSavedPlacement() : shape->GetPlacement();
        const auto turned = static_cast<int32_t>(std::lround(-placement.GetRotation()));
        // The residue is the turn that brings the shape to a multiple of 45 degrees. A rotation of
        // -50 gives turned = 50 and 310 % 45 = 40, and 40 more degrees make 90. The second modulo
        // keeps the index from going negative: turned = 400 gives -40, then 5.
        ++counts[static_cast<size_t>(((360 - turned) % kSnapStep + kSnapStep) % kSnapStep)];
        ++shapes;
    }
    int32_t offset = 0;
    for (int32_t residue = 0; residue < kSnapStep; ++residue) {
        // Only a residue held by more than half the shapes counts, so two of four are not enough.
        // Without such a majority, or without shapes, the offset stays 0.
        if (counts[static_cast<size_t>(residue)] * 2 > shapes) {
            offset = residue;
            break;
        }
    }
    m_rotationSnap.Clear();
    // This gives 17 values, from offset - 360 to offset + 360, so the snap works a full turn
    // either way.
    for (int32_t k = -kSnapSteps; k <= kSnapSteps; ++k)
        m_rotationSnap.AddValue(static_cast<float>(offset + k * kSnapStep));
    m_rotationSnap.SetOffset(m_motion == Motion::RotateSelection ? m_rotation : 0);
}

void CCourse::RotateSelectionBy(float degrees)
{
    // A new rotation starts from where the shapes stand.
    ZTRACE_VALUE(float, degrees);
    if (m_motion != Motion::RotateSelection) {
        for (CShape* shape : m_shapes) {
            if (shape->IsRotatableSelected())
                shape->SavePlacement();
        }
        // This must come before SetMotion below: once the motion is RotateSelection,
        // GetSelectionCentre returns this very member and would hand back the previous rotation's
        // centre.
        m_rotationCentre = GetSelectionCentre();
        m_rotation = 0;
    }

    // The angle applied is the snapped sum, in whole degrees.
    SetMotion(Motion::RotateSelection);
    // The sum is kept unrounded, so slow turning is not lost. Where the snap leaves the angle as
    // it is, two steps of 0.3 apply 0 and then 1 degree.
    m_rotation += degrees;
    const float applied = RoundToUnit(m_rotationSnap.Map(m_rotation));

    // Each shape turns about the centre on the y-down map, and its angle the same way.
    const double radians = applied * std::numbers::pi / 180;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    for (CShape* shape : m_shapes) {
        if (!shape->IsRotatableSelected())
            continue;
        // Working from the saved placement keeps the rounding of positions from adding up over
        // many steps.
        CTransform placement = shape->GetSavedPlacement();
        const CPoint start = placement.GetTranslation2D();
        const float dx = start.x - m_rotationCentre.x;
        const float dy = start.y - m_rotationCentre.y;
        // The angle falls as the shape goes clockwise on the map. With applied = 90, a shape 10
        // units right of the centre ends 10 units below it and its rotation drops by 90.
        placement.SetRotationZ(placement.GetRotation() - applied);
        placement.SetTranslation2D(Rounded(
            { m_rotationCentre.x + dx * cosine - dy * sine, m_rotationCentre.y + dx * sine + dy * cosine }));
        shape->SetPlacement(placement);
    }

    RemoveShapesWhere([](CShape& shape) { return shape.AfterSelectionRotated(); });
    RebuildCoordinateLabels();
}

void CCourse::SnapRotation()
{
    // The sum takes on the angle that was applied, so turning further without the snap goes on
    // from what is shown. The values must still be there for Map, so they are cleared afterwards.
    m_rotation = RoundToUnit(m_rotationSnap.Map(m_rotation));
    m_rotationSnap.Clear();
}

void CCourse::BeginHandleDrag()
{
    if (ZCHECK(m_currentShape))
        m_currentShape->BeginHandleDrag(m_currentHandle);
}

void CCourse::DragHandleBy(CPoint delta)
{
    ZTRACE_VALUE(CPoint, delta);
    SetMotion(Motion::DragHandle);
    // The unsnapped pointer position is summed here and passed to Bend whole, so whatever Bend
    // makes of it does not shift the next step.
    m_handlePosition = { m_handlePosition.x + delta.x, m_handlePosition.y + delta.y };
    if (ZCHECK(m_currentShape)) {
        // A drag may pass on to another handle.
        m_currentHandle = m_currentShape->Bend(m_currentHandle, m_handlePosition);
        m_currentShape->Rebuild();
    }
    for (CShape* shape : m_shapes)
        shape->AfterHandleDragged();
    RebuildCoordinateLabels();
}

void CCourse::EndHandleDrag()
{
    if (ZCHECK(m_currentShape))
        m_currentShape->EndHandleDrag();
}

// ---- Flipping, reversing, colours, deleting ----

void CCourse::FlipSelection(bool horizontal)
{
    // The centre of the selected shapes on the ring, and whether an unselected one lies
    // there too.
    SetMotion(Motion::None);
    m_flipSelectionOnly = false;
    bool selectedOnRing = false;
    CRect bounds;
    CPoint centre;
    for (const CShape* shape : m_shapes) {
        if (shape->IsInsideRing(true)) {
            bounds = Widened(bounds, shape->GetBounds());
            // The first selected shape offers its own position, and from the second on the middle
            // of the common bounds replaces it. The bounds are widened for the first one too, so
            // that it counts when a second turns up.
            centre = selectedOnRing ? CentreOf(bounds) : shape->GetPosition();
            selectedOnRing = true;
        } else if (shape->IsInsideRing(false)) {
            m_flipSelectionOnly = true;
        }
    }

    // Otherwise the whole course turns over about the ring centre.
    if (!selectedOnRing)
        m_flipSelectionOnly = false;
    // The ring centre is used when no selected shape is on the ring, and also when no unselected
    // one is, as the selection is then the whole course.
    if (!m_flipSelectionOnly)
        centre = { m_width / 2, m_height / 2 };

    // The shapes.
    const auto mirrored = [&](CPoint point) {
        // About x = 3000, a point at 1000 goes to 5000 and one at 3000 stays. The other coordinate
        // is passed on unchanged and unrounded.
        return horizontal ? CPoint { RoundToUnit(2 * centre.x - point.x), point.y }
                          : CPoint { point.x, RoundToUnit(2 * centre.y - point.y) };
    };
    for (CShape* shape : m_shapes) {
        if (!shape->IsInsideRing(m_flipSelectionOnly))
            continue;
        shape->ApplyRotationOffset();
        CTransform placement = shape->GetPlacement();
        const float angle = placement.GetRotation();
        const CPoint position = mirrored(placement.GetTranslation2D());
        // A vertical flip equals a horizontal one plus half a turn: 30 degrees becomes -30
        // horizontally and -210 vertically. Flipping vertically again gives -(-210 + 180) = 30,
        // the start.
        placement.SetRotationZ(horizontal ? -angle : -(angle + 180));
        placement.SetTranslation2D(position);
        shape->SetPlacement(placement);
        shape->Rebuild();
    }

    // The course's own points go with the whole course.
    if (!m_flipSelectionOnly) {
        for (CPoint& point : m_coordinatePoints)
            point = StorablePoint(mirrored(point));
    }

    // The hooks can tell a flip of the selection by the flag.
    RemoveShapesWhere([](CShape& shape) { return shape.AfterSelectionFlipped(); });
    RebuildCoordinateLabels();
}

void CCourse::ReverseCourse()
{
    SetMotion(Motion::None);
    // The number groups and then all the shapes are reversed before the AfterShapesReversed pass,
    // so no hook sees a course that is half reversed.
    for (const std::unique_ptr<CObsNumGroup>& group : m_obsNumGroups)
        group->Reverse();
    for (CShape* shape : m_shapes)
        shape->ReverseDirection();
    RemoveShapesWhere([](CShape& shape) { return shape.AfterShapesReversed(); });
    RebuildCoordinateLabels();
}

void CCourse::CollectSelectionColours(CColorSet& set) const
{
    for (const CShape* shape : m_shapes) {
        if (shape->IsSelected())
            set.Add(shape->GetType(), shape->GetVariant(), shape->GetPartColours());
    }
}

void CCourse::ApplyColoursToSelection(const CPartColours& colours)
{
    SetMotion(Motion::None);
    for (CShape* shape : m_shapes) {
        if (!shape->IsSelected())
            continue;
        shape->GetPartColours().CopyFrom(colours);
        shape->Rebuild();
    }
}

void CCourse::DeleteSelected(bool withLocked)
{
    SetMotion(Motion::None);
    // This pass runs while the selected shapes are still in the set, so a hook can react to what
    // is about to go. The last pass sees only what is left.
    RemoveShapesWhere([](CShape& shape) { return shape.BeforeSelectionDeleted(); });
    if (!m_shapes.empty()) {
        RemoveShapesWhere(
            [withLocked](CShape& shape) { return shape.IsSelected() || (withLocked && shape.IsLocked()); });
    }
    RemoveShapesWhere([](CShape& shape) { return shape.AfterShapesDeleted(); });
    RebuildCoordinateLabels();
}

void CCourse::DeleteShapesOutsideDrawingArea(bool keepCurrent)
{
    // The shapes outside become the selection for a while.
    const CRect area = GetDrawingBounds({ .withFooter = true });
    // DeleteSelected works by the selection, so the real one is put aside here, and the loop below
    // overwrites it for every shape.
    std::unordered_map<const CShape*, bool> wasSelected;
    bool anyOutside = false;
    for (CShape* shape : m_shapes) {
        wasSelected[shape] = shape->IsSelected();
        const CPoint centre = CentreOf(shape->GetBounds());
        // The left and top edges belong to the area, the right and bottom ones do not: with x from
        // 0 to 6000, a centre at 0 is inside and one at 6000 is outside.
        const bool inside = area.x0 <= centre.x && centre.x < area.x1 && area.y0 <= centre.y && centre.y < area.y1;
        const bool deleted = !inside && !(keepCurrent && shape == m_currentShape);
        shape->SetSelected(deleted);
        anyOutside = anyOutside || deleted;
    }
    if (anyOutside) {
        DeleteSelected(false);
        ShowHint(UiText::TipShapesWhoseCenter, L"", 1);
    }
    // Needed even when nothing was outside, since the loop above changed the marks anyway. Only
    // shapes still in the set are visited, so entries of removed shapes are not used, and a shape
    // without an entry would come out unselected.
    for (CShape* shape : m_shapes)
        shape->SetSelected(wasSelected[shape]);
}
