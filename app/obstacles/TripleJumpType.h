#pragma once
// The triple spread (type id 330): three bars rising from the front, the first a jump height
// ahead at half the height, the second half as far ahead at three quarters.

#include "obstacles/BarJumpBaseType.h"

class CTripleJumpType final : public CBarJumpBaseType {
public:
    explicit CTripleJumpType(const CShapeKindRow& row) : CBarJumpBaseType(row) {}

    void DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const override;
};
