#pragma once
// The weave poles (type 370): a row of n poles s apart along x, centred on the origin, that
// the dog slaloms through, entering between the first two and leaving between the last two.
// With a channel the even poles stand half the channel to one side of the row and the odd
// poles to the other; guide wires join every other pole round the one between.

#include "MemberSubshape.h"
#include "shapes/Shape.h"
#include "paths/LinePortal.h"
#include "paths/ReversePortal.h"

#include <cstdint>

class CWeavePoles final : public CShape {
public:
    // The most poles a record's 8-bit count holds.
    static constexpr int32_t kMaxPoleCount = 127;

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    int GetHandleCount() const override { return 2; }
    // The first pole and the last.
    CPoint GetHandle(int handle) const override;
    // The pole count and the spacing, in inches or in centimetres on a metric course.
    std::wstring GetDetailText() const override;
    // The pole count and the spacing in whole inches. An even count moves the origin half a
    // spacing along the row, where the old format kept the middle pole.
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    // The count (8 bits), the spacing (16 bits), the guide wires, and from version 4 on the
    // channel (16 bits); a version-3 record leaves the channel as it is.
    void SerializeExtra(CArchive& archive) override;
    // The course's jump height, at which the guide wires hang.
    void AddDrawKey(CArchiveWriter& key) const override;
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;
    // The gates at the first and the last gap, attached by the count's parity and the wires.
    void RebuildDerived() override;

    int32_t GetPoleCount() const { return m_poleCount; }
    float GetSpacing() const { return m_spacing; }
    float GetChannel() const { return m_channel; }
    bool HasGuideWires() const { return m_guideWires; }
    // From 1 to kMaxPoleCount.
    void SetPoleCount(int32_t count);
    // From 0 to the longest length a record holds.
    void SetSpacing(float spacing);
    void SetChannel(float channel);
    void SetGuideWires(bool guideWires) { m_guideWires = guideWires; }
    // Half the row's length, from the middle to the first pole's centre.
    float GetHalfLength() const;

private:
    using CPart = CMemberSubshape<const CWeavePoles, void (CWeavePoles::*)(CGraphics*) const>;

    // Pole i's centre on the map.
    CPoint PolePosition(int i) const;
    bool DrawsGuideWires() const { return m_guideWires && m_poleCount >= 3; }
    void AddWireOutline(CGraphics* graphics) const;
    // One pole, 400 high with its bands and cap.
    void DrawPole(CGraphics* graphics) const;
    // One guide wire round the pole at the origin, from its neighbour at -s to the one at +s.
    void DrawWire(CGraphics* graphics) const;

    int32_t m_poleCount { 20 };
    float m_spacing { 100 };
    float m_channel { 0 };
    bool m_guideWires { false };
    // Numbered as the rules for attaching them name them.
    CLinePortal m_portal1 { this, {}, { -5000, -10000 }, 0 };
    CLinePortal m_portal2 { this, {}, { -5000, 10000 }, 0 };
    CLinePortal m_portal3 { this, {}, { 5000, 10000 }, 0 };
    CLinePortal m_portal4 { this, {}, { 5000, -10000 }, 0 };
    CLinePortal m_portal5 { this, {}, { 5000, -10000 }, 0 };
    CReversePortal m_portal6 { m_portal4 };
};
