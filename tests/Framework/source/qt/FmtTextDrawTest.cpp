#include "FmtBlock.h"
#include "TextBlockList.h"

#include "Bitmap.h"
#include "Color.h"
#include "Graphics.h"
#include "QtBitmap.h"
#include "QtGraphicsGraphicsSystem.h"
#include "Scene.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// At size 20, "a" and "b" are 1139/2048 x 20 wide, a space 569/2048 x 20, a line 2355/2048 x 20.
constexpr float kSize = 20;
constexpr float kLetter = 1139.0f / 2048 * kSize;
constexpr float kSpace = 569.0f / 2048 * kSize;
constexpr float kLine = 2355.0f / 2048 * kSize;
const CFont kFont(false, kSize);
constexpr CColor kRed = MakeColor(255, 0, 0);

// The paragraphs one below the other, as a text draws them.
class CParagraphs final : public CSubshape {
public:
    explicit CParagraphs(const CTextBlockList& text) : m_text(text) {}

    void Draw(CGraphics* graphics) const override
    {
        for (size_t i = 0; i < m_text.GetBlockCount(); ++i) {
            graphics->Subshape(&m_text.GetBlockAt(i), kAsDrawn, 0);
            graphics->GetTransform().TranslateLocal(CVector3 { 0, -m_text.GetBlockAt(i).GetHeight(), 0 });
        }
    }

private:
    const CTextBlockList& m_text;
};

void Append(CTextBlockList& text, const std::wstring& chars, CColor color, int32_t start, int32_t end)
{
    CTabStops format(360);
    // Room for five letters: "ab ab " on a line.
    format.SetWrapWidth(static_cast<int32_t>(5 * kLetter) + 1);
    auto block = std::make_unique<FmtText::CBlock>(format, kFont, color, 0xFFFFFFFF);
    block->InsertText(chars, kFont, 0);
    block->SetSelection(start, end);
    text.MoveTo(text.GetCharCount());
    text.InsertBlock(std::move(block));
}

// The centre of the space after the first "ab" of a line.
CColor ColourOfSpaceOnLine(const CBitmap& picture, int line)
{
    return picture.GetPixel(static_cast<int32_t>(2 * kLetter + kSpace / 2), static_cast<int32_t>((line + 0.5f) * kLine));
}

TEST(FmtTextDrawTest, SelectionsShowOnTheirLinesThroughThePainterBackEnd)
{
    CTextBlockList text;
    // Black text, "b a" selected on the second line; red text, its blank selected.
    Append(text, L"ab ab ab ab", GetTextColor(), 7, 10);
    Append(text, L"ab ab", kRed, 2, 3);
    ASSERT_EQ(3 * kLine, text.GetHeight());

    CParagraphs drawing(text);
    CScene scene(true, 1);
    scene.m_layers[0] = &drawing;
    CBitmap picture({ 160, 80 });
    CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&scene, picture, {}, {});
    EXPECT_TRUE(ToPlatformImage(picture, false).save(TREVALLE_TEST_OUTPUT "/formatted-text-selection.png"));

    // The first line's blank is not selected, the second's is, in the system's colour behind
    // black text; the red paragraph's selection is red, its text white.
    EXPECT_EQ(0xFFFFFFFF, ColourOfSpaceOnLine(picture, 0));
    EXPECT_EQ(GetSelectionColor(), ColourOfSpaceOnLine(picture, 1));
    EXPECT_EQ(kRed, ColourOfSpaceOnLine(picture, 2));
    // Below the text nothing is drawn.
    EXPECT_EQ(0xFFFFFFFF, picture.GetPixel(20, static_cast<int32_t>(3 * kLine) + 4));
}

}
