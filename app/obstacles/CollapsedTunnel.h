#pragma once
// The collapsed tunnel (type 50): a rigid barrel 300 long with a fabric chute that lies flat
// behind it, centred on its origin with the barrel's mouth at the -x end. Passed one way only:
// in at the mouth (a reverse portal), out at the chute's end (a line portal), both pointing
// along +x. Its length and the barrel's diameter are edited in CTunnelDlg.
//
// Record: f16 length; f16 diameter in the current format only. Wherever the length enters
// (creation, dialog, old text, record) it is kept as the record holds it, whole units from
// 960 to 30000, so that a save changes nothing; reading keeps the diameter within the tunnel
// bodies' range.

#include "MemberSubshape.h"
#include "paths/LinePortal.h"
#include "paths/ReversePortal.h"
#include "shapes/Shape.h"

class CCollapsedTunnel final : public CShape {
public:
    static constexpr float kBarrelLength = 300;
    static constexpr float kMinStoredLength = 960;

    // The length as a record keeps it: whole units, at least kMinStoredLength and at most the
    // tunnels' longest.
    static float StoredLength(float length);

    CCollapsedTunnel();

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    int GetHandleCount() const override { return 2; }
    // The mouth, then the chute's end.
    CPoint GetHandle(int handle) const override;
    // "... long" with the length in centimetres on a metric course, else in feet and inches.
    std::wstring GetDetailText() const override;
    float GetRotationOffset() const override { return 180; }
    // One whole number n (96 when missing), kept within 60 to 180: a length of 10 n + 300.
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    // A dialog of another class fails a check and exchanges nothing.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;
    void RebuildDerived() override;

    float GetLength() const { return m_length; }
    float GetDiameter() const { return m_diameter; }
    const CLinePortal& GetExitPortal() const { return m_exit; }
    const CReversePortal& GetEntryPortal() const { return m_entry; }

private:
    using CPart = CMemberSubshape<const CCollapsedTunnel, void (CCollapsedTunnel::*)(CGraphics*) const>;

    // The stand under the barrel's middle, on both sides.
    void DrawStand(CGraphics* graphics) const;
    void DrawChute(CGraphics* graphics) const;
    void DrawBarrel(CGraphics* graphics) const;

    float m_length { kMinStoredLength };
    float m_diameter { 240 };
    CLinePortal m_exit { this, {}, { 10000, 0 }, 0 };
    CReversePortal m_entry { this };
};
