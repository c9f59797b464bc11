// The course text reader on text from a file, the clipboard or a mail: the envelope with the
// binary body of either version inside, and the old plain-text format. Whatever it reads, the
// course it leaves, written again in either version and read back, is the same course as far
// as that version stores it: ring, margins, organisation, jump settings, every setting, the
// 3D camera record, the course's own points and every shape by kind, position, angle, colours
// and data. Read as a paste into a course with shapes of its own, it leaves that course's
// settings as they were, and the pasted course passes the same round trips.
//
// The course a paste goes into is built once; after the checks each paste is recorded as an
// undo step, as the window's paste records it, and undone: the undo leaves the course as it
// was before the paste.
//
// Every shape the reader makes draws its map symbol and its model with finite coordinates
// only; a face is drawn for this once per process and key.
//
// Every dog path keeps its links through the course's round trips: the links are part of its
// record, by their portals' indices.
//
// Every tunnel, read or placed, keeps its shape through its own record: writing the record
// and rebuilding the tunnel change nothing, what the current record reads back as has the
// same length, and its previous-format record is the tunnel's own.
//
// An input that starts with "B" (or "b") is a bare body of version 4 (or 3): the target wraps
// it in an envelope itself, so that the body reader sees its bytes as they are; any other
// input is the text itself.

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Base64.h"
#include "CompressedBlock.h"
#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "FiniteGraphics.h"
#include "FuzzSupport.h"
#include "MeasureGraphics.h"
#include "Preferences.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "dialogs/PipeTunnelDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/CollapsedTunnel.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/Tunnel.h"
#include "paths/DogPath.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/ShapeFace.h"
#include "shapes/ShapeType.h"
#include "shapes/ShapeKindTable.h"
#include "rules/SpecList.h"
#include "qt/QtFuzzSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The envelope of a body, as the writer makes it.
std::string Envelope(const std::string& body, bool previous)
{
    std::string block;
    if (!CompressBlock(body, block, true, {}))
        return {};
    const std::string data = (previous ? std::string() : std::string(3, '\0')) + block;
    return std::string(" \r\n \r\nBegin Trevalle \r\nVersion ") + (previous ? "3" : "4") + " \r\n"
        + CBase64::Encode(data.data(), data.size(), 64) + " \r\nEnd Trevalle \r\n \r\n";
}

void RequireSame(const CCourseSnapshot& expected, const CCourseSnapshot& actual, const char* what)
{
    if (expected == actual)
        return;
    std::cerr << "expected: ";
    PrintTo(expected, &std::cerr);
    std::cerr << "\nactual: ";
    PrintTo(actual, &std::cerr);
    std::cerr << '\n';
    FuzzRequire(false, what);
}

// The kinds the previous version stores under an older id, and the ids they are stored under:
// a shape of either may come back as the other, so neither is compared there.
bool PreviousVersionKeepsTheKind(uint32_t typeId)
{
    static const std::set<uint32_t> changed = [] {
        std::set<uint32_t> ids;
        for (const CShapeKindRow& row : GetShapeKindRows()) {
            if (row.version3TypeId != 0) {
                ids.insert(row.typeId);
                ids.insert(row.version3TypeId);
            }
        }
        return ids;
    }();
    return !changed.contains(typeId);
}

// Part 10's colour is all the previous version stores of a shape's colours; the other parts
// take their kind's defaults.
void KeepLineColourOnly(CShapeFacts& facts)
{
    const auto parts = FindShapeType(facts.typeId)->GetPartColours().GetParts();
    std::vector<std::pair<int32_t, int32_t>> colours(parts.begin(), parts.end());
    for (auto& [part, index] : colours)
        for (const auto& [storedPart, storedIndex] : facts.colours)
            if (part == CPartColours::kLinePart && storedPart == part)
                index = storedIndex;
    facts.colours = colours;
}

// The previous version stores a pipe tunnel of the arc or bendable style as one that reads back
// as a section tunnel: its own data is not compared there, its place and colours are.
constexpr uint32_t kPipeTunnelTypeId = Kind::Tunnel.typeId;

// What the previous version's records leave out: the weave poles' channel (the last two
// bytes of their record) reads back as 0.
void KeepPreviousRecordData(CShapeFacts& facts)
{
    constexpr uint32_t kWeavePolesTypeId = Kind::WeavePoles.typeId;
    constexpr size_t kChannelAt = 4;
    if (facts.typeId == kWeavePolesTypeId && facts.data.size() == kChannelAt + 2)
        facts.data.replace(kChannelAt, 2, 2, '\0');
}

// Whether the previous version stores the kind under another kind's id, as which it reads back.
bool PreviousVersionStoresAsAnother(uint32_t typeId)
{
    const auto rows = GetShapeKindRows();
    return std::ranges::any_of(rows, [typeId](const CShapeKindRow& row) {
        return row.typeId == typeId && row.version3TypeId != 0;
    });
}

// Whether the dog paths among the shapes of a course come back from the previous version fitted
// anew: a tunnel may come back as another style, and a shape stored under another kind's id (a
// barrel comes back as an obstacle number) no longer has the portals a path was linked to.
bool PreviousVersionFitsPathsAnew(const std::vector<CShapeFacts>& written)
{
    return std::ranges::any_of(written, [](const CShapeFacts& f) {
        return f.typeId == kPipeTunnelTypeId || PreviousVersionStoresAsAnother(f.typeId);
    });
}

// The shapes of the kinds the previous version keeps; `asStored` also gives their colours and
// data as its records hold them. `pathsFittedAnew` is what PreviousVersionFitsPathsAnew says
// of the shapes written.
void KeepPreviousVersionShapes(std::vector<CShapeFacts>& shapes, bool asStored, bool pathsFittedAnew)
{
    std::erase_if(shapes, [](const CShapeFacts& facts) { return !PreviousVersionKeepsTheKind(facts.typeId); });
    for (CShapeFacts& facts : shapes)
        if (facts.typeId == kPipeTunnelTypeId || (pathsFittedAnew && facts.typeId == CDogPath::kTypeId))
            facts.data.clear();
    if (!asStored)
        return;
    for (CShapeFacts& facts : shapes) {
        KeepLineColourOnly(facts);
        KeepPreviousRecordData(facts);
    }
}

// A previous-format dog path record begins with the course's jump height.
void ReplaceLeadingHeight(std::string& data, float height, float stored)
{
    const auto bytes = [](float value) {
        CArchiveWriter writer;
        writer.SetVersion(kPreviousFormatMajor, kPreviousFormatMinor);
        writer.SerializeFloat16(value);
        return writer.GetData();
    };
    const std::string old = bytes(height);
    if (data.starts_with(old))
        data.replace(0, old.size(), bytes(stored));
}

// What a course reads back of `read` once written in the previous version, read into a course
// that was `fresh` before: that version has no jump settings (but the height a dog path
// carries), 3D or grass settings, camera
// records or organisation lists above 8 (but 10, which it stores as 3).
CCourseSnapshot AsThePreviousVersionKeepsIt(CCourseSnapshot read, const CCourseSnapshot& fresh)
{
    int32_t list = read.specList == 10 ? 3 : (read.specList >= 0 && read.specList <= 8 ? read.specList : 0);
    if (list == 3 && GetPrefInt(L"SpecList", DefaultSpecListIndex()) == 10)
        list = 10;
    read.specList = list;
    // Only a dog path's record carries the jump height there, in steps of 20 from 20 to 260.
    const auto dogPath = [](const CShapeFacts& f) { return f.typeId == CDogPath::kTypeId; };
    if (std::ranges::any_of(read.shapes, dogPath) || std::ranges::any_of(read.comparisonShapes, dogPath)) {
        const float stored = std::clamp(std::floor(std::floor(read.jumpHeight + 0.5f) / 20) * 20, 20.0f, 260.0f);
        // Its record holds the points where they stand, and its read leaves the path unplaced.
        for (auto* shapes : { &read.shapes, &read.comparisonShapes })
            for (CShapeFacts& facts : *shapes)
                if (dogPath(facts)) {
                    ReplaceLeadingHeight(facts.data, read.jumpHeight, stored);
                    facts.position = {};
                    facts.degrees = 0;
                }
        read.jumpHeight = stored;
    } else {
        read.jumpHeight = fresh.jumpHeight;
    }
    read.longJumpLength = fresh.longJumpLength;
    read.longJumpPlanks = fresh.longJumpPlanks;
    read.settings.show3D = false;
    read.settings.camera3D = false;
    read.settings.hideGrass = false;
    read.camera3D = fresh.camera3D;
    KeepPreviousVersionShapes(read.shapes, true, PreviousVersionFitsPathsAnew(read.shapes));
    KeepPreviousVersionShapes(read.comparisonShapes, true, PreviousVersionFitsPathsAnew(read.comparisonShapes));
    return read;
}

// The keys of faces found to draw finite coordinates only. A face of the same key draws the
// same: the renderers and the measure cache reuse a drawing by its key, and the key check holds
// map keys to their drawings. Direct-mapped: a miss draws the face again.
// Four times the slots a few hundred inputs' faces take: with as many slots as faces, one draw in
// six was of a face found finite before and put out by another of its slot.
// Every slot has its room made before the first input, so that a new key allocates nothing
// lasting (a batch run reads blocks an input leaves behind as a possible leak).
class CFiniteFaces {
public:
    static constexpr size_t kSlots = 16384;
    static constexpr size_t kKeyRoom = 128;

    CFiniteFaces()
    {
        for (std::string& key : m_keys)
            key.reserve(kKeyRoom);
    }

    bool Contains(const std::string& key) const { return m_keys[SlotOf(key)] == key; }
    void Add(const std::string& key) { m_keys[SlotOf(key)] = key; }

private:
    static size_t SlotOf(const std::string& key) { return std::hash<std::string> {}(key) % kSlots; }

    std::array<std::string, kSlots> m_keys;
};

CFiniteFaces& FiniteFaces()
{
    static CFiniteFaces* faces = new CFiniteFaces;
    return *faces;
}

// Draws the face unless one of its key was found finite before.
void RequireFiniteFace(const CShapeBase& face)
{
    CFiniteFaces& finite = FiniteFaces();
    if (finite.Contains(face.GetKey()))
        return;
    CFiniteGraphics device;
    face.Draw(&device);
    FuzzRequire(device.m_nonFinite == 0, "a shape read draws only finite coordinates");
    finite.Add(face.GetKey());
}

void RequireFiniteDrawings(CCourse& course)
{
    for (CShape* shape : course.GetShapes()) {
        shape->UpdateFaceKey(CShape::FaceMode::Map);
        RequireFiniteFace(shape->GetFace2D());
        // Measured first, as a renderer asks for it.
        const CShapeBase& model = shape->GetFace3D();
        shape->UpdateFaceKey(CShape::FaceMode::Scene3D);
        RequireFiniteFace(model);
    }
}

// Two boxes the same but for what rounding a drawing's points to the record's units moves.
bool NearlySame(const CBox& a, const CBox& b)
{
    constexpr float kRounding = 1;
    const auto near = [](float x, float y) { return std::abs(x - y) <= kRounding; };
    return near(a.xmin, b.xmin) && near(a.xmax, b.xmax) && near(a.ymin, b.ymin) && near(a.ymax, b.ymax)
        && near(a.zmin, b.zmin) && near(a.zmax, b.zmax);
}

bool SameBounds(const CBoundingBox& a, const CBoundingBox& b)
{
    return a.IsEmpty() == b.IsEmpty()
        && (a.IsEmpty() || (NearlySame(a.GetFixed(), b.GetFixed()) && NearlySame(a.GetPerPixel(), b.GetPerPixel())));
}

// A map drawing measured under its key measures as the drawing does: a key that leaves out
// what tells two drawings apart would give one the bounds the other measured, in whatever
// order earlier courses of the process left the measure cache.
void RequireKeysTellDrawingsApart(CCourse& course)
{
    CMeasureGraphics& device = CMeasureGraphics::GetObject();
    const auto print = [](const char* what, const CBoundingBox& bounds) {
        const CBox& box = bounds.GetFixed();
        std::cerr << ' ' << what << (bounds.IsEmpty() ? " empty" : "") << ' ' << box.xmin << ' ' << box.xmax << ' '
                  << box.ymin << ' ' << box.ymax << ' ' << box.zmin << ' ' << box.zmax;
    };
    for (CShape* shape : course.GetShapes()) {
        shape->UpdateFaceKey(CShape::FaceMode::Map);
        const CShapeBase& face = shape->GetFace2D();
        device.MeasureSubshape(&face);
        const CBoundingBox keyed = face.GetBounds();
        const CBoundingBox drawn = device.MeasureAfresh(&face);
        if (SameBounds(drawn, keyed))
            continue;
        std::cerr << "kind " << shape->GetType()->GetTypeId(nullptr);
        print("keyed", keyed);
        print("drawn", drawn);
        std::cerr << '\n';
        FuzzRequire(false, "a map drawing measured under its key measures as the drawing does");
    }
}

// A shape's own record in the version given, and a new shape of its kind read from one at
// its place.
std::string RecordOf(CShape& shape, bool previous)
{
    CArchiveWriter writer;
    writer.SetVersion(previous ? kPreviousFormatMajor : kCourseFormatMajor,
                      previous ? kPreviousFormatMinor : kCourseFormatMinor);
    writer.SetContinuousPoints(previous);
    shape.SerializeExtra(writer);
    return writer.GetData();
}

std::unique_ptr<CShape> ReadBack(const CShape& shape, const std::string& record)
{
    std::unique_ptr<CShape> read = shape.GetType()->CreateShape();
    read->Init(shape.GetCourse(), shape.GetType(), shape.GetPlacement(), DisplayState::Normal);
    CArchiveReader reader(record);
    reader.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    read->SerializeExtra(reader);
    read->Rebuild();
    return read;
}

// The length a tunnel shows; none for other kinds.
std::optional<float> TunnelLength(const CShape& shape)
{
    if (const auto* pipe = dynamic_cast<const CTunnel*>(&shape))
        return pipe->GetBody().GetLength();
    if (const auto* collapsed = dynamic_cast<const CCollapsedTunnel*>(&shape))
        return collapsed->GetLength();
    return std::nullopt;
}

// Where a shape's portals stand and which way they point.
std::vector<std::pair<CPoint, CPoint>> PortalsOf(const CShape& shape)
{
    std::vector<std::pair<CPoint, CPoint>> portals;
    for (const CPortal* portal : shape.GetPortals())
        portals.emplace_back(portal->GetPosition(), portal->GetDirection());
    return portals;
}

// The tunnels among `known` were checked before and left alone since.
void RequireTunnelsKeepTheirShape(CCourse& course, const std::set<const CShape*>& known)
{
    for (CShape* shape : course.GetShapes()) {
        if (known.contains(shape))
            continue;
        const std::optional<float> length = TunnelLength(*shape);
        if (!length)
            continue;
        const auto portals = PortalsOf(*shape);
        const std::string current = RecordOf(*shape, false);
        const std::string previous = RecordOf(*shape, true);
        shape->Rebuild();
        FuzzRequire(TunnelLength(*shape) == length && PortalsOf(*shape) == portals
                        && RecordOf(*shape, false) == current,
                    "writing a tunnel's record and rebuilding it leave the tunnel as it was");
        const std::unique_ptr<CShape> read = ReadBack(*shape, current);
        FuzzRequire(TunnelLength(*read) == length, "a tunnel read back from its record keeps its length");
        FuzzRequire(RecordOf(*read, true) == previous,
                    "a tunnel read back from its record writes the previous format's record it wrote");
    }
}

// The dog paths linked to a shape the previous version stores as another kind: read back from
// that version they lose the link, and one rebuilt from its numbers may find too few obstacles
// and go.
size_t PathsLinkedToShapesStoredAsAnother(const CCourse& course)
{
    return static_cast<size_t>(std::ranges::count_if(course.GetShapes(), [](const CShape* shape) {
        const auto* path = dynamic_cast<const CDogPath*>(shape);
        return path && std::ranges::any_of(path->GetPoints(), [](const CDogPathPoint& point) {
            return point.portal && PreviousVersionStoresAsAnother(point.portal->GetOwner()->GetType()->GetTypeId(nullptr));
        });
    }));
}

// Leaves out of `expected` the dog paths `actual` lacks, no more than `mayGo` of them.
void LeaveOutPathsThatWent(CCourseSnapshot& expected, const CCourseSnapshot& actual, size_t mayGo)
{
    std::vector<CShapeFacts> back;
    std::ranges::copy_if(actual.shapes, std::back_inserter(back), [](const CShapeFacts& f) { return f.typeId == CDogPath::kTypeId; });
    const size_t before = expected.shapes.size();
    std::erase_if(expected.shapes, [&back](const CShapeFacts& f) {
        if (f.typeId != CDogPath::kTypeId)
            return false;
        const auto found = std::ranges::find(back, f);
        if (found == back.end())
            return true;
        back.erase(found);
        return false;
    });
    FuzzRequire(before - expected.shapes.size() <= mayGo,
                "only a dog path linked to a shape the previous version stores as another kind goes");
}

// Which of the course's dog paths, in their order, have a linked point past the coordinates a
// record holds: written at the edge, the point is too far from its portal for the read to find
// the link, and the path is fitted anew through what is left, where obstacles that stood off
// the record's whole units now stand on them.
std::vector<bool> PathsLinkedPastTheRecordsEdge(const CCourse& course, bool previous)
{
    const auto outside = [](float value) {
        const float stored = std::floor(value + 0.5f);
        return stored < std::numeric_limits<int16_t>::min() || stored > std::numeric_limits<int16_t>::max();
    };
    std::vector<bool> paths;
    for (const CShape* shape : course.GetShapes()) {
        const auto* path = dynamic_cast<const CDogPath*>(shape);
        if (!path)
            continue;
        paths.push_back(std::ranges::any_of(path->GetPoints(), [&](const CDogPathPoint& point) {
            const CPoint at = previous ? path->GetPlacement().Apply2D(point.position) : point.position;
            return point.portal && (outside(at.x) || outside(at.y));
        }));
    }
    return paths;
}

// The data of the dog paths `which` marks, by their order among the shapes' dog paths.
void LeaveOutPathData(std::vector<CShapeFacts>& shapes, const std::vector<bool>& which)
{
    size_t path = 0;
    for (CShapeFacts& facts : shapes) {
        if (facts.typeId != CDogPath::kTypeId)
            continue;
        if (path < which.size() && which[path])
            facts.data.clear();
        ++path;
    }
}

// What a new course holds before anything is read into it. It depends on the preferences
// alone, so it is taken again only when they may read otherwise.
const CCourseSnapshot& FreshCourse()
{
    static CCourseSnapshot* fresh = nullptr;
    static uint64_t generation = 0;
    if (!fresh || generation != GetPrefGeneration()) {
        delete fresh;
        generation = GetPrefGeneration();
        fresh = new CCourseSnapshot(SnapshotOf(CCourse(L"Fuzz", L"")));
    }
    return *fresh;
}

// Written in each version and read into a new course, the course comes back as it is.
// `current` is the course's snapshot as it stands, where the caller has taken it already.
void RequireRoundTrips(CCourse& course, const std::set<const CShape*>& knownTunnels = {},
                       const CCourseSnapshot* current = nullptr)
{
    RequireTunnelsKeepTheirShape(course, knownTunnels);
    for (bool previous : { false, true }) {
        // The previous version may store a kind's data in a form of its own (a pipe tunnel's
        // style, say): its shapes are compared as that version writes them.
        std::optional<CCourseSnapshot> taken;
        if (previous || !current)
            taken = SnapshotOf(course, previous);
        const CCourseSnapshot& read = taken ? *taken : *current;
        const CCourseSnapshot& fresh = FreshCourse();
        CCourse again(L"Fuzz", L"");
        std::istringstream written(CourseText(course, { .previousVersion = previous }));
        FuzzRequire(ReadCourseText(again, written, {}), "a written course text reads");
        // Asked before the snapshot moves into what the previous version keeps of it.
        const bool pathsFittedAnew = previous && PreviousVersionFitsPathsAnew(read.shapes);
        const bool comparisonPathsFittedAnew = previous && PreviousVersionFitsPathsAnew(read.comparisonShapes);
        CCourseSnapshot expected = previous ? AsThePreviousVersionKeepsIt(std::move(*taken), fresh) : read;
        // Only undo states hold the map view record.
        expected.mapView = fresh.mapView;
        CCourseSnapshot actual = SnapshotOf(again, previous);
        const std::vector<bool> pastTheEdge = PathsLinkedPastTheRecordsEdge(course, previous);
        LeaveOutPathData(expected.shapes, pastTheEdge);
        LeaveOutPathData(actual.shapes, pastTheEdge);
        if (previous) {
            KeepPreviousVersionShapes(actual.shapes, false, pathsFittedAnew);
            KeepPreviousVersionShapes(actual.comparisonShapes, false, comparisonPathsFittedAnew);
            LeaveOutPathsThatWent(expected, actual, PathsLinkedToShapesStoredAsAnother(course));
        }
        RequireSame(expected, actual,
                    previous ? "a course written in the previous version reads back as that version stores it"
                             : "a course written in the current version reads back the same");
    }
}

// A pipe tunnel turned as the other shapes of the paste target, with the dialog's defaults.
void PlacePipeTunnel(CCourse& course, CPoint at)
{
    CPipeTunnelDlg dialog(&course);
    CTransform placement;
    placement.SetTranslation2D(at);
    placement.RotateZ(45);
    CShape* tunnel = CreateShapeAt(*FindShapeType(kPipeTunnelTypeId), &course, placement, &dialog).release();
    course.InsertIntoShapeSet(tunnel);
    tunnel->Rebuild();
}

// A course with shapes of its own that a paste goes into.
void FillPasteTarget(CCourse& course)
{
    int i = 0;
    for (const CShapeType* type : BuiltKinds()) {
        const CPoint at { 1000.0f + 1500 * static_cast<float>(i++), 3000 };
        // The window places a pipe tunnel through its dialog, which gives it its outline. One
        // placed without has its exit on its entry, which no record holds: read again it has
        // the default outline, and a numbered path finds its numbers' obstacles anew.
        if (type->GetTypeId(nullptr) == kPipeTunnelTypeId) {
            PlacePipeTunnel(course, at);
            continue;
        }
        CShape& shape = PlaceShape(course, *type, at, 45);
        // A dog path is drawn as it is placed: one not drawn is no course's.
        if (dynamic_cast<CDogPath*>(&shape))
            GiveData(shape, at);
    }
    course.AddCoordinatePoint({ 600, 900 });
}

// The course every paste goes into, and its snapshot before any.
struct CPasteTarget {
    CCourse course { L"Fuzz", L"" };
    CCourseSnapshot before;
};

CPasteTarget* g_pasteTarget = nullptr;

void MakePasteTarget()
{
    g_pasteTarget = new CPasteTarget;
    CCourse& course = g_pasteTarget->course;
    FillPasteTarget(course);
    course.ResetModified(true);
    course.CheckpointUndoById(UiText::EditMenuPaste);
    course.Undo();
    g_pasteTarget->before = SnapshotOf(course);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Room for a measure key in every slot of the cache, more than most keys take.
constexpr size_t kMeasureKeyRoom = 64;

// What the process keeps once made (the measure cache's keys, the course pastes go into, and the
// tables and texts made on first use) is made before the first input: libFuzzer runs an input
// after which the process holds more blocks than before it again, with a leak check.
void MakeLastingState()
{
    CMeasureGraphics::ReserveCacheKeys(kMeasureKeyRoom);
    FiniteFaces();
    FreshCourse();
    MakePasteTarget();
    CCourse course(L"Fuzz", L"");
    FillPasteTarget(course);
    for (bool previous : { false, true }) {
        const std::string text = CourseText(course, { .previousVersion = previous });
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartPlatformForFuzzing(*argc, *argv);
    MakeLastingState();
    return 0;
}

namespace {

void CheckCourseText(const std::string& text)
{
    // Whether a text reads depends on the text alone, not on the course it goes into: one that
    // reads into no course pastes into none, and what a paste would leave says nothing of it.
    {
        CCourse course(L"Fuzz", L"");
        std::istringstream in(text);
        if (!ReadCourseText(course, in, {}))
            return;
        RequireFiniteDrawings(course);
        RequireKeysTellDrawingsApart(course);
        RequireRoundTrips(course);
    }

    // As a paste, the course keeps its settings, its points and its comparison shapes.
    // Its own shapes face the tunnel and key checks with the pasted ones.
    CCourse& target = g_pasteTarget->course;
    CCourseSnapshot before = g_pasteTarget->before;
    // The course's own tunnels are those of its own text, which the first input checked; the
    // paste keeps them as they were (checked below).
    const std::set<const CShape*> own(target.GetShapes().begin(), target.GetShapes().end());
    std::istringstream pasted(text);
    FuzzRequire(ReadCourseText(target, pasted, { .merge = true }), "a text that reads as a course pastes too");
    RequireKeysTellDrawingsApart(target);
    CCourseSnapshot after = SnapshotOf(target);
    // The pasted shapes join the course's own, which stay where they were; the margins may
    // grow to make room for them.
    std::vector<bool> matched(after.shapes.size());
    for (const CShapeFacts& own : before.shapes) {
        size_t at = 0;
        while (at < matched.size() && (matched[at] || !(after.shapes[at] == own)))
            ++at;
        FuzzRequire(at < matched.size(), "a paste keeps the course's own shapes where they were");
        matched[at] = true;
    }
    const CMargins& grown = after.margins;
    FuzzRequire(grown.top >= before.margins.top && grown.bottom >= before.margins.bottom
                    && grown.left >= before.margins.left && grown.right >= before.margins.right,
                "a paste never narrows the margins");
    before.shapes = after.shapes;
    before.margins = after.margins;
    RequireSame(before, after, "a paste keeps the course's settings");
    // The course stands as its snapshot: the tunnel check in the round trips rebuilds the pasted
    // tunnels only to find their records as they were.
    RequireRoundTrips(target, own, &after);
    target.CheckpointUndoById(UiText::EditMenuPaste);
    target.Undo();
    RequireSame(g_pasteTarget->before, SnapshotOf(target), "undoing a paste leaves the course as it was");
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool bareBody = !input.empty() && (input[0] == 'B' || input[0] == 'b');
    const std::string text = bareBody ? Envelope(input.substr(1), input[0] == 'b') : input;
    // As the window reads a paste or a file, within one turn of its event loop.
    RunInOneTurn([&text] { CheckCourseText(text); });
    return 0;
}
