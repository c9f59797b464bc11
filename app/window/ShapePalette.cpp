#include "window/ShapePalette.h"

#include "rules/SpecList.h"

CShapePalette::CShapePalette() : CPanel(true, false), m_specList(&::GetSpecList(0)) {}

void CShapePalette::ComputeSizes()
{
    m_horizontal = { 0, 0, 0, 1 };
    m_vertical = {};
}

void CShapePalette::SetSpecList(const CSpecList& list)
{
    ClearTool();
    m_specList = &list;
}

void CShapePalette::ClearTool()
{
    m_multiple = false;
    m_currentTool = kNoTool;
}
