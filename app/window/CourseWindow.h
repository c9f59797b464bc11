#pragma once
// The document window of one course. It owns the course, the map scene and the 3D scene that
// can show it, the course view that shows one of them inside the scroller, and the panel
// strip on the left (the organisation pop-up, the shape palette, the properties and colours
// buttons, the camera bar) beside it in a splitter; the command table fills its menu bar,
// toolbar and context menu. It listens to its course: picture notifications rebuild a layer
// of the scene shown, a settings change rebuilds the scene (and switches between map and 3D),
// a state change refreshes the title, the commands, the tools and the scroll bars.
//
// Around it, the process-wide window operations: opening a course file into a window, the
// save prompt and the closing of one window or all of them (Quit), the recent files, the
// walk over the open course windows and the window-list labels.

#include "Button.h"
#include "DocWindow.h"
#include "Grid.h"
#include "Menu.h"
#include "MessageBox.h"
#include "PopupList.h"
#include "RecentFiles.h"
#include "shapes/CourseListener.h"
#include "window/CameraBar.h"
#include "window/CommandTable.h"
#include "window/CourseScene.h"
#include "window/CourseScroller.h"
#include "window/CourseView.h"
#include "window/PanelStrip.h"
#include "window/SaveDialogOwner.h"
#include "window/ShapePalette.h"
#include "window/Splitter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCourse;
class CSetUpDlg;

class CCourseWindow final : public CDocWindow, public CCourseListener, public CSaveDialogOwner {
public:
    // A window on the course, which it owns from then on, shown in front with its commands up
    // to date.
    static CCourseWindow* Open(std::unique_ptr<CCourse> course);
    ~CCourseWindow() override;

    // Null once the window is closing.
    CCourse* GetCourse() const { return m_course.get(); }
    CMapScene& GetMapScene() { return m_mapScene; }
    CPerspectiveScene& GetPerspectiveScene() { return m_perspectiveScene; }
    // The perspective scene while the course shows 3D, else the map.
    CCourseScene& GetCurrentScene() { return *m_currentScene; }
    CMenu& GetContextMenu() { return m_contextMenu; }
    CPopupList& GetSpecListPopup() { return m_specLists; }
    CShapePalette& GetPalette() { return m_palette; }
    CButton& GetPropertiesButton() { return m_propertiesButton; }
    CButton& GetColoursButton() { return m_coloursButton; }
    CCameraBar& GetCameraBar() { return m_cameraBar; }
    CPanelStrip& GetPanelStrip() { return m_panelStrip; }
    CCourseView& GetView() { return m_view; }
    CCourseScroller& GetScroller() { return m_scroller; }
    CSplitter& GetSplitter() { return m_splitter; }

    // The close box, Ctrl+W and the Close command: the save prompt when the course has
    // changes; the window closes itself when the protocol ends.
    void OnCloseRequest();
    // Without changes the window closes; with changes the prompt asks first, and its answer
    // saves and closes, closes, or ends a pending close.
    void CloseWithSavePrompt();
    // Deletes the course and closes the window; a pending close of all windows goes on.
    void CloseWindow();
    // Closes the window and hands its course on; a pending close of all windows goes on.
    std::unique_ptr<CCourse> CloseKeepingCourse();
    // The save dialog's result: the course is marked saved, and a pending close goes on or
    // ends.
    void AfterSaveDialog(SaveResult result) override;
    // False, after telling the user (string UiText::MessageFileOpenAnother), when another window
    // shows the file.
    bool IsPathOpenElsewhere(const std::wstring& path) override;
    // Writes the course to its path, in the previous format while the course asks for it (the
    // first such save of the window says what that format leaves out, string
    // UiText::TipCourseWasSavedFormatTrevalle3S); false, after telling the user (string
    // UiText::MessageCourseCouldSaved), when the file could not be written. The file already there
    // stays whole until the new one is complete.
    bool SaveCourseToFile();
    // A new window on a set-up copy of the course, titled with string UiText::SetUp around the
    // title (cut before its last "."), unmodified and with nothing to undo.
    void OpenSetUpCopy(const CSetUpDlg& dialog);
    // The title is the course's, with " (3)" while the course stands for a file of the
    // previous version or is saved in that format; the edited mark is the course's modified
    // state.
    void UpdateWindowTitle();

    // The commands of the table that this window answers.
    void OnNew(CommandId commandId);
    // The set-up copy dialog on the course, with nothing selected; its OK opens the copy.
    void OnSetUpCopy(CommandId commandId);
    void OnOpen(CommandId commandId);
    void OnOpenRecent(CommandId commandId);
    void OnClose(CommandId commandId);
    void OnSave(CommandId commandId);
    void OnSaveAs(CommandId commandId);
    // Every open course: those with a file are written, each untitled one comes to the front
    // with the save dialog.
    void OnSaveAll(CommandId commandId);
    // The course becomes the template; a modified course with a file goes untitled.
    void OnSaveAsTemplate(CommandId commandId);
    // The print dialog over every open course, and a picture on the clipboard.
    void OnPrint(CommandId commandId);
    void OnCopyPicture(CommandId commandId);
    void OnCopy(CommandId commandId);
    void OnCopySummary(CommandId commandId);
    void OnCopyPreviousFormat(CommandId commandId);
    void OnPaste(CommandId commandId);
    void UpdateCanOpenWindow(CCommand* command);
    // Enabled while there is a template and room for a window.
    void UpdateNewFromTemplate(CCommand* command);
    // Open needs the platform's panel too.
    void UpdateOpen(CCommand* command);
    // Visible while the recent-files list holds that many entries, labelled with its path.
    void UpdateRecentFileItem(CCommand* command);
    void UpdatePaste(CCommand* command);
    // Editing, the course's settings dialogs and the view switches: each command that
    // changes the course records one undo step under its own title.
    void OnUndo(CommandId commandId);
    void OnRedo(CommandId commandId);
    void OnCut(CommandId commandId);
    void OnDelete(CommandId commandId);
    void OnSelectAll(CommandId commandId);
    void OnSelectByKind(CommandId commandId);
    // The selection's kind dialog, else the chosen kind's creation template.
    void OnProperties(CommandId commandId);
    void OnColours(CommandId commandId);
    void OnCourseSize(CommandId commandId);
    void OnCourseMargins(CommandId commandId);
    void OnJumpSettings(CommandId commandId);
    void OnBaseline(CommandId commandId);
    void OnUKCFooter(CommandId commandId);
    // Another open course laid over this one, or none.
    void OnCompare(CommandId commandId);
    void OnFlip(CommandId commandId);
    void OnReverse(CommandId commandId);
    void OnPreferences(CommandId commandId);
    void OnView3D(CommandId commandId);
    void OnView2D(CommandId commandId);
    void OnView2DCamera(CommandId commandId);
    void OnCamera(CommandId commandId);
    void OnShowPaths(CommandId commandId);
    void OnShowNumbers(CommandId commandId);
    void OnShowHidableText(CommandId commandId);
    void OnShowObsCoords(CommandId commandId);
    void OnShowGrass(CommandId commandId);
    void OnShowApproachSafetyZone(CommandId commandId);
    void OnPinInPlace(CommandId commandId);
    void OnAutoPathFit(CommandId commandId);
    void OnMetric(CommandId commandId);
    void OnToolbarShown(CommandId commandId);
    // Tile or cascade every document window; this window then lays itself out again.
    void OnTile(CommandId commandId);
    void OnArrange(CommandId commandId);
    // The organisation's rule-book pages, while it has their addresses.
    void OnSpecListLink(CommandId commandId);
    void UpdateSpecListLink(CCommand* command);
    // Labelled with the step to undo or redo.
    void UpdateUndo(CCommand* command);
    void UpdateRedo(CCommand* command);
    void UpdateHasSelection(CCommand* command);
    void UpdateHasShapes(CCommand* command);
    // Labelled with the kind of the selection or the chosen kind; the properties button
    // follows.
    void UpdateProperties(CCommand* command);
    void UpdateView3D(CCommand* command);
    void UpdateView2D(CCommand* command);
    void UpdateView2DCamera(CCommand* command);
    void UpdateCamera(CCommand* command);
    void UpdateShowPaths(CCommand* command);
    void UpdateShowNumbers(CCommand* command);
    void UpdateShowHidableText(CCommand* command);
    void UpdateShowObsCoords(CCommand* command);
    // Only the 3D view has grass.
    void UpdateShowGrass(CCommand* command);
    void UpdateShowApproachSafetyZone(CCommand* command);
    // Shown only for the organisation list with the score-sheet footer.
    void UpdateUKCFooter(CCommand* command);
    // Checked while the course holds a comparison; enabled then or with another window open.
    void UpdateCompare(CCommand* command);
    void UpdatePinInPlace(CCommand* command);
    void UpdateAutoPathFit(CCommand* command);
    void UpdateMetric(CCommand* command);
    void UpdateToolbarShown(CCommand* command);

    // CDocWindow.
    void OnNativeCloseRequested() override { OnCloseRequest(); }
    // Saves the recent files when the last window closes, else refreshes the front window.
    void OnClosing() override;
    // The view takes the keyboard; the title and the course text go to the crash trail.
    void OnActivated() override;

    // CCourseListener.
    void Invalidate2D(uint32_t layer) override;
    void Invalidate3D(uint32_t layer) override;
    void SettingsChanged() override;
    void StateChanged() override;
    // While undo or redo replaces the shapes the view waits: at the end it repaints where
    // shapes changed, or after the settings notice all of it when more than shapes changed.
    void ShapesReplacing() override;
    void ShapesReplaced(bool onlyShapes) override;

private:
    explicit CCourseWindow(std::unique_ptr<CCourse> course);

    void OnSavePromptAnswer(CMessageBox::Button answer);
    // After the course left: closes the native window, then the next one of a close-all.
    void FinishClose();
    void OnSpecListChosen(CPopupList* popup);
    void OnSpecListMenuClosed(CPopupList* popup);
    // The side button runs the Properties command.
    void OnPropertiesButton(CButton* button);
    void OnColoursButton(CButton* button);
    void OnPaletteToolChosen(CShapePalette* palette);
    // The strip laid out again in its frame, after the palette changed.
    void RelayoutPanelStrip();
    CSize GetViewSize() const;
    // The command's undo step, then the state change.
    void RecordCommandStep(CommandId commandId);
    void SetViewKind(CommandId commandId, bool show3D, bool camera3D);
    bool CanChooseView() const;
    // The name the properties command shows, empty when it has none.
    std::wstring GetPropertiesKindName() const;

    std::unique_ptr<CCourse> m_course;
    CMapScene m_mapScene;
    CPerspectiveScene m_perspectiveScene;
    CCourseScene* m_currentScene;
    CMenu m_contextMenu;
    CPopupList m_specLists { false };
    CShapePalette m_palette;
    CButton m_propertiesButton;
    CButton m_coloursButton;
    CCameraBar m_cameraBar;
    CPanelStrip m_panelStrip;
    CCourseView m_view;
    CCourseScroller m_scroller;
    CGrid m_viewGrid { 1, 1 };
    CSplitter m_splitter;
    // Set once a save in the previous format has said what that format leaves out.
    bool m_toldPreviousFormatLosses { false };
    bool m_replacingShapes { false };
};

// Opens the file in a window: a course open already shows (from another window it moves into
// a new one), else the file is read into a new window; the path goes to the top of the recent
// files. Two paths name the same file when they do so on the file system (NamesSameFile).
// `window` is where the request came from, or null for the front window. False when the file
// could not be read: the reader's message showed and the path left the recent files.
bool OpenCourseFile(const std::wstring& path, CCourseWindow* window);
// The emergency memory reserve is still held and fewer than 40 document windows are open.
bool CanOpenAnotherWindow();
// Closes the windows front to back, asking to save each changed course; a cancelled prompt
// (or save) stops the rest.
void CloseAllCourseWindows();
// The course title, with " *" while it has changes; empty without a course.
std::wstring GetWindowListLabel(const CCourseWindow& window);
// The recent files, loaded when the first window opens.
CRecentFiles& GetRecentFiles();
// The course text of the "new from template" command, read from the preference "Template"
// each time a window opens.
const std::string& GetTemplateText();
// The template from now on, in the preference "Template" too.
void SetTemplateText(const std::string& text);

// A walk over the course windows open when it was made, skipping each that has closed or
// shows another course since: a walk may close and open windows on its way.
class CCourseWindowIterator {
public:
    CCourseWindowIterator();
    // The next window that is still open on its course, or null at the end.
    CCourseWindow* Next();

private:
    std::vector<std::pair<CCourseWindow*, CCourse*>> m_snapshot;
    size_t m_index { 0 };
};
