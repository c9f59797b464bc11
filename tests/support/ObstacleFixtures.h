#pragma once
// Obstacles made as the course makes them, their records in either format version, their
// old text lines, and devices that keep what their drawings hand over: the map's calls, and
// the model's triangles by colour in the frame of the whole model.

#include "Archive.h"
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "FacingRecorder.h"
#include "GeometryPrint.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Each of the shape's colour parts in a palette entry of its own, so that a drawing's colours
// say which part each piece is.
inline void GiveDistinctColours(CShape& shape)
{
    int32_t index = 30;
    for (const auto& [part, unused] : shape.GetType()->GetPartColours().GetParts()) {
        shape.GetPartColours().SetColourIndex(part, index);
        index += 7;
    }
}

// A new shape of the kind with its defaults and distinct colours, built; null (and a failed test) when the kind
// makes no shape of that class.
template <typename Shape>
std::unique_ptr<Shape> MakeObstacle(CCourse& course, uint32_t typeId, const CTransform& placement = {})
{
    const CShapeType* type = FindShapeType(typeId);
    if (!type)
        return nullptr;
    std::unique_ptr<CShape> shape = CreateShapeAt(*type, &course, placement, nullptr);
    if (!dynamic_cast<Shape*>(shape.get()))
        return nullptr;
    GiveDistinctColours(*shape);
    shape->Rebuild();
    return std::unique_ptr<Shape>(static_cast<Shape*>(shape.release()));
}

// The archive version of a course body of that major version.
inline void SetBodyVersion(CArchive& archive, int32_t major)
{
    archive.SetVersion(major, major == 3 ? 84 : 34);
}

// The shape's own record, as a body of that version holds it.
inline std::string RecordOf(CShape& shape, int32_t major)
{
    CArchiveWriter writer;
    SetBodyVersion(writer, major);
    shape.SerializeExtra(writer);
    return writer.GetData();
}

// Reads a record into the shape, then rebuilds it.
inline void ReadRecordInto(CShape& shape, const std::string& record, int32_t major)
{
    CArchiveReader reader(record);
    SetBodyVersion(reader, major);
    shape.SerializeExtra(reader);
    shape.Rebuild();
}

// The rest of an old text line read into the shape, named by the file name.
inline void ReadTextInto(CShape& shape, const std::string& fileName, const std::string& rest)
{
    std::istringstream line(rest);
    shape.ReadLegacyText(fileName, line);
    shape.Rebuild();
}

// Whether a logged map call carries a coordinate that is not a finite number.
inline bool HasNonFinite(const std::vector<std::string>& calls)
{
    for (const std::string& call : calls)
        if (call.find("nan") != std::string::npos || call.find("inf") != std::string::npos)
            return true;
    return false;
}

inline bool IsFinite(const CVector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Keeps, beside each triangle, the colour it was drawn in, and the key of every drawable
// drawn.
class CColouredFacets : public CFacingRecorder {
public:
    void BeginPrimitive(int kind, bool flip, int n) override
    {
        m_colour = GetState().m_color;
        CFacingRecorder::BeginPrimitive(kind, flip, n);
    }

    void EndPrimitive() override
    {
        CFacingRecorder::EndPrimitive();
        m_colours.resize(m_facets.size(), m_colour);
    }

    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        if (drawable)
            m_keys.push_back(drawable->GetKey());
        CFacingRecorder::Subshape(drawable, mode, tag);
    }

    std::vector<CFacet> FacetsIn(CColor colour) const
    {
        std::vector<CFacet> facets;
        for (size_t i = 0; i < m_facets.size(); ++i)
            if (m_colours[i] == colour)
                facets.push_back(m_facets[i]);
        return facets;
    }

    int CountDrawn(const CSubshape& drawable) const
    {
        int count = 0;
        for (const std::string& key : m_keys)
            count += key == drawable.GetKey() ? 1 : 0;
        return count;
    }

    bool AllFinite() const
    {
        for (const CFacet& facet : m_facets)
            for (const CFacetCorner& corner : facet)
                if (!IsFinite(corner.position) || !IsFinite(corner.normal))
                    return false;
        return true;
    }

    std::vector<CColor> m_colours;
    std::vector<std::string> m_keys;

private:
    CColor m_colour { 0 };
};

// The shape's model as the 3D face draws it.
inline void DrawModel(const CShape& shape, CColouredFacets& recorder)
{
    shape.GetFace3D().Draw(&recorder);
}

// The shape's map symbol as the map face draws it.
inline void DrawMap(const CShape& shape, CRecordingGraphics& recorder)
{
    shape.GetFace2D().Draw(&recorder);
}

// Shows the approach safety zones while it lives.
class CApproachZonesShown {
public:
    CApproachZonesShown() { SetPrefInt(L"PrefShowApproachSafetyZone", 1); }
    ~CApproachZonesShown() { SetPrefInt(L"PrefShowApproachSafetyZone", 0); }
    CApproachZonesShown(const CApproachZonesShown&) = delete;
    CApproachZonesShown& operator=(const CApproachZonesShown&) = delete;
};

// The rectangles of a map drawing's hatched paths, from their first and third corners.
inline std::vector<CRect> HatchedRects(const CRecordingGraphics& map)
{
    std::vector<CRect> rects;
    size_t path = 0;
    std::vector<CPoint> corners;
    for (const std::string& call : map.m_calls) {
        if (call.starts_with("MoveTo") || call.starts_with("LineTo")) {
            corners.push_back(LoggedPoint(call));
        } else if (call == "EndPath") {
            if (path < map.m_pathStates.size() && map.m_pathStates[path].m_brushType == kHatchBrush
                && corners.size() >= 3)
                rects.push_back(CRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                      std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)));
            corners.clear();
            ++path;
        }
    }
    return rects;
}
