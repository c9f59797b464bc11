/*
 * Answers the questions of a print run from the one page scene it was given.
 */
#include "window/CoursePrintJob.h"

#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "window/WholeMapPrintScene.h"

std::wstring CCoursePrintJob::GetTitle()
{
    if (m_page.CountCourses() == 1)
        return m_page.FirstCourse()->GetTitle();
    return GetString(UiText::Courses);
}

int32_t CCoursePrintJob::GetPageCount()
{
    // The layout happens in this call, so the count has to be asked before the page is drawn.
    m_page.ResetForPrint();
    return 1;
}

CScene* CCoursePrintJob::GetPageScene(int32_t)
{
    return &m_page;
}

bool CCoursePrintJob::LacksPageSetupPanel()
{
    return !HasPageSetupPanel();
}
