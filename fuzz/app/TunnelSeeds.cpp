#include "TunnelSeeds.h"

#include "ArchiveWriter.h"
#include "FuzzSupport.h"
#include "colours/PartColours.h"
#include "course/Course.h"
#include "dialogs/PipeTunnelDlg.h"
#include "course/CourseBody.h"
#include "obstacles/BendTunnelBody.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/Tunnel.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

void Put(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    const fs::path programFolder = folder / "CourseTextFuzz";
    fs::create_directories(programFolder);
    std::ofstream(programFolder / name, std::ios::binary) << bytes;
}

CTransform Placed(CPoint at, float degrees)
{
    CTransform placement;
    placement.SetTranslation2D(at);
    placement.SetRotationZ(degrees);
    return placement;
}

void Insert(CCourse& course, std::unique_ptr<CShape> shape)
{
    FuzzRequire(shape != nullptr, "a tunnel kind makes shapes");
    CShape* added = shape.release();
    course.InsertIntoShapeSet(added);
    added->Rebuild();
}

// A pipe tunnel of a style, as the course places one with its dialog.
void AddPipeTunnel(CCourse& course, int32_t style, float length, int32_t count, CPoint at)
{
    CPipeTunnelDlg dialog(&course);
    dialog.SetStyle(style);
    dialog.SetLength(length);
    if (style == CPipeTunnelDlg::kArcStyle)
        dialog.SetAngle(count);
    else
        dialog.SetSections(count);
    Insert(course, CreateShapeAt(*FindShapeType(Kind::Tunnel.typeId), &course, Placed(at, 25), &dialog));
}

// Every tunnel kind, the pipe tunnel in each style, straight and bent.
void FillWithTunnels(CCourse& course)
{
    course.RestoreRingSize(12000, 9600);
    AddPipeTunnel(course, CPipeTunnelDlg::kBendStyle, 1800, 3, { 1000, 1000 });
    AddPipeTunnel(course, CPipeTunnelDlg::kArcStyle, 2400, 135, { 4000, 1000 });
    AddPipeTunnel(course, CPipeTunnelDlg::kSectionStyle, 1500, 4, { 7000, 1000 });
    AddPipeTunnel(course, CPipeTunnelDlg::kBendStyle, 1200, 2, { 1000, 4000 });
    for (CShape* shape : course.GetShapes()) {
        auto* tunnel = dynamic_cast<CTunnel*>(shape);
        if (tunnel && tunnel->GetBody().GetKind() == TunnelBodyKind::Bend && tunnel->GetBody().GetLength() == 1200) {
            dynamic_cast<CBendTunnelBody&>(tunnel->GetBody()).BendTo(1, { 900, 500 });
            tunnel->Rebuild();
        }
    }
    const uint32_t others[] = { 50, 120, 60, 400 };
    for (size_t i = 0; i < std::size(others); ++i)
        Insert(course,
               CreateShapeAt(*FindShapeType(others[i]), &course,
                             Placed({ 1500 + 2500.0f * static_cast<float>(i), 7000 }, 10), nullptr));
}

// A shape record of the kind with its own data given as bytes.
std::string ShapeRecord(uint32_t typeId, const std::function<void(CArchiveWriter&)>& data, bool previous)
{
    CArchiveWriter writer;
    writer.SetVersion(previous ? 3 : 4, previous ? 84 : 34);
    int32_t id = static_cast<int32_t>(typeId);
    writer.SerializeInt16(id);
    CPartColours colours = FindShapeType(typeId)->GetPartColours();
    colours.Serialize(writer);
    float angle = -30;
    writer.SerializeFloat16(angle);
    CPoint position { 3000, 3000 };
    writer.SerializePoint(position);
    data(writer);
    writer.EndRecord();
    return writer.GetData();
}

// The body of an empty course with the records put in before its end.
std::string BodyWith(const std::string& records, bool previous)
{
    CCourse course(L"Seed", L"");
    const std::string empty = WriteCourseBody(course, { .previousVersion = previous });
    if (previous)
        return empty + records;
    // The end record, i16 1021 and the record end, closes a current body.
    const std::string end = std::string("\xFD\x03\x1F", 3);
    FuzzRequire(empty.size() >= end.size() && empty.substr(empty.size() - end.size()) == end,
                "a current body ends in its end record");
    return empty.substr(0, empty.size() - end.size()) + records + end;
}

// A bendable record with the arcs given, then the kind byte and what follows it.
std::function<void(CArchiveWriter&)> BendData(int32_t length, int32_t diameter, int32_t count,
                                              std::vector<std::pair<int32_t, int32_t>> arcs, int32_t kind,
                                              std::vector<CPoint> points = {})
{
    return [=](CArchiveWriter& writer) {
        int32_t values[] = { length, diameter };
        for (int32_t& v : values)
            writer.SerializeInt16(v);
        int32_t n = count;
        writer.SerializeInt8(n);
        for (auto [angle, arcLength] : arcs) {
            writer.SerializeInt16(angle);
            writer.SerializeInt16(arcLength);
        }
        int32_t k = kind;
        writer.SerializeInt8(k);
        if (kind == 2) {
            int32_t pointCount = static_cast<int32_t>(points.size());
            writer.SerializeInt8(pointCount);
            for (CPoint p : points)
                writer.SerializePoint(p);
        }
    };
}

// Arcs of an odd turn beyond half a circle either way, as one arc and as the two halves of an
// older writer.
void WriteWideArcSeeds(const fs::path& folder)
{
    const std::string arcs = ShapeRecord(340, BendData(1800, 240, 1, { { -225, 1800 } }, 1), false)
        + ShapeRecord(340, BendData(2400, 240, 1, { { 271, 2400 } }, 1), false)
        + ShapeRecord(340, BendData(1800, 240, 2, { { -113, 900 }, { -112, 900 } }, 1), false);
    Put(folder, "tunnels-wide-arcs-v4", "B" + BodyWith(arcs, false));
}

void WriteDamagedSeeds(const fs::path& folder)
{
    // Current format: no arcs, a negative count, lengths of 0, a bend too tight, more arcs than
    // a tunnel has, an unknown kind, sections of one point and of points on top of each other.
    const std::string current = ShapeRecord(340, BendData(1800, 240, 0, {}, 0), false)
        + ShapeRecord(340, BendData(1800, 240, -2, {}, 1), false)
        + ShapeRecord(340, BendData(0, 0, 1, { { 0, 0 } }, 0), false)
        + ShapeRecord(340, BendData(600, 240, 1, { { 150, 300 } }, 1), false)
        + ShapeRecord(340, BendData(1800, 240, 12, std::vector<std::pair<int32_t, int32_t>>(12, { 10, 150 }), 0), false)
        + ShapeRecord(340, BendData(1800, 240, 1, { { 0, 1800 } }, 9), false)
        + ShapeRecord(340, BendData(1800, 240, 1, { { 0, 1800 } }, 2, { { 500, 500 } }), false)
        + ShapeRecord(340, BendData(1800, 240, 1, { { 0, 1800 } }, 2, { { 9, 9 }, { 9, 9 }, { 9, 9 } }), false)
        + ShapeRecord(50, [](CArchiveWriter& w) {
              int32_t values[] = { -5000, 0 };
              for (int32_t& v : values)
                  w.SerializeInt16(v);
          }, false);
    Put(folder, "tunnels-damaged-v4", "B" + BodyWith(current, false));

    // Previous format: an arc of no length, a turn far past the limit, sections of no points
    // and of a negative count.
    const auto old = [](int32_t a, int32_t b, int32_t count) {
        return [=](CArchiveWriter& writer) {
            int32_t values[] = { a, b };
            for (int32_t& v : values)
                writer.SerializeInt16(v);
            if (b < 0) {
                int32_t n = count;
                writer.SerializeInt8(n);
                for (int32_t i = 0; i < count; ++i) {
                    CPoint p { static_cast<float>(i * 300), static_cast<float>(i * i * 40) };
                    writer.SerializePoint(p);
                }
            }
        };
    };
    const std::string previous = ShapeRecord(340, old(0, 0, 0), true) + ShapeRecord(340, old(900, 20000, 0), true)
        + ShapeRecord(340, old(1500, -1, 0), true) + ShapeRecord(340, old(1500, -1, -4), true)
        + ShapeRecord(340, old(1500, -1, 6), true);
    Put(folder, "tunnels-damaged-v3", "b" + BodyWith(previous, true));
}

}

void WriteTunnelSeeds(const fs::path& folder)
{
    CCourse course(L"Seed", L"");
    FillWithTunnels(course);
    Put(folder, "tunnels-v4", "B" + WriteCourseBody(course, {}));
    Put(folder, "tunnels-v3", "b" + WriteCourseBody(course, { .previousVersion = true }));
    // A blank line first: an input that starts with "B" is a bare body.
    Put(folder, "tunnels-old-text",
        "\r\nBegin Trevalle\r\nDimensions 100 80\r\nTunnel 10 20 0 0 4 180\r\nTunnel 40 20 90 1 3 120\r\n"
        "Tunnel 60 50 45 2 2 500\r\nTunnel 70 10 0 4 0 60\r\nTunnel 20 60 0\r\nCollapsedTunnel 30 40 0 50\r\n"
        "CollapsedTunnel 50 40 0\r\nHoopTunnel 80 60 30\r\nCrawlTunnel 80 20 0\r\nEnd Trevalle\r\n");
    WriteWideArcSeeds(folder);
    WriteDamagedSeeds(folder);
}
