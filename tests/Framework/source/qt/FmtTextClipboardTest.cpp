/*
 * Copies formatted text out of one editor and pastes it into another through the Qt clipboard,
 * checking both the characters and their bold format. Every test first puts its own contents on
 * the clipboard, by a formatted copy, as plain text, as raw bytes under the program's type or as
 * an image, and then pastes into an editor. The clipboard is shared by the whole process, so a
 * test must set it before reading it and cannot count on what an earlier one left.
 */
#include "FmtTextClipboard.h"

#include "FmtTextEditor.h"
#include "Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kFormattedType = QStringLiteral("application/x-trevalle-formatted-text");

// The count includes the line break that closes the last paragraph, so pasting "Bold" into an
// empty editor reads back as "Bold\n".
std::wstring Text(const CFmtTextEditor& editor)
{
    return editor.GetPlainText(0, editor.GetCharCount());
}

// "Bold plain" with its first word bold, the first word selected.
struct BoldSource {
    BoldSource()
    {
        editor.InsertPlainText(L"Bold plain");
        editor.SetSelection(0, 4, false);
        editor.SetBold(true);
    }
    CFmtTextEditor editor { 240, 360 };
};

// Moves the editor's selection to the one character asked about, so a paste that follows would
// work on that selection.
bool IsBoldAt(CFmtTextEditor& editor, int32_t index)
{
    editor.SetSelection(index, index + 1, false);
    return editor.IsBold();
}

// What another run of the program leaves: its formatted form beside the plain text.
void AnotherRunCopies(const std::string& formatted, const QString& plain)
{
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(plain);
    data->setData(kFormattedType, QByteArray(formatted.data(), static_cast<qsizetype>(formatted.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

TEST(FmtTextClipboardTest, ACopyPastesWithItsFormat)
{
    BoldSource source;
    CopyFormattedText(source.editor);
    EXPECT_EQ(GetPasteboardString(), L"Bold");
    ASSERT_TRUE(CanPasteText());

    CFmtTextEditor target(240, 360);
    PasteFormattedText(target);
    EXPECT_EQ(Text(target), L"Bold\n");
    EXPECT_TRUE(IsBoldAt(target, 0));
    EXPECT_TRUE(IsBoldAt(target, 3));
}

// The form goes on the clipboard under the program's own type, beside the plain text.
TEST(FmtTextClipboardTest, TheCopyCarriesBothForms)
{
    BoldSource source;
    CopyFormattedText(source.editor);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("Bold"));
    const std::string form = source.editor.Serialize(0, 4);
    EXPECT_EQ(data->data(kFormattedType), QByteArray(form.data(), static_cast<qsizetype>(form.size())));
    std::string read;
    EXPECT_TRUE(GetPasteboardFormatted(read));
    EXPECT_EQ(read, form);

    // Setting plain text replaces all the clipboard held, the program's type included. The string
    // still holds the form read above, so finding it empty shows that a failed read clears it.
    QGuiApplication::clipboard()->setText(QStringLiteral("plain"));
    EXPECT_FALSE(GetPasteboardFormatted(read));
    EXPECT_TRUE(read.empty());
}

TEST(FmtTextClipboardTest, AfterAnotherProgramCopiesThePlainStringGoesIn)
{
    BoldSource source;
    CopyFormattedText(source.editor);
    QGuiApplication::clipboard()->setText(QStringLiteral("other\r\nlines"));

    CFmtTextEditor target(240, 360);
    PasteFormattedText(target);
    EXPECT_EQ(Text(target), L"other\nlines\n");
    EXPECT_FALSE(IsBoldAt(target, 0));
}

TEST(FmtTextClipboardTest, AnotherRunsFormattedFormGoesIn)
{
    BoldSource source;
    const std::string formatted = source.editor.Serialize(0, 4);
    AnotherRunCopies(formatted, QStringLiteral("Bold"));
    // This process did not make the copy, so the bold can come only from the bytes on the
    // clipboard.
    ASSERT_FALSE(IsFormattedCopyCurrent());

    CFmtTextEditor target(240, 360);
    PasteFormattedText(target);
    EXPECT_EQ(Text(target), L"Bold\n");
    EXPECT_TRUE(IsBoldAt(target, 0));
}

// Bytes under the program's type that do not read whole are not trusted: the plain text goes in.
TEST(FmtTextClipboardTest, ABrokenFormattedFormFallsBackToThePlainText)
{
    // The length is given because the first byte is zero, where a C string would end. The literal
    // is split so that "ab" is not read as more hex digits of the first escape.
    AnotherRunCopies(std::string("\x00" "ab\x10\x7F", 5), QStringLiteral("plain"));
    CFmtTextEditor target(240, 360);
    PasteFormattedText(target);
    EXPECT_EQ(Text(target), L"plain\n");
}

TEST(FmtTextClipboardTest, ACharacterAboveU_FFFFSurvivesBothWays)
{
    CFmtTextEditor source(240, 360);
    source.InsertPlainText(L"dog \U0001F415");
    source.SelectAll();
    CopyFormattedText(source);
    // Selecting all takes in the closing line break too, so the plain text ends with one here.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUcs4(U"dog \U0001F415\n"));

    CFmtTextEditor formatted(240, 360);
    PasteFormattedText(formatted);
    EXPECT_EQ(formatted.GetCharAt(4), U'\U0001F415');

    QGuiApplication::clipboard()->setText(QString::fromUcs4(U"\U0001F415!"));
    CFmtTextEditor plain(240, 360);
    PasteFormattedText(plain);
    EXPECT_EQ(plain.GetCharAt(0), U'\U0001F415');
    // The character before it is two UTF-16 units but one position in the editor, so the "!" is at
    // 1, not 2.
    EXPECT_EQ(plain.GetCharAt(1), U'!');
}

TEST(FmtTextClipboardTest, NothingToPasteFromAnImage)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(image);
    EXPECT_FALSE(CanPasteText());
    CFmtTextEditor target(240, 360);
    target.InsertPlainText(L"kept");
    // With everything selected, a paste that put in an empty string would erase "kept".
    target.SelectAll();
    PasteFormattedText(target);
    EXPECT_EQ(Text(target), L"kept\n");
}

}
