#pragma once
// The body model of the pipe tunnel: the geometry the tunnel shape forwards nearly every
// operation to. The tunnel owns one body and replaces it when its style changes; the kinds
// are the bendable body of several arcs, the arc body of one bend and the section body of a
// smooth curve through dragged points. A body works in the tunnel's own frame, its placement:
// the entry at the origin, the tunnel leaving it along +x.

#include "Bezier.h"
#include "Geometry.h"
#include "measure/DisplayPreferences.h"
#include "shapes/Shape.h"

#include <cstdint>
#include <vector>
#include <istream>
#include <string>

class CArchive;
class CGraphics;
class CPipeTunnelDlg;
class CTunnel;

// The numbers are the tunnel dialog's style values and the kind byte of the tunnel record.
enum class TunnelBodyKind : int32_t { Bend = 0, Arc = 1, Section = 2 };

class CTunnelBody {
public:
    static constexpr float kDefaultLength = 1800;
    static constexpr float kDefaultDiameter = 240;
    // What a body read from a file or an old text keeps to: damaged values are brought into
    // these ranges so that the geometry stays sound.
    static constexpr float kMinLength = 360;
    static constexpr float kMaxLength = 30000;
    static constexpr float kMinDiameter = 60;
    static constexpr float kMaxDiameter = 1200;

    // The owner is not owned; it owns the body.
    explicit CTunnelBody(CTunnel* owner) : m_owner(owner) {}
    virtual ~CTunnelBody() = default;
    CTunnelBody(const CTunnelBody&) = delete;
    CTunnelBody& operator=(const CTunnelBody&) = delete;

    virtual EditLevel GetEditLevel() const = 0;
    virtual int GetHandleKind(int handle) const = 0;
    // The kind's own fields: the tunnel has given the style, the length and the diameter.
    virtual void PropertiesToDialog(CPipeTunnelDlg& dialog) const = 0;
    // Length, diameter and the kind's fields that are not mixed; the tunnel has switched the
    // body to the dialog's style.
    virtual void PropertiesFromDialog(const CPipeTunnelDlg& dialog) = 0;
    // What a flip of the selection asks of the tunnel: the mirror image about the line through
    // the entry across the entry direction.
    virtual void Mirror() = 0;
    virtual void BeginHandleDrag(int handle) = 0;
    virtual void EndHandleDrag() = 0;
    // Moves handle i to the point (course coordinates); gives the handle dragged from then on.
    virtual int Bend(int handle, CPoint point) = 0;
    // A straight tunnel of the same length and handles, for a set-up sheet.
    virtual void Straighten() = 0;
    // The tunnel's fields of an old plain-text line; only the bendable body reads them, any
    // other fails a check and reads nothing.
    virtual void ReadLegacyText(const std::string& kindName, std::istream& stream);
    // The body's own record, both ways.
    virtual void Serialize(CArchive& archive) = 0;
    virtual void Describe2D(CGraphics* graphics) const = 0;
    virtual void Describe3D(CGraphics* graphics) const = 0;
    virtual int GetHandleCount() const = 0;
    virtual CPoint GetHandle(int handle) const = 0;
    // The entry for an index below 1, else the exit.
    virtual CPoint GetCoordinatePoint(int i) const = 0;
    // Where the tunnel ends and which way it leaves there.
    virtual void GetExit(CPoint& position, CPoint& direction) const = 0;
    // Takes over another body's length, diameter and outline.
    virtual void CopyFrom(const CTunnelBody& other) = 0;
    virtual TunnelBodyKind GetKind() const = 0;
    virtual float GetCentrelineLength() const = 0;

    CTunnel* GetOwner() const { return m_owner; }
    float GetLength() const { return m_length; }
    float GetDiameter() const { return m_diameter; }
    // The two leading values of a previous-format record, which the tunnel reads.
    void SetOldFields(int32_t length, int32_t angle)
    {
        m_oldLength = length;
        m_oldAngle = angle;
    }
    int32_t GetOldLength() const { return m_oldLength; }
    int32_t GetOldAngle() const { return m_oldAngle; }

    // The cubic segment from point i to point i + 1 of the list, its inner control points
    // smoothed towards points i - 1 and i + 2 where they exist. An index outside 0 to
    // count - 2 fails a check and leaves the curve as it was.
    static void MakeSegmentCurve(const std::vector<CPoint>& points, int i, CBezier& curve);
    // A placement's origin in whole units, within the 16 bits a record holds it in: where a
    // body moves its tunnel's placement.
    static CPoint RecordOrigin(CPoint origin);
    // The length brought into the range a body keeps.
    static float ClampLength(float length);
    static float ClampDiameter(float diameter);

protected:
    // The length label, when the preference shows it: the length in metres on a metric
    // course, else in feet, centred on the point (tunnel coordinates) at 0.7 of its size.
    void DrawLengthLabel(CGraphics* graphics, CPoint at) const;

    CTunnel* m_owner { nullptr };
    float m_length { kDefaultLength };
    float m_diameter { kDefaultDiameter };
    int32_t m_oldLength { 0 };
    int32_t m_oldAngle { 0 };
};
