/*
 * Writes small bitmaps to real files, reads them back and compares pixels, formats and alpha, then
 * does the same for images loaded from the resource folder beside the test program. A typical test
 * builds a CBitmap, hands it to WriteImageFile under a name whose suffix selects the format, and
 * reads it with ReadImageFile, or with Qt's own reader where the storage inside the file matters.
 * Parameterised fixtures repeat this for several formats. Failures come in two kinds, told apart
 * through CErrorLog: some calls just return false or null, others must also leave a report.
 */
#include "Bitmap.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "ImageFileType.h"
#include "IndexedPalette.h"
#include "QtString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

constexpr CColor kRed = MakeColor(230, 20, 10);
constexpr CColor kBlue = MakeColor(10, 30, 220);

class QtImageFileTest : public testing::Test {
protected:
    std::wstring PathOf(const QString& name) const { return FromQString(m_folder.filePath(name)); }

    // A file that cannot be opened gives an empty array, the same as an empty file. Two missing
    // files would therefore compare equal, so tests that compare contents also check that one side
    // is not empty.
    QByteArray Contents(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each test has its own fixture object and so its own folder, which Qt deletes with everything
    // in it when the fixture is destroyed. Names like "picture.png" can be reused between tests.
    QTemporaryDir m_folder;
};

// 32 x 32: the bottom half (the array's first rows) red, the top half blue; whole 16-line
// halves keep JPEG's blocks apart.
CBitmap RedBelowBlue()
{
    CBitmap bitmap({ 32, 32 });
    auto& pixels = bitmap.GetPixels();
    std::fill(pixels.begin(), pixels.begin() + 32 * 16, kRed);
    std::fill(pixels.begin() + 32 * 16, pixels.end(), kBlue);
    return bitmap;
}

// The largest gap in any one channel, alpha included. kRed against kBlue gives 220, 10 and 210 for
// the colours, so 220. The channels are cast to int first because an unsigned subtraction would
// wrap when the second value is larger.
int Difference(CColor a, CColor b)
{
    auto d = [](uint32_t x, uint32_t y) { return std::abs(static_cast<int>(x) - static_cast<int>(y)); };
    return std::max({ d(ColorRed(a), ColorRed(b)), d(ColorGreen(a), ColorGreen(b)), d(ColorBlue(a), ColorBlue(b)),
                      d(ColorAlpha(a), ColorAlpha(b)) });
}

TEST_F(QtImageFileTest, TiffCodecIsPresent)
{
    EXPECT_TRUE(QImageWriter::supportedImageFormats().contains("tiff"));
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("tiff"));
}

struct RoundTripCase {
    const char* suffix;
    // The largest Difference accepted for a compared pixel; 0 demands an exact copy.
    int tolerance;
    // Rows this near the edge between the halves are not compared (JPEG smooths its colour).
    size_t margin;
};

// GoogleTest finds this overload by argument type and prints the suffix in place of the struct's
// raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.suffix; }

class QtImageFileRoundTripTest : public QtImageFileTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(QtImageFileRoundTripTest, ComesBackTheRightWayUp)
{
    // The suffix goes into the name as it is written in the case, so "GIF" and "Tif" also show
    // that upper case letters still select the format.
    const QString name = QString("picture.") + GetParam().suffix;
    const CBitmap bitmap = RedBelowBlue();
    ASSERT_TRUE(WriteImageFile(bitmap, PathOf(name)));
    const std::unique_ptr<CBitmap> back = ReadImageFile(PathOf(name));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->GetWidth(), 32u);
    ASSERT_EQ(back->GetHeight(), 32u);
    int worst = 0;
    for (size_t i = 0; i < bitmap.GetPixels().size(); ++i) {
        const size_t row = i / 32;
        // With a margin of 4 this skips rows 12 to 19. With a margin of 0 it would need row >= 16
        // and row < 16 at once, so every row is compared.
        if (row + GetParam().margin >= 16 && row < 16 + GetParam().margin)
            continue;
        worst = std::max(worst, Difference(bitmap.GetPixels()[i], back->GetPixels()[i]));
    }
    // An image read upside down would set red against blue, a difference of 220, far above even
    // JPEG's tolerance of 24.
    EXPECT_LE(worst, GetParam().tolerance);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// The encoder working in a bitmap the caller gives up makes the file a kept bitmap makes.
TEST_P(QtImageFileRoundTripTest, AGivenUpBitmapWritesTheSameFile)
{
    const QString name = QString("picture.") + GetParam().suffix;
    CBitmap bitmap = RedBelowBlue();
    // A third colour that is partly transparent, so that the two writes also have an alpha value
    // to treat alike.
    bitmap.GetPixels()[3] = MakeColor(1, 2, 3, 100);
    // The kept bitmap has to be written first: after the move in the next write its pixels can no
    // longer be relied on.
    ASSERT_TRUE(WriteImageFile(bitmap, PathOf("kept-" + name)));
    ASSERT_TRUE(WriteImageFile(std::move(bitmap), PathOf(name)));
    EXPECT_EQ(Contents(name), Contents("kept-" + name));
    EXPECT_FALSE(Contents(name).isEmpty());
}

// The suffix doubles as the test's name, which works because the suffixes are distinct and purely
// alphanumeric, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Types, QtImageFileRoundTripTest,
                         testing::Values(RoundTripCase { "bmp", 0, 0 }, RoundTripCase { "GIF", 0, 0 },
                                         RoundTripCase { "jpg", 24, 4 }, RoundTripCase { "png", 0, 0 },
                                         RoundTripCase { "Tif", 0, 0 }),
                         [](const auto& info) { return std::string(info.param.suffix); });

TEST_F(QtImageFileTest, GifOfFewColoursKeepsThemExactly)
{
    // 15 x 17 makes 255 pixels, and the red value i differs in each, so the bitmap has 255
    // colours. That still fits a palette of its own, while the 256 of Greys() do not.
    CBitmap bitmap({ 15, 17 });
    for (ptrdiff_t i : bitmap.AllPixels())
        bitmap.GetPixels()[static_cast<size_t>(i)] =
            MakeColor(static_cast<uint32_t>(i), static_cast<uint32_t>(i * 7), static_cast<uint32_t>(255 - i));
    ASSERT_TRUE(WriteImageFile(bitmap, PathOf("colours.gif")));
    const std::unique_ptr<CBitmap> back = ReadImageFile(PathOf("colours.gif"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixels(), bitmap.GetPixels());
}

// 256 greys: too many for a palette of the bitmap's own.
CBitmap Greys()
{
    CBitmap bitmap({ 16, 16 });
    for (ptrdiff_t i : bitmap.AllPixels()) {
        // Pixel i has grey level i, so an index into the pixels is also the expected brightness.
        const auto g = static_cast<uint32_t>(i);
        bitmap.GetPixels()[static_cast<size_t>(i)] = MakeColor(g, g, g);
    }
    return bitmap;
}

TEST_F(QtImageFileTest, GifOfManyColoursTakesTheCallersPalette)
{
    // With just black and white on offer, each grey must go to the nearer one. Level 127 is 127
    // from black and 128 from white, so it turns black; level 128 is the reverse. No level lies
    // exactly between them.
    CIndexedPalette palette;
    palette.AddColor(MakeColor(0, 0, 0));
    palette.AddColor(MakeColor(255, 255, 255));
    ASSERT_TRUE(WriteImageFile(Greys(), PathOf("greys.gif"), &palette));
    const std::unique_ptr<CBitmap> back = ReadImageFile(PathOf("greys.gif"));
    ASSERT_TRUE(back);
    for (size_t i = 0; i < 256; ++i)
        EXPECT_EQ(back->GetPixels()[i], i < 128 ? MakeColor(0, 0, 0) : MakeColor(255, 255, 255)) << i;
}

TEST_F(QtImageFileTest, GifOfManyColoursWithoutAPaletteFailsAndWritesNothing)
{
    // Stands before the write because this refusal is reported as well as returned, unlike a write
    // into a missing folder.
    CExpectedCheck expected("ImageFileType");
    EXPECT_FALSE(WriteImageFile(Greys(), PathOf("greys.gif")));
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_FALSE(QFile::exists(m_folder.filePath("greys.gif")));
}

struct IndexedCase {
    const char* suffix;
    // Adds one partly transparent pixel, which the palette then has to hold together with its
    // alpha.
    bool halfClear;
};

void PrintTo(const IndexedCase& c, std::ostream* out) { *out << c.suffix << (c.halfClear ? " half clear" : ""); }

class QtImageFileIndexedTest : public QtImageFileTest, public testing::WithParamInterface<IndexedCase> {};

// A picture of few colours is written with them as its palette, and comes back exactly.
TEST_P(QtImageFileIndexedTest, FewColoursMakeAnIndexedFile)
{
    CBitmap bitmap = RedBelowBlue();
    // Index 40 is row 1, column 8 of the 32-wide array. It brings the picture to three colours.
    if (GetParam().halfClear)
        bitmap.GetPixels()[40] = MakeColor(1, 2, 3, 100);
    const QString name = QString("few.") + GetParam().suffix;
    ASSERT_TRUE(WriteImageFile(bitmap, PathOf(name)));
    // Asks Qt for the stored format, since the CBitmap that ReadImageFile returns holds whole
    // colours either way and could not show whether the file was indexed.
    EXPECT_EQ(QImageReader(m_folder.filePath(name)).imageFormat(), QImage::Format_Indexed8);
    const std::unique_ptr<CBitmap> back = ReadImageFile(PathOf(name));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixels(), bitmap.GetPixels());
}

// The counterpart for Greys(): without a palette of its own, a bitmap is still written to these
// formats, and exactly, whereas a GIF is refused. The check rules out an indexed file but leaves
// open which other format is used.
TEST_F(QtImageFileTest, ManyColoursMakeAFileOfWholeColours)
{
    for (const QString name : { "greys.bmp", "greys.png" }) {
        ASSERT_TRUE(WriteImageFile(Greys(), PathOf(name)));
        EXPECT_NE(QImageReader(m_folder.filePath(name)).imageFormat(), QImage::Format_Indexed8) << name.toStdString();
        const std::unique_ptr<CBitmap> back = ReadImageFile(PathOf(name));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetPixels(), Greys().GetPixels()) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Types, QtImageFileIndexedTest,
                         testing::Values(IndexedCase { "bmp", false }, IndexedCase { "png", false },
                                         IndexedCase { "png", true }),
                         [](const auto& info) {
                             // "png" occurs twice among the cases, so the suffix alone would give
                             // two tests the same name, which GoogleTest rejects.
                             return std::string(info.param.suffix) + (info.param.halfClear ? "HalfClear" : "");
                         });

struct AlphaCase {
    const char* suffix;
    bool opaque;
    // Whether the written file should have an alpha channel. This is false both for formats that
    // drop alpha here (bmp, jpg) and for an opaque picture in a format that could keep it (png,
    // tif).
    bool fileHasAlpha;
    int tolerance;
};

void PrintTo(const AlphaCase& c, std::ostream* out) { *out << c.suffix << (c.opaque ? " opaque" : " half clear"); }

class QtImageFileAlphaTest : public QtImageFileTest, public testing::WithParamInterface<AlphaCase> {};

// A half-transparent grey keeps its values where the format keeps alpha.
TEST_P(QtImageFileAlphaTest, AlphaOnlyWhereKeptAndNeeded)
{
    const AlphaCase& c = GetParam();
    const CColor grey = c.opaque ? MakeColor(128, 128, 128) : MakeColor(128, 128, 128, 128);
    CBitmap bitmap({ 8, 8 });
    std::fill(bitmap.GetPixels().begin(), bitmap.GetPixels().end(), grey);
    const QString name = QString("grey.") + c.suffix;
    ASSERT_TRUE(WriteImageFile(bitmap, PathOf(name)));

    // Qt reads the file directly here, so the answer concerns the file and not what ReadImageFile
    // makes of it.
    EXPECT_EQ(QImageReader(m_folder.filePath(name)).read().hasAlphaChannel(), c.fileHasAlpha);
    const std::unique_ptr<CBitmap> back = ReadImageFile(PathOf(name));
    ASSERT_TRUE(back);
    // Alpha is the top byte, so the OR makes the colour opaque and leaves the grey alone:
    // 0x80808080 becomes 0xFF808080. The colour is not blended with a background when its alpha is
    // dropped.
    const CColor expected = c.fileHasAlpha ? grey : grey | 0xFF000000;
    // One pixel is enough, as the whole bitmap has a single colour.
    EXPECT_LE(Difference(back->GetPixels()[0], expected), c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Types, QtImageFileAlphaTest,
                         testing::Values(AlphaCase { "png", false, true, 1 }, AlphaCase { "tif", false, true, 1 },
                                         AlphaCase { "png", true, false, 0 }, AlphaCase { "tif", true, false, 0 },
                                         AlphaCase { "bmp", false, false, 0 }, AlphaCase { "jpg", false, false, 2 }),
                         [](const auto& info) {
                             return std::string(info.param.suffix) + (info.param.opaque ? "Opaque" : "HalfClear");
                         });

// The write does not create the folder, and the failure is told by the return value alone, with no
// report.
TEST_F(QtImageFileTest, WriteIntoAMissingFolderFails)
{
    EXPECT_FALSE(WriteImageFile(RedBelowBlue(), PathOf("missing/picture.png")));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("missing/picture.png")));
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST_F(QtImageFileTest, FailedWriteKeepsTheExistingFile)
{
    ASSERT_TRUE(WriteImageFile(RedBelowBlue(), PathOf("picture.png")));
    const QByteArray before = Contents("picture.png");
    // Without this, a first write that left nothing readable would make the later comparison pass
    // on two empty arrays.
    ASSERT_FALSE(before.isEmpty());
    // A bitmap without pixels makes no image.
    EXPECT_FALSE(WriteImageFile(CBitmap(), PathOf("picture.png")));
    EXPECT_EQ(Contents("picture.png"), before);
    // The folder must hold this one file, so a failed write may not leave a partial or temporary
    // file behind either.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList { "picture.png" });
}

// Tested apart from PNG because Qt has no GIF writer, so the result for PNG says nothing certain
// about this format.
TEST_F(QtImageFileTest, FailedGifWriteKeepsTheExistingFile)
{
    ASSERT_TRUE(WriteImageFile(RedBelowBlue(), PathOf("picture.gif")));
    const QByteArray before = Contents("picture.gif");
    EXPECT_FALSE(WriteImageFile(CBitmap(), PathOf("picture.gif")));
    EXPECT_EQ(Contents("picture.gif"), before);
}

TEST_F(QtImageFileTest, SuccessfulWriteReplacesTheFile)
{
    ASSERT_TRUE(WriteImageFile(RedBelowBlue(), PathOf("picture.png")));
    // Its pixels are left as constructed; the test looks at the width, which changes from 32 to 2
    // when the old file is replaced.
    CBitmap small({ 2, 2 });
    ASSERT_TRUE(WriteImageFile(small, PathOf("picture.png")));
    const std::unique_ptr<CBitmap> back = ReadImageFile(PathOf("picture.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetWidth(), 2u);
}

TEST_F(QtImageFileTest, UnreadableFilesGiveNoBitmapWithoutAReport)
{
    QFile text(m_folder.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an image");
    // Closing flushes the text to disk, so the read below meets a file with the wrong content and
    // not an empty one.
    text.close();
    EXPECT_EQ(ReadImageFile(PathOf("notes.png")), nullptr);
    EXPECT_EQ(ReadImageFile(PathOf("absent.png")), nullptr);
    EXPECT_FALSE(CErrorLog::HasReported());
}

std::wstring FuzzInput(const char* name)
{
    return FromQString(QString(TREVALLE_TEST_INPUTS "/fuzz/") + name);
}

// Black but for the top row's last pixel, which lies past 2^24 pixels.
TEST_F(QtImageFileTest, ImageAboveTwoTo24PixelsIsReadWhole)
{
    const std::unique_ptr<CBitmap> bitmap = ReadImageFile(FuzzInput("bitmap-4097x4097.png"));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetWidth(), 4097u);
    EXPECT_EQ(bitmap->GetHeight(), 4097u);
    // 4097 x 4097, which is 8193 more than 2^24.
    EXPECT_EQ(bitmap->GetPixels().size(), 16785409u);
    // The array starts with the bottom row, so this is its last element, index 4096 * 4097 + 4096
    // = 16785408. The black neighbours to the left and below show that the white pixel has not
    // slipped by a column or a row.
    EXPECT_EQ(bitmap->GetPixel(4096, 0), MakeColor(255, 255, 255));
    EXPECT_EQ(bitmap->GetPixel(4095, 0), MakeColor(0, 0, 0));
    EXPECT_EQ(bitmap->GetPixel(4096, 1), MakeColor(0, 0, 0));
}

// A side above 2^24 has no exact CSize: the file cannot be read.
TEST_F(QtImageFileTest, ImageWiderThanABitmapSideGivesNoBitmap)
{
    // The width is 2^24 + 3.
    EXPECT_EQ(ReadImageFile(FuzzInput("bitmap-16777219x1.tif")), nullptr);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// The running program's bundle lies beside its executable; the test lays out the images it
// reads there and removes them afterwards.
class QtBundleImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The final slash matters, because file names are appended to this string directly.
        m_resources = QCoreApplication::applicationDirPath() + "/../share/trevalle/resources/";
        ASSERT_TRUE(QDir().mkpath(m_resources));
    }

    // Removes the files this test listed but leaves the folder, which another test process may be
    // using. A file already gone does no harm: remove just returns false.
    void TearDown() override
    {
        for (const QString& name : m_made)
            QFile::remove(m_resources + name);
    }

    // A name of this test process's own, so that parallel tests do not meet.
    QString Unique(const QString& name) const
    {
        return QString::number(QCoreApplication::applicationPid()) + "-" + name;
    }

    void PutResource(const QString& name, const CBitmap& bitmap)
    {
        // Listed before the write, so that TearDown also clears up when the write fails. The
        // assertion below leaves this helper but does not stop the calling test.
        m_made.push_back(name);
        ASSERT_TRUE(WriteImageFile(bitmap, FromQString(m_resources + name)));
    }

    QString m_resources;
    QStringList m_made;
};

TEST_F(QtBundleImageTest, NamedImageIsLoadedOnceAndKept)
{
    const QString name = Unique("logo.png");
    PutResource(name, RedBelowBlue());
    const CBitmap* image = GetNamedImage(FromQString(name));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixels(), RedBelowBlue().GetPixels());
    // With the file gone, a second lookup can succeed only from memory. The same pointer must come
    // back, so the image is not copied per call and callers must not delete it.
    QFile::remove(m_resources + name);
    EXPECT_EQ(GetNamedImage(FromQString(name)), image);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST_F(QtBundleImageTest, MissingImageFailsAndStaysMissing)
{
    CExpectedCheck expected("QtImageFile");
    const QString name = Unique("absent.png");
    EXPECT_EQ(GetNamedImage(FromQString(name)), nullptr);
    EXPECT_TRUE(CErrorLog::HasReported());
    // The file now exists, yet the lookup still gives null: the first miss is remembered under
    // that name just as a loaded image is.
    PutResource(name, RedBelowBlue());
    EXPECT_EQ(GetNamedImage(FromQString(name)), nullptr);
}

TEST_F(QtBundleImageTest, ResourceIsReadFromTheBundle)
{
    const QString name = Unique("button.gif");
    PutResource(name, RedBelowBlue());
    // Unlike GetNamedImage, this hands the caller a bitmap of its own.
    const std::unique_ptr<CBitmap> image = LoadResourceImage(FromQString(name));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixels(), RedBelowBlue().GetPixels());
}

}
