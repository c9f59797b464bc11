#pragma once
// The choice of the set-up dialog that a set-up copy of a course is laid out by: toward which
// edge or corner of the ring each obstacle is moved. The dialog's controls set it.

#include "Geometry.h"

#include <cstdint>

class CSetUpDlg {
public:
    // The numbers are the dialog's radio rows.
    enum class Reference : int32_t {
        // The ring corner nearest to the obstacle.
        NearestCorner = 0,
        LeftEdge = 1,
        BottomEdge = 2,
        RightEdge = 3,
        TopEdge = 4,
    };

    Reference GetReference() const { return m_reference; }
    void SetReference(Reference reference) { m_reference = reference; }

    // The point toward which an obstacle centred at `centre` is laid out on a ring of that
    // size: the corner nearest to the centre (a centre on the middle line takes the near
    // side), then the chosen edge's coordinate in place of that axis.
    CPoint GetReferencePoint(CPoint centre, CSize ringSize) const;

private:
    Reference m_reference { Reference::NearestCorner };
};
