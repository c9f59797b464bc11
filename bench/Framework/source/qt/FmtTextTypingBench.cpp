// Typing into a formatted text of 20,000 characters in 200 wrapped paragraphs: one keystroke
// in the middle paragraph (a character typed, or taken out again), the paragraph re-laid out
// lazily, and only the lines in the changed area repainted through the painter back end into
// a 420-pixel-wide picture of the whole text, clipped to that area. Beside it, the keystroke's
// relayout alone, a full layout of all 200 paragraphs (the goal: a keystroke under 1/20 of it
// and under 1 ms), and a full layout with a repaint of everything, which is what a keystroke
// would cost without incremental layout. The floors do the same with Qt's own text engine:
// the edited paragraph laid out again with QTextLayout and its lines painted, and all 200
// paragraphs laid out.

#include "FmtBlock.h"
#include "QtGraphics.h"
#include "Scene.h"
#include "TextBlockList.h"

#include "BenchReporter.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kParagraphs = 200;
// Each paragraph's mark makes it 100 characters.
constexpr int kParagraphLength = 99;
constexpr float kFontSize = 14;
constexpr int32_t kWrapWidth = 400;
constexpr int kImageWidth = 420;
// The keystrokes go into the middle of the middle paragraph.
constexpr int kEditedParagraph = kParagraphs / 2;
constexpr int kEditOffset = kParagraphLength / 2;

const CFont kFont(false, kFontSize);

std::wstring ParagraphText(int paragraph)
{
    static const wchar_t* const kWords[] = { L"the", L"dog", L"takes", L"a", L"tunnel", L"then", L"weave",
                                             L"poles", L"and", L"jumps", L"over", L"bars" };
    std::wstring text;
    for (size_t word = static_cast<size_t>(paragraph); text.size() < kParagraphLength; ++word)
        text += std::wstring(kWords[word % std::size(kWords)]) + L" ";
    text.resize(kParagraphLength);
    return text;
}

std::unique_ptr<FmtText::CBlock> MakeParagraph(int paragraph)
{
    CTabStops format(360);
    format.SetWrapWidth(kWrapWidth);
    auto block = std::make_unique<FmtText::CBlock>(format, kFont, 0xFF000000, 0xFFFFFFFF);
    block->InsertText(ParagraphText(paragraph), kFont, 0);
    return block;
}

// Clears an area of the text and draws the lines that reach into it, each as a cached
// sub-shape at its place.
class CChangedLines final : public CSubshape {
public:
    explicit CChangedLines(const CTextBlockList& text) : m_text(text) {}

    void SetArea(const CRect& area) { m_area = area; }

    void Draw(CGraphics* graphics) const override
    {
        graphics->SetFillColor(0xFFFFFFFF);
        graphics->BeginPath(false, true, 1);
        graphics->AddRect(m_area);
        graphics->EndPath();

        const CTransform entry = graphics->GetTransform();
        float top = 0;
        for (size_t i = 0; i < m_text.GetBlockCount() && top < m_area.y1; ++i) {
            const FmtText::CBlock& block = m_text.GetBlockAt(i);
            for (FmtText::CBlock::CLineIterator line(block); !line.IsDone(); line.Next()) {
                if (top + line.GetBottom() <= m_area.y0 || top + line.GetTop() >= m_area.y1)
                    continue;
                CTransform place = entry;
                place.TranslateLocal(CVector3 { 0, -(top + line.GetTop()), 0 });
                graphics->SetTransform(place);
                graphics->Subshape(&line.GetLine(), kAsDrawn, 0);
            }
            top += block.GetHeight();
        }
        graphics->SetTransform(entry);
    }

private:
    const CTextBlockList& m_text;
    CRect m_area;
};

// The whole text laid out, with a picture of it and the painter back end drawing into it.
class CTypingFixture {
public:
    CTypingFixture()
    {
        for (int p = 0; p < kParagraphs; ++p) {
            m_text.MoveTo(m_text.GetCharCount());
            m_text.InsertBlock(MakeParagraph(p));
        }
        m_text.ClearChangedRect();
        m_image = QImage(kImageWidth, static_cast<int>(m_text.GetHeight()) + 1, QImage::Format_ARGB32_Premultiplied);
        m_painter = std::make_unique<QPainter>(&m_image);
        // The lines clear their area themselves: the scene's background would fill the whole picture.
        m_scene.m_background = 0;
        m_scene.m_layers[0] = &m_lines;
        m_graphics.AttachPainter(m_painter.get());
        m_graphics.SetScene(&m_scene);
        m_graphics.SetCamera({ float(m_image.width()), float(m_image.height()) }, {}, {});
        RepaintAll();
        m_text.MoveTo(kEditedParagraph * (kParagraphLength + 1) + kEditOffset);
    }

    // Types a character at the cursor, or takes it out again (the cursor stays), and gives
    // the area that changed.
    CRect Edit(bool type)
    {
        FmtText::CBlock* block = m_text.GetCurrent();
        if (type) {
            block->InsertChar(L'x', kFont, m_text.GetCursorOffset());
        } else {
            block->SetSelection(kEditOffset, kEditOffset + 1);
            block->DeleteSelection();
        }
        m_lastChanged = m_text.GetChangedRect();
        m_text.ClearChangedRect();
        return m_lastChanged;
    }

    void Keystroke(bool type) { Repaint(Edit(type)); }

    // Every paragraph laid out again from scratch.
    void LayOutAll()
    {
        m_text.MoveTo(0);
        while (m_text.HasCurrent()) {
            FmtText::CBlock* block = m_text.GetCurrent();
            block->SetFormat(block->GetFormat());
            block->Layout();
            m_text.MoveForward();
        }
        m_text.ClearChangedRect();
    }

    void RepaintAll() { Repaint(CRect(0, 0, float(m_image.width()), float(m_image.height()))); }

    const CRect& GetLastChanged() const { return m_lastChanged; }
    float GetLineHeight() const { return kFont.GetLineHeight(); }

private:
    void Repaint(const CRect& area)
    {
        CRect pixels = area;
        pixels.RoundOut();
        m_painter->setClipRect(QRectF(pixels.x0, pixels.y0, pixels.x1 - pixels.x0, pixels.y1 - pixels.y0));
        m_lines.SetArea(pixels);
        m_graphics.Render();
    }

    CTextBlockList m_text;
    CChangedLines m_lines { m_text };
    CScene m_scene { true, 1 };
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    CQtGraphics m_graphics;
    CRect m_lastChanged;
};

void TypingOneCharacter(benchmark::State& state)
{
    CTypingFixture fixture;
    fixture.Keystroke(true);
    // One keystroke in the middle of a line changes that line and the one before, no more.
    const CRect changed = fixture.GetLastChanged();
    if (changed.IsEmpty() || changed.y1 - changed.y0 > 2.01f * fixture.GetLineHeight())
        state.SkipWithError("a keystroke changed more than the lines it reached");
    fixture.Keystroke(false);
    bool type = true;
    for (auto _ : state) {
        fixture.Keystroke(type);
        type = !type;
    }
}

// The keystroke's layout alone, without the repaint.
void RelayoutOfOneKeystroke(benchmark::State& state)
{
    CTypingFixture fixture;
    bool type = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Edit(type));
        type = !type;
    }
}

void FullLayout(benchmark::State& state)
{
    CTypingFixture fixture;
    for (auto _ : state)
        fixture.LayOutAll();
}

// What a keystroke would cost without incremental layout: everything laid out and painted.
void FullLayoutAndRepaint(benchmark::State& state)
{
    CTypingFixture fixture;
    for (auto _ : state) {
        fixture.LayOutAll();
        fixture.RepaintAll();
    }
}

// The floors: Qt's text engine over the same paragraphs.
QFont BareFont()
{
    QFont font("Arial");
    font.setPixelSize(static_cast<int>(kFontSize));
    return font;
}

void LayOutBare(QTextLayout& layout)
{
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kWrapWidth);
        line.setPosition({ 0, y });
        y += line.height();
    }
    layout.endLayout();
}

void BareTypingFloor(benchmark::State& state)
{
    const QFont font = BareFont();
    const QString original = QString::fromStdWString(ParagraphText(kEditedParagraph));
    QTextLayout layout(original, font);
    LayOutBare(layout);
    QImage image(kImageWidth, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    bool type = true;
    for (auto _ : state) {
        QString text = original;
        if (type)
            text.insert(kEditOffset, QLatin1Char('x'));
        layout.setText(text);
        LayOutBare(layout);
        const QRectF box = layout.boundingRect();
        painter.setClipRect(box);
        painter.fillRect(box, Qt::white);
        layout.draw(&painter, { 0, 0 });
        type = !type;
    }
}

void BareFullLayoutFloor(benchmark::State& state)
{
    const QFont font = BareFont();
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    for (int p = 0; p < kParagraphs; ++p)
        layouts.push_back(std::make_unique<QTextLayout>(QString::fromStdWString(ParagraphText(p)), font));
    for (auto _ : state) {
        for (auto& layout : layouts) {
            layout->clearLayout();
            LayOutBare(*layout);
        }
    }
}

BENCHMARK(TypingOneCharacter)->Unit(benchmark::kMicrosecond);
BENCHMARK(RelayoutOfOneKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullLayoutAndRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareTypingFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFullLayoutFloor)->Unit(benchmark::kMicrosecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* typing = reporter.Find("TypingOneCharacter");
    const auto* full = reporter.Find("FullLayout");
    if (!typing || !full)
        return;
    const double keystroke = typing->GetAdjustedRealTime();
    std::printf("one keystroke into %d characters in %d paragraphs, relaid out and repainted: %.1f us "
                "(goal < 1000 us), %.3f of a full layout at %.1f us (goal < 0.05)\n",
                kParagraphs * (kParagraphLength + 1), kParagraphs, keystroke, keystroke / full->GetAdjustedRealTime(),
                full->GetAdjustedRealTime());
    if (const auto* relayout = reporter.Find("RelayoutOfOneKeystroke"))
        std::printf("of which the relayout: %.1f us, %.3f of a full layout\n", relayout->GetAdjustedRealTime(),
                    relayout->GetAdjustedRealTime() / full->GetAdjustedRealTime());
    if (const auto* everything = reporter.Find("FullLayoutAndRepaint"))
        std::printf("a full layout and repaint of the whole text: %.1f us; the keystroke is %.3f of it\n",
                    everything->GetAdjustedRealTime(), keystroke / everything->GetAdjustedRealTime());
    const auto* bareTyping = reporter.Find("BareTypingFloor");
    const auto* bareFull = reporter.Find("BareFullLayoutFloor");
    if (bareTyping && bareFull)
        std::printf("Qt's text engine floor: a paragraph relaid out and painted %.1f us, all paragraphs laid out %.1f us\n",
                    bareTyping->GetAdjustedRealTime(), bareFull->GetAdjustedRealTime());
}

}

int main(int argc, char** argv)
{
    // Drawing needs the font system but no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
