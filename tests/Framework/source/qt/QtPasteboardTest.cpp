/*
 * Exercises the pasteboard functions on the real Qt clipboard, with two helpers that write to it
 * directly as a foreign program would. Besides plain strings, the tests cover the formatted copy,
 * which the program keeps beside the plain text and which stays current until someone else writes.
 * Clipboard and formatted copy outlive a single test, so tests put their own content there first
 * or compare with a count taken beforehand.
 */
#include "ErrorLog.h"
#include "Pasteboard.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

// Another writer of the clipboard, as another program would be.
void OtherProgramCopiesAnImage()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
}

void OtherProgramCopiesText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

TEST(QtPasteboardTest, LinesEndInLineFeeds)
{
    EXPECT_FALSE(UsesCrLfLineEnds());
}

TEST(QtPasteboardTest, StringComesBackAndCountsAChange)
{
    const uint32_t before = GetPasteboardChangeCount();
    PutPasteboardString(L"Jump 1\n\u00E9t\u00E9 \u20AC");
    EXPECT_GT(GetPasteboardChangeCount(), before);
    EXPECT_TRUE(PasteboardHasString());
    EXPECT_EQ(GetPasteboardString(), L"Jump 1\n\u00E9t\u00E9 \u20AC");
}

TEST(QtPasteboardTest, ImageIsNoString)
{
    const uint32_t before = GetPasteboardChangeCount();
    OtherProgramCopiesAnImage();
    EXPECT_GT(GetPasteboardChangeCount(), before);
    EXPECT_FALSE(PasteboardHasString());
    EXPECT_EQ(GetPasteboardString(), L"");
}

// Asked again and again, as the windows ask at every edit, the answer follows each change that
// another program makes, and only those.
TEST(QtPasteboardTest, WhetherAStringIsThereFollowsEachChange)
{
    // The rows run in order and build on each other: a row that changes nothing expects the answer
    // of the row before it.
    const struct {
        const char* change;
        void (*make)();
        bool hasString;
    } rows[] = {
        { "text", [] { OtherProgramCopiesText(QStringLiteral("a")); }, true },
        { "nothing", [] {}, true },
        { "an image", [] { OtherProgramCopiesAnImage(); }, false },
        { "nothing after it", [] {}, false },
        { "text again", [] { OtherProgramCopiesText(QStringLiteral("b")); }, true },
        { "cleared", [] { QGuiApplication::clipboard()->clear(); }, false },
    };
    for (const auto& row : rows) {
        row.make();
        EXPECT_EQ(PasteboardHasString(), row.hasString) << row.change;
        // The second question follows no change, so it catches an answer that is altered by the
        // asking.
        EXPECT_EQ(PasteboardHasString(), row.hasString) << row.change << ", asked twice";
    }
}

// A program that offers its text only as "text/plain;charset=utf-8".
TEST(QtPasteboardTest, TextOfferedOnlyInItsUtf8FormIsAString)
{
    QFile text(TREVALLE_TEST_INPUTS "/fuzz/clipboard-utf8-form-only.txt");
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("text/plain;charset=utf-8"), text.readAll());
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(offered);
    EXPECT_TRUE(PasteboardHasString());
    EXPECT_TRUE(CanPasteText());
    EXPECT_EQ(GetPasteboardString(), L"4.34.0-R_4.35.0-B caf\u00E9 \u20AC 12 \u201CAgility\u201D");
}

TEST(QtPasteboardTest, NoFormattedCopyBeforeTheFirst)
{
    // Holds only while no formatted copy has been kept in this process, so this test has to run
    // before those below that call KeepFormattedCopy.
    EXPECT_FALSE(IsFormattedCopyCurrent());
}

TEST(QtPasteboardTest, EmptyFormattedCopyCanBePasted)
{
    KeepFormattedCopy(L"", "formatted");
    EXPECT_TRUE(IsFormattedCopyCurrent());
    // The plain text is empty, yet pasting is allowed because the formatted copy is current.
    EXPECT_TRUE(CanPasteText());
    EXPECT_EQ(GetFormattedCopy(), "formatted");
    EXPECT_EQ(GetPasteboardString(), L"");
}

TEST(QtPasteboardTest, AnotherWriterEndsTheFormattedCopy)
{
    KeepFormattedCopy(L"plain", "formatted");
    ASSERT_TRUE(IsFormattedCopyCurrent());

    OtherProgramCopiesAnImage();
    EXPECT_FALSE(IsFormattedCopyCurrent());
    EXPECT_FALSE(CanPasteText());

    // Text from elsewhere makes pasting possible again but does not revive the formatted copy.
    OtherProgramCopiesText(QStringLiteral("from elsewhere"));
    EXPECT_FALSE(IsFormattedCopyCurrent());
    EXPECT_TRUE(CanPasteText());
    EXPECT_EQ(GetPasteboardString(), L"from elsewhere");
    EXPECT_FALSE(CErrorLog::HasReported());
}

}
