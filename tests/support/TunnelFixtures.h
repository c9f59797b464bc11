#pragma once
// Pipe tunnels made as the course makes them: a shape of kind 340 placed with its creation
// dialog, of a style, a length and a section count or bend angle; and the bytes of a tunnel
// record written and read through the archive.

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "course/Course.h"
#include "dialogs/PipeTunnelDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/Tunnel.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <memory>
#include <string>

struct CPipeTunnelSpec {
    TunnelBodyKind style { TunnelBodyKind::Section };
    float length { 1800 };
    // The section count of the bend and section styles, the bend angle of the arc style.
    int32_t count { 4 };
    float diameter { 240 };
};

inline std::unique_ptr<CTunnel> MakePipeTunnel(CCourse& course, const CPipeTunnelSpec& spec,
                                               const CTransform& placement = CTransform())
{
    CPipeTunnelDlg dialog(&course);
    dialog.SetStyle(static_cast<int32_t>(spec.style));
    dialog.SetLength(spec.length);
    dialog.SetDiameter(spec.diameter);
    if (spec.style == TunnelBodyKind::Arc)
        dialog.SetAngle(spec.count);
    else
        dialog.SetSections(spec.count);
    std::unique_ptr<CShape> shape = CreateShapeAt(*FindShapeType(Kind::Tunnel.typeId), &course, placement, &dialog);
    auto* tunnel = dynamic_cast<CTunnel*>(shape.get());
    if (!tunnel)
        return nullptr;
    shape.release();
    tunnel->Rebuild();
    return std::unique_ptr<CTunnel>(tunnel);
}

// The tunnel's own data in a shape record of that format version.
inline std::string TunnelRecord(CShape& tunnel, int major)
{
    CArchiveWriter writer;
    writer.SetVersion(static_cast<uint32_t>(major), major == 4 ? 34 : 84);
    writer.SetContinuousPoints(major == 3);
    tunnel.SerializeExtra(writer);
    return writer.GetData();
}

// A tunnel read from its own data and placed as given, left as the reader leaves it.
inline std::unique_ptr<CTunnel> ReadUnbuiltTunnel(CCourse& course, const std::string& record, int major,
                                                  const CTransform& placement = CTransform())
{
    auto tunnel = std::make_unique<CTunnel>();
    tunnel->Init(&course, FindShapeType(Kind::Tunnel.typeId), placement, DisplayState::Normal);
    CArchiveReader reader(record);
    reader.SetVersion(static_cast<uint32_t>(major), major == 4 ? 34 : 84);
    reader.SetContinuousPoints(major == 3);
    tunnel->SerializeExtra(reader);
    return tunnel;
}

// The same, rebuilt as the body reader does.
inline std::unique_ptr<CTunnel> ReadTunnel(CCourse& course, const std::string& record, int major,
                                           const CTransform& placement = CTransform())
{
    auto tunnel = ReadUnbuiltTunnel(course, record, major, placement);
    tunnel->Rebuild();
    return tunnel;
}
