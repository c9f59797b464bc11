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

// Beyond U+FFFF a character is drawn as itself, never as the character of its low 16 bits:
// the grinning face comes from a face that has it (DejaVu Sans, which the build installs),
// and U+10041, which no installed face has, is left out rather than drawn as "A".
TEST(QtGlyphFacesTest, ACharacterBeyondTheBasicPlaneIsDrawnAsItself)
{
    const std::vector<QPointF> positions { { 0, 0 }, { 20, 0 }, { 40, 0 } };
    const char32_t face = 0x1F600;
    const std::vector<QGlyphRun> runs = CGlyphFaces::GetObject().MakeRuns(L"A\U0001F600B", false, 24, positions);
    ASSERT_EQ(runs.size(), 3u);
    const QRawFont& substitute = runs[1].rawFont();
    EXPECT_TRUE(substitute.supportsCharacter(static_cast<uint>(face))) << substitute.familyName().toStdString();
    EXPECT_EQ(runs[1].glyphIndexes(), substitute.glyphIndexesForString(QString::fromUcs4(&face, 1)));
    EXPECT_EQ(runs[1].positions().front(), positions[1]);

    const std::vector<QGlyphRun> beyondA = CGlyphFaces::GetObject().MakeRuns(L"\U00010041", false, 12, { { 0, 0 } });
    for (const QGlyphRun& run : beyondA)
        EXPECT_TRUE(run.rawFont().supportsCharacter(0x10041u)) << run.rawFont().familyName().toStdString();
}

// Values that are no character at all draw nothing, in either face.
TEST(QtGlyphFacesTest, ValuesBeyondTheLastCodePointAreLeftOut)
{
    for (bool bold : { false, true }) {
        const std::wstring text { L'a', static_cast<wchar_t>(0x110041), static_cast<wchar_t>(-1), L'b' };
        const std::vector<QPointF> positions { { 0, 0 }, { 5, 0 }, { 9, 0 }, { 14, 0 } };
        const std::vector<QGlyphRun> runs = CGlyphFaces::GetObject().MakeRuns(text, bold, 12, positions);
        ASSERT_EQ(runs.size(), 1u) << bold;
        EXPECT_EQ(runs[0].positions(), (QList<QPointF> { { 0, 0 }, { 14, 0 } })) << bold;
    }
}

TEST(QtGlyphFacesTest, NoSizeDrawsNothing)
{
    EXPECT_TRUE(CGlyphFaces::GetObject().MakeRuns(L"A", false, 0, { { 0, 0 } }).empty());
}

}
