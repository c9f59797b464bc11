// The course window's clipboard commands: Copy, Copy Summary, Copy in the previous format and
// Paste.

#include "window/CourseWindow.h"

#include "course/Course.h"
#include "shapes/ShellServices.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "window/CourseClipboard.h"

#include <sstream>

namespace {

constexpr CommandId kCopy = UiText::EditMenuCopy;
constexpr CommandId kPaste = UiText::EditMenuPaste;
const wchar_t* const kClipboardTopic = L"Clipboard";

}

void CCourseWindow::OnCopy(CommandId commandId)
{
    CopyCourseToClipboard(*m_course, m_course->HasSelection(), false);
    // Cut copies too, and says nothing.
    if (commandId == kCopy)
        ShowHint(UiText::TipCourseWasCopied, kClipboardTopic, 1);
}

void CCourseWindow::OnCopySummary(CommandId)
{
    m_course->DeselectAll();
    CopySummaryToClipboard(*m_course);
}

void CCourseWindow::OnCopyPreviousFormat(CommandId)
{
    CopyCourseToClipboard(*m_course, false, true);
}

void CCourseWindow::OnPaste(CommandId)
{
    m_palette.ClearTool();
    std::istringstream text(GetClipboardCourseText());

    // Only a course that is new and untouched is replaced; any other takes the shapes in.
    const bool replace = !m_course->IsModified() && m_course->GetPath().empty() && !m_course->IsMadeFromTemplate();
    const bool read = ReadCourseText(*m_course, text, { .merge = !replace, .showMessages = true });

    if (read)
        m_course->CheckpointUndoById(kPaste);
    m_course->StateChanged();
    if (read && m_course->SelectionCoincidesWithCopy())
        ShowHint(UiText::TipPastedShapesLie, kClipboardTopic, 1);
}

void CCourseWindow::UpdatePaste(CCommand* command)
{
    command->SetEnabled(ClipboardHasText());
}
