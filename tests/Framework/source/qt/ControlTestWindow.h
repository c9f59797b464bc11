#pragma once
// What the tests of the basic controls share: a dialog-kind window in which
// a control is laid out at its preferred size and created; the widget a control made; and the
// system font's measures taken with Qt's own metrics of the pinned font.

#include "Control.h"
#include "QtControl.h"
#include "QtWindow.h"
#include "ToolkitTestSupport.h"
#include "Window.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

#include <cmath>
#include <string>

class ControlTest : public ToolkitTest {
protected:
    // Laid out at its preferred size with its top-left corner at the point, then created.
    void Place(CControl& control, CPoint at = { 10, 10 })
    {
        control.ComputeSizes();
        const auto width = static_cast<float>(control.GetHorizontalRange().pref);
        const auto height = static_cast<float>(control.GetVerticalRange().pref);
        control.SetFrame({ at.x, at.y, at.x + width, at.y + height });
        control.Create(&m_window);
    }

    // Shown in front; false when it never came on the screen.
    bool Show()
    {
        m_window.SetFrameRect({ 100, 100, 600, 500 });
        m_window.GetNative()->ShowActive();
        return QTest::qWaitForWindowExposed(Content()->window());
    }

    // Shown with the keyboard; false when the window manager would not activate it. Windows of
    // the tests running beside this one on the same display may take the keyboard away: ask
    // again a few times.
    bool ShowActive()
    {
        if (!Show())
            return false;
        QWidget* top = Content()->window();
        for (int attempt = 0; attempt < 5 && !top->isActiveWindow(); ++attempt) {
            top->activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(top, 1000));
        }
        return top->isActiveWindow();
    }

    QWidget* Content() { return GetContentWidget(m_window); }

    // The widget of the control's native view, as the kind Q; null when it has none.
    template <typename Q, typename NativeBase>
    static Q* WidgetOf(const CControl& control)
    {
        const auto* view = dynamic_cast<const CQtNativeView<NativeBase>*>(control.GetNativeView());
        return view ? qobject_cast<Q*>(view->GetWidget()) : nullptr;
    }

    // The system font's measures, from Qt's metrics of the application font.
    static int32_t TextWidth(const std::wstring& text)
    {
        const QFontMetricsF metrics(QApplication::font());
        return static_cast<int32_t>(std::ceil(metrics.size(0, QString::fromStdWString(text)).width())) + 4;
    }
    static int32_t LineHeight()
    {
        const QFontMetricsF metrics(QApplication::font());
        return static_cast<int32_t>(std::lround(metrics.size(0, QStringLiteral("x")).height()));
    }
    static float AverageCharWidth() { return static_cast<float>(TextWidth(std::wstring(32, L'x'))) / 32; }

    CWindow m_window { NativeWindowKind::Dialog, true };
};

// Counts the firings of an event of a control and keeps what the control said at the last one.
template <typename C>
class CFiredLog {
public:
    explicit CFiredLog(CEvent<C*>& event) { event = MakeMemberEvent<C*>(this, &CFiredLog::OnFired); }

    int m_count { 0 };
    C* m_sender { nullptr };

private:
    void OnFired(C* control)
    {
        ++m_count;
        m_sender = control;
    }
};
