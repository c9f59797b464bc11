// The course window's editing and view commands: undo and redo, cut, delete, select all,
// properties, the course settings dialogs, flip and reverse, preferences, the view switches
// and the toolbar, each with the rule that enables, checks and labels it.

#include "window/CourseWindow.h"

#include "GraphicsSystems.h"
#include "Preferences.h"
#include "WebAccess.h"
#include "course/Course.h"
#include "shapes/ShellServices.h"
#include "coursedialogs/BaselineDlg.h"
#include "coursedialogs/CameraDlg.h"
#include "dialogs/ColorDlg.h"
#include "shapes/ColorSet.h"
#include "coursedialogs/CompareDlg.h"
#include "coursedialogs/CourseMarginsDlg.h"
#include "coursedialogs/JumpSettingsDlg.h"
#include "coursedialogs/PreferencesDlg.h"
#include "coursedialogs/ResizeCourseDlg.h"
#include "coursedialogs/SelectDlg.h"
#include "coursedialogs/SetUpDlg.h"
#include "coursedialogs/UKCFooterDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ApproachZone.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"
#include "window/HelpCommands.h"

namespace {

// The "2" and "3" strings here take a name as their argument: the label of the step to undo or
// redo, or the display name of a kind. The strings without a number are shown when there is
// nothing to name.
constexpr CStringTable::Id kUndoNamed = UiText::EditMenuUndo2;
constexpr CStringTable::Id kRedoNamed = UiText::EditMenuRedo2;
constexpr CStringTable::Id kPropertiesNamed = UiText::EditMenuProperties3;
constexpr CommandId kFlipHorizontal = UiText::EditMenuFlipHorizontally;
// Compared with the index of the course's organisation list in UpdateUKCFooter; the footer command
// is visible for this index alone.
constexpr int32_t kFooterListIndex = 5;
const wchar_t* const kPinInPlacePreference = L"PrefPinInPlace";
const wchar_t* const kAutoPathFitPreference = L"PrefAutoPathFit";
const wchar_t* const kApproachZonePreference = L"PrefShowApproachSafetyZone";

// The rule-page commands are counted from this id, two ids to a page, so RuleLinkOf depends on the
// spacing of the string ids.
constexpr CommandId kFirstRuleLink = UiText::WebMenuRulesPage1;

// The address of the list's rule-book page of that command; empty when the list has none.
std::string RuleLinkOf(const CSpecList& list, CommandId commandId)
{
    // Integer division folds each pair of ids onto one page: offsets 0 and 1 give the first link,
    // 2 and 3 the second, 4 and 5 the third. From offset 6 on the address is empty, which disables
    // the command.
    switch ((commandId - kFirstRuleLink) / 2) {
    case 0:
        return list.GetRuleLink1();
    case 1:
        return list.GetRuleLink2();
    case 2:
        return list.GetRuleLink3();
    default:
        return {};
    }
}

// A stored value other than 0 counts as on, and what is written back is 0 or 1. `byDefault` stands
// in while the key is not set, so it must be the default that the readers of the key use: with 1,
// the first flip writes 0.
void FlipPreference(const wchar_t* key, int32_t byDefault)
{
    SetPrefInt(key, GetPrefInt(key, byDefault) != 0 ? 0 : 1);
}

}

// The last act of a command that has already changed the course. The checkpoint comes before the
// notice, so that the commands refreshed by the notice find the new step and its label.
void CCourseWindow::RecordCommandStep(CommandId commandId)
{
    m_course->CheckpointUndoById(commandId);
    m_course->StateChanged();
}

// The selection comes first; the kind chosen in the palette counts only when the selection gives
// no name. An empty result disables the properties command and its button.
std::wstring CCourseWindow::GetPropertiesKindName() const
{
    std::wstring name = m_course->GetSelectionDialogName();
    // A creation type alone is not enough: the palette must have a tool chosen as well. The type
    // may be null, so it is tested before its name is asked for.
    if (name.empty() && m_palette.GetTool() != CShapePalette::kNoTool && m_course->GetCreationType())
        name = m_course->GetCreationType()->GetDisplayName(*m_course);
    return name;
}

// Undo and redo move through the recorded steps, so they send the state change themselves;
// RecordCommandStep would add a step of its own.
void CCourseWindow::OnUndo(CommandId)
{
    m_palette.ClearTool();
    m_course->Undo();
    m_course->StateChanged();
}

void CCourseWindow::OnRedo(CommandId)
{
    m_palette.ClearTool();
    m_course->Redo();
    m_course->StateChanged();
}

// The copy has to come first, while the selection still exists. Cut's own id goes to both calls:
// OnCopy then leaves out its hint, and OnDelete records the step under Cut's title.
void CCourseWindow::OnCut(CommandId commandId)
{
    m_palette.ClearTool();
    OnCopy(commandId);
    OnDelete(commandId);
}

void CCourseWindow::OnDelete(CommandId commandId)
{
    m_palette.ClearTool();
    m_course->DeleteSelected(false);
    RecordCommandStep(commandId);
}

// Selecting leaves the shapes as they are, so there is a state change but no undo step.
void CCourseWindow::OnSelectAll(CommandId)
{
    m_palette.ClearTool();
    m_course->SelectAll();
    m_course->StateChanged();
}

void CCourseWindow::OnSelectByKind(CommandId)
{
    m_palette.ClearTool();
    (new CSelectDlg(m_course.get()))->DoModal();
}

// Keeps the order of GetPropertiesKindName, selection before chosen kind, so the dialog that opens
// is the one the command's label names. The palette's tool is left alone here, unlike in most of
// these commands.
void CCourseWindow::OnProperties(CommandId)
{
    if (!m_course->GetSelectionDialogName().empty())
        m_course->EditSelectionProperties(false);
    else
        m_course->ShowCreationDialog();
}

void CCourseWindow::OnColours(CommandId commandId)
{
    // With a kind chosen, the colours are reached through the properties path, and no colour
    // dialog opens.
    if (m_palette.GetTool() != CShapePalette::kNoTool) {
        OnProperties(commandId);
        return;
    }
    m_palette.ClearTool();
    CColorSet colours(HasAcceleratedSystem());
    m_course->CollectSelectionColours(colours);
    (new CColorDlg(m_course.get(), colours, true))->DoModal();
}

void CCourseWindow::OnSetUpCopy(CommandId)
{
    // The dialog calls back into this window through the captured `this`, so the window has to be
    // there when the dialog is answered.
    m_course->DeselectAll();
    (new CSetUpDlg(*m_course, [this](const CSetUpDlg& dialog) { OpenSetUpCopy(dialog); }))->DoModal();
}

void CCourseWindow::OnCourseSize(CommandId)
{
    m_palette.ClearTool();
    (new CResizeCourseDlg(m_course.get()))->DoModal();
}

void CCourseWindow::OnCourseMargins(CommandId)
{
    m_palette.ClearTool();
    (new CCourseMarginsDlg(m_course.get()))->DoModal();
}

void CCourseWindow::OnJumpSettings(CommandId)
{
    m_palette.ClearTool();
    (new CJumpSettingsDlg(m_course.get()))->DoModal();
}

void CCourseWindow::OnBaseline(CommandId)
{
    m_palette.ClearTool();
    (new CBaselineDlg(m_course.get()))->DoModal();
}

void CCourseWindow::OnUKCFooter(CommandId)
{
    m_palette.ClearTool();
    (new CUKCFooterDlg(m_course.get()))->DoModal();
}

void CCourseWindow::OnCompare(CommandId)
{
    m_palette.ClearTool();
    // The walk makes no exception for this window, so its own course is in the list too. The
    // pointers are borrowed: each course belongs to its window.
    std::vector<const CCourse*> open;
    CCourseWindowIterator windows;
    while (CCourseWindow* window = windows.Next())
        open.push_back(window->GetCourse());
    (new CCompareDlg(m_course.get(), open))->DoModal();
}

// Serves both flip commands: the horizontal id passes true, any other id false. The id also titles
// the undo step, so the two flips stay distinct there.
void CCourseWindow::OnFlip(CommandId commandId)
{
    m_palette.ClearTool();
    m_course->FlipSelection(commandId == kFlipHorizontal);
    RecordCommandStep(commandId);
}

void CCourseWindow::OnReverse(CommandId commandId)
{
    m_palette.ClearTool();
    m_course->DeselectAll();
    m_course->ReverseCourse();
    RecordCommandStep(commandId);
}

void CCourseWindow::OnPreferences(CommandId)
{
    m_palette.ClearTool();
    (new CPreferencesDlg(m_course.get()))->DoModal();
    // The dialog may have gone with its window.
    if (!m_course)
        return;
    // Nothing is checkpointed, since no undo step belongs to the preferences; the state change
    // makes the commands read them afresh.
    m_course->DeselectAll();
    m_course->StateChanged();
}

void CCourseWindow::OnView3D(CommandId commandId)
{
    SetViewKind(commandId, true, true);
}

void CCourseWindow::OnView2D(CommandId commandId)
{
    SetViewKind(commandId, false, false);
}

void CCourseWindow::OnView2DCamera(CommandId commandId)
{
    SetViewKind(commandId, false, true);
}

void CCourseWindow::OnCamera(CommandId)
{
    m_palette.ClearTool();
    (new CCameraDlg(m_course.get()))->DoModal();
}

// The view is a pair of flags: 3D is (true, true), the plain map (false, false), the map with the
// 3D camera (false, true). Both are set before the one checkpoint, so a single undo brings the
// former pair back. The palette's tool stays chosen through the switch.
void CCourseWindow::SetViewKind(CommandId commandId, bool show3D, bool camera3D)
{
    m_course->Set3D(show3D);
    m_course->Set3DCamera(camera3D);
    RecordCommandStep(commandId);
}

// The display switches kept in the course's settings set the opposite of the current value and
// record a step, so undo covers them. Those kept as preferences record none.
void CCourseWindow::OnShowPaths(CommandId commandId)
{
    m_palette.ClearTool();
    m_course->SetShowPaths(!m_course->GetSettings().showPaths);
    RecordCommandStep(commandId);
}

void CCourseWindow::OnShowNumbers(CommandId commandId)
{
    m_palette.ClearTool();
    m_course->SetShowNumbers(!m_course->GetSettings().showNumbers);
    RecordCommandStep(commandId);
}

void CCourseWindow::OnShowHidableText(CommandId commandId)
{
    m_palette.ClearTool();
    m_course->SetShowHidableText(!m_course->GetSettings().showHidableText);
    RecordCommandStep(commandId);
}

void CCourseWindow::OnShowObsCoords(CommandId commandId)
{
    m_palette.ClearTool();
    m_course->SetShowObsCoords(!m_course->GetSettings().showObsCoords);
    RecordCommandStep(commandId);
}

void CCourseWindow::OnShowGrass(CommandId commandId)
{
    m_palette.ClearTool();
    // The setting is stored as "hide" while the setter takes "show", so passing it without a
    // negation is what toggles it: hideGrass true calls for grass to be shown.
    m_course->SetShowGrass(m_course->GetSettings().hideGrass);
    RecordCommandStep(commandId);
}

void CCourseWindow::OnShowApproachSafetyZone(CommandId)
{
    m_palette.ClearTool();
    FlipPreference(kApproachZonePreference, 0);
    // The preference lies outside the course, so no step is recorded; the cached views are
    // refreshed to take up the new value.
    m_course->RefreshViewCaches();
}

void CCourseWindow::OnPinInPlace(CommandId)
{
    m_palette.ClearTool();
    FlipPreference(kPinInPlacePreference, 0);
    m_course->DeselectAll();
    m_course->StateChanged();
}

void CCourseWindow::OnAutoPathFit(CommandId)
{
    m_palette.ClearTool();
    // On by default: while the preference is unset, the first use of the command writes 0 and
    // turns the fit off.
    FlipPreference(kAutoPathFitPreference, 1);
    m_course->DeselectAll();
    m_course->StateChanged();
}

void CCourseWindow::OnMetric(CommandId commandId)
{
    m_palette.ClearTool();
    m_course->SetMetric(!m_course->IsMetric());
    RecordCommandStep(commandId);
}

void CCourseWindow::OnToolbarShown(CommandId)
{
    SetToolbarShown(!IsToolbarShown());
    // The toolbar belongs to the window and not to the course, so no course notice goes out and
    // the check mark has to be refreshed directly.
    UpdateCommands();
}

void CCourseWindow::OnTile(CommandId)
{
    CDocWindow::TileAll();
    // The course itself is unchanged; its state notice is used to bring the scroll bars into line
    // with the window's new size.
    m_course->StateChanged();
}

void CCourseWindow::OnArrange(CommandId)
{
    CDocWindow::RearrangeAll();
    m_course->StateChanged();
}

void CCourseWindow::UpdateUndo(CCommand* command)
{
    const bool can = m_course->CanUndo();
    command->SetEnabled(can);
    // The step's label is asked for only when there is a step; otherwise the plain title stands.
    command->SetLabelText(can ? GetString(kUndoNamed, m_course->GetUndoLabel()) : GetString(UiText::EditMenuUndo));
}

void CCourseWindow::UpdateRedo(CCommand* command)
{
    const bool can = m_course->CanRedo();
    command->SetEnabled(can);
    command->SetLabelText(can ? GetString(kRedoNamed, m_course->GetRedoLabel()) : GetString(UiText::EditMenuRedo));
}

void CCourseWindow::UpdateHasSelection(CCommand* command)
{
    command->SetEnabled(m_course->HasSelection());
}

void CCourseWindow::UpdateHasShapes(CCommand* command)
{
    command->SetEnabled(!m_course->GetShapes().empty());
}

// Besides its own command, this keeps the two side buttons up to date, so they change only when
// the commands are updated.
void CCourseWindow::UpdateProperties(CCommand* command)
{
    const std::wstring name = GetPropertiesKindName();
    const bool found = !name.empty();
    command->SetLabelText(found ? GetString(kPropertiesNamed, name) : GetString(UiText::EditMenuProperties));
    command->SetEnabled(found);
    m_propertiesButton.SetEnabled(found);
    // With a kind chosen the colours are the creation dialog's to set.
    const bool kindChosen = m_palette.GetTool() != CShapePalette::kNoTool;
    // With a name found, the button is on only while no kind is chosen. Without one, any selection
    // will do: shapes that share no properties dialog can still have their colours edited.
    m_coloursButton.SetEnabled(found ? !kindChosen : m_course->HasSelection());
}

void CCourseWindow::UpdateView3D(CCommand* command)
{
    command->SetEnabled(CanChooseView());
    command->SetChecked(m_course->GetSettings().show3D);
}

void CCourseWindow::UpdateView2D(CCommand* command)
{
    const CCourseSettings& settings = m_course->GetSettings();
    command->SetEnabled(CanChooseView());
    // Together with the tests for 3D and for the map with camera, this covers each combination of
    // the two flags once, so exactly one of the three view commands is checked.
    command->SetChecked(!settings.show3D && !settings.camera3D);
}

void CCourseWindow::UpdateView2DCamera(CCommand* command)
{
    const CCourseSettings& settings = m_course->GetSettings();
    command->SetEnabled(CanChooseView());
    command->SetChecked(!settings.show3D && settings.camera3D);
}

// The dialog places the 3D camera, not the map's view.
void CCourseWindow::UpdateCamera(CCommand* command)
{
    command->SetEnabled(m_course->GetSettings().camera3D);
}

// A course saved in 3D keeps its way back to the plain map on a machine without 3D.
bool CCourseWindow::CanChooseView() const
{
    // Without 3D on the machine, a course with camera3D set can still choose. Once it goes to the
    // plain map the flag is false, and all three view commands are disabled.
    return m_course->GetSettings().camera3D || Is3DAvailable();
}

void CCourseWindow::UpdateShowPaths(CCommand* command)
{
    command->SetEnabled(true);
    command->SetChecked(m_course->GetSettings().showPaths);
}

void CCourseWindow::UpdateShowNumbers(CCommand* command)
{
    command->SetEnabled(true);
    command->SetChecked(m_course->GetSettings().showNumbers);
}

void CCourseWindow::UpdateShowHidableText(CCommand* command)
{
    command->SetEnabled(true);
    command->SetChecked(m_course->GetSettings().showHidableText);
}

void CCourseWindow::UpdateShowObsCoords(CCommand* command)
{
    command->SetEnabled(true);
    command->SetChecked(m_course->GetSettings().showObsCoords);
}

void CCourseWindow::UpdateShowGrass(CCommand* command)
{
    const CCourseSettings& settings = m_course->GetSettings();
    command->SetEnabled(settings.show3D);
    // On the map the mark is off whatever hideGrass says; the setting is kept and shows again with
    // the 3D view.
    command->SetChecked(settings.show3D && !settings.hideGrass);
}

void CCourseWindow::UpdateShowApproachSafetyZone(CCommand* command)
{
    command->SetEnabled(true);
    command->SetChecked(ShowApproachSafetyZone());
}

void CCourseWindow::UpdateUKCFooter(CCommand* command)
{
    command->SetVisible(m_course->GetSpecList().GetIndex() == kFooterListIndex);
    command->SetEnabled(true);
}

void CCourseWindow::UpdateCompare(CCommand* command)
{
    const bool compared = !m_course->GetComparisonShapes().empty();
    int32_t windows = 0;
    CCourseWindowIterator open;
    while (open.Next())
        ++windows;
    // The count includes this window, so more than 1 means there is another course to compare
    // with. An existing comparison enables the command by itself, so it can still be removed after
    // the other windows have closed.
    command->SetEnabled(compared || windows > 1);
    command->SetChecked(compared);
}

void CCourseWindow::UpdatePinInPlace(CCommand* command)
{
    command->SetEnabled(true);
    command->SetChecked(IsPinInPlace());
}

void CCourseWindow::UpdateAutoPathFit(CCommand* command)
{
    command->SetEnabled(true);
    // The default of 1 must match the one in OnAutoPathFit, or the mark and the first flip would
    // disagree while the preference is unset.
    command->SetChecked(GetPrefInt(kAutoPathFitPreference, 1) != 0);
}

void CCourseWindow::UpdateMetric(CCommand* command)
{
    command->SetEnabled(true);
    command->SetChecked(m_course->IsMetric());
}

void CCourseWindow::UpdateToolbarShown(CCommand* command)
{
    command->SetEnabled(true);
    command->SetChecked(IsToolbarShown());
}

void CCourseWindow::OnSpecListLink(CommandId commandId)
{
    const std::string address = RuleLinkOf(m_course->GetSpecList(), commandId);
    if (!address.empty())
        GetPageOpener().OpenURL(address);
}

void CCourseWindow::UpdateSpecListLink(CCommand* command)
{
    // The address is looked up with the command's own id, as in OnSpecListLink, so the command is
    // enabled only for a page that its handler can open.
    command->SetEnabled(CWebAccess::GetObject().m_web && !RuleLinkOf(m_course->GetSpecList(), command->GetId()).empty());
}
