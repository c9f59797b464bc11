#pragma once
// The document window of one course, as far as the shell needs it: the window owns its course
// and shows the course's map, with the menu bar, toolbar and context menu of the command table.
// It listens to its course; the pictures, settings and tools that the notifications refresh
// come with the course view. Around it, the process-wide window operations: opening a course
// file into a window, closing one or all windows with the save prompt, the recent files.

#include "DocWindow.h"
#include "Menu.h"
#include "MessageBox.h"
#include "RecentFiles.h"
#include "course/CourseListener.h"
#include "window/CommandTable.h"
#include "window/CourseMapPanel.h"
#include "window/SaveDialogOwner.h"

#include <memory>
#include <string>

class CCourse;

class CCourseWindow final : public CDocWindow, public CCourseListener, public CSaveDialogOwner {
public:
    // A window on the course, which it owns from then on, shown in front with its commands up
    // to date.
    static CCourseWindow* Open(std::unique_ptr<CCourse> course);
    ~CCourseWindow() override;

    // Null once the window is closing.
    CCourse* GetCourse() const { return m_course.get(); }
    CMenu& GetContextMenu() { return m_contextMenu; }
    CCourseMapPanel& GetView() { return m_view; }

    // The close box and the Close command: the save prompt when the course has changes.
    void OnCloseRequest();
    // Without changes the window closes; with changes the prompt asks first, and its answer
    // closes the window or ends a pending close.
    void CloseWithSavePrompt();
    // Deletes the course and closes the window; a pending close of all windows goes on.
    void CloseWindow();
    // Closes the window and hands its course on; a pending close of all windows goes on.
    std::unique_ptr<CCourse> CloseKeepingCourse();

    // The commands of the table that this window answers.
    void OnNew(CommandId commandId);
    void OnClose(CommandId commandId);
    void OnOpenRecent(CommandId commandId);
    // The output commands: the save dialog, the print dialog and a picture on the clipboard.
    void OnSaveAs(CommandId commandId);
    void OnPrint(CommandId commandId);
    void OnCopyPicture(CommandId commandId);
    void UpdateCanOpenWindow(CCommand* command);
    // Visible while the recent-files list holds that many entries, labelled with its path.
    void UpdateRecentFileItem(CCommand* command);

    // CDocWindow.
    void OnNativeCloseRequested() override { OnCloseRequest(); }
    // Saves the recent files when the last window closes, else refreshes the front window.
    void OnClosing() override;
    // The view takes the keyboard; the title and the course text go to the crash trail.
    void OnActivated() override;

    // CCourseListener: the views that these refresh come with the course view.
    void Invalidate2D(uint32_t) override {}
    void Invalidate3D(uint32_t) override {}
    void SettingsChanged() override {}
    void StateChanged() override {}

    // CSaveDialogOwner.
    bool IsPathOpenElsewhere(const std::wstring& path) override;
    // A saved course joins the recent files and is marked saved; a pending close goes on
    // after a save and ends after a cancel or a failure.
    void AfterSaveDialog(SaveResult result) override;

private:
    explicit CCourseWindow(std::unique_ptr<CCourse> course);

    void OnSavePromptAnswer(CMessageBox::Button answer);
    // After the course left: closes the native window, then the next one of a close-all.
    void FinishClose();
    // The size the course view shows a picture at.
    CSize GetViewSize() const;

    std::unique_ptr<CCourse> m_course;
    CMenu m_contextMenu;
    CCourseMapPanel m_view;
};

// Opens the file in a window: a course already open shows (from another window it moves into
// a new one), else the file is read into a new window. `window` is where the request came
// from, or null for the front window. False when the file could not be read: the reader's
// message showed and the path left the recent files.
bool OpenCourseFile(const std::wstring& path, CCourseWindow* window);
// The emergency memory reserve is still held and fewer than 40 document windows are open.
bool CanOpenAnotherWindow();
// Closes the windows front to back, asking to save each changed course; a cancelled prompt
// stops with the rest open.
void CloseAllCourseWindows();
// The course title, with " *" while it has changes; empty without a course.
std::wstring GetWindowListLabel(const CCourseWindow& window);
// The recent files, loaded when the first window opens.
CRecentFiles& GetRecentFiles();
