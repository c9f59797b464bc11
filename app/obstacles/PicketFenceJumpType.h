#pragma once
// The picket-fence jump (type id 230): a low fence of boards on two rails as high as the
// jump, between T-footed stands or wings.

#include "obstacles/BarJumpType.h"

#include <vector>

class CPicketFenceJumpType final : public CBarJumpType {
public:
    explicit CPicketFenceJumpType(const CShapeKindRow& row) : CBarJumpType(row) {}

    // The old line carries nothing: posts 540 apart without wings.
    void ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const override;
    // The wings and the pickets seen from above, in two staggered rows.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The wings or two stands, the rails and the boards.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;

    // Where each board of a fence of that post width starts: the first at the left post, the
    // last ending at the right one; a fence too narrow for two has one in the middle, and
    // one too narrow for that none.
    static std::vector<float> BoardStarts(float postWidth);
};
