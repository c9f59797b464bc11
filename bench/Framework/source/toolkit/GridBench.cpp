// One layout pass of a dialog of 200 controls (49 rows of a label, a field, a stepper and a
// pop-up, and a row of four buttons, framed by the dialog's margins): every range computed
// bottom-up, then every frame handed down, in a window whose width changes at each pass so that
// every frame changes. Its floor does the same arithmetic over plain arrays: the rows' sizes
// summed, the extra width shared by stretch and 200 rectangles written.

#include "Grid.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRows = 49;
constexpr int kButtons = 4;
constexpr int kControlCount = kRows * 4 + kButtons;

// A control of fixed ranges without a native view, as a dialog's controls are before creation.
class CBenchControl final : public CControl {
public:
    CBenchControl(const CSizeRange& horizontal, const CSizeRange& vertical)
    {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    void ComputeSizes() override {}
    void Create(CWindow*) override {}
};

// The ranges of one row's controls: label, field (stretches), stepper, pop-up.
const std::array<CSizeRange, 4> kRowWidths { CSizeRange { 90, 120, 0, 0 }, CSizeRange { 60, 160, 0, 1 },
                                             CSizeRange { 19, 19, 19, 0 }, CSizeRange { 80, 100, 0, 0 } };
// Each centred in its row.
const std::array<CSizeRange, 4> kRowHeights { CSizeRange { 17, 17, 0, 0 }, CSizeRange { 22, 22, 0, 0 },
                                              CSizeRange { 27, 27, 0, 0 }, CSizeRange { 26, 26, 0, 0 } };
constexpr CSizeRange kButtonWidth { 80, 90, 0, 0 };
constexpr CSizeRange kButtonHeight { 32, 32, 0, 0 };

class CDialog {
public:
    CDialog()
    {
        for (int row = 0; row < kRows; ++row) {
            auto& grid = m_rowGrids.emplace_back(std::make_unique<CGrid>(GridGrowth::Right));
            for (size_t i = 0; i < kRowWidths.size(); ++i) {
                if (i > 0)
                    grid->Append(&CSpacer::HGap8);
                grid->Append(m_controls.emplace_back(std::make_unique<CBenchControl>(kRowWidths[i], kRowHeights[i])).get());
            }
            m_rows.Append(grid.get());
            m_rows.Append(&CSpacer::VGap6);
        }
        // The buttons right-aligned, 12 apart.
        m_buttons.AppendSpacer();
        for (int i = 0; i < kButtons; ++i) {
            if (i > 0)
                m_buttons.Append(&CSpacer::HGap12);
            m_buttons.Append(m_controls.emplace_back(std::make_unique<CBenchControl>(kButtonWidth, kButtonHeight)).get());
        }
        m_middle.SetCellAt(0, &CSpacer::VGap14);
        m_middle.SetCellAt(1, &m_rows);
        m_middle.SetCellAt(2, &CSpacer::VGap12);
        m_middle.SetCellAt(3, &m_buttons);
        m_middle.SetCellAt(4, &CSpacer::VGap20);
        m_outer.SetCellAt(0, &CSpacer::HGap20);
        m_outer.SetCellAt(1, &m_middle);
        m_outer.SetCellAt(2, &CSpacer::HGap20);
    }

    // Both passes, as a window lays its content out.
    void Layout(float width, float height)
    {
        m_outer.ComputeSizesFor({ width, height });
        m_outer.SetFrame({ 0, 0, width, height });
    }

    int CountControls() const { return static_cast<int>(m_controls.size()); }
    const CControl& GetControl(int i) const { return *m_controls[static_cast<size_t>(i)]; }

private:
    std::vector<std::unique_ptr<CControl>> m_controls;
    std::vector<std::unique_ptr<CGrid>> m_rowGrids;
    CGrid m_rows { GridGrowth::Down };
    CGrid m_buttons { GridGrowth::Right };
    CGrid m_middle { 1, 5 };
    CGrid m_outer { 3, 1 };
};

constexpr float kHeight = 1700;

void GridLayoutPass(benchmark::State& state)
{
    CDialog dialog;
    // The last button ends at the right margin.
    dialog.Layout(600, kHeight);
    if (dialog.CountControls() != kControlCount || dialog.GetControl(kControlCount - 1).GetFrame().x1 != 580)
        state.SkipWithError("the dialog is not laid out as its grids say");
    bool wide = false;
    for (auto _ : state) {
        dialog.Layout(wide ? 640.0f : 600.0f, kHeight);
        benchmark::DoNotOptimize(dialog.GetControl(kControlCount - 1).GetFrame());
        wide = !wide;
    }
}

// The floor: the same rows measured and shared out over plain arrays.
void PlainArithmeticFloor(benchmark::State& state)
{
    struct CRow {
        std::array<CSizeRange, 4> widths;
        std::array<CSizeRange, 4> heights;
    };
    const std::vector<CRow> rows(kRows, CRow { kRowWidths, kRowHeights });
    std::vector<CRect> frames(kControlCount);
    bool wide = false;
    for (auto _ : state) {
        const float width = wide ? 640.0f : 600.0f;
        // Every column the widest of its rows, every row the tallest of its controls.
        std::array<int32_t, 4> columns {};
        std::array<int32_t, 4> stretch {};
        std::vector<int32_t> heights(rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t i = 0; i < 4; ++i) {
                columns[i] = std::max(columns[i], rows[r].widths[i].pref);
                stretch[i] = std::max(stretch[i], rows[r].widths[i].stretch);
                heights[r] = std::max(heights[r], rows[r].heights[i].pref);
            }
        }
        // The extra width to the stretching columns, then every rectangle.
        int32_t used = 2 * 20 + 3 * 8;
        int32_t weights = 0;
        for (size_t i = 0; i < 4; ++i) {
            used += columns[i];
            weights += stretch[i];
        }
        const int32_t extra = static_cast<int32_t>(width) - used;
        for (size_t i = 0; i < 4; ++i)
            columns[i] += weights > 0 ? stretch[i] * extra / weights : 0;
        float y = 14;
        size_t k = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            float x = 20;
            for (size_t i = 0; i < 4; ++i) {
                frames[k++] = { x, y, x + static_cast<float>(columns[i]), y + static_cast<float>(heights[r]) };
                x += static_cast<float>(columns[i] + 8);
            }
            y += static_cast<float>(heights[r] + 6);
        }
        float x = width - 20;
        for (int b = 0; b < kButtons; ++b) {
            frames[k++] = { x - 90, y + 12, x, y + 44 };
            x -= 102;
        }
        benchmark::DoNotOptimize(frames.data());
        wide = !wide;
    }
}

BENCHMARK(GridLayoutPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainArithmeticFloor)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        const auto* pass = reporter.Find("GridLayoutPass");
        const auto* floor = reporter.Find("PlainArithmeticFloor");
        if (!pass || !floor)
            return;
        std::printf("grid layout pass of a %d-control dialog: %.1f us (goal < 1000 us), plain-array floor %.2f us\n",
                    kControlCount, pass->GetAdjustedRealTime(), floor->GetAdjustedRealTime());
    });
}
