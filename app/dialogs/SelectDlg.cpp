/*
 * Tallies shapes by display-name id; a new id starts from zero.
 */
#include "dialogs/SelectDlg.h"

#include "Check.h"
#include "shapes/ShapeType.h"

void CSelectDlg::AddShape(const CShapeType* type)
{
    if (ZCHECK(type))
        ++m_counts[type->GetDisplayNameId()];
}
