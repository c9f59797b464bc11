// The course's motions and undo steps.

#include "course/Course.h"

#include "Check.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "paths/EndLine.h"
#include "paths/HumanPath.h"
#include "paths/StraightLine.h"

#include <ostream>
#include <string_view>
#include <utility>

namespace {

constexpr CStringTable::Id kFirstMotionName = UiText::MotionMove;
// Past this a course that was undone beyond its save can never count as unmodified.
constexpr int32_t kSavedStateLost = 1 << 30;

// The label without its first "&" (the character only) and, when it is at least four
// characters long, without a trailing "...".
std::wstring MenuLabel(std::wstring label)
{
    if (const size_t ampersand = label.find(L'&'); ampersand != std::wstring::npos)
        label.erase(ampersand, 1);
    if (label.size() >= 4 && label.ends_with(L"..."))
        label.resize(label.size() - 3);
    return label;
}

// The course text a crash log shows, made from the file's body only when a log is written:
// a step keeps the body it has at hand, not the compressed text.
struct CCourseTextValue {
    std::string fileBody;
    bool previousVersion { false };
};

void PrintCheckpointValue(std::ostream& out, const CCourseTextValue& value)
{
    if (!value.fileBody.empty())
        PrintEscaped(out, CourseTextOfBody(value.fileBody, value.previousVersion));
}

CCourseTextValue CourseTextValue(CUndoBody& body)
{
    return { std::move(body.fileBody), body.previousVersion };
}

// The course text for the crash log; the state for undo is left in `body`.
void RecordCourseText(CUndoBody& body)
{
    ZTRACE_VALUE(CCourseTextValue, CourseTextValue(body));
}

}

CUndoBody CCourse::WriteUndoState()
{
    return WriteUndoBody(*this);
}

namespace {

// Whether an undo may take the shape back unread in place of a record equal to its own: what
// it holds is its record, and what a read of it takes from around it is as it was. Dog paths
// follow the shapes around them (links to portals, number groups) and are read anew; a handler
// path holds nothing but its record; a number joins its group again as the read reaches it; a
// straight line is kept while its links are those a read finds, and the read relinks it where
// portals changed around its ends.
bool IsKeptAsRecorded(const CCourse& course, const CShape& shape)
{
    switch (shape.GetCategory()) {
    case ShapeCategory::Path:
        return dynamic_cast<const CHumanPath*>(&shape) != nullptr;
    case ShapeCategory::ObstacleNumber:
        return true;
    case ShapeCategory::Line:
        if (const auto* endLine = dynamic_cast<const CEndLine*>(&shape))
            return endLine->HasCirclesOfANewLine();
        if (const auto* line = dynamic_cast<const CStraightLine*>(&shape))
            return course.HasLinksAsRead(*line);
        return false;
    default:
        return true;
    }
}

}

void CCourse::LoadUndoState(const std::string& state)
{
    // The shapes the state holds as they are keep their caches, and the listeners learn
    // whether only shapes changed, so that they repaint only those.
    Broadcast([](CCourseListener& listener) { listener.ShapesReplacing(); });
    CKeptShapes kept = TakeOutShapes(*this, [this](const CShape& shape) { return IsKeptAsRecorded(*this, shape); });
    Clear();
    ReadCourseBody(*this, state, { .showMessages = true, .forUndo = true, .kept = &kept });
    // The shapes no record took back go before the listeners hear of the end.
    kept.shapes.clear();
    Broadcast([&kept](CCourseListener& listener) { listener.ShapesReplaced(kept.onlyShapesDiffer); });
}

void CCourse::StartHistory()
{
    m_undoHistory.SetStepLimit(kUndoStepLimit);
    CUndoBody body = WriteUndoState();
    RecordCourseText(body);
    m_undoHistory.Reset(std::move(body.state));
}

void CCourse::SetMotion(Motion motion)
{
    if (motion == m_motion)
        return;
    // A listener reacting to a notification must not cut another operation into steps.
    if (m_broadcasting) {
        ZTRACE_VALUE(int32_t, static_cast<int32_t>(motion));
        return;
    }
    // The open motion becomes its own step.
    if (m_motion != Motion::None) {
        const std::wstring name = GetMotionName();
        m_motion = Motion::None;
        CheckpointUndo(name);
    }
    m_motion = motion;
    ZTRACE_VALUE(std::wstring, motion == Motion::None ? std::wstring(L"NoMotion") : GetMotionName());
}

std::wstring CCourse::GetMotionName() const
{
    const auto code = static_cast<int32_t>(m_motion);
    if (!ZCHECK(code >= 1 && code <= 5))
        return GetString(UiText::AlertDontSave);
    return GetString(kFirstMotionName + code - 1);
}

void CCourse::CheckpointUndo(const std::wstring& label)
{
    // A step in the middle of a motion would split it.
    if (m_motion != Motion::None) {
        ZTRACE_VALUE(int32_t, static_cast<int32_t>(m_motion));
        ZFAIL();
    }
    // The label and the course for the crash log.
    ZTRACE_VALUE(std::wstring, label);
    CUndoBody body = WriteUndoState();
    RecordCourseText(body);

    // The step.
    m_undoHistory.Push(std::move(body.state), MenuLabel(label));

    // The distance from the saved state.
    m_editCounter = m_editCounter < 0 ? kSavedStateLost : m_editCounter + 1;
}

void CCourse::CheckpointUndoById(CStringTable::Id stringId)
{
    CheckpointUndo(GetString(stringId));
}

bool CCourse::CanUndo() const
{
    return m_undoHistory.CanUndo() || (m_motion != Motion::None && m_undoHistory.GetStepLimit() != 0);
}

bool CCourse::CanRedo() const
{
    return m_undoHistory.CanRedo() && m_motion == Motion::None;
}

std::wstring CCourse::GetUndoLabel() const
{
    return m_motion != Motion::None ? GetMotionName() : m_undoHistory.GetUndoLabel();
}

std::wstring CCourse::GetRedoLabel() const
{
    ZCHECK(CanRedo());
    return m_undoHistory.GetRedoLabel();
}

void CCourse::Undo()
{
    // An open motion is the step undone.
    SetMotion(Motion::None);
    // The previous state replaces the course; the course is emptied only once the
    // state is at hand, so a step that cannot be crossed leaves it whole.
    std::string state;
    if (!m_undoHistory.Undo(state))
        return;
    LoadUndoState(state);
    --m_editCounter;
}

void CCourse::Redo()
{
    if (m_motion != Motion::None) {
        ZTRACE_VALUE(int32_t, static_cast<int32_t>(m_motion));
        ZFAIL();
    }
    std::string state;
    if (!m_undoHistory.Redo(state))
        return;
    LoadUndoState(state);
    ++m_editCounter;
}

bool CCourse::IsModified() const
{
    return m_motion != Motion::None || m_editCounter != 0;
}

void CCourse::ResetModified(bool asNewBase)
{
    if (asNewBase) {
        m_motion = Motion::None;
        CUndoBody body = WriteUndoState();
        ZTRACE_VALUE(CCourseTextValue, CourseTextValue(body));
        m_undoHistory.Reset(std::move(body.state));
    } else {
        SetMotion(Motion::None);
    }
    m_editCounter = 0;
}
