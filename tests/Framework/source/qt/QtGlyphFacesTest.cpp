#include "QtGlyphFaces.h"

#include "Font.h"

#include <QFont>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Arial itself, or a face made to Arial's metrics.
const QStringList kArialFamilies { QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("Arimo") };

TEST(QtGlyphFacesTest, TheBuiltInFacesAreArialOrMetricCompatible)
{
    const QRawFont regular = CGlyphFaces::GetObject().GetFace(false, 20);
    const QRawFont bold = CGlyphFaces::GetObject().GetFace(true, 20);
    ASSERT_TRUE(regular.isValid());
    ASSERT_TRUE(bold.isValid());
    EXPECT_TRUE(kArialFamilies.contains(regular.familyName())) << regular.familyName().toStdString();
    EXPECT_TRUE(kArialFamilies.contains(bold.familyName())) << bold.familyName().toStdString();
    EXPECT_LT(regular.weight(), QFont::DemiBold);
    EXPECT_GE(bold.weight(), QFont::Bold);
    EXPECT_EQ(regular.pixelSize(), 20);
}

// Metric-compatible means the built-in advances are the face's own, in both faces.
TEST(QtGlyphFacesTest, TheFacesAdvanceAsTheBuiltInMetrics)
{
    for (bool bold : { false, true }) {
        const CFont font(bold, 2048);
        const QRawFont face = CGlyphFaces::GetObject().GetFace(bold, 2048);
        const QString text = QStringLiteral("AWaim!?@");
        const QList<QPointF> advances = face.advancesForGlyphIndexes(face.glyphIndexesForString(text));
        ASSERT_EQ(advances.size(), text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            EXPECT_NEAR(advances[i].x(), font.GetCharAdvance(text[i].unicode()), 1) << bold << " " << i;
    }
}

// A character the bold face lacks comes from a substitute; each character keeps the
// position it was given, and the runs follow the changes of face.
TEST(QtGlyphFacesTest, ALackingCharacterTakesASubstituteGlyphAtItsPosition)
{
    const std::wstring text = L"A\u2605B\u2713C";
    const std::vector<QPointF> positions { { 10, 50 }, { 30, 50 }, { 47, 50 }, { 61, 50 }, { 90, 50 } };
    const std::vector<QGlyphRun> runs = CGlyphFaces::GetObject().MakeRuns(text, true, 24, positions);
    ASSERT_EQ(runs.size(), 5u);
    const QString primary = CGlyphFaces::GetObject().GetFace(true, 24).familyName();
    for (size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(runs[i].glyphIndexes().size(), 1);
        EXPECT_NE(runs[i].glyphIndexes().front(), 0u);
        EXPECT_EQ(runs[i].positions().front(), positions[i]) << i;
        EXPECT_EQ(runs[i].rawFont().pixelSize(), 24);
        const bool substituted = i == 1 || i == 3;
        EXPECT_EQ(runs[i].rawFont().familyName() != primary, substituted) << i;
        if (substituted) {
            EXPECT_TRUE(runs[i].rawFont().supportsCharacter(QChar(static_cast<char16_t>(text[i]))));
        }
    }
    // Both lacking characters come from one substitute, found once.
    EXPECT_EQ(runs[1].rawFont().familyName(), runs[3].rawFont().familyName());
}

TEST(QtGlyphFacesTest, CharactersOfOneFaceShareARun)
{
    const std::vector<QPointF> positions { { 0, 0 }, { 10, 0 }, { 20, 0 } };
    const std::vector<QGlyphRun> runs = CGlyphFaces::GetObject().MakeRuns(L"Ab\u00e9", false, 12, positions);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].glyphIndexes().size(), 3);
    EXPECT_EQ(runs[0].positions(), QList<QPointF>(positions.begin(), positions.end()));
}

// Control characters and halves of surrogate pairs have no glyph: they are left out and the
// others keep their positions.
TEST(QtGlyphFacesTest, CharactersWithoutAGlyphAreLeftOut)
{
    const std::wstring text { L'a', L'\n', static_cast<wchar_t>(0xD800), L'b' };
    const std::vector<QPointF> positions { { 0, 0 }, { 5, 0 }, { 9, 0 }, { 14, 0 } };
    const std::vector<QGlyphRun> runs = CGlyphFaces::GetObject().MakeRuns(text, false, 12, positions);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].positions(), (QList<QPointF> { { 0, 0 }, { 14, 0 } }));
}

// Beyond U+FFFF a character is taken as its low 16 bits.
TEST(QtGlyphFacesTest, ACharacterBeyondTheBasicPlaneIsItsLow16Bits)
{
    const std::vector<QPointF> positions { { 0, 0 } };
    const std::vector<QGlyphRun> wide = CGlyphFaces::GetObject().MakeRuns(L"\U00010041", false, 12, positions);
    const std::vector<QGlyphRun> low = CGlyphFaces::GetObject().MakeRuns(L"A", false, 12, positions);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0].glyphIndexes(), low[0].glyphIndexes());
}

TEST(QtGlyphFacesTest, NoSizeDrawsNothing)
{
    EXPECT_TRUE(CGlyphFaces::GetObject().MakeRuns(L"A", false, 0, { { 0, 0 } }).empty());
}

}
