#include "WrappedLabel.h"

#include "ControlTestWindow.h"
#include "ExpectedCheck.h"
#include "Font.h"

#include <QLabel>

namespace {

using QtWrappedLabelTest = ControlTest;

const std::wstring kText = L"Jumps are placed on the course at the height that the organisation's table gives for "
                           L"the class, unless a course-wide height is chosen in the jump settings; a hyphenation-"
                           L"friendly text needs no further attention.";

// The text without the blanks and hyphens at which lines may break.
std::wstring Letters(const std::wstring& text)
{
    std::wstring letters;
    for (wchar_t c : text) {
        if (c != L' ' && c != L'-')
            letters.push_back(c);
    }
    return letters;
}

TEST_F(QtWrappedLabelTest, LinesStayWithinThreeQuartersOfTheWidth)
{
    CWrappedLabel label(kText, 40);
    ASSERT_GT(label.GetLines().size(), 3U);
    // The built-in font one system line high; 40 characters at three quarters are 30.
    const CFont font(false, static_cast<float>(LineHeight()) * 2048 / 2288);
    const float width = 30 * AverageCharWidth();
    std::wstring joined;
    for (const std::unique_ptr<CStaticText>& line : label.GetLines()) {
        EXPECT_LE(font.GetTextWidth(line->GetText()), width) << std::string(line->GetText().begin(), line->GetText().end());
        EXPECT_FALSE(line->WantsMnemonic());
        joined += line->GetText();
    }
    // Every character is on some line, in order, but the blanks and hyphens at the breaks.
    EXPECT_EQ(Letters(joined), Letters(kText));
}

TEST_F(QtWrappedLabelTest, ShowsOneLabelPerLine)
{
    CWrappedLabel label(kText, 30);
    Place(label);
    ASSERT_TRUE(Show());
    const std::vector<std::unique_ptr<CStaticText>>& lines = label.GetLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        auto* widget = WidgetOf<QLabel, CNativeStaticText>(*lines[i]);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->text(), QString::fromStdWString(lines[i]->GetText()));
        // One system line each, one under the other.
        EXPECT_EQ(widget->height(), LineHeight());
        if (i > 0) {
            EXPECT_EQ(lines[i]->GetFrame().y0, lines[i - 1]->GetFrame().y1);
        }
    }
}

TEST_F(QtWrappedLabelTest, RefusesAnEmptyTextOrNoWidth)
{
    CExpectedCheck expected("WrappedLabel");
    CWrappedLabel empty(L"", 40);
    CWrappedLabel narrow(L"text", 0);
    EXPECT_TRUE(empty.GetLines().empty());
    EXPECT_TRUE(narrow.GetLines().empty());
    EXPECT_EQ(expected.GetCount(), 2);
}

}
