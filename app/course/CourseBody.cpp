#include "course/CourseBody.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/ObstacleNumber.h"
#include "paths/StraightLine.h"
#include "rules/SpecList.h"
#include "shapes/ShellServices.h"
#include "shapes/ViewCamera.h"
#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// Record tags; type ids are below 1000.
constexpr int32_t kPointsTag = 1000;
constexpr int32_t kComparisonTag = 1010;
constexpr int32_t kComparisonEndTag = 1011;
constexpr int32_t kCourseTag = 1020;
constexpr int32_t kEndTag = 1021;

// The format versions of the bodies this program writes; a reader newer than the current
// one is needed from minor 35.

// The feature levels: what an older 4.x reader cannot show.
constexpr int32_t kPlainNumberLevel = 31;
constexpr int32_t kBarrelOrGateLevel = 15;
constexpr uint32_t kBarrelTypeId = Kind::Barrel.typeId;
constexpr uint32_t kGateTypeId = Kind::Gate.typeId;

// The UKC list shows its score-sheet footer under the ring.
constexpr int32_t kUKCSpecListIndex = 5;
// The fitted 3D view shows the drawing area with this border.
constexpr float kViewBorder = 10;

constexpr float kMinRing = 1200;
constexpr float kMaxRing = 30000;

constexpr CStringTable::Id kNewerVersionMessage = UiText::MessageCourseWasMadeNewerVersionTrevalleCannot;
constexpr CStringTable::Id kNewerFeaturesMessage = UiText::MessageCourseWasMadeNewerVersionTrevalleWas;
constexpr CStringTable::Id kKindsLeftOutMessage = UiText::MessageCourseHoldsShapesKindsVersionTrevalleCannot;
constexpr CStringTable::Id kKindsAndLaterShapesLeftOutMessage = UiText::MessageCourseHoldsShapesKindsVersionTrevalleCannot2;

// 16-bit fields store the nearest value they can hold.
int32_t Saturate16(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

float Saturate16(float value)
{
    return std::clamp(value, static_cast<float>(std::numeric_limits<int16_t>::min()),
                      static_cast<float>(std::numeric_limits<int16_t>::max()));
}

void Int16(CArchive& archive, int32_t& value)
{
    if (!archive.IsReading())
        value = Saturate16(int64_t { value });
    archive.SerializeInt16(value);
}

void Float16(CArchive& archive, float& value)
{
    if (!archive.IsReading())
        value = Saturate16(value);
    archive.SerializeFloat16(value);
}

void Point(CArchive& archive, CPoint& point)
{
    if (!archive.IsReading())
        point = { Saturate16(point.x), Saturate16(point.y) };
    archive.SerializePoint(point);
}

void WriteTag(CArchive& archive, int32_t tag)
{
    archive.SerializeInt16(tag);
}

void WriteInt8(CArchive& archive, int32_t value)
{
    archive.SerializeInt8(value);
}

bool IsPlainNumber(const CShape& shape)
{
    const auto* number = dynamic_cast<const CObstacleNumber*>(&shape);
    return number && number->GetNumberStyle().GetIndex() == CNumberStyle::Index::Plain;
}

// The lines of a shape its record reads.
constexpr size_t kRecordLines = 4;

// The main shapes in the set's order and the feature level they need.
struct CMainShapes {
    const std::vector<CShape*>& shapes;
    int32_t featureLevel { 0 };
};

CMainShapes ListMainShapes(const CCourse& course)
{
    CMainShapes main { course.GetShapeList() };
    bool plainNumber = false;
    bool barrelOrGate = false;
    for (size_t i = 0; i < main.shapes.size(); ++i) {
        const CShape* shape = main.shapes[i];
        CShape::PrefetchAhead(main.shapes, i);
        // The category first: a cast for every shape would cost more than the rest.
        plainNumber = plainNumber || (shape->GetCategory() == ShapeCategory::ObstacleNumber && IsPlainNumber(*shape));
        const uint32_t typeId = shape->GetType()->GetTypeId(nullptr);
        barrelOrGate = barrelOrGate || typeId == kBarrelTypeId || typeId == kGateTypeId;
    }
    main.featureLevel = plainNumber ? kPlainNumberLevel : barrelOrGate ? kBarrelOrGateLevel : 0;
    return main;
}

// Version 3 knows the lists 0 to 8 and the restricted list, which it stores as 3.
int32_t PreviousSpecListIndex(int32_t index)
{
    if (index == 10)
        return 3;
    return index >= 0 && index <= 8 ? index : 0;
}

// Index 3 of a version-3 body is the restricted list for a user who works to it.
int32_t SpecListIndexFromPrevious(int32_t index)
{
    if (index == 3 && GetPrefInt(L"SpecList", DefaultSpecListIndex()) == 10)
        return 10;
    return index;
}

CBodyDimensions DimensionsOf(const CCourse& course)
{
    const CMargins& margins = course.GetMargins();
    return { course.GetWidth(),      course.GetHeight(),         margins.top,
             margins.bottom,         margins.left,               margins.right,
             course.GetJumpHeight(), course.GetLongJumpLength(), course.GetLongJumpPlanks() };
}

// What a read body may hold: the ring within its bounds, no negative length.
void ClampDimensions(CBodyDimensions& d)
{
    d.width = std::clamp(d.width, kMinRing, kMaxRing);
    d.height = std::clamp(d.height, kMinRing, kMaxRing);
    for (float* length : { &d.top, &d.bottom, &d.left, &d.right, &d.jumpHeight, &d.longJumpLength })
        *length = std::max(*length, 0.0f);
    d.longJumpPlanks = std::max(d.longJumpPlanks, 0);
}

// The area a fitted 3D view shows: the drawing area with its border and the UKC footer.
CRect FittedViewRect(const CCourse& course)
{
    CRect area = course.GetDrawingArea();
    area = CRect(area.x0 - kViewBorder, area.y0 - kViewBorder, area.x1 + kViewBorder, area.y1 + kViewBorder);
    if (course.GetSpecList().GetIndex() == kUKCSpecListIndex && course.GetSettings().showUKCFooter)
        area.y1 += UKCFooterHeight(course.GetWidth());
    return area;
}

// A camera read from a file fits the course as it is now, and a small stored viewport is
// scaled up to near 10000 units.
void FitReadCamera(const CCourse& course, CViewCamera& camera)
{
    if (camera.GetMode() == CViewCamera::Mode::ZoomToFit)
        return;
    camera.SetViewRect(FittedViewRect(course));
    const CSize size = camera.GetViewportSize();
    if (!(size.width > 0 && size.height > 0))
        return;
    const int64_t k = std::min(static_cast<int64_t>(10000 / size.width), static_cast<int64_t>(10000 / size.height));
    if (k >= 2)
        camera.SetViewportSize({ static_cast<float>(k) * size.width, static_cast<float>(k) * size.height });
}

// How many bytes a writer holds or a reader read.
size_t ArchivePosition(const CArchive& archive)
{
    if (archive.IsReading())
        return static_cast<size_t>(static_cast<const CArchiveReader&>(archive).GetPosition());
    return static_cast<const CArchiveWriter&>(archive).GetData().size();
}

// Where the parts of a body lie: the map view record of an undo state and each main shape's
// record, in the set's order.
struct CBodyLayout {
    CByteSpan view;
    std::vector<CByteSpan> mainRecords;
};

// The bytes before `end` without the view record: what a state's shapes are drawn against.
std::string HeadOf(const std::string& body, const CByteSpan& view, size_t end)
{
    std::string head(body, 0, std::min(view.start, end));
    if (view.end < end)
        head.append(body, view.end, end - view.end);
    return head;
}

void ShowMessage(CStringTable::Id id, int kind)
{
    CMessageBox::Show(GetString(id), kind, {});
}


void WriteBody(CCourse& course, CArchiveWriter& writer, const CBodyWriteOptions& options, bool previous,
               CBodyLayout* layout)
{
    const CMainShapes main = ListMainShapes(course);
    if (previous) {
        WriteInt8(writer, kPreviousFormatMajor);
        WriteInt8(writer, PreviousSpecListIndex(course.GetSpecList().GetIndex()));
        WriteInt8(writer, kPreviousFormatMinor);
    } else {
        for (int32_t value : { kCourseFormatMajor, kCourseFormatMinor, kCourseFormatMajor, 0, kCourseFormatMajor, main.featureLevel })
            WriteInt8(writer, value);
        writer.EndRecord();
        SerializeFileStamp(writer);
        writer.EndRecord();
        WriteTag(writer, kCourseTag);
        WriteInt8(writer, course.GetSpecList().GetIndex());
    }
    CBodyDimensions dimensions = DimensionsOf(course);
    SerializeDimensions(writer, dimensions);
    course.SetSavedJumpHeight(course.GetJumpHeight());
    SerializeSettings(course, writer, options.forUndo, layout ? &layout->view : nullptr);
    writer.EndRecord();
    if (previous) {
        SerializeFileStamp(writer);
        writer.EndRecord();
    }

    const std::vector<CPoint>& points = course.GetCoordinatePoints();
    if (!points.empty()) {
        WriteTag(writer, kPointsTag);
        int32_t count = Saturate16(static_cast<int64_t>(points.size()));
        writer.SerializeInt16(count);
        for (int32_t i = 0; i < count; ++i) {
            CPoint point = points[static_cast<size_t>(i)];
            Point(writer, point);
        }
        writer.EndRecord();
    }

    if (!options.selectedOnly && !course.GetComparisonShapes().empty()) {
        WriteTag(writer, kComparisonTag);
        writer.EndRecord();
        for (CShape* shape : course.GetComparisonShapes())
            WriteShapeRecord(writer, *shape);
        WriteTag(writer, kComparisonEndTag);
        writer.EndRecord();
    }

    if (layout)
        layout->mainRecords.reserve(main.shapes.size());
    for (size_t i = 0; i < main.shapes.size(); ++i) {
        CShape* shape = main.shapes[i];
        CShape::PrefetchAhead(main.shapes, i, kRecordLines);
        if (options.selectedOnly && !shape->IsSelected())
            continue;
        const size_t start = writer.GetData().size();
        WriteShapeRecord(writer, *shape);
        if (layout)
            layout->mainRecords.push_back({ start, writer.GetData().size() });
    }

    if (!previous) {
        WriteTag(writer, kEndTag);
        writer.EndRecord();
    }
}

// After a paste the pasted shapes and the margins make room unless the course would grow
// past its largest extent.
void FitPaste(CCourse& course, const CBodyDimensions& body)
{
    const CMargins& margins = course.GetMargins();
    const float across = std::max(body.right, margins.right) + std::max(body.left, margins.left) + course.GetWidth();
    const float down = std::max(body.bottom, margins.bottom) + std::max(body.top, margins.top) + course.GetHeight();
    if (across > CCourse::kMaxExtent || down > CCourse::kMaxExtent)
        return;
    // The pasted shapes are the selected ones; those outside the ring of their body keep their
    // place against the nearest edges of this course's ring.
    const CRingSides sides = course.KeepShapesInRing({ body.width, body.height }, true);
    CMargins raised = margins;
    if (sides.top)
        raised.top = std::max(raised.top, body.top);
    if (sides.bottom)
        raised.bottom = std::max(raised.bottom, body.bottom);
    if (sides.left)
        raised.left = std::max(raised.left, body.left);
    if (sides.right)
        raised.right = std::max(raised.right, body.right);
    if (!(raised == margins))
        course.SetMargins(raised);
}

// What every shape record starts with.
struct CShapeFrame {
    // Null for a type id no kind registered.
    const CShapeType* type { nullptr };
    CPartColours colours;
    CTransform placement;
};

CShapeFrame ReadShapeFrame(uint32_t typeId, CArchive& archive)
{
    // The colours are read for every record, so that an unknown one is consumed alike.
    CShapeFrame frame;
    frame.type = FindShapeType(typeId);
    frame.colours = frame.type ? frame.type->GetPartColours() : CPartColours();
    frame.colours.Serialize(archive);
    float angle = 0;
    archive.SerializeFloat16(angle);
    CPoint position;
    archive.SerializePoint(position);
    frame.placement.SetTranslation2D(position);
    frame.placement.RotateZ(-angle);
    return frame;
}

// The shape of the record whose frame was read; null for an unknown kind.
std::unique_ptr<CShape> ShapeOfFrame(CCourse& course, const CShapeFrame& frame, CArchive& archive, bool comparison)
{
    if (!frame.type)
        return nullptr;
    // A kind whose shape class is not built reads as an unknown one.
    std::unique_ptr<CShape> shape = frame.type->CreateShape();
    if (!shape)
        return nullptr;
    shape->Init(&course, frame.type, frame.placement, comparison ? DisplayState::Comparison : DisplayState::Normal);
    shape->Serialize(archive);
    shape->GetPartColours() = frame.colours;
    return shape;
}

// The bytes of the record that starts at `start`, its end mark included, as the reader's
// EndRecord finds its end.
std::string_view RecordAt(std::string_view body, size_t start)
{
    size_t end = start;
    while (end < body.size()) {
        const auto byte = static_cast<uint8_t>(body[end++]);
        if (byte == CArchive::kRecordEnd)
            break;
        if (byte == CArchive::kEscape && end < body.size())
            ++end;
    }
    return body.substr(start, end - start);
}

// `portallessObstacles` tells whether the course holds an obstacle without portals of its
// own; it is kept up to date here, so that the course is not asked again at every record.
// `whole` when the body replaces the course in the current format: a shape built here is filed
// for the portal searches at once.
void AddMainShape(CCourse& course, std::unique_ptr<CShape> shape, bool merge, bool whole, bool& portallessObstacles,
                  bool taken)
{
    shape->SetSelected(merge);
    // Obstacles without portals of their own learn of one another.
    if (portallessObstacles)
        shape->AfterObstacleAdded();
    if (shape->GetPortals().empty() && shape->GetCategory() == ShapeCategory::Obstacle) {
        course.RemoveShapesWhere([](CShape& other) { return other.AfterObstacleAdded(); });
        portallessObstacles = true;
    }
    CShape* added = shape.release();
    course.InsertIntoShapeSet(added);
    // A paste measures its shapes to make room for them before the load's pass builds them.
    const bool built = taken || merge || !added->IsBuiltAfterShapeAdded();
    if (!taken && built)
        added->Rebuild();
    if (whole && built)
        course.FileReadShape(added);
}

// Byte-identical placements: the matrices, the scale and the angle.
bool SamePlacement(const CTransform& a, const CTransform& b)
{
    return std::memcmp(a.GetMatrix(), b.GetMatrix(), 16 * sizeof(float)) == 0 && a.GetScale() == b.GetScale()
        && a.GetRotation() == b.GetRotation();
}

// A kept shape's place in the drawing order before the step.
using CKeptPlace = std::pair<ShapeCategory, uint32_t>;

// Past the shape after the last taken back, the shapes a state may have left out before the
// next it holds.
constexpr size_t kLeftOutLookAhead = 4;
// Records of the kept kinds found neither in order nor from the end before the kept shapes are
// looked up by their records.
constexpr size_t kMissesBeforeLookUp = 4;

bool HoldsRecord(const CKeptShapes& kept, size_t i, std::string_view record)
{
    return i < kept.shapes.size() && kept.shapes[i].shape && kept.shapes[i].record == record;
}

// The kept shape not taken back whose record, of that type id, equals the one read at `start` of
// a body of `size` bytes; kept.shapes.size() for none.
size_t FindKept(CKeptShapes& kept, std::string_view record, uint32_t typeId, size_t start, size_t size)
{
    for (size_t i = kept.next; i < kept.next + kLeftOutLookAhead && i < kept.shapes.size(); ++i)
        if (HoldsRecord(kept, i, record))
            return i;
    // Where it lies from the end of the kept shapes' state: the step changed nothing after it.
    const size_t stateSize = kept.state->size();
    if (start + stateSize >= size) {
        const size_t at = start + stateSize - size;
        const auto found = std::ranges::lower_bound(kept.shapes, at, {}, &CKeptShape::start);
        const auto i = static_cast<size_t>(found - kept.shapes.begin());
        if (found != kept.shapes.end() && found->start == at && HoldsRecord(kept, i, record))
            return i;
    }
    if (kept.byRecord.empty()) {
        if (!(typeId < kTypeIdLimit && kept.typeIds.test(typeId)) || ++kept.missesInARow < kMissesBeforeLookUp)
            return kept.shapes.size();
        for (size_t i = 0; i < kept.shapes.size(); ++i)
            if (kept.shapes[i].shape)
                kept.byRecord[kept.shapes[i].record].push_back(i);
    }
    const auto found = kept.byRecord.find(record);
    if (found != kept.byRecord.end())
        for (size_t i : found->second)
            if (kept.shapes[i].shape)
                return i;
    return kept.shapes.size();
}

// The kept shape of a record equal to that of the shape read, placed exactly where the read
// places it (a placement between whole units writes the same record): it holds what the
// shape read holds but its caches, and takes its place after the shapes read before it.
// `lastPlace` is the latest place before the step of the kept shapes taken back so far;
// `reordered` is set when this one stood before it, so that its place against them changed.
std::unique_ptr<CShape> TakeBack(CKeptShapes& kept, std::string_view record, uint32_t typeId, size_t start,
                                 size_t size, const CTransform& placement, uint32_t& lastSerial, CKeptPlace& lastPlace,
                                 bool& reordered)
{
    const size_t i = FindKept(kept, record, typeId, start, size);
    if (i == kept.shapes.size() || !SamePlacement(kept.shapes[i].shape->GetPlacement(), placement))
        return nullptr;
    kept.next = i + 1;
    kept.missesInARow = 0;
    std::unique_ptr<CShape> shape = std::move(kept.shapes[i].shape);
    shape->SetLocked(false);
    shape->SetWasSelected(false);
    const CKeptPlace place { shape->GetCategory(), shape->GetSerial() };
    reordered = place < lastPlace;
    lastPlace = std::max(lastPlace, place);
    if (shape->GetSerial() < lastSerial)
        shape->RenewSerialOutsideSet();
    lastSerial = shape->GetSerial();
    return shape;
}

// The portal shapes an undo read anew, took back in another place of the order, or left out:
// a portal search near them may find another portal than it found before the step.
class CChangedPortals {
public:
    void Note(const CShape& shape)
    {
        if (!shape.GetPortals().empty())
            m_bounds.push_back(shape.GetPortalBounds());
    }
    void NoteLeftOut(const CKeptShapes& kept)
    {
        for (const CKeptShape& left : kept.shapes)
            if (left.shape)
                Note(*left.shape);
    }
    bool AnyNear(CPoint point, float radius) const
    {
        return std::ranges::any_of(m_bounds, [point, radius](const CRect& b) {
            return b.x0 <= point.x + radius && point.x - radius <= b.x1 && b.y0 <= point.y + radius
                && point.y - radius <= b.y1;
        });
    }

private:
    std::vector<CRect> m_bounds;
};

// A line taken back unread keeps its links when no changed portal comes within its link
// radius of either end: a read would link it to the same portals. Its other ends are linked as
// a read links them.
void SettleTakenBackLines(const std::vector<CStraightLine*>& lines, const CChangedPortals& changed)
{
    for (CStraightLine* line : lines) {
        const bool near = changed.AnyNear(line->WorldEnd(0), CStraightLine::kLinkRadius)
            || changed.AnyNear(line->WorldEnd(1), CStraightLine::kLinkRadius);
        line->TakenBackUnread(!near);
    }
}

// A record of a kind whose shapes are not built, its frame already read, keeps a version-3
// chain of points in step with the writer only when it ends with its frame: it holds no
// points whatever its kind (a mini chute is stored under the window jump's id with nothing of
// its own). False for a kind whose record holds points this reader cannot count.
bool ReadPastUnbuiltRecord(CArchiveReader& archive)
{
    return archive.AtRecordEnd();
}

}

namespace {

// With `layout`, where the parts of the body lie.
std::string WriteBodyBytes(CCourse& course, const CBodyWriteOptions& options, bool& previous, CBodyLayout* layout)
{
    // An undo state holds the whole course, which the previous version cannot.
    previous = options.previousVersion || (course.WritesPreviousVersion() && !options.forUndo);
    CArchiveWriter writer(course.GetBodySizeHint() + 100);
    if (previous) {
        writer.SetVersion(kPreviousFormatMajor, kPreviousFormatMinor);
        writer.SetContinuousPoints(true);
    } else {
        writer.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    }
    WriteBody(course, writer, options, previous, layout);
    course.NoteBodySize(writer.GetData().size());
    return writer.TakeData();
}

}

std::string WriteCourseBody(CCourse& course, const CBodyWriteOptions& options)
{
    bool previous = false;
    return WriteBodyBytes(course, options, previous, nullptr);
}

CUndoBody WriteUndoBody(CCourse& course)
{
    CUndoBody body;
    CBodyLayout layout;
    body.state = WriteBodyBytes(course, { .forUndo = true }, body.previousVersion, &layout);
    const CByteSpan& view = layout.view;
    // The view record holds no points, so nothing after it depends on its bytes.
    body.fileBody.reserve(body.state.size() - (view.end - view.start));
    body.fileBody.append(body.state, 0, view.start).append(body.state, view.end);
    return body;
}

CKeptShapes TakeOutShapes(CCourse& course, const std::function<bool(const CShape&)>& keep)
{
    bool previous = false;
    CBodyLayout layout;
    auto state = std::make_unique<const std::string>(WriteBodyBytes(course, { .forUndo = true }, previous, &layout));
    const std::vector<CShape*> shapes = course.GetShapeList();
    CKeptShapes kept;
    if (previous || shapes.size() != layout.mainRecords.size())
        return kept;
    const size_t recordsStart = layout.mainRecords.empty() ? state->size() : layout.mainRecords.front().start;
    kept.head = HeadOf(*state, layout.view, recordsStart);
    kept.view = state->substr(layout.view.start, layout.view.end - layout.view.start);
    // Taken out at once, in the set's order as the records are.
    const std::vector<CShape*> taken = course.TakeFromShapeSet(keep);
    const std::string_view records(*state);
    kept.shapes.reserve(taken.size());
    auto next = taken.begin();
    for (size_t i = 0; i < shapes.size() && next != taken.end(); ++i) {
        if (shapes[i] != *next)
            continue;
        const CByteSpan& record = layout.mainRecords[i];
        if (const uint32_t typeId = (*next)->GetType()->GetTypeId(nullptr); typeId < kTypeIdLimit)
            kept.typeIds.set(typeId);
        kept.shapes.push_back({ record.start, records.substr(record.start, record.end - record.start),
                                std::unique_ptr<CShape>(*next++) });
    }
    kept.state = std::move(state);
    return kept;
}

bool ReadCourseBody(CCourse& course, const std::string& body, const CBodyReadOptions& options)
{
    // Reading is no motion of its own.
    course.SetMotion(Motion::None);
    course.NoteBodySize(body.size());
    CArchiveReader reader(body);

    // The version, and for version 3 the organisation.
    int32_t major = 0;
    reader.SerializeInt8(major);
    const bool previous = major == kPreviousFormatMajor;
    int32_t specListIndex = course.GetSpecList().GetIndex();
    // A version-3 body stores no jump settings: the course keeps its own.
    const float jumpHeight = course.GetJumpHeight();
    const float longJumpLength = course.GetLongJumpLength();
    const int32_t longJumpPlanks = course.GetLongJumpPlanks();
    if (previous) {
        reader.SetContinuousPoints(true);
        // The course now stands for a file of the previous version; a paste brings in shapes,
        // not the file's version.
        if ((course.IsReadFromFile() || course.HasMoved()) && !options.merge)
            course.SetReadPreviousVersion(true);
        course.SetSavedJumpHeight(jumpHeight);
        reader.SerializeInt8(specListIndex);
        specListIndex = SpecListIndexFromPrevious(specListIndex);
    }
    int32_t minor = 0;
    reader.SerializeInt8(minor);
    reader.SetVersion(static_cast<uint32_t>(std::max(major, 0)), minor);

    // The oldest reader the body asks for.
    bool newerFeatures = false;
    if (!previous) {
        int32_t needed[4] = {};
        for (int32_t& value : needed)
            reader.SerializeInt8(value);
        const auto newer = [](int32_t a, int32_t b) { return a > kCourseFormatMajor || (a == kCourseFormatMajor && b > kCourseFormatMinor); };
        if (newer(needed[0], needed[1])) {
            if (options.showMessages)
                ShowMessage(kNewerVersionMessage, CMessageBox::kCritical);
            return false;
        }
        newerFeatures = newer(needed[2], needed[3]);
        if (newerFeatures && options.showMessages)
            ShowMessage(kNewerFeaturesMessage, CMessageBox::kWarning);
        reader.EndRecord();
        SerializeFileStamp(reader);
        reader.EndRecord();
    }

    // A course read while empty holds only shapes added deselected, or selected by a paste,
    // so the load need not walk them again to deselect them.
    const bool selectionAsRead = options.merge || course.GetShapes().empty();
    // The records; each ends with a lone mark, so the marks bound how many shapes come.
    course.ReserveForShapes(static_cast<size_t>(std::ranges::count(body, static_cast<char>(CArchive::kRecordEnd))));
    CBodyDimensions dimensions = DimensionsOf(course);
    bool comparison = false;
    bool firstRecord = true;
    bool portallessObstacles = course.HasObstacleWithoutPortals();
    // Records of kinds this version cannot show are left out; in a version-3 body one whose
    // points cannot be counted puts every later point out of step, so the read stops there.
    bool kindsLeftOut = false;
    bool pointsInStep = true;
    bool shapesLeftOut = false;
    // Undo: the kept shapes, once the state's head is known to be theirs.
    CKeptShapes* kept = options.forUndo ? options.kept : nullptr;
    bool headCompared = false;
    CByteSpan view;
    uint32_t lastSerial = 0;
    CKeptPlace lastPlace {};
    const bool whole = !options.merge && !previous;
    // Undo: the lines taken back, and what changed around them.
    std::vector<CStraightLine*> linesTakenBack;
    CChangedPortals changed;
    while (pointsInStep && !reader.AtEnd()) {
        const size_t recordStart = ArchivePosition(reader);
        // A main shape read whole, added once its record's end is known, or a kept one taken
        // back.
        std::unique_ptr<CShape> mainShape;
        std::unique_ptr<CShape> taken;
        bool reordered = false;
        int32_t tag = kCourseTag;
        if (!(previous && firstRecord))
            reader.SerializeInt16(tag);
        firstRecord = false;
        if (tag == kEndTag)
            break;
        switch (tag) {
        case kCourseTag:
            if (!previous)
                reader.SerializeInt8(specListIndex);
            SerializeDimensions(reader, dimensions);
            ClampDimensions(dimensions);
            if (!options.merge) {
                course.RestoreSpecList(specListIndex);
                course.RestoreRingSize(dimensions.width, dimensions.height);
                course.SetMargins({ dimensions.top, dimensions.bottom, dimensions.left, dimensions.right });
                if (!previous)
                    course.SetJumpSettings(dimensions.jumpHeight, dimensions.longJumpLength, dimensions.longJumpPlanks);
                SerializeSettings(course, reader, options.forUndo, &view);
            }
            if (previous) {
                reader.EndRecord();
                SerializeFileStamp(reader);
            }
            break;
        case kPointsTag: {
            int32_t count = 0;
            reader.SerializeInt16(count);
            // The course keeps its points whether it shows coordinates or not; a paste reads
            // and drops them. A count that runs past the record ends with the record.
            for (int32_t i = 0; i < count && !reader.AtRecordEnd(); ++i) {
                CPoint point;
                reader.SerializePoint(point);
                if (!options.merge)
                    course.AddCoordinatePoint(point);
            }
            break;
        }
        case kComparisonTag:
            comparison = true;
            break;
        case kComparisonEndTag:
            comparison = false;
            break;
        default: {
            const CShapeFrame frame = ReadShapeFrame(static_cast<uint32_t>(tag), reader);
            // Undo, once the head is known to be the kept shapes': a record one of them wrote
            // takes it back unread.
            if (kept && headCompared && !comparison && course.HasRoomForShape()) {
                taken = TakeBack(*kept, RecordAt(body, recordStart), static_cast<uint32_t>(tag), recordStart, body.size(),
                                 frame.placement, lastSerial, lastPlace, reordered);
                if (taken)
                    break;
            }
            // A paste drops the comparison shapes, but reads their records for their points.
            std::unique_ptr<CShape> shape = ShapeOfFrame(course, frame, reader, comparison);
            if (!shape) {
                kindsLeftOut = kindsLeftOut || !(options.merge && comparison);
                pointsInStep = !previous || ReadPastUnbuiltRecord(reader);
            } else if (comparison) {
                if (!options.merge)
                    course.AddComparisonShape(std::move(shape));
            } else if (!course.HasRoomForShape()) {
                // Read whole all the same, so that the points after it stay in step.
                shapesLeftOut = true;
            } else {
                mainShape = std::move(shape);
            }
            break;
        }
        }
        reader.EndRecord();
        if (!mainShape && !taken)
            continue;
        // The first main shape, read whole, tells whether the head is the kept shapes'.
        if (mainShape && kept && !std::exchange(headCompared, true)) {
            if (HeadOf(body, view, recordStart) != kept->head)
                kept = nullptr;
            else
                kept->onlyShapesDiffer = std::string_view(body).substr(view.start, view.end - view.start) == kept->view;
            // A number read has joined its group already, which letting it go again would renumber.
            if (kept && mainShape->GetCategory() != ShapeCategory::ObstacleNumber)
                taken = TakeBack(*kept, RecordAt(body, recordStart), static_cast<uint32_t>(tag), recordStart, body.size(),
                                 mainShape->GetPlacement(), lastSerial, lastPlace, reordered);
        }
        if (taken) {
            // Where the read of its record would join it: the course's groups are new.
            if (taken->GetCategory() == ShapeCategory::ObstacleNumber)
                static_cast<CObstacleNumber&>(*taken).JoinGroup(true);
            if (reordered)
                changed.Note(*taken);
            if (taken->GetCategory() == ShapeCategory::Line)
                if (auto* line = dynamic_cast<CStraightLine*>(taken.get()))
                    linesTakenBack.push_back(line);
            AddMainShape(course, std::move(taken), options.merge, whole, portallessObstacles, true);
        } else {
            lastSerial = mainShape->GetSerial();
            CShape* added = mainShape.get();
            AddMainShape(course, std::move(mainShape), options.merge, whole, portallessObstacles, false);
            if (kept)
                changed.Note(*added);
        }
    }
    if (kept && !linesTakenBack.empty()) {
        changed.NoteLeftOut(*kept);
        SettleTakenBackLines(linesTakenBack, changed);
    }

    // A paste makes room; an old file's dog path may bring its jump height.
    if (options.merge)
        FitPaste(course, dimensions);
    else if (previous)
        // A dog path of the old file may have brought the height it was drawn for.
        course.SetJumpSettings(course.GetSavedJumpHeight(), longJumpLength, longJumpPlanks);

    course.AfterLoad(selectionAsRead);
    if (whole)
        course.NoteReadWhole();
    // What was left out, unless the warning of a newer writer said so already.
    if (kindsLeftOut && !newerFeatures && options.showMessages)
        ShowMessage(pointsInStep ? kKindsLeftOutMessage : kKindsAndLaterShapesLeftOutMessage, CMessageBox::kWarning);
    if (shapesLeftOut && options.showMessages)
        CCourse::ShowShapeLimitMessage();
    return true;
}

void WriteShapeRecord(CArchive& archive, CShape& shape)
{
    int32_t typeId = static_cast<int32_t>(shape.GetType()->GetTypeId(&archive));
    archive.SerializeInt16(typeId);
    shape.GetPartColours().Serialize(archive);
    float angle = -shape.GetPlacement().GetRotation();
    Float16(archive, angle);
    CPoint position = shape.GetPlacement().GetTranslation2D();
    Point(archive, position);
    shape.Serialize(archive);
    archive.EndRecord();
}

std::unique_ptr<CShape> ReadShapeRecord(CCourse& course, uint32_t typeId, CArchive& archive, bool comparison)
{
    return ShapeOfFrame(course, ReadShapeFrame(typeId, archive), archive, comparison);
}

void SerializeDimensions(CArchive& archive, CBodyDimensions& d)
{
    for (float* length : { &d.width, &d.height, &d.top, &d.bottom, &d.left, &d.right })
        Float16(archive, *length);
    if (archive.GetVersionMajor() == kPreviousFormatMajor)
        return;
    Float16(archive, d.jumpHeight);
    Float16(archive, d.longJumpLength);
    archive.SerializeInt8(d.longJumpPlanks);
}

void SerializeSettings(CCourse& course, CArchive& archive, bool forUndo, CByteSpan* viewRecord)
{
    const bool previous = archive.GetVersionMajor() == kPreviousFormatMajor;
    CCourseSettings s = course.GetSettings();
    archive.SerializeInt8(s.ukcClass);
    archive.Serialize(s.showUKCFooter);
    if (previous) {
        bool ignored = true;
        archive.Serialize(ignored);
    }
    archive.Serialize(s.showPaths);
    archive.Serialize(s.showObsCoords);
    archive.Serialize(s.showNumbers);
    archive.Serialize(s.showHidableText);
    archive.SerializeInt8(s.background);
    Int16(archive, s.metricGridSpacing);
    Int16(archive, s.usGridSpacing);
    archive.SerializeInt8(s.displayOriginX);
    archive.SerializeInt8(s.displayOriginY);
    archive.Serialize(s.metric);
    archive.Serialize(s.baselineCoordFirst);
    archive.SerializeInt8(s.usCoordUnitsX);
    archive.SerializeInt8(s.usCoordUnitsY);
    if (previous) {
        bool ignoredFlag = false;
        int32_t ignoredValue = 100;
        archive.Serialize(ignoredFlag);
        archive.SerializeInt8(ignoredValue);
        s.show3D = false;
        s.camera3D = false;
        s.hideGrass = false;
    } else {
        archive.Serialize(s.show3D);
        course.GetCamera3D().Serialize(archive);
        archive.Serialize(s.camera3D);
        if (forUndo) {
            const size_t start = ArchivePosition(archive);
            course.GetMapView().Serialize(archive);
            if (viewRecord)
                *viewRecord = { start, ArchivePosition(archive) };
        }
        archive.Serialize(s.hideGrass);
    }
    if (!archive.IsReading())
        return;

    // What the settings of another program or a damaged file may hold.
    if (!Is3DAvailable()) {
        s.show3D = false;
        s.camera3D = false;
    }
    if (s.displayOriginX < 0 || s.displayOriginX >= 3)
        s.displayOriginX = 0;
    if (s.displayOriginY < 0 || s.displayOriginY >= 3)
        s.displayOriginY = 2;
    for (int32_t* units : { &s.usCoordUnitsX, &s.usCoordUnitsY })
        if (*units != 2 && *units != 3 && *units != 5)
            *units = 3;
    course.SetSettings(s);
    course.ApplyHouseModeDefaults();
    if (!previous && !forUndo)
        FitReadCamera(course, course.GetCamera3D());
}

void SerializeFileStamp(CArchive& archive)
{
    int32_t value = 0;
    archive.SerializeInt32(value);
    archive.SerializeInt32(value);
    archive.SerializeInt8(value);
    archive.SerializeInt32(value);
    if (archive.GetVersionMajor() == kPreviousFormatMajor) {
        // The writer's own version, 4.34.
        int32_t major = kCourseFormatMajor;
        int32_t minor = kCourseFormatMinor;
        archive.SerializeInt8(major);
        archive.SerializeInt8(minor);
    }
    archive.SerializeInt16(value);
    archive.SerializeInt8(value);
}
