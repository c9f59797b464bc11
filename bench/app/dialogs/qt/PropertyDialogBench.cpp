// Opening the property dialog of 20 selected shapes: the dialog made for their kind, fed each
// shape, laid out and run modally until its window shows. The floor is a bare QDialog with
// the same controls, run with exec() until its window shows.

#include "PlatformApp.h"
#include "Transform.h"
#include "course/Course.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include "BenchReporter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int kShapes = 20;
// The table: a kind whose shapes are built and whose dialog has the common rows only.
constexpr uint32_t kTableTypeId = 300;

// Once the modal window shows, `end` closes it; polled at every pass of the loop.
void EndWhenShown(const std::function<void()>& end)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, end] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        end();
    });
    poll->start(0);
}

void OpenPropertyDialogOn20Shapes(benchmark::State& state)
{
    CCourse course;
    const CShapeType* type = FindShapeType(kTableTypeId);
    if (!type) {
        state.SkipWithError("no table kind");
        return;
    }
    for (int i = 0; i < kShapes; ++i) {
        CTransform placement;
        placement.SetTranslation2D({ 600.0f + 600.0f * static_cast<float>(i % 5), 600.0f + 600.0f * static_cast<float>(i / 5) });
        std::unique_ptr<CShape> shape = CreateShapeAt(*type, &course, placement, nullptr);
        shape->SetSelected(true);
        course.InsertIntoShapeSet(shape.release());
    }
    for (auto _ : state) {
        std::unique_ptr<CShapePropertiesDlg> dialog = type->CreatePropertiesDialog(&course, CShapeType::kUnsetNameId);
        for (const CShape* shape : course.GetShapes())
            shape->AddToPropertiesDialog(dialog.get());
        CShapePropertiesDlg* shown = dialog.get();
        EndWhenShown([shown] { shown->GetCancelButton().m_clickEvent.Fire(&shown->GetCancelButton()); });
        dialog->DoModal();
    }
}

void BareDialogFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QPushButton(QStringLiteral("Colors...")));
        layout->addWidget(new QCheckBox(QStringLiteral("Show this dialog when Table is chosen for placing")));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        EndWhenShown([&dialog] { dialog.reject(); });
        dialog.exec();
    }
}

BENCHMARK(OpenPropertyDialogOn20Shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDialogFloor)->Unit(benchmark::kMillisecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const double dialog = reporter.TimeOf("OpenPropertyDialogOn20Shapes");
    const double floor = reporter.TimeOf("BareDialogFloor");
    std::printf("property dialog on %d selected shapes, to the shown window: %.2f ms (goal < 100 ms), "
                "%.2fx a bare QDialog at %.2f ms\n",
                kShapes, dialog, Ratio(dialog, floor), floor);
}

}

int main(int argc, char** argv)
{
    // Windows need a platform, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TREVALLE_DISABLE_OPENGL", "1", 0);
    PlatformInit(argc, argv);
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
