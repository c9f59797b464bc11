/*
 * Checks the width, placement and height of a footer text block by drawing it on a recording
 * graphics and reading back the logged calls. DrawBlock runs the drawing and turns the log into a
 * text box and the ends of the field line, which the tests then compare with what GetWidth and
 * GetHeight promise. Margins and gaps are half the size, so 5 at the size of 10 used here.
 */
#include "course/FooterTextBlock.h"

#include "RecordingGraphics.h"

#include "Font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr float kSize = 10;

// What a block drew: the left edge of its text and the ends of its field line.
struct CDrawnBlock {
    CRect textBox;
    std::vector<CPoint> line;
};

// Uses a fresh recorder for each call, so the log holds this block alone. With no MoveTo or LineTo
// in the log the line stays empty, which is how a test sees that no field was drawn.
CDrawnBlock DrawBlock(const CFooterTextBlock& block, CPoint position)
{
    CRecordingGraphics graphics;
    graphics.ResetDrawingState({});
    block.Draw(graphics, position, kSize);
    CDrawnBlock drawn;
    for (const std::string& call : graphics.m_calls) {
        if (call.starts_with("MoveTo") || call.starts_with("LineTo"))
            drawn.line.push_back(LoggedPoint(call));
    }
    const auto text = std::ranges::find_if(graphics.m_calls, [](const std::string& call) {
        return call.starts_with("DrawText");
    });
    if (text != graphics.m_calls.end()) {
        // The device lays the text out from the recorded origin with the block's font and
        // alignment, which the block restores afterwards; lay it out again here.
        CRecordingGraphics layout;
        layout.ResetDrawingState({});
        layout.SetFont(CFont(false, kSize));
        layout.SetTextAlignment(0, 1);
        // The first recorded text is paired with the first DrawText call, so this fits a block
        // that draws a single text.
        layout.LayoutText(graphics.m_texts.front(), LoggedPoint(*text), &drawn.textBox, nullptr);
    }
    return drawn;
}

}

TEST(FooterTextBlock, WidthHasMarginsAndTheField)
{
    const std::wstring text = L"Judge";
    const float textWidth = CFont(false, kSize).GetTextWidth(text);
    const float boldWidth = CFont(true, kSize).GetTextWidth(text);
    // If both fonts gave the same width, the bold case below could not show which font GetWidth
    // measures with.
    ASSERT_NE(textWidth, boldWidth);

    EXPECT_EQ(CFooterTextBlock(nullptr, true, false, CFooterTextBlock::Alignment::kLeft).GetWidth(kSize), 0);
    EXPECT_FLOAT_EQ(CFooterTextBlock(&text, false, false, CFooterTextBlock::Alignment::kLeft).GetWidth(kSize),
                    textWidth + 10);
    EXPECT_FLOAT_EQ(CFooterTextBlock(&text, false, true, CFooterTextBlock::Alignment::kLeft).GetWidth(kSize),
                    boldWidth + 10);
    // The field adds 45 to the 10 of margins: a gap of 5 after the text and a line of 40.
    EXPECT_FLOAT_EQ(CFooterTextBlock(&text, true, false, CFooterTextBlock::Alignment::kLeft).GetWidth(kSize),
                    textWidth + 55);
    const std::wstring empty;
    // An empty text keeps its margins, 5 + 5, but gets no field although one is asked for. A null
    // text has no width at all.
    EXPECT_FLOAT_EQ(CFooterTextBlock(&empty, true, false, CFooterTextBlock::Alignment::kLeft).GetWidth(kSize), 10);
}

TEST(FooterTextBlock, FieldLineFollowsTheTextWithinTheBlock)
{
    const std::wstring text = L"Time:";
    const CFooterTextBlock block(&text, true, false, CFooterTextBlock::Alignment::kLeft);
    const CDrawnBlock drawn = DrawBlock(block, { 100, 200 });
    EXPECT_FLOAT_EQ(drawn.textBox.x0, 105);
    ASSERT_EQ(drawn.line.size(), 2u);
    EXPECT_EQ(drawn.line[0].y, drawn.line[1].y);
    EXPECT_FLOAT_EQ(drawn.line[1].x - drawn.line[0].x, 40);
    // Half a size after the text, half a size before the block's end.
    EXPECT_FLOAT_EQ(drawn.line[0].x - drawn.textBox.x1, 5);
    EXPECT_FLOAT_EQ(100 + block.GetWidth(kSize) - drawn.line[1].x, 5);
    // On the baseline, within the block's height.
    EXPECT_GT(drawn.line[0].y, drawn.textBox.y0);
    EXPECT_LT(drawn.line[0].y, 200 + block.GetHeight(kSize));
}

TEST(FooterTextBlock, AlignmentPlacesTheBlockAtThePosition)
{
    const std::wstring text = L"Course time";
    const float width = CFooterTextBlock(&text, false, false, CFooterTextBlock::Alignment::kLeft).GetWidth(kSize);
    const CDrawnBlock centred
        = DrawBlock(CFooterTextBlock(&text, false, false, CFooterTextBlock::Alignment::kCentre), { 300, 0 });
    // The text starts 5 inside the block, so stepping back 5 gives the block's left edge, half a
    // width left of 300.
    EXPECT_NEAR(centred.textBox.x0 - 5, 300 - width / 2, 1e-3);
    const CDrawnBlock right
        = DrawBlock(CFooterTextBlock(&text, false, false, CFooterTextBlock::Alignment::kRight), { 300, 0 });
    EXPECT_NEAR(right.textBox.x1 + 5, 300, 1e-3);
    EXPECT_TRUE(right.line.empty());
}

TEST(FooterTextBlock, GlyphsLieWithinTheHeight)
{
    const std::wstring text = L"Qualified";
    const CFooterTextBlock block(&text, false, false, CFooterTextBlock::Alignment::kLeft);
    const CFont font(false, kSize);
    const CDrawnBlock drawn = DrawBlock(block, { 0, 50 });
    // The text box begins above the glyphs by the top inset, so the inset is added before
    // measuring the margin.
    const float glyphTop = drawn.textBox.y0 + font.GetTopInset();
    const float glyphBottom = glyphTop + font.GetGlyphAscent() + font.GetDescent();
    EXPECT_FLOAT_EQ(glyphTop - 50, 5);
    EXPECT_FLOAT_EQ(50 + block.GetHeight(kSize) - glyphBottom, 5);
}

TEST(FooterTextBlock, WithoutTextDrawsNothing)
{
    CRecordingGraphics graphics;
    graphics.ResetDrawingState({});
    // The field is asked for as well, so this also shows that no line is drawn without a text.
    CFooterTextBlock(nullptr, true, true, CFooterTextBlock::Alignment::kLeft).Draw(graphics, { 0, 0 }, kSize);
    EXPECT_TRUE(graphics.m_calls.empty());
}
