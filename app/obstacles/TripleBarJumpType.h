#pragma once
// The three-bar jump (type id 160): three bars at the jump height, half the height apart and
// centred on the origin. It has no name of its own: courses hold it, and old text files mean
// it by a wingless triple without "T".

#include "obstacles/BarJumpBaseType.h"

class CTripleBarJumpType final : public CBarJumpBaseType {
public:
    explicit CTripleBarJumpType(const CShapeKindRow& row) : CBarJumpBaseType(row) {}

    void DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const override;
};
