#include "ErrorLog.h"
#include "Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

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

TEST(QtPasteboardTest, NoFormattedCopyBeforeTheFirst)
{
    EXPECT_FALSE(IsFormattedCopyCurrent());
}

TEST(QtPasteboardTest, EmptyFormattedCopyCanBePasted)
{
    KeepFormattedCopy(L"", "formatted");
    EXPECT_TRUE(IsFormattedCopyCurrent());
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

    OtherProgramCopiesText(QStringLiteral("from elsewhere"));
    EXPECT_FALSE(IsFormattedCopyCurrent());
    EXPECT_TRUE(CanPasteText());
    EXPECT_EQ(GetPasteboardString(), L"from elsewhere");
    EXPECT_FALSE(CErrorLog::HasReported());
}

}
