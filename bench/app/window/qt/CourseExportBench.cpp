// The output of a course of 100 shapes of the built kinds, each figure beside the bare library
// doing the same work:
// - a 2000 x 1500 PNG of the whole map as the picture dialog makes it (rendered, then written
//   through the replacing write), and its writer alone, against a bare QImageWriter writing
//   the same pixels. The first export in a process does more: the driver builds its shaders
//   and the off-screen device makes its framebuffers and draws every shape anew. It is timed
//   once, before the benchmarks, so that it reaches no repetition of them; a row times an
//   export of a course whose drawings the device no longer holds, as the first export of a
//   course opened since the last one is;
// - four such courses printed on one A4 page to a PDF through the print dialog's job and Qt's
//   print dialog, in milliseconds per page, against Qt's print dialog on a bare QPrinter and a
//   bare QPainter drawing the same four page-resolution pictures on it: the user waits for
//   the dialog either way, so both sides show it and accept it as soon as it shows.
// Each beside the bare library making its pictures too: bare GL replaying the triangles of
// each picture (BareGLReplay.h), then the bare writer or the bare printer.
// The print rows also count the CPU time of all the process's threads per page, the software
// rasteriser's threads among them, which the machine's load moves less than the time, and the
// print's OpenGL calls per page, which it does not move at all, beside the tiles the page's
// cells are cut into, one off-screen render each, and the page faults per page beside the
// painter's.

#include "Bitmap.h"
#include "ImageFileType.h"
#include "IndexedPalette.h"
#include "MessageBox.h"
#include "OpenGL3Graphics.h"
#include "PageSetup.h"
#include "PlatformApp.h"
#include "PrintJob.h"
#include "QtBitmap.h"
#include "QtPageSetup.h"
#include "TileIterator.h"
#include "colours/Palette.h"
#include "course/Course.h"
#include "window/CourseImage.h"
#include "window/CoursePrintJob.h"
#include "window/CourseScene.h"
#include "window/WholeMapPrintScene.h"

#include "BareGLReplay.h"
#include "BenchReporter.h"
#include "PixelDifference.h"
#include "app/course/HundredShapeCourse.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr CSize kPictureSize { 2000, 1500 };

CCourse& Course()
{
    static const std::unique_ptr<CCourse> course = MakeHundredShapeCourse(true);
    return *course;
}

std::string Folder()
{
    static const std::string folder = [] {
        std::string pattern = "/tmp/trevalle-export-bench-XXXXXX";
        return mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }();
    return folder;
}

std::wstring WidePath(const std::string& name)
{
    const std::string path = Folder() + "/" + name;
    return { path.begin(), path.end() };
}

// The picture of the export, rendered once for the writers.
const CBitmap& Picture()
{
    static const CBitmap picture = [] {
        CBitmap bitmap(kPictureSize);
        RenderCourseImage(Course(), bitmap, true, {}, {});
        return bitmap;
    }();
    return picture;
}

// The picture dialog's export of the course; false when it failed.
bool Export(CIndexedPalette& palette)
{
    CBitmap bitmap(kPictureSize);
    return RenderCourseImage(Course(), bitmap, true, {}, {})
        && WriteImageFile(std::move(bitmap), WidePath("export.png"), &palette);
}

// The first export in this process, in milliseconds (0 when it failed), timed before any
// benchmark; the course and the output folder are made first, as an open course is there
// before the user exports it.
double FirstExport()
{
    static const double time = [] {
        Course();
        Folder();
        CIndexedPalette palette = GetPalette().GetColors();
        const auto start = std::chrono::steady_clock::now();
        const bool exported = Export(palette);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        return exported ? elapsed.count() : 0.0;
    }();
    return time;
}

// Counts the page faults of the process per iteration from here to the end of the benchmark's
// loop: memory that a step makes anew, and the heap gives back to the system after it, is
// faulted in again each time, which costs more as the machine is loaded.
class CIterationFaults {
public:
    explicit CIterationFaults(benchmark::State& state) : m_state(state), m_start(MinorFaults()) {}
    ~CIterationFaults()
    {
        m_state.counters["faults"] = benchmark::Counter(MinorFaults() - m_start, benchmark::Counter::kAvgIterations);
    }
    CIterationFaults(const CIterationFaults&) = delete;
    CIterationFaults& operator=(const CIterationFaults&) = delete;

private:
    static double MinorFaults()
    {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_minflt);
    }

    benchmark::State& m_state;
    double m_start;
};

void ExportPng(benchmark::State& state)
{
    CIndexedPalette palette = GetPalette().GetColors();
    const CIterationFaults faults(state);
    for (auto _ : state) {
        if (!Export(palette))
            state.SkipWithError("the picture could not be made");
    }
}

// Each export finds none of the course's drawings in the off-screen device, as after the
// device drew other courses; its framebuffers and the driver's shaders stay.
void ExportPngUndrawnCourse(benchmark::State& state)
{
    CIndexedPalette palette = GetPalette().GetColors();
    for (auto _ : state) {
        state.PauseTiming();
        COpenGL3Graphics::GetShared().CAcceleratedGraphics::ClearCaches();
        state.ResumeTiming();
        if (!Export(palette))
            state.SkipWithError("the picture could not be made");
    }
}

void WritePng(benchmark::State& state)
{
    CIndexedPalette palette = GetPalette().GetColors();
    for (auto _ : state) {
        if (!WriteImageFile(Picture(), WidePath("writer.png"), &palette))
            state.SkipWithError("the picture could not be written");
    }
}

void FloorQImageWriter(benchmark::State& state)
{
    const QImage image = ToPlatformImage(Picture(), false);
    const QString path = QString::fromStdString(Folder() + "/floor.png");
    for (auto _ : state) {
        QImageWriter writer(path, "png");
        if (!writer.write(image))
            state.SkipWithError("the floor could not write");
    }
}

// A picture of the course's whole map rendered by bare GL, as the export and the print make
// theirs, ready before the timing; Render gives it as Qt's image of the pixels in the format
// the export's writer (opaque) or the print's painter (with alpha) is given.
class CBareCoursePicture {
public:
    CBareCoursePicture(CCourse& course, CSize size)
        : m_scene(course)
        , m_size(size)
    {
        m_scene.SetProjection(true);
        m_scene.FitToImage(size, {});
        m_triangles = RecordTriangles(m_scene, size);
        m_renderer = std::make_unique<CBareRenderer>(m_triangles, size);
    }

    bool IsValid() const { return m_renderer->IsValid(); }

    // The rows come bottom first.
    QImage Render(QImage::Format format)
    {
        m_renderer->Render(m_pixels);
        const QImage rows(reinterpret_cast<const uchar*>(m_pixels.data()), static_cast<int>(m_size.width),
                          static_cast<int>(m_size.height), format);
        return rows.mirrored();
    }

private:
    CMapScene m_scene;
    CSize m_size;
    CBareTriangles m_triangles;
    std::unique_ptr<CBareRenderer> m_renderer;
    std::vector<CColor> m_pixels;
};

void FloorRenderAndWrite(benchmark::State& state)
{
    CBareCoursePicture picture(Course(), kPictureSize);
    if (!picture.IsValid()) {
        state.SkipWithError("no OpenGL 3.2 context");
        return;
    }
    // Its first render, which builds the driver's shaders for its context, is left out as the
    // export's first is.
    picture.Render(QImage::Format_RGBX8888);
    const QString path = QString::fromStdString(Folder() + "/floor-rendered.png");
    {
        const CIterationFaults faults(state);
        for (auto _ : state) {
            QImageWriter writer(path, "png");
            if (!writer.write(picture.Render(QImage::Format_RGBX8888)))
                state.SkipWithError("the floor could not write");
        }
    }
    // Its picture beside the export's: what the writer compresses, and so its time, depends on it.
    const QImage pixels = picture.Render(QImage::Format_RGBX8888);
    state.counters["differing_pct"] = DifferingPercent(Picture(), [&](int x, int y) {
        return reinterpret_cast<const CColor*>(pixels.constScanLine(y))[x] | 0xFF000000;
    });
}

// Counts the CPU time of all threads per iteration from here to the end of the benchmark's loop.
class CPageCpu {
public:
    explicit CPageCpu(benchmark::State& state) : m_state(state), m_start(ProcessCpuSeconds() * 1e3) {}
    ~CPageCpu()
    {
        m_state.counters["cpu_ms"] = benchmark::Counter(ProcessCpuSeconds() * 1e3 - m_start,
                                                        benchmark::Counter::kAvgIterations);
    }
    CPageCpu(const CPageCpu&) = delete;
    CPageCpu& operator=(const CPageCpu&) = delete;

private:
    benchmark::State& m_state;
    double m_start;
};

// The shared printer on A4 with quarter-inch edges, printing to a PDF.
void UsePdfPrinter()
{
    QPrinter& printer = GetSharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Folder() + "/page.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    GetPageSetup().Update();
}

// Accepts Qt's print dialog as soon as it shows.
void AcceptPrintDialogWhenShown()
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            dialog->accept();
        }
    });
    poll->start(1);
}

std::array<CCourse*, 4> PageCourses()
{
    static const std::array<std::unique_ptr<CCourse>, 3> others { MakeHundredShapeCourse(true), MakeHundredShapeCourse(),
                                                                 MakeHundredShapeCourse(true) };
    return { &Course(), others[0].get(), others[1].get(), others[2].get() };
}

void PrintFourCourses(benchmark::State& state)
{
    UsePdfPrinter();
    CWholeMapPrintScene page(GetPageSetup());
    for (CCourse* course : PageCourses())
        page.AddCourse(course, true);
    CCoursePrintJob job(page);
    const CPageCpu cpu(state);
    const CIterationFaults faults(state);
    const uint64_t callsBefore = COpenGL3Graphics::GetCallCount();
    for (auto _ : state) {
        AcceptPrintDialogWhenShown();
        if (!RunPrint(job))
            state.SkipWithError("the page was not printed");
    }
    state.counters["pages"] = benchmark::Counter(static_cast<double>(state.iterations()));
    state.counters["gl_calls"] = benchmark::Counter(static_cast<double>(COpenGL3Graphics::GetCallCount() - callsBefore),
                                                    benchmark::Counter::kAvgIterations);
}

// The page's cells, laid out for print, in the page set-up's dots.
std::vector<QRectF> PageCells()
{
    UsePdfPrinter();
    CWholeMapPrintScene page(GetPageSetup());
    for (CCourse* course : PageCourses())
        page.AddCourse(course, true);
    page.ResetForPrint();
    std::vector<QRectF> cells;
    for (const auto& cell : page.GetCells())
        cells.emplace_back(cell.rect.x0, cell.rect.y0, cell.rect.x1 - cell.rect.x0, cell.rect.y1 - cell.rect.y0);
    return cells;
}

// A new PDF printer of the shared printer's layout.
void SetUpBarePrinter(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Folder() + "/floor.pdf"));
    printer.setPageLayout(GetSharedPrinter().pageLayout());
}

// Qt's print dialog on the printer, accepted as the print's is; false when it was not.
bool AcceptBarePrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    AcceptPrintDialogWhenShown();
    return dialog.exec() == QDialog::Accepted;
}

// Showing and accepting that dialog alone, the part of every print figure it is.
void BarePrintDialog(benchmark::State& state)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpBarePrinter(printer);
    const CPageCpu cpu(state);
    for (auto _ : state) {
        if (!AcceptBarePrintDialog(printer))
            state.SkipWithError("the dialog was not accepted");
    }
}

// As a user prints with the bare library: Qt's print dialog on a new PDF printer, shown and
// accepted as the print's is, then a bare painter on it draws the pictures. The pictures
// come from `make` once the dialog is accepted, as the print renders its own after it.
template <typename Make>
void PrintBarePage(benchmark::State& state, const Make& make)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpBarePrinter(printer);
    if (!AcceptBarePrintDialog(printer)) {
        state.SkipWithError("the dialog was not accepted");
        return;
    }
    const std::vector<std::pair<QRectF, QImage>> pictures = make();
    QPainter painter(&printer);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    painter.translate(-printable.left(), -printable.top());
    painter.scale(printer.resolution() / 300.0, printer.resolution() / 300.0);
    for (const auto& [rect, image] : pictures)
        painter.drawImage(rect, image);
    painter.end();
}

// The same four pictures at page resolution, made before the timing, printed by the bare
// library.
void FloorPrintPainter(benchmark::State& state)
{
    const std::vector<QRectF> cells = PageCells();
    std::vector<std::pair<QRectF, QImage>> pictures;
    const std::array<CCourse*, 4> courses = PageCourses();
    for (size_t i = 0; i < courses.size(); ++i) {
        const QRectF& rect = cells[i];
        CBitmap bitmap({ static_cast<float>(rect.width()), static_cast<float>(rect.height()) });
        RenderCourseImage(*courses[i], bitmap, true, {}, {});
        pictures.emplace_back(rect, ToPlatformImage(bitmap, false));
    }
    const CPageCpu cpu(state);
    const CIterationFaults faults(state);
    for (auto _ : state)
        PrintBarePage(state, [&pictures] { return pictures; });
}

// The four pictures rendered by bare GL, with the alpha the print's pictures have, then
// printed by the bare library.
void FloorPrintRenderAndPaint(benchmark::State& state)
{
    const std::vector<QRectF> cells = PageCells();
    std::vector<std::unique_ptr<CBareCoursePicture>> renders;
    const std::array<CCourse*, 4> courses = PageCourses();
    for (size_t i = 0; i < courses.size(); ++i) {
        const CSize size { static_cast<float>(cells[i].width()), static_cast<float>(cells[i].height()) };
        renders.push_back(std::make_unique<CBareCoursePicture>(*courses[i], size));
        if (!renders.back()->IsValid()) {
            state.SkipWithError("no OpenGL 3.2 context");
            return;
        }
    }
    const CPageCpu cpu(state);
    for (auto _ : state) {
        PrintBarePage(state, [&] {
            std::vector<std::pair<QRectF, QImage>> pictures;
            for (size_t i = 0; i < renders.size(); ++i)
                pictures.emplace_back(cells[i], renders[i]->Render(QImage::Format_RGBA8888));
            return pictures;
        });
    }
}

// The run's counter of that name, 0 when either is missing.
double CounterOf(const CRecordingReporter& reporter, const std::string& name, const std::string& counter)
{
    const CRecordingReporter::Run* run = reporter.Find(name);
    const auto found = run ? run->counters.find(counter) : decltype(run->counters.end()) {};
    return run && found != run->counters.end() ? found->second.value : 0.0;
}

// The tiles the page's cells are printed in, each one off-screen render.
int CountPageTiles()
{
    int tiles = 0;
    for (const QRectF& cell : PageCells())
        for (CTileIterator walk({ static_cast<float>(cell.width()), static_cast<float>(cell.height()) }); !walk.IsDone();
             walk.Next())
            ++tiles;
    return tiles;
}

void PrintSummary(const CRecordingReporter& reporter)
{
    const double floorWrite = reporter.TimeOf("FloorQImageWriter/real_time");
    const double exported = reporter.TimeOf("ExportPng/real_time");
    const double written = reporter.TimeOf("WritePng/real_time");
    std::printf("PNG of %zu shapes at %.0f x %.0f:\n", Course().GetShapes().size(), kPictureSize.width,
                kPictureSize.height);
    std::printf("  the picture dialog's export (render and write): %.1f ms, %.2fx a bare QImageWriter writing the "
                "same pixels (%.1f ms)\n",
                exported, Ratio(exported, floorWrite), floorWrite);
    std::printf("  its writer alone: %.1f ms, %.2fx the bare QImageWriter\n", written, Ratio(written, floorWrite));
    const double floorRenderWrite = reporter.TimeOf("FloorRenderAndWrite/real_time");
    std::printf("  the export beside bare GL rendering the picture and the bare QImageWriter writing it (%.1f ms; "
                "%.2f%% of its pixels differ): %.2fx (goal at most 1.25)\n",
                floorRenderWrite, CounterOf(reporter, "FloorRenderAndWrite/real_time", "differing_pct"),
                Ratio(exported, floorRenderWrite));
    std::printf("  page faults per picture: the export %.0f, that floor %.0f\n",
                CounterOf(reporter, "ExportPng/real_time", "faults"),
                CounterOf(reporter, "FloorRenderAndWrite/real_time", "faults"));
    const double undrawn = reporter.TimeOf("ExportPngUndrawnCourse/real_time");
    std::printf("  an export of a course the device holds no drawings of: %.1f ms, %.2fx that floor; the first export "
                "in this process, once: %.1f ms, %.2fx\n",
                undrawn, Ratio(undrawn, floorRenderWrite), FirstExport(), Ratio(FirstExport(), floorRenderWrite));
    const double printed = reporter.TimeOf("PrintFourCourses/real_time");
    const double floorPrint = reporter.TimeOf("FloorPrintPainter/real_time");
    const double dialog = reporter.TimeOf("BarePrintDialog/real_time");
    std::printf("four courses on one A4 page to PDF, each side through Qt's print dialog: %.1f ms per page, %.2fx Qt's "
                "print dialog and a bare QPainter on its QPrinter drawing the same four pictures, made before (%.1f "
                "ms; goal at most 2)\n",
                printed, Ratio(printed, floorPrint), floorPrint);
    const double floorRenderPrint = reporter.TimeOf("FloorPrintRenderAndPaint/real_time");
    std::printf("  beside bare GL rendering the four pictures for that dialog and painter (%.1f ms): %.2fx\n",
                floorRenderPrint, Ratio(printed, floorRenderPrint));
    std::printf("  the dialog alone: %.1f ms; without it on either side %.2fx the painter and %.2fx bare GL and the "
                "painter\n",
                dialog, Ratio(printed - dialog, floorPrint - dialog), Ratio(printed - dialog, floorRenderPrint - dialog));
    const auto cpuOf = [&reporter](const std::string& name) { return CounterOf(reporter, name, "cpu_ms"); };
    const double printedCpu = cpuOf("PrintFourCourses/real_time");
    const double painterCpu = cpuOf("FloorPrintPainter/real_time");
    std::printf("  CPU time of all threads per page: %.1f ms, %.2fx the painter's %.1f ms; bare GL and the painter "
                "%.1f ms; the dialog alone %.1f ms\n",
                printedCpu, Ratio(printedCpu, painterCpu), painterCpu, cpuOf("FloorPrintRenderAndPaint/real_time"),
                cpuOf("BarePrintDialog/real_time"));
    std::printf("  page faults per page: %.0f, the painter's %.0f\n", CounterOf(reporter, "PrintFourCourses/real_time", "faults"),
                CounterOf(reporter, "FloorPrintPainter/real_time", "faults"));
    std::printf("  GL calls per page: %.0f; off-screen renders per page: %d for %zu cells, each at most %.0f x %.0f\n",
                CounterOf(reporter, "PrintFourCourses/real_time", "gl_calls"), CountPageTiles(), PageCells().size(),
                GetOffscreenLimit(false).width, GetOffscreenLimit(false).height);
    std::fflush(stdout);
}

CMessageBox::Button PrintBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    std::fprintf(stderr, "error box: %ls\n", text.c_str());
    return CMessageBox::OK;
}

}

BENCHMARK(ExportPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportPngUndrawnCourse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WritePng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorQImageWriter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorRenderAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PrintFourCourses)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BarePrintDialog)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorPrintPainter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorPrintRenderAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    CMessageBox::SetPresenter(PrintBox);
    PlatformInit(argc, argv);
    if (FirstExport() <= 0)
        std::fprintf(stderr, "the first export failed\n");
    // Five repetitions, each figure their median, unless the command line says otherwise.
    const int result = RunBenchmarks(
        argc, argv, { "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true" }, PrintSummary);
    QDir(QString::fromStdString(Folder())).removeRecursively();
    return result;
}
