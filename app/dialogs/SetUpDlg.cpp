/*
 * Computes the layout target from the centre, the ring size and the stored choice alone.
 */
#include "dialogs/SetUpDlg.h"

CPoint CSetUpDlg::GetReferencePoint(CPoint centre, CSize ringSize) const
{
    // On a 4000 by 3000 ring, centre (2000, 1600) gives (0, 3000); TopEdge then gives (0, 0).
    CPoint corner { centre.x > ringSize.width / 2 ? ringSize.width : 0,
                    centre.y > ringSize.height / 2 ? ringSize.height : 0 };
    switch (m_reference) {
    case Reference::NearestCorner:
        break;
    case Reference::LeftEdge:
        corner.x = 0;
        break;
    case Reference::BottomEdge:
        corner.y = ringSize.height;
        break;
    case Reference::RightEdge:
        corner.x = ringSize.width;
        break;
    case Reference::TopEdge:
        corner.y = 0;
        break;
    }
    return corner;
}
