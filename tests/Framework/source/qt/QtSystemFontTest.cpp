/*
 * Compares the sizes CSystemFont gives with those QFontMetricsF measures for the application font.
 * The expected width is Qt's rounded up plus 4, the expected height Qt's rounded up. The class is
 * used through static calls and its sizes are kept by text, so several tests ask for the same text
 * again to see that it still gets its own size.
 */
#include "QtSystemFont.h"

#include <QApplication>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

TEST(QtSystemFontTest, IsTheApplicationFontMadeOnce)
{
    EXPECT_EQ(CSystemFont::GetFont().m_font, QApplication::font());
    // Equal addresses mean that both calls give the same object.
    EXPECT_EQ(&CSystemFont::GetFont(), &CSystemFont::GetFont());
}

TEST(QtSystemFontTest, MeasureRoundsUpAndAddsFourToTheWidth)
{
    const QFontMetricsF metrics(QApplication::font());
    const struct {
        const wchar_t* text;
        QString native;
    } rows[] = { { L"", QString() }, { L"Jump", QStringLiteral("Jump") }, { L"\u00C9t\u00E9 1", QStringLiteral("\u00C9t\u00E9 1") } };
    for (const auto& row : rows) {
        const QSizeF expected = metrics.size(0, row.native);
        const CSize size = CSystemFont::MeasureText(row.text);
        // A native width of 28.3 is rounded up to 29 and becomes 33.
        EXPECT_FLOAT_EQ(size.width, std::ceil(expected.width()) + 4);
        EXPECT_FLOAT_EQ(size.height, std::ceil(expected.height()));
        EXPECT_EQ(CSystemFont::GetTextWidth(row.text), static_cast<int32_t>(size.width));
    }
}

// Sizes are kept by text: each text measured again, in another order, has its own size.
TEST(QtSystemFontTest, ATextMeasuredAgainKeepsItsOwnSize)
{
    const QFontMetricsF metrics(QApplication::font());
    // The texts are near misses of one another: equal in length, different by a trailing space or
    // different by case. A lookup that confused two of them would return a wrong width.
    const QString texts[] = { QStringLiteral("iiii"), QStringLiteral("MMMM"), QStringLiteral("MMMM "),
                              QStringLiteral("Tunnel"), QStringLiteral("tunnel") };
    const auto expectWidth = [&](const QString& text) {
        EXPECT_FLOAT_EQ(CSystemFont::MeasureText(text.toStdWString()).width, std::ceil(metrics.size(0, text).width()) + 4)
            << text.toStdString();
    };
    for (const QString& text : texts)
        expectWidth(text);
    // Going backwards, each text is asked for after a different neighbour than in the first round.
    for (auto text = std::rbegin(texts); text != std::rend(texts); ++text)
        expectWidth(*text);
    EXPECT_LT(CSystemFont::GetTextWidth(L"iiii"), CSystemFont::GetTextWidth(L"MMMM"));
}

// Texts that take more than the room kept for sizes are still measured, and kept, as the others.
TEST(QtSystemFontTest, TextsBeyondTheRoomKeptForSizesKeepTheirOwnSizes)
{
    const QFontMetricsF metrics(QApplication::font());
    std::vector<QString> texts;
    // Text i is 8000 + i characters long, and the 40 texts together hold 320,780. They share their
    // first 8000 characters and differ just in the number of M at the end, so a comparison of the
    // beginnings could not tell them apart.
    for (int i = 0; i < 40; ++i)
        texts.push_back(QString(8000, QLatin1Char('i')) + QString(i, QLatin1Char('M')));
    // A short text comes last, after the long ones have used up the room.
    texts.push_back(QStringLiteral("Weave"));
    // The second pass asks again for texts whose sizes were measured before and after the room ran
    // out.
    for (int pass = 0; pass < 2; ++pass)
        for (const QString& text : texts)
            EXPECT_FLOAT_EQ(CSystemFont::MeasureText(text.toStdWString()).width,
                            std::ceil(metrics.size(0, text).width()) + 4)
                << "pass " << pass << ", length " << text.size();
}

TEST(QtSystemFontTest, TwoLinesAreTaller)
{
    EXPECT_GT(CSystemFont::MeasureText(L"a\nb").height, CSystemFont::MeasureText(L"a").height);
}

TEST(QtSystemFontTest, MetricsComeFromThirtyTwoLetters)
{
    const QFontMetricsF metrics(QApplication::font());
    const QSizeF letters = metrics.size(0, QString(32, QLatin1Char('x')));
    // The 4 added to a measured width is part of the average: letters 224 wide give 228 / 32,
    // which is 7.125.
    EXPECT_FLOAT_EQ(CSystemFont::GetAverageCharWidth(), static_cast<float>((std::ceil(letters.width()) + 4) / 32));
    // The line height is rounded to the nearest whole number, not up as in MeasureText: 17.3 gives
    // 17 here and 18 there.
    EXPECT_EQ(CSystemFont::GetLineHeight(), std::lround(letters.height()));
}

}
