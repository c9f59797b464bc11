#pragma once
// The wall (type id 357) and the viaduct (353): one class, two instances. A brick wall at the
// jump height between two wing blocks, the viaduct with one or two arches through it. Both
// are always winged in their dialog, with narrower wings than the bar jumps.

#include "obstacles/BarJumpType.h"

class CWallJumpType final : public CBarJumpType {
public:
    // A row of another type id fails a check and makes a wall.
    explicit CWallJumpType(const CShapeKindRow& row);

    bool IsViaduct() const { return m_viaduct; }

    // The old plain-text format has no wall: a line naming one reads nothing, and the wall
    // keeps its defaults.
    void ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const override;
    // The wings, the wall in the foreground colour with the viaduct's arches cut out of it,
    // and the approach zones while they are shown.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // Brick blocks: the wings 360 high, the wall at the jump height with its arches.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    float GetDefaultWingWidth() const override { return 120; }
    WingMode GetWingMode(CStringTable::Id /*nameId*/) const override { return WingMode::Winged; }

    // The viaduct's arches at a post width and jump height: where each starts, its radius and
    // the height of its straight sides. None when the wall is too low or too narrow for one.
    struct CArches {
        int count { 0 };
        float starts[2] { 0, 0 };
        float radius { 0 };
        float jamb { 0 };
    };
    static CArches ArchesFor(float postWidth, float jumpHeight);

private:
    void DrawWings3D(CGraphics* graphics, float halfPost, float wingWidth) const;
    void DrawWall3D(CGraphics* graphics, float halfPost, float height, bool winged) const;

    bool m_viaduct { false };
};
