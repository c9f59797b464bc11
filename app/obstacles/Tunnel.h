#pragma once
// The pipe tunnel (type 340). Its outline is held by a body model that the tunnel owns and
// replaces when its style changes (the bendable, the arc and the section body); the tunnel
// forwards its geometry to the body: handles, bending, drawing, its length and the body's
// part of its record. A tunnel is passed either way: a line portal and a reverse portal at
// the entry and at the exit.
//
// Record, current format: the bendable body's record of the outline (a temporary bendable
// body converts the section style and holds an arc as one arc, however far it turns), i8 the
// body kind, and for the section style the section body's record. Previous format: the
// section body's previous-format record (f16 length, i16 -1, the points of that same
// outline), so that every style comes back as sections; reading takes two i16 values, a
// length and an angle, and a negative angle as the mark of the sections, else an arc of that
// length and angle.

#include "obstacles/TunnelBody.h"
#include "paths/LinePortal.h"
#include "paths/ReversePortal.h"
#include "shapes/Shape.h"

#include <memory>

class CTunnel final : public CShape {
public:
    // An arc body not yet given its arc.
    CTunnel();
    ~CTunnel() override;

    // The one way to change the body: a new body of that kind takes the place of the old one,
    // converted from it when asked. The same kind changes nothing; an unknown kind fails a
    // check and keeps the body.
    void SetBodyKind(TunnelBodyKind kind, bool convert);
    CTunnelBody& GetBody() { return *m_body; }
    const CTunnelBody& GetBody() const { return *m_body; }

    EditLevel GetEditLevel() const override { return m_body->GetEditLevel(); }
    int GetHandleKind(int handle) const override { return m_body->GetHandleKind(handle); }
    // The centre of the course bounds in whole units.
    CPoint GetPosition() const override;
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    // The centre line's length, however the tunnel is entered and left.
    float LegLength(CPoint /*a*/, CPoint /*b*/) const override { return m_body->GetCentrelineLength(); }
    int GetHandleCount() const override { return m_body->GetHandleCount(); }
    CPoint GetHandle(int handle) const override { return m_body->GetHandle(handle); }
    // The entry and the exit.
    int GetCoordinatePointCount() const override { return 2; }
    CPoint GetCoordinatePoint(int i) const override { return m_body->GetCoordinatePoint(i); }
    // "... long" with the length in centimetres on a metric course, else in feet and inches.
    std::wstring GetDetailText() const override;
    // The flip of the selection mirrors the body.
    void ApplyRotationOffset() override { m_body->Mirror(); }
    // A flipped tunnel keeps its portals: each is its own counterpart, not reversed. A portal
    // of another shape fails a check and gives null.
    CPortal* FindPortal(const CPortal* portal, bool& reversed) const override;
    void BeginHandleDrag(int handle) override { m_body->BeginHandleDrag(handle); }
    void EndHandleDrag() override { m_body->EndHandleDrag(); }
    int Bend(int handle, CPoint point) override { return m_body->Bend(handle, point); }
    void PrepareForSetUp() override { m_body->Straighten(); }
    // The old plain-text format's tunnel is a bendable one.
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    // The length label's preference and the course's units.
    void AddDrawKey(CArchiveWriter& key) const override;
    // A dialog of another class fails a check and exchanges nothing.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override { m_body->Describe2D(graphics); }
    void Describe3D(CGraphics* graphics) const override { m_body->Describe3D(graphics); }
    // The exit's portals follow the body's exit.
    void RebuildDerived() override;

    const CLinePortal& GetStartLine() const { return m_startLine; }
    const CLinePortal& GetEndLine() const { return m_endLine; }
    const CReversePortal& GetStartReverse() const { return m_startReverse; }
    const CReversePortal& GetEndReverse() const { return m_endReverse; }

private:
    void SerializeCurrent(CArchive& archive);
    void SerializePrevious(CArchive& archive);

    std::unique_ptr<CTunnelBody> m_body;
    CLinePortal m_startLine { this, {}, { -10000, 0 }, 0 };
    CLinePortal m_endLine { this, {}, { 10000, 0 }, 0 };
    CReversePortal m_startReverse { m_startLine };
    CReversePortal m_endReverse { m_endLine };
};
