#pragma once
// The binary course body: the whole course as one byte string, carried compressed by the
// course file and the clipboard and whole by every undo state. Written and read through the
// compact archive as a sequence of records, each ended by 0x1F.
//
// Version 4 (archive version 4.34; points restart at (0, 0) with every record):
//   header   i8 4, i8 34, i8 4, i8 0 (oldest reader: 4.0), i8 4, i8 feature level |
//   stamp    i32, i32, i8, i32, i16, i8 |
//   course   i16 1020, i8 organisation index, dimensions, settings |
//   points   i16 1000, i16 count, count points |           (only with coordinate points)
//   compare  i16 1010 |, one shape record each, i16 1011 |  (whole course only)
//   shapes   one shape record per shape of the main set, in its order
//   end      i16 1021 |
// Version 3 (archive version 3.84; the points of the whole body form one chain):
//   course   i8 3, i8 organisation index (10 stored as 3, 9 and above 10 as 0), i8 84,
//            dimensions, settings |
//   stamp    i32, i32, i8, i32, i8 4, i8 34, i16, i8 |
//   then points, comparison and shapes as in version 4, and no end record.
// Dimensions: f16 ring width, height, top, bottom, left and right margins; version 4 adds
// f16 jump height, f16 long-jump length, i8 long-jump planks.
// Shape record: i16 type id (below 1000), part colours, f16 the negated rotation, the
// position point, the kind's own data |.
// The feature level is 31 when an obstacle number uses the plain style, else 15 with a
// barrel or a gate, else 0.
//
// Lengths and counts that do not fit their 16-bit field are stored at the field's nearest
// bound. Reading keeps what it reads within sane ranges: the ring 1200 to 30000 units each
// way, margins 0 or more, jump and long-jump lengths 0 or more, a stored viewport of 0 left
// as it was. A point count that is negative or longer than its record ends that record. A
// body that ends early stops the read; what was read stays.

#include "measure/CourseFormatVersion.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CArchive;
class CCourse;
class CShape;

struct CBodyWriteOptions {
    // Only the selected shapes, and no comparison shapes.
    bool selectedOnly { false };
    // Version 3, as the course's write-previous-version flag also asks (but for undo).
    bool previousVersion { false };
    // An undo state: the settings include the map view record; always the current version
    // unless previousVersion asks otherwise.
    bool forUndo { false };
};

// Type ids lie below the record tags.
constexpr uint32_t kTypeIdLimit = 1000;

// A shape taken out for undo.
struct CKeptShape {
    // Where its record lies in the state.
    size_t start { 0 };
    std::string_view record;
    // Null once taken back.
    std::unique_ptr<CShape> shape;
};

// Undo: shapes taken out of a course, by the bytes of their records, and the head of the state
// they were in (the bytes before the main shapes, without the map view record). A state of an
// equal head read with them takes back, as it is, the shape of each main record equal to one
// of theirs, instead of a new shape; what is not taken back is deleted with them.
struct CKeptShapes {
    std::string head;
    // The map view record, which the head leaves out.
    std::string view;
    // The state the shapes wrote, which holds their records (held apart, so that the views
    // stay valid as the kept shapes move).
    std::unique_ptr<const std::string> state;
    // In the course's order.
    std::vector<CKeptShape> shapes;
    // A state's records mostly come in the kept shapes' order, so a record is looked for after
    // the last shape taken back, then where it lies from the end of the state, and only after
    // several records found neither way among all the shapes not taken back, by their records
    // (each list in the course's order).
    size_t next { 0 };
    // Misses count for records of the kept shapes' type ids, as the others can find none.
    std::bitset<kTypeIdLimit> typeIds;
    size_t missesInARow { 0 };
    std::unordered_map<std::string_view, std::vector<size_t>> byRecord;
    // Set by the read when the state's head and view record are these: only shapes differ.
    bool onlyShapesDiffer { false };
};
// The course's main shapes for which `keep` holds, out of its set.
CKeptShapes TakeOutShapes(CCourse& course, const std::function<bool(const CShape&)>& keep);

struct CBodyReadOptions {
    // Paste: shapes are added, selected, to a course that keeps its settings.
    bool merge { false };
    // Refusal and warning are shown in message boxes.
    bool showMessages { false };
    // An undo state: the settings include the map view record and the 3D camera is not
    // refitted.
    bool forUndo { false };
    // With forUndo, the shapes that records equal to theirs take back.
    CKeptShapes* kept { nullptr };
};

std::string WriteCourseBody(CCourse& course, const CBodyWriteOptions& options);

// A course's state for undo and the body a file holds for it: the two differ only in the
// map view record, which the state holds, so one write gives both.
struct CUndoBody {
    // WriteCourseBody for undo.
    std::string state;
    // WriteCourseBody not for undo, all shapes.
    std::string fileBody;
    // Set when both are version-3 bodies.
    bool previousVersion { false };
};
CUndoBody WriteUndoBody(CCourse& course);
// False only when the body needs a reader newer than 4.34 (message
// UiText::MessageCourseWasMadeNewerVersionTrevalleCannot, critical): the course is then unchanged
// but for its closed motion and its body size hint. A body whose features need a newer reader is
// read (message UiText::MessageCourseWasMadeNewerVersionTrevalleWas, warning). A record of a kind
// this version cannot show (an unknown type id, or a kind whose shapes are not built) is left out
// with message UiText::MessageCourseHoldsShapesKindsVersionTrevalleCannot (warning, unless the
// newer-version warning was shown). In version 3 such a record is read past its points where its
// kind's record is known (the unusable area, under which the gate is stored), so the shapes after
// it keep their places; any other stops the read there, since every later point would be out of
// step: what was read stays, and message UiText::MessageCourseHoldsShapesKindsVersionTrevalleCannot2
// says so.
// (The barrel is stored as an obstacle number and the tango mat as a pause box, and they read
// back as those.)
// The main shapes beyond what a course holds (CCourse::kMaxShapes) are read and left out,
// with the course's shape-limit message when showMessages.
// The course's own coordinate points are kept whether it shows coordinates or not; a paste
// (merge) reads and drops them, and the comparison shapes. A version-3 body read into a
// course that is read from a file (or has moved), other than by a paste, sets the course's
// read-previous-version mark. The caller empties the course first when the body is to
// replace it.
bool ReadCourseBody(CCourse& course, const std::string& body, const CBodyReadOptions& options);

void WriteShapeRecord(CArchive& archive, CShape& shape);
// The shape of the record whose type id was read, owned by the caller; null for a type id
// no kind registered or a kind that makes no shape. The record's end is left to the caller.
std::unique_ptr<CShape> ReadShapeRecord(CCourse& course, uint32_t typeId, CArchive& archive, bool comparison);

// The course's values, through either side of the archive.
struct CBodyDimensions {
    float width { 0 };
    float height { 0 };
    float top { 0 };
    float bottom { 0 };
    float left { 0 };
    float right { 0 };
    float jumpHeight { 0 };
    float longJumpLength { 0 };
    int32_t longJumpPlanks { 0 };
};
void SerializeDimensions(CArchive& archive, CBodyDimensions& dimensions);
// Bytes [start, end) of a body.
struct CByteSpan {
    size_t start { 0 };
    size_t end { 0 };
};
// Writing for undo, `viewRecord` receives where the map view record lies.
void SerializeSettings(CCourse& course, CArchive& archive, bool forUndo, CByteSpan* viewRecord = nullptr);
// Writes zeros; reading reads past the fields.
void SerializeFileStamp(CArchive& archive);
