#include "window/CourseWindow.h"

#include "Check.h"
#include "ErrorLog.h"
#include "Preferences.h"
#include "course/Course.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"

#include <algorithm>
#include <deque>

namespace {

constexpr CStringTable::Id kPropertiesLabel = UiText::EditMenuProperties2;
constexpr int32_t kSpecListCount = 19;
constexpr int32_t kMaxWindows = 40;
constexpr int32_t kRecentFileCount = 16;
constexpr const wchar_t* kTemplatePreference = L"Template";
constexpr CommandId kPropertiesCommand = UiText::EditMenuProperties;
constexpr const wchar_t* kApproachZonePreference = L"PrefShowApproachSafetyZone";

bool g_recentFilesLoaded = false;
std::string g_templateText;

int32_t DocumentWindowCount()
{
    int32_t visible = 0;
    return static_cast<int32_t>(CDocWindow::GetWindowList(visible).size());
}

CDocWindow* FrontDocumentWindow()
{
    int32_t visible = 0;
    const std::deque<CDocWindow*>& windows = CDocWindow::GetWindowList(visible);
    return windows.empty() ? nullptr : windows.front();
}

}

CCourseWindow* CCourseWindow::Open(std::unique_ptr<CCourse> course)
{
    auto* window = new CCourseWindow(std::move(course));
    window->UpdateCommands();
    return window;
}

CCourseWindow::CCourseWindow(std::unique_ptr<CCourse> course)
    : CDocWindow(std::wstring(), true), m_course(std::move(course)), m_mapScene(*m_course),
      m_perspectiveScene(*m_course),
      m_currentScene(m_course->GetSettings().show3D ? static_cast<CCourseScene*>(&m_perspectiveScene) : &m_mapScene),
      m_contextMenu(kNoToolTip, kNoToolTip, nullptr, CMenu::Kind::ContextMenu),
      m_propertiesButton(GetString(kPropertiesLabel), false), m_coloursButton(GetString(UiText::EditMenuColors), false),
      m_cameraBar(*m_course), m_panelStrip(m_specLists, m_palette, m_propertiesButton, m_coloursButton, m_cameraBar),
      m_view(*m_currentScene, m_contextMenu, m_palette, m_cameraBar), m_scroller(m_view), m_splitter(m_panelStrip, m_viewGrid)
{
    // The title and the edited mark.
    UpdateWindowTitle();

    // The recent files, and this course's path at their top.
    CRecentFiles& recent = GetRecentFiles();
    if (!m_course->GetPath().empty())
        recent.Add(m_course->GetPath());

    // Both scenes show the selection and follow the course's view record.
    for (CCourseScene* scene : { static_cast<CCourseScene*>(&m_mapScene), static_cast<CCourseScene*>(&m_perspectiveScene) }) {
        scene->ShowSelection(true);
        scene->SetProjection(false);
    }

    g_templateText = GetPrefString(kTemplatePreference, std::string());

    // The organisation lists under their short names, the course's chosen.
    for (int32_t index = 0; index < kSpecListCount; ++index)
        m_specLists.AddItem(GetSpecList(index).GetShortName());
    m_specLists.SetSelection(m_course->GetSpecList().GetIndex());
    m_palette.SetSpecList(m_course->GetSpecList());

    // The side buttons wait for a selection or a chosen kind.
    m_specLists.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CCourseWindow::OnSpecListChosen);
    m_specLists.m_menuClosedEvent = MakeMemberEvent<CPopupList*>(this, &CCourseWindow::OnSpecListMenuClosed);
    m_palette.m_toolChanged = MakeMemberEvent<CShapePalette*>(this, &CCourseWindow::OnPaletteToolChosen);
    m_propertiesButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CCourseWindow::OnPropertiesButton);
    m_coloursButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CCourseWindow::OnColoursButton);
    for (CButton* button : { &m_propertiesButton, &m_coloursButton }) {
        button->SetEnabled(false);
        button->SetWantsMnemonic(false);
    }

    m_viewGrid.SetCell(0, 0, &m_scroller);
    m_viewGrid.SetColumnStretch(0, 1);
    m_course->AddListener(this);

    const bool modified = m_course->IsModified();
    BuildMenus(this, GetMenuBar(), &GetToolbar(), &m_contextMenu);
    Show(&m_splitter);

    // A course just made or read starts its history here, sizes and all.
    if (!modified) {
        m_course->ResetModified(true);
        m_course->StateChanged();
    }
    m_scroller.UpdateScrollBars();
}

CCourseWindow::~CCourseWindow() = default;

void CCourseWindow::UpdateWindowTitle()
{
    // The mark stays while every save writes the previous format, not only until the first.
    const bool previousFormat = m_course->ReadPreviousVersion() || m_course->WritesPreviousVersion();
    SetTitle(m_course->GetTitle() + (previousFormat ? L" (3)" : L""));
    SetDocumentEdited(m_course->IsModified());
}

CSize CCourseWindow::GetViewSize() const
{
    const CRect& frame = m_view.GetFrame();
    return { frame.x1 - frame.x0, frame.y1 - frame.y0 };
}

void CCourseWindow::OnClosing()
{
    ZCHECK(!m_course);
    int32_t visible = 0;
    const std::deque<CDocWindow*>& windows = GetWindowList(visible);
    // The recent files reach the preferences once, as the last window closes: every entry is
    // a write of the store of its own.
    if (windows.size() == 1)
        GetRecentFiles().Save();
    else if (windows.front() != this)
        windows.front()->UpdateCommands();
}

void CCourseWindow::OnActivated()
{
    m_view.SetFocus();
    if (!m_course)
        return;
    ZTRACE_VALUE(std::wstring, m_course->GetTitle());
    ZTRACE_VALUE(std::string, CourseText(*m_course, {}));
}

void CCourseWindow::Invalidate2D(uint32_t layer)
{
    if (m_currentScene != &m_mapScene)
        return;
    m_mapScene.RebuildLayer(static_cast<int32_t>(layer));
    // A drag step repaints the part of the map its shapes covered and cover.
    const bool stepped = layer == CCourseListener::kShapeLayer || layer == CCourseListener::kSelectionLayer;
    if ((!stepped || !m_view.RepaintsOwnStep()) && !m_replacingShapes)
        m_view.Invalidate();
}

void CCourseWindow::Invalidate3D(uint32_t layer)
{
    if (m_currentScene != &m_perspectiveScene)
        return;
    m_perspectiveScene.RebuildLayer(static_cast<int32_t>(layer));
    // A drag step repaints the part of the view its shapes covered and cover.
    const bool stepped = layer == CCourseListener::kShapeLayer || layer == CCourseListener::kSelectionLayer;
    if ((!stepped || !m_view.RepaintsOwnStep()) && !m_replacingShapes)
        m_view.Invalidate();
}

void CCourseWindow::ShapesReplacing()
{
    m_replacingShapes = true;
    if (m_currentScene == &m_mapScene)
        m_view.NoteShownShapes();
}

void CCourseWindow::ShapesReplaced(bool onlyShapes)
{
    m_replacingShapes = false;
    if (!onlyShapes || m_currentScene != &m_mapScene) {
        m_view.ForgetShownShapes();
        SettingsChanged();
        return;
    }
    m_mapScene.RebuildLayer(CCourseListener::kShapeLayer);
    m_mapScene.RebuildLayer(CCourseListener::kSelectionLayer);
    m_view.InvalidateChangedShapes();
}

void CCourseWindow::SettingsChanged()
{
    // Undo and redo say at their end what changed.
    if (m_replacingShapes)
        return;
    // A record of another size, or the camera setting changed: the window fits the
    // view again. A record fitted to the course's aspect is larger than the view it sizes, so
    // the view compares it with the record size it took, not with its own.
    const CViewCamera& record = m_course->GetViewSettings();
    const CSize viewport = record.GetViewportSize();
    const CSize taken = m_view.GetTakenViewportSize();
    const bool otherSize = viewport.width != taken.width || viewport.height != taken.height;
    if (otherSize || m_course->GetSettings().camera3D != m_cameraBar.ShowsCameraButtons()) {
        m_cameraBar.ApplyCameraSetting();
        if (GetContent())
            FitToContent(true, true);
    }

    // The map or the 3D view, as the course shows.
    CCourseScene* scene = m_course->GetSettings().show3D ? static_cast<CCourseScene*>(&m_perspectiveScene) : &m_mapScene;
    if (scene != m_currentScene) {
        m_currentScene = scene;
        m_view.ShowScene(*scene);
    }

    m_currentScene->RebuildAll();
    m_view.Invalidate();
}

void CCourseWindow::StateChanged()
{
    UpdateWindowTitle();
    UpdateCommands();
    m_cameraBar.ApplyCameraSetting();
    m_cameraBar.UpdateCheckedButtons();
    m_scroller.UpdateScrollBars();

    // No kind chosen in the course: none in the palette.
    if (!m_course->GetCreationType())
        m_palette.ClearTool();

    // The course's organisation list (after an undo, say) shows in the pop-up and the palette.
    const int32_t index = m_course->GetSpecList().GetIndex();
    if (index != m_specLists.GetSelection()) {
        m_specLists.SetSelection(index);
        m_palette.SetSpecList(m_course->GetSpecList());
        RelayoutPanelStrip();
    }

    if (!IsMiniaturized() && FrontDocumentWindow() == this)
        m_view.RedrawNow();
}

void CCourseWindow::RelayoutPanelStrip()
{
    if (m_panelStrip.IsCreated())
        m_panelStrip.SetFrame(m_panelStrip.GetFrame());
}

void CCourseWindow::OnSpecListChosen(CPopupList* popup)
{
    const int32_t index = popup->GetSelection();
    if (index == m_course->GetSpecList().GetIndex())
        return;
    const CSpecList& list = GetSpecList(index);
    m_palette.SetSpecList(list);
    m_course->SetSpecList(index);
    const std::wstring name = list.GetShortName();
    ZTRACE_VALUE(std::wstring, name);
    m_course->CheckpointUndo(name);
    if (GetPrefInt(kApproachZonePreference, 0) != 0)
        m_course->RefreshViewCaches();
    else
        m_course->StateChanged();
    RelayoutPanelStrip();
}

void CCourseWindow::OnPropertiesButton(CButton*)
{
    OnProperties(kPropertiesCommand);
}

void CCourseWindow::OnColoursButton(CButton*)
{
    OnColours(UiText::EditMenuColors);
}

void CCourseWindow::OnSpecListMenuClosed(CPopupList*)
{
    m_view.SetFocus();
}

void CCourseWindow::OnPaletteToolChosen(CShapePalette* palette)
{
    if (palette->GetTool() == CShapePalette::kNoTool)
        return;
    m_course->DeselectAll();
    m_course->BeginCreateShape(palette->GetTool());
    m_course->StateChanged();
}

bool CanOpenAnotherWindow()
{
    return CErrorLog::GetObject().HasReserve() && DocumentWindowCount() < kMaxWindows;
}

std::wstring GetWindowListLabel(const CCourseWindow& window)
{
    const CCourse* course = window.GetCourse();
    if (!course)
        return {};
    return course->GetTitle() + (course->IsModified() ? L" *" : L"");
}

CRecentFiles& GetRecentFiles()
{
    static CRecentFiles recent(kRecentFileCount);
    if (!g_recentFilesLoaded) {
        g_recentFilesLoaded = true;
        recent.Load();
    }
    return recent;
}

const std::string& GetTemplateText()
{
    return g_templateText;
}

void SetTemplateText(const std::string& text)
{
    g_templateText = text;
    SetPrefString(kTemplatePreference, text);
}

CCourseWindowIterator::CCourseWindowIterator()
{
    int32_t visible = 0;
    for (CDocWindow* window : CDocWindow::GetWindowList(visible)) {
        auto* courseWindow = dynamic_cast<CCourseWindow*>(window);
        if (ZCHECK(courseWindow))
            m_snapshot.emplace_back(courseWindow, courseWindow->GetCourse());
    }
}

CCourseWindow* CCourseWindowIterator::Next()
{
    int32_t visible = 0;
    const std::deque<CDocWindow*>& open = CDocWindow::GetWindowList(visible);
    while (m_index < m_snapshot.size()) {
        const auto [window, course] = m_snapshot[m_index++];
        const bool stillOpen = std::ranges::find(open, window) != open.end();
        if (stillOpen && course && window->GetCourse() == course)
            return window;
    }
    return nullptr;
}
