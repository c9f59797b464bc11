#include "dialogs/ShapePropertiesDlg.h"

#include "Check.h"
#include "shapes/ShapeType.h"

namespace {

CShapePropertiesDlg::Runner g_runner = nullptr;

}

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

bool CShapePropertiesDlg::DoModal()
{
    return g_runner && g_runner(*this);
}

void CShapePropertiesDlg::SetRunner(Runner runner)
{
    g_runner = runner;
}
