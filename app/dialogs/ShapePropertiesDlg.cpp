#include "dialogs/ShapePropertiesDlg.h"

#include "Check.h"
#include "model/ShapeType.h"

CShapePropertiesDlg::CShapePropertiesDlg(CCourse* course, CStringTable::Id nameId)
    : m_course(course), m_shapeType(FindShapeTypeByNameId(nameId))
{
    ZCHECK(m_course);
    m_colours.Clear();
}

void CShapePropertiesDlg::AddShape(const CShapeType* /*type*/, int32_t /*variant*/, const CPartColours& /*colours*/)
{
    ++m_shapeCount;
}
