#pragma once
// The start, finish and start-finish line as the course model sees it: a line shape of one
// of three line kinds. The kind's drawing, dialog and record belong to the class that
// derives from it.

#include "shapes/Shape.h"

#include <cstdint>

class CEndLine : public CShape {
public:
    // The numbers are the ones the record stores.
    enum class LineKind : int32_t { Start = 0, StartFinish = 1, Finish = 2 };

    ShapeCategory GetCategory() const override { return ShapeCategory::Line; }

    // The stored number: a record may hold a number of no known kind.
    int32_t GetLineKind() const { return m_lineKind; }
    void SetLineKind(int32_t kind) { m_lineKind = kind; }

private:
    int32_t m_lineKind { static_cast<int32_t>(LineKind::Start) };
};
