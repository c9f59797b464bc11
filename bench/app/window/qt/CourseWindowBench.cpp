// The course window with a course of 100 shapes of the built kinds (a file written once):
// - opening the file to the end of the window's first paint of its map, against the bare
//   steps: reading the same file into a course and showing a QMainWindow of the window's size
//   with the same menus (menu bar and context menu, the same items), the same controls in the
//   same places (the pop-up list with its items, the buttons, the scroll bars with their
//   ranges), the framework's other panels as bare widgets painting their pixels, and a bare
//   widget in the map's place painting the same map scene through the same renderer; both
//   open in a turn of a running event loop, one after the other in each iteration;
// - one line step of the horizontal scroll bar (zoomed in by 2) to the end of the paint that
//   follows, against a bare widget of the view's size and a QScrollBar of the same range, whose
//   step moves the eye of the same view record by the line step and repaints the widget through
//   the same renderer: the same picture, checked, moved as far;
// - the map's shape layer after one shape changed (the shape rebuilt, the layer rebuilt and
//   gone through by a device that keeps its findings by key, as renderers keep recordings)
//   beside every layer after every shape changed (RefreshViewCaches).
// All on the offscreen platform, through the Qt graphics.

#include "DocWindow.h"
#include "MeasureGraphics.h"
#include "Panel.h"
#include "QtPanelView.h"
#include "course/Course.h"
#include "shapes/ViewCamera.h"
#include "course/CourseText.h"
#include "shapes/Shape.h"
#include "window/CourseScene.h"
#include "window/CourseWindow.h"

#include "BenchReporter.h"
#include "CourseWindowBenchSupport.h"
#include "app/course/HundredShapeCourse.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr CSize kFrameSize { 2000, 1500 };

// What the floor copies of the course window: its size, its menus, and its content's
// widgets in their places, the map among them.
struct CMenuLook;

// An item: its text, empty for a separator, its keys, tool tip and states, or a submenu.
struct CMenuItemLook {
    QString text;
    QList<QKeySequence> shortcuts;
    QString toolTip;
    bool enabled { true };
    bool visible { true };
    bool checkable { false };
    std::shared_ptr<CMenuLook> submenu;
};

struct CMenuLook {
    QString title;
    std::vector<CMenuItemLook> items;
};

struct CContentWidgetLook {
    enum class Kind { Map, PopUp, Button, ScrollBar, Panel };
    Kind kind { Kind::Panel };
    QRect rect;
    QStringList texts;
    Qt::Orientation orientation { Qt::Horizontal };
    int minimum { 0 }, maximum { 0 }, pageStep { 0 }, value { 0 };
    QPixmap pixels;
};

struct CCourseWindowLook {
    QSize size;
    std::vector<CMenuLook> menus;
    std::vector<CMenuLook> contextMenus;
    std::vector<CContentWidgetLook> content;
};

CCourseWindowLook g_look;

CMenuLook LookOf(QMenu& menu)
{
    CMenuLook look { menu.title(), {} };
    for (QAction* action : menu.actions()) {
        CMenuItemLook& item = look.items.emplace_back();
        if (action->menu()) {
            item.submenu = std::make_shared<CMenuLook>(LookOf(*action->menu()));
            continue;
        }
        if (action->isSeparator())
            continue;
        item.text = action->text();
        item.shortcuts = action->shortcuts();
        item.toolTip = action->toolTip();
        item.enabled = action->isEnabled();
        item.visible = action->isVisible();
        item.checkable = action->isCheckable();
    }
    return look;
}

void CollectMenus(const CMenuLook& look, std::vector<QString>& titles)
{
    titles.push_back(look.title);
    for (const CMenuItemLook& item : look.items)
        if (item.submenu)
            CollectMenus(*item.submenu, titles);
}

CContentWidgetLook LookOf(QWidget& widget, const QWidget* map)
{
    CContentWidgetLook look;
    look.rect = widget.geometry();
    if (&widget == map) {
        look.kind = CContentWidgetLook::Kind::Map;
    } else if (auto* popUp = qobject_cast<QComboBox*>(&widget)) {
        look.kind = CContentWidgetLook::Kind::PopUp;
        for (int i = 0; i < popUp->count(); ++i)
            look.texts << popUp->itemText(i);
        look.value = popUp->currentIndex();
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        look.kind = CContentWidgetLook::Kind::Button;
        look.texts << button->text();
    } else if (auto* bar = qobject_cast<QScrollBar*>(&widget)) {
        look.kind = CContentWidgetLook::Kind::ScrollBar;
        look.orientation = bar->orientation();
        look.minimum = bar->minimum();
        look.maximum = bar->maximum();
        look.pageStep = bar->pageStep();
        look.value = bar->value();
    } else {
        look.pixels = widget.grab();
    }
    return look;
}

// The window's look, with its context menu: the menus made with it that its menu bar does not
// hold.
void NoteLook(CCourseWindow& window, const QList<QWidget*>& widgetsBefore)
{
    QWidget* map = GetPanelWidget(window.GetView());
    auto* top = qobject_cast<QMainWindow*>(map->window());
    g_look = {};
    g_look.size = top->size();
    std::vector<QString> barTitles;
    for (QAction* action : top->menuBar()->actions()) {
        if (action->menu()) {
            g_look.menus.push_back(LookOf(*action->menu()));
            CollectMenus(g_look.menus.back(), barTitles);
        }
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu && !widgetsBefore.contains(widget) && std::ranges::find(barTitles, menu->title()) == barTitles.end())
            g_look.contextMenus.push_back(LookOf(*menu));
    }
    for (QObject* child : top->centralWidget()->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isVisible())
            g_look.content.push_back(LookOf(*widget, map));
}

// Runs the step in a turn of a running event loop, where the user's commands run: the platform
// keeps what it may keep within a turn (the preferences' file looked at once). The seconds
// from the turn's start to the step's end, below 0 when the step failed.
template <typename Step>
double TimeInEventLoop(Step step)
{
    QEventLoop loop;
    double seconds = -1;
    QTimer::singleShot(0, &loop, [&] {
        QElapsedTimer timer;
        timer.start();
        if (step())
            seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        loop.quit();
    });
    loop.exec();
    return seconds;
}

// Opens the file into a window and waits for its view's first paint, then closes the window
// untimed; below 0 when the file could not be read. With a list of the widgets there were
// before, the opening notes the window's look for the floor.
double OpenAndPaint(const std::wstring& path, const QList<QWidget*>* widgetsBefore = nullptr)
{
    CCourseWindow* window = nullptr;
    const double seconds = TimeInEventLoop([&] {
        if (!OpenCourseFile(path, nullptr))
            return false;
        int visible = 0;
        window = dynamic_cast<CCourseWindow*>(CDocWindow::GetWindowList(visible).front());
        const CPaintCounter counter(GetPanelWidget(window->GetView()));
        WaitForPaint(counter, 0);
        return true;
    });
    if (!window)
        return -1;
    if (widgetsBefore)
        NoteLook(*window, *widgetsBefore);
    window->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

void FillMenu(QMenu& menu, const CMenuLook& look)
{
    for (const CMenuItemLook& item : look.items) {
        if (item.submenu) {
            FillMenu(*menu.addMenu(item.submenu->title), *item.submenu);
            continue;
        }
        if (item.text.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(item.text);
        action->setShortcuts(item.shortcuts);
        action->setToolTip(item.toolTip);
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
        action->setCheckable(item.checkable);
    }
}

// A bare widget painting the pixels a panel of the course window painted.
class CPixelsWidget final : public QWidget {
public:
    CPixelsWidget(const QPixmap& pixels, QWidget* parent) : QWidget(parent), m_pixels(pixels) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, m_pixels); }

private:
    QPixmap m_pixels;
};

// The content's widget of that look; the map's widget comes through the last argument.
QWidget* MakeContentWidget(const CContentWidgetLook& look, QWidget* content, CCourseScene& scene,
                           CBareCourseWidget*& map)
{
    QWidget* widget = nullptr;
    switch (look.kind) {
    case CContentWidgetLook::Kind::Map:
        widget = map = new CBareCourseWidget(scene);
        widget->setParent(content);
        break;
    case CContentWidgetLook::Kind::PopUp: {
        auto* popUp = new QComboBox(content);
        popUp->addItems(look.texts);
        popUp->setCurrentIndex(look.value);
        widget = popUp;
        break;
    }
    case CContentWidgetLook::Kind::Button:
        widget = new QPushButton(look.texts.value(0), content);
        break;
    case CContentWidgetLook::Kind::ScrollBar: {
        auto* bar = new QScrollBar(look.orientation, content);
        bar->setRange(look.minimum, look.maximum);
        bar->setPageStep(look.pageStep);
        bar->setValue(look.value);
        widget = bar;
        break;
    }
    case CContentWidgetLook::Kind::Panel:
        widget = new CPixelsWidget(look.pixels, content);
        break;
    }
    widget->setGeometry(look.rect);
    return widget;
}

// The bare steps: the file read into a course, and a window of the course window's look
// shown until its map has painted; below 0 when the file could not be read. The window is
// closed untimed, as the course window is.
double OpenFloorAndPaint(const std::wstring& path)
{
    std::unique_ptr<CCourse> course;
    std::unique_ptr<CMapScene> scene;
    std::unique_ptr<QMainWindow> window;
    std::vector<std::unique_ptr<QMenu>> contextMenus;
    const double seconds = TimeInEventLoop([&] {
        course = std::make_unique<CCourse>(L"Hundred.agl", path);
        if (!ReadCourseFile(*course, path, {}))
            return false;
        scene = std::make_unique<CMapScene>(*course);
        scene->ShowSelection(true);
        scene->SetProjection(false);
        window = std::make_unique<QMainWindow>();
        for (const CMenuLook& menu : g_look.menus)
            FillMenu(*window->menuBar()->addMenu(menu.title), menu);
        for (const CMenuLook& menu : g_look.contextMenus) {
            contextMenus.push_back(std::make_unique<QMenu>(menu.title));
            FillMenu(*contextMenus.back(), menu);
        }
        auto* content = new QWidget;
        window->setCentralWidget(content);
        CBareCourseWidget* map = nullptr;
        for (const CContentWidgetLook& look : g_look.content)
            MakeContentWidget(look, content, *scene, map);
        window->resize(g_look.size);
        window->show();
        while (map->m_paints == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return true;
    });
    window.reset();
    contextMenus.clear();
    scene.reset();
    course.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each iteration opens the file into a course window and into the floor's window, the floor
// first in every other one, so that both meet the same load of a shared machine. The
// iteration's time is the course window's; the counters hold both medians in milliseconds.
void OpenToFirstPaint(benchmark::State& state)
{
    const std::wstring& path = CourseFile();
    // The first window loads what every later one finds ready (the recent files, fonts), and
    // gives the floor its look.
    const QList<QWidget*> widgetsBefore = QApplication::topLevelWidgets();
    if (OpenAndPaint(path, &widgetsBefore) < 0 || OpenFloorAndPaint(path) < 0) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    std::vector<double> course;
    std::vector<double> floor;
    for (auto _ : state) {
        const bool floorFirst = course.size() % 2 == 1;
        const double floorBefore = floorFirst ? OpenFloorAndPaint(path) : 0;
        const double courseSeconds = OpenAndPaint(path);
        const double floorSeconds = floorFirst ? floorBefore : OpenFloorAndPaint(path);
        if (courseSeconds < 0 || floorSeconds < 0) {
            state.SkipWithError("the course file could not be read");
            return;
        }
        course.push_back(courseSeconds);
        floor.push_back(floorSeconds);
        state.SetIterationTime(courseSeconds);
    }
    state.counters["median_ms"] = Median(course) * 1e3;
    state.counters["floor_median_ms"] = Median(floor) * 1e3;
}

// A course window zoomed in by 2 on the course.
CCourseWindow& ZoomedWindow()
{
    CCourseWindow* window = CCourseWindow::Open(MakeHundredShapeCourse());
    CCourse& course = *window->GetCourse();
    CViewCamera record = course.GetViewSettings();
    const CVector3 eye = record.GetPosition();
    record.SetPosition({ eye.x, eye.y, eye.z / 2 });
    course.SetViewSettings(record);
    course.SetMotion(Motion::None);
    course.StateChanged();
    return *window;
}

QScrollBar* HorizontalBarOf(QWidget* window)
{
    for (QScrollBar* bar : window->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            return bar;
    return nullptr;
}

// Pixels a step repainted on average: a count the machine's load does not move.
void SetPixelCounter(benchmark::State& state, const CPaintCounter& counter)
{
    const auto steps = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["pixels"] = static_cast<double>(counter.m_pixels) / steps;
}

void ScrollLineToPixels(benchmark::State& state)
{
    CCourseWindow& window = ZoomedWindow();
    QWidget* view = GetPanelWidget(window.GetView());
    QScrollBar* bar = HorizontalBarOf(view->window());
    if (!bar) {
        state.SkipWithError("no scroll bar");
        return;
    }
    QCoreApplication::processEvents();
    const CPaintCounter counter(view);
    int i = 0;
    for (auto _ : state) {
        const int before = counter.m_paints;
        // To and fro, so that every step moves.
        bar->triggerAction((i++ & 1) ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        WaitForPaint(counter, before);
    }
    state.counters["step"] = window.GetScroller().GetLineStep();
    SetPixelCounter(state, counter);
    window.CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the floor of a line step copies of the zoomed window: its view's size and picture, the
// view record, the line step, and its horizontal bar's size and range.
struct CZoomedLook {
    QSize size;
    QSize barSize;
    QImage picture;
    CViewCamera record;
    float lineStep { 0 };
    int minimum { 0 }, maximum { 0 }, pageStep { 0 }, value { 0 };
};

std::optional<CZoomedLook> LookOfZoomedWindow()
{
    CCourseWindow& window = ZoomedWindow();
    QWidget* view = GetPanelWidget(window.GetView());
    QScrollBar* bar = HorizontalBarOf(view->window());
    std::optional<CZoomedLook> look;
    if (bar) {
        QCoreApplication::processEvents();
        look = CZoomedLook { view->size(), bar->size(), view->grab().toImage().convertToFormat(QImage::Format_RGB32),
                             window.GetCourse()->GetViewSettings(), window.GetScroller().GetLineStep(),
                             bar->minimum(), bar->maximum(), bar->pageStep(), bar->value() };
    }
    window.CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return look;
}

// A bare widget of the view's size showing the same course through the same view record, and a
// QScrollBar of the same size and range below it whose step moves the record's eye by the line step and
// repaints the widget at once, as the view repaints. Its first picture must be the view's.
void ScrollLineToPixelsFloor(benchmark::State& state)
{
    const std::optional<CZoomedLook> look = LookOfZoomedWindow();
    if (!look) {
        state.SkipWithError("no scroll bar");
        return;
    }
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    course->SetViewSettings(look->record);
    CMapScene scene(*course);
    scene.SetProjection(false);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* view = new CBareCourseWidget(scene);
    view->setFixedSize(look->size);
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setFixedSize(look->barSize);
    bar->setRange(look->minimum, look->maximum);
    bar->setPageStep(look->pageStep);
    bar->setValue(look->value);
    layout->addWidget(view);
    layout->addWidget(bar);
    QObject::connect(bar, &QScrollBar::valueChanged, view, [&](int value) {
        CViewCamera record = look->record;
        const CVector3 eye = record.GetPosition();
        record.SetPosition({ eye.x + static_cast<float>(value - look->value) * look->lineStep, eye.y, eye.z });
        course->SetViewSettings(record);
        view->repaint();
    });
    window.show();
    while (view->m_paints == 0)
        QCoreApplication::processEvents();
    if (view->grab().toImage().convertToFormat(QImage::Format_RGB32) != look->picture) {
        state.SkipWithError("the floor's picture is not the view's");
        return;
    }
    const CPaintCounter counter(view);
    int i = 0;
    for (auto _ : state) {
        const int before = view->m_paints;
        bar->triggerAction((i++ & 1) ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        while (view->m_paints == before)
            QCoreApplication::processEvents();
    }
    SetPixelCounter(state, counter);
}

// The map scene of the course, its layers gone through once by the measuring device, which
// keeps what it found by the drawables' keys as a renderer keeps its recordings: a layer
// whose key is new is gone through again, and inside it only the faces whose keys changed.
struct CMapLayers {
    CMapLayers() : m_course(MakeHundredShapeCourse()), m_scene(*m_course)
    {
        m_scene.FitToImage(kFrameSize, {});
        GoThrough();
    }

    void GoThrough()
    {
        for (const CSubshape* layer : m_scene.m_layers)
            if (layer)
                CMeasureGraphics::GetObject().MeasureSubshape(layer);
    }

    std::unique_ptr<CCourse> m_course;
    CMapScene m_scene;
};

void MapLayerAfterOneShapeChanged(benchmark::State& state)
{
    CMapLayers map;
    CShape* shape = NthShape(*map.m_course, map.m_course->GetShapes().size() / 2);
    for (auto _ : state) {
        shape->Rebuild();
        map.m_scene.RebuildLayer(CCourseListener::kShapeLayer);
        map.GoThrough();
    }
}

void MapLayersAfterEveryShapeChanged(benchmark::State& state)
{
    CMapLayers map;
    for (auto _ : state) {
        map.m_course->RefreshViewCaches();
        map.m_scene.RebuildAll();
        map.GoThrough();
    }
}

BENCHMARK(OpenToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(40)->UseManualTime();
BENCHMARK(ScrollLineToPixels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScrollLineToPixelsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MapLayerAfterOneShapeChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(MapLayersAfterEveryShapeChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PrintSummary(const CRecordingReporter& reporter)
{
    if (const CRecordingReporter::Run* run = reporter.Find("OpenToFirstPaint/iterations:40/manual_time");
        run && !run->error_occurred) {
        const double open = run->counters.at("median_ms");
        const double openFloor = run->counters.at("floor_median_ms");
        std::printf("open a 100-shape course file to its first painted window: %.2f ms, %.2fx the bare steps at "
                    "%.2f ms (goal <= 1.5x)\n",
                    open, Ratio(open, openFloor), openFloor);
    }
    const double scroll = reporter.TimeOf("ScrollLineToPixels/real_time");
    const double scrollFloor = reporter.TimeOf("ScrollLineToPixelsFloor/real_time");
    if (scroll > 0 && scrollFloor > 0)
        std::printf("one line step of the map's scroll bar to pixels: %.2f ms (goal < 16.7 ms), %.2fx a bare widget "
                    "at %.2f ms (goal <= 1.2x)\n",
                    scroll, scroll / scrollFloor, scrollFloor);
    const double one = reporter.TimeOf("MapLayerAfterOneShapeChanged/real_time");
    const double every = reporter.TimeOf("MapLayersAfterEveryShapeChanged/real_time");
    if (one > 0 && every > 0)
        std::printf("map's shape layer rebuilt after one shape changed: %.0f us, %.1f%% of a full rebuild after every "
                    "shape changed at %.0f us\n",
                    one, 100 * one / every, every);
}

}

int main(int argc, char** argv)
{
    // Windows need a platform, not a display; without one the view and the floors alike draw
    // through the Qt graphics.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    return RunCourseWindowBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
