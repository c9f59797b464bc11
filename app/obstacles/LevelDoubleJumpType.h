#pragma once
// The level double jump (type id 150): two bars at the jump height on uprights leaning apart,
// half the height apart, with a sloped bar crossing under each. It is also the older kind of
// an old text file's wingless double jump without "T".

#include "obstacles/BarJumpBaseType.h"

class CLevelDoubleJumpType final : public CBarJumpBaseType {
public:
    explicit CLevelDoubleJumpType(const CShapeKindRow& row) : CBarJumpBaseType(row) {}

    void DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const override;
};
