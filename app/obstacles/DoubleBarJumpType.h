#pragma once
// The double-bar spread (type id 20): two bars, the first lower and ahead of the second,
// cleared in one spread. Its model follows the organisation: the first bar a share of the
// jump height ahead and a drop lower, with a diagonal bar under the top one for some; AKC
// slopes the top bar back over a lower bar instead.

#include "obstacles/BarJumpBaseType.h"

class CDoubleBarJumpType final : public CBarJumpBaseType {
public:
    explicit CDoubleBarJumpType(const CShapeKindRow& row) : CBarJumpBaseType(row) {}

    void DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const override;
};
