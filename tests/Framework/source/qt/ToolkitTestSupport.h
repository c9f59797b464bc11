#pragma once
// What the toolkit's window tests share: the Fusion style and one application font, so that
// native sizes do not depend on the desktop; a window-less menu bar and a counted end of the
// application; a panel that writes down every event it is handed; and the closing of every
// window a test left open.

#include "DocWindow.h"
#include "Graphics.h"
#include "KeyCode.h"
#include "Panel.h"
#include "QtPanelView.h"
#include "Scene.h"
#include "Subshape.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A filled square in a corner, so that a paint shows.
class CSquareDrawing final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        g->SetFillColor(0xFF3060C0);
        g->BeginPath(false, true, 0);
        g->AddRect({ 10, 10, 60, 60 });
        g->EndPath();
    }
};

// Every handler call as a line: "down 10,12", "key+ 0 op=0 sh=1", "cmd Z", "char +",
// "wheel 0,1 px 0,0".
class CRecordingPanel : public CPanel {
public:
    CRecordingPanel() : CPanel(true, false)
    {
        m_scene.m_layers[0] = &m_square;
        SetScene(&m_scene);
        SetAcceptsFocus(true);
    }

    // A window opens around the panel at this size.
    void ComputeSizes() override
    {
        m_horizontal = { 100, 300, 0, 1 };
        m_vertical = { 100, 200, 0, 1 };
    }

    std::set<KeyCode> m_wanted;
    std::vector<std::string> m_log;
    std::vector<CPanelEvent> m_events;
    // Where the panel was asked for its cursor.
    std::vector<CPoint> m_cursorPoints;
    std::function<void()> m_onMouseUp;

    // The entries that begin with the prefix.
    std::vector<std::string> Only(const std::string& prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : m_log) {
            if (line.starts_with(prefix))
                lines.push_back(line);
        }
        return lines;
    }

protected:
    const CCursor* CursorAt(const CPanelEvent& event) override
    {
        m_cursorPoints.push_back(event.point);
        return CPanel::CursorAt(event);
    }
    bool WantsKey(KeyCode code) override { return m_wanted.contains(code); }
    void OnKeyDown(KeyCode code, bool first, bool shift) override { Key("key+", code, first, shift); }
    void OnKeyUp(KeyCode code, bool first, bool shift) override { Key("key-", code, first, shift); }
    void OnCommandKey(char32_t letter) override { m_log.push_back("cmd " + std::string(1, char(letter))); }
    void OnChar(char32_t c) override { m_log.push_back("char " + std::string(1, char(c))); }
    void OnMouseDown(const CPanelEvent& event) override { Mouse("down", event); }
    void OnMouseUp(const CPanelEvent& event) override
    {
        Mouse("up", event);
        if (m_onMouseUp)
            m_onMouseUp();
    }
    void OnContextClick(const CPanelEvent& event) override { Mouse("context", event); }
    void OnMouseMove(const CPanelEvent& event) override { Mouse("move", event); }
    void OnMouseEnter(const CPanelEvent& event) override { Mouse("enter", event); }
    void OnMouseLeave() override { m_log.push_back("leave"); }
    void OnFocusGained() override { m_log.push_back("focus+"); }
    void OnFocusLost() override { m_log.push_back("focus-"); }
    bool OnScrollWheel(const CPanelEvent& event, const CWheelDelta& delta) override
    {
        std::ostringstream line;
        line << "wheel " << delta.notches.x << ',' << delta.notches.y << " px " << delta.pixels.x << ','
             << delta.pixels.y;
        m_log.push_back(line.str());
        m_events.push_back(event);
        return true;
    }

private:
    void Key(const char* what, KeyCode code, bool first, bool shift)
    {
        std::ostringstream line;
        line << what << ' ' << static_cast<int>(code) << " first=" << first << " shift=" << shift;
        m_log.push_back(line.str());
    }
    void Mouse(const char* what, const CPanelEvent& event)
    {
        std::ostringstream line;
        line << what << ' ' << event.point.x << ',' << event.point.y;
        m_log.push_back(line.str());
        m_events.push_back(event);
    }

    CSquareDrawing m_square;
    CScene m_scene { true, 1 };
};

// Counts the paint events a widget gets.
class CPaintCounter final : public QObject {
public:
    explicit CPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int m_paints { 0 };

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }
};

class ToolkitTest : public testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 10));
        CDocWindow::SetWindowlessMenuBar(&m_windowlessMenuBar);
        CDocWindow::SetToolbarDefault(true);
        s_terminations = 0;
        CDocWindow::SetTerminator([] { ++s_terminations; });
    }

    void TearDown() override
    {
        int visible = 0;
        const std::deque<CDocWindow*> open = CDocWindow::GetWindowList(visible);
        for (CDocWindow* window : open)
            window->Close();
        FlushDeletions();
        CDocWindow::SetTerminator(nullptr);
        CDocWindow::SetWindowlessMenuBar(nullptr);
    }

    // Qt's objects that went with deleteLater.
    static void FlushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Runs the loop for a while. QTest::qWait only processes events and never lets the loop
    // wait, so the framework's timers, which run when it is about to, would not fire.
    static void Settle(int ms = 50)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Until a whole interval passes without a paint of the widget: a window just shown may
    // still get a late expose from the window manager, more so on a loaded machine.
    static void SettlePaints(QWidget* widget)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const CPaintCounter counter(widget);
            Settle();
            if (counter.m_paints == 0)
                return;
        }
    }

    static QWidget* TopLevelOf(CPanel& panel) { return GetPanelWidget(panel)->window(); }

    // Where a screenshot is written in the test output folder: "name.png", or "name@2x.png"
    // for a grab of a 2x screen.
    static QString ShotPath(const QString& name, const QImage& shot)
    {
        const QString scale = shot.devicePixelRatio() > 1 ? QStringLiteral("@%1x").arg(shot.devicePixelRatio()) : QString();
        return QStringLiteral(TREVALLE_TEST_OUTPUT "/") + name + scale + QStringLiteral(".png");
    }

    // The colour of a screenshot at a point of the window, whatever the screen's pixels.
    static QColor ShownAt(const QImage& shot, QPoint point) { return shot.pixelColor(point * shot.devicePixelRatio()); }

    // A move of no button through the widget's window, as the platform delivers it. QTest's
    // move for a widget moves the display's real pointer instead, which the tests running
    // beside this one share.
    static void MoveMouse(QWidget* widget, QPoint point)
    {
        QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), point));
    }

    // A document window around the panel, shown and active.
    static CDocWindow* Open(CControl& content, const std::wstring& title = L"Course")
    {
        auto* window = new CDocWindow(title, true);
        window->Show(&content);
        return window;
    }

    static bool WaitExposed(CPanel& panel) { return QTest::qWaitForWindowExposed(TopLevelOf(panel)); }

    // Windows of the tests running beside this one on the same display may take the keyboard
    // away: ask again a few times.
    static bool Activate(CPanel& panel)
    {
        QWidget* top = TopLevelOf(panel);
        for (int attempt = 0; attempt < 5 && !top->isActiveWindow(); ++attempt) {
            top->activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(top, 1000));
        }
        return top->isActiveWindow();
    }

    static inline int s_terminations { 0 };
    CMenu m_windowlessMenuBar { UiText::Trevalle, kNoToolTip, nullptr, CMenu::Kind::MenuBar };
};
