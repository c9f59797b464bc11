/*
 * Pins down the fixed table of five image file types and the lookups into it by index and by file
 * name. The table test compares every property of each type with literal values, and the name test
 * then uses the same index lookup to get the pointer it expects. The remaining tests feed in an
 * index or name that matches no type and expect a null or false result together with a reported
 * error.
 */
#include "Bitmap.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "ImageFileType.h"

#include <gtest/gtest.h>

namespace {

struct TypeCase {
    int index;
    const wchar_t* lower;
    const wchar_t* upper;
    const wchar_t* shortDesc;
    const char* mime;
    CImageFileType::PaletteMode paletteMode;
    bool jpeg;
    bool alpha;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is printed as its
// index instead of as raw bytes.
void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.index; }

class ImageFileTypeTableTest : public testing::TestWithParam<TypeCase> {};

TEST_P(ImageFileTypeTableTest, Describes)
{
    const TypeCase& c = GetParam();
    const CImageFileType* type = GetImageFileType(c.index);
    // ASSERT, not EXPECT: a null type has to end the test here, since every line below
    // dereferences it.
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetSuffixLower(), c.lower);
    EXPECT_EQ(type->GetSuffixUpper(), c.upper);
    EXPECT_EQ(type->GetShortDesc(), c.shortDesc);
    EXPECT_EQ(type->GetMimeType(), c.mime);
    EXPECT_EQ(type->GetPaletteMode(), c.paletteMode);
    EXPECT_EQ(type->IsJpeg(), c.jpeg);
    EXPECT_EQ(type->SupportsAlpha(), c.alpha);
    // A second lookup must return the same object, because the name tests compare types by
    // address.
    EXPECT_EQ(GetImageFileType(c.index), type);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ImageFileTypeTableTest,
    testing::Values(TypeCase { 0, L"bmp", L"BMP", L"BMP", "image/bmp", CImageFileType::kPaletteWhenFew, false, false },
                    TypeCase { 1, L"gif", L"GIF", L"GIF", "image/gif", CImageFileType::kPaletteRequired, false, false },
                    TypeCase { 2, L"jpg", L"JPG", L"JPEG", "image/jpeg", CImageFileType::kNoPalette, true, false },
                    TypeCase { 3, L"png", L"PNG", L"PNG", "image/png", CImageFileType::kPaletteWhenFew, false, true },
                    TypeCase { 4, L"tif", L"TIF", L"TIFF", "image/tiff", CImageFileType::kNoPalette, false, true }),
    [](const auto& info) { return std::to_string(info.param.index); });

// Valid indices run from 0 to 4, so 5 is the first one past the end.
TEST(ImageFileTypeTest, IndexBeyondTheTypesFails)
{
    CExpectedCheck expected("ImageFileType");
    EXPECT_EQ(GetImageFileType(5), nullptr);
    EXPECT_TRUE(CErrorLog::HasReported());
}

struct NameCase {
    const char* label;
    const wchar_t* name;
    // The index of the type, or -1 for none.
    int type;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class ImageFileTypeFromNameTest : public testing::TestWithParam<NameCase> {};

// Only the last three characters decide: "course.JpG" ends in "JpG" and matches jpg, while
// "course.jpeg" ends in "peg" and "course.tiff" in "iff", which match nothing.
TEST_P(ImageFileTypeFromNameTest, LastThreeCharactersInEitherCase)
{
    // The -1 is turned into null here and not looked up, since an index outside the table reports
    // an error and the last check expects none.
    const CImageFileType* expected = GetParam().type < 0 ? nullptr : GetImageFileType(GetParam().type);
    EXPECT_EQ(ImageFileTypeFromName(GetParam().name), expected);
    // Finding no type is an ordinary answer of this lookup; reading or writing under such a name
    // is what reports an error.
    EXPECT_FALSE(CErrorLog::HasReported());
}

INSTANTIATE_TEST_SUITE_P(Names, ImageFileTypeFromNameTest,
                         testing::Values(NameCase { "MixedCaseJpeg", L"/tmp/course.JpG", 2 },
                                         NameCase { "FourLetterJpeg", L"/tmp/course.jpeg", -1 },
                                         NameCase { "FourLetterTiff", L"course.tiff", -1 },
                                         NameCase { "SuffixAlone", L"tif", 4 },
                                         NameCase { "NoDotNeeded", L"coursebmp", 0 },
                                         NameCase { "Gif", L"a.gif", 1 },
                                         NameCase { "UpperPng", L"A.PNG", 3 },
                                         NameCase { "OtherSuffix", L"course.agl", -1 },
                                         NameCase { "TooShort", L"ng", -1 },
                                         NameCase { "Empty", L"", -1 }),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ImageFileTypeTest, ReadingANameOfNoTypeFails)
{
    CExpectedCheck expected("ImageFileType");
    EXPECT_EQ(ReadImageFile(L"/tmp/course.agl"), nullptr);
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(ImageFileTypeTest, WritingANameOfNoTypeFails)
{
    CExpectedCheck expected("ImageFileType");
    EXPECT_FALSE(WriteImageFile(CBitmap({ 2, 2 }), L"/tmp/course.jpeg"));
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(ImageFileTypeTest, BundleImageOfNoTypeFails)
{
    CExpectedCheck expected("ImageFileType");
    EXPECT_EQ(LoadResourceImage(L"Logo"), nullptr);
    EXPECT_TRUE(CErrorLog::HasReported());
}

}
