#pragma once
// The platform jump (type id 240): a bar between two low platforms, one each side, so that
// the dog runs onto one, jumps the bar and lands on the other. Each platform's long sides and
// outer end are gates, each a line portal facing out and a reverse portal facing in. Its
// geometry is fixed; only the jump height raises the bar.

#include "paths/LinePortal.h"
#include "paths/ReversePortal.h"
#include "shapes/Shape.h"

class CPlatformJump final : public CShape {
public:
    CPlatformJump();

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    // Portals of other shapes fail a check. True exactly when one of a (the reverse of a
    // portal of the -x platform) and b (a line portal of the -x platform) holds; positions
    // are not compared.
    bool PortalsDiffer(const CPortal* a, const CPortal* b) const override;
    bool HasReversePortal() const override { return false; }
    int GetHandleCount() const override { return 2; }
    // The platforms' outer ends.
    CPoint GetHandle(int handle) const override;
    // The course's jump height and whether the approach zones show, and where.
    void AddDrawKey(CArchiveWriter& key) const override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

    static constexpr float kOuterEnd = 560;
    static constexpr float kInnerEnd = 80;

    const CLinePortal& GetLinePortal(int i) const { return *m_lines[i]; }
    const CReversePortal& GetReversePortal(int i) const { return *m_reverses[i]; }

private:
    // Portals 1, 3 and 5 (indices 0, 2, 4) belong to the -x platform.
    static bool IsOfMinusXPlatform(int index) { return index % 2 == 0; }
    int IndexOfLine(const CPortal* portal) const;
    int IndexOfReverse(const CPortal* portal) const;

    CLinePortal m_line1 { this, { -320, -120 }, { 0, -10000 }, 240 };
    CLinePortal m_line2 { this, { 320, -120 }, { 0, -10000 }, 240 };
    CLinePortal m_line3 { this, { -320, 120 }, { 0, 10000 }, 240 };
    CLinePortal m_line4 { this, { 320, 120 }, { 0, 10000 }, 240 };
    CLinePortal m_line5 { this, { -kOuterEnd, 0 }, { -10000, 0 }, 120 };
    CLinePortal m_line6 { this, { kOuterEnd, 0 }, { 10000, 0 }, 120 };
    CReversePortal m_reverse1 { m_line1 };
    CReversePortal m_reverse2 { m_line2 };
    CReversePortal m_reverse3 { m_line3 };
    CReversePortal m_reverse4 { m_line4 };
    CReversePortal m_reverse5 { m_line5 };
    CReversePortal m_reverse6 { m_line6 };
    const CLinePortal* m_lines[6] { &m_line1, &m_line2, &m_line3, &m_line4, &m_line5, &m_line6 };
    const CReversePortal* m_reverses[6] { &m_reverse1, &m_reverse2, &m_reverse3,
                                          &m_reverse4, &m_reverse5, &m_reverse6 };
};
