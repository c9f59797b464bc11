// Opening the property dialog of 20 selected shapes: the dialog made for their kind, fed each
// shape, laid out and run modally until its window shows; once for a kind with the common rows
// only (the table) and once for the bar jumps, whose dialog has a type pop-up and the wings
// panel. Each floor is a bare QDialog with the same controls, run with exec() until its
// window shows.

#include "PlatformApp.h"
#include "Transform.h"
#include "course/Course.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include "BenchReporter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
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
constexpr uint32_t kTableTypeId = Kind::Table.typeId;
// The single bar jump, and its winged palette entry.
constexpr uint32_t kBarJumpTypeId = Kind::OneBarJump.typeId;
constexpr CStringTable::Id kWingedBarJumpNameId = UiText::KindWingedOneBar;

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

// The kind's dialog on 20 of its shapes, placed with the template of that palette entry
// (none: no template).
void OpenDialogOn20Shapes(benchmark::State& state, uint32_t typeId, CStringTable::Id paletteNameId)
{
    CCourse course;
    const CShapeType* type = FindShapeType(typeId);
    if (!type) {
        state.SkipWithError("no such kind");
        return;
    }
    const std::unique_ptr<CShapeDialog> made =
        paletteNameId == CShapeType::kUnsetNameId ? nullptr : type->CreatePropertiesDialog(&course, paletteNameId);
    for (int i = 0; i < kShapes; ++i) {
        CTransform placement;
        placement.SetTranslation2D({ 600.0f + 600.0f * static_cast<float>(i % 5), 600.0f + 600.0f * static_cast<float>(i / 5) });
        std::unique_ptr<CShape> shape = CreateShapeAt(*type, &course, placement, made.get());
        shape->SetSelected(true);
        course.InsertIntoShapeSet(shape.release());
    }
    for (auto _ : state) {
        std::unique_ptr<CShapeDialog> dialog = type->CreatePropertiesDialog(&course, CShapeType::kUnsetNameId);
        for (const CShape* shape : course.GetShapes())
            shape->AddToPropertiesDialog(dialog.get());
        CShapeDialog* shown = dialog.get();
        EndWhenShown([shown] { shown->GetCancelButton().m_clickEvent.Fire(&shown->GetCancelButton()); });
        dialog->DoModal();
    }
}

void OpenPropertyDialogOn20Shapes(benchmark::State& state)
{
    OpenDialogOn20Shapes(state, kTableTypeId, CShapeType::kUnsetNameId);
}

void OpenJumpDialogOn20Jumps(benchmark::State& state)
{
    OpenDialogOn20Shapes(state, kBarJumpTypeId, kWingedBarJumpNameId);
}

void BareJumpDialogFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* types = new QComboBox;
        for (int i = 0; i < 17; ++i)
            types->addItem(QStringLiteral("Jump type %1").arg(i));
        layout->addWidget(new QLabel(QStringLiteral("Type:")));
        layout->addWidget(types);
        layout->addWidget(new QRadioButton(QStringLiteral("Without wings")));
        layout->addWidget(new QRadioButton(QStringLiteral("With wings, wing width:")));
        layout->addWidget(new QLineEdit(QStringLiteral("2'")));
        layout->addWidget(new QLabel(QStringLiteral("Width between uprights:")));
        layout->addWidget(new QLineEdit(QStringLiteral("4'6\"")));
        layout->addWidget(new QPushButton(QStringLiteral("Colors...")));
        layout->addWidget(new QCheckBox(QStringLiteral("Show this dialog when Single Jump is chosen for placing")));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        layout->addWidget(buttons);
        EndWhenShown([&dialog] { dialog.reject(); });
        dialog.exec();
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
BENCHMARK(OpenJumpDialogOn20Jumps)->Unit(benchmark::kMillisecond);
BENCHMARK(BareJumpDialogFloor)->Unit(benchmark::kMillisecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const double dialog = reporter.TimeOf("OpenPropertyDialogOn20Shapes");
    const double floor = reporter.TimeOf("BareDialogFloor");
    std::printf("property dialog on %d selected shapes, to the shown window: %.2f ms (goal < 100 ms), "
                "%.2fx a bare QDialog at %.2f ms\n",
                kShapes, dialog, Ratio(dialog, floor), floor);
    const double jumps = reporter.TimeOf("OpenJumpDialogOn20Jumps");
    const double jumpFloor = reporter.TimeOf("BareJumpDialogFloor");
    std::printf("jump dialog on %d selected bar jumps, to the shown window: %.2f ms (goal < 100 ms), "
                "%.2fx a bare QDialog of its controls at %.2f ms\n",
                kShapes, jumps, Ratio(jumps, jumpFloor), jumpFloor);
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
