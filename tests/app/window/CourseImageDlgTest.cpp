// The picture dialog: the sizes it proposes and remembers per destination, the area choice
// with the 3D camera, and the pictures it writes, run modally as the save dialog runs it.

#include "DialogAnswer.h"
#include "PrivateHome.h"
#include "TestShape.h"

#include "Bitmap.h"
#include "ImageFileType.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "course/Course.h"
#include "window/CourseImageDlg.h"
#include "window/CourseSaveDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// Texts of the message boxes in the order shown. The fixture's constructor empties the list, so a
// test sees just its own.
std::vector<std::wstring> g_messages;

// Takes the place of the message box and answers OK at once, since a box that waits for a user
// would hang the test.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

// Keeps the results as a list, so that a save reporting twice, or not at all, fails a comparison
// as well as a wrong result does.
class CRecordingOwner final : public CSaveDialogOwner {
public:
    // The answer true lets a save go on to its writer, so no export here stops at the question of
    // the path.
    bool IsPathOpenElsewhere(const std::wstring&) override { return true; }
    void AfterSaveDialog(SaveResult result) override { m_results.push_back(result); }

    std::vector<SaveResult> m_results;
};

// Tells CDialogAnswer where to find the dialog to answer. Export casts that dialog to
// CCourseImageDlg, which holds because this returns nothing else.
CDialog* RunningImageDialog()
{
    return CCourseImageDlg::GetRunning();
}

// The shapes get the address of this type, so it is one static object that stays in place for the
// whole run.
const CTestShapeType& BlockType()
{
    static const CTestShapeType type(975);
    return type;
}

// The -1 remains if the field yields no number, and no expectation here is -1, so an unreadable
// field fails the test.
int32_t ValueOf(CIntegerEdit& field)
{
    int32_t value = -1;
    field.GetValue(value, false);
    return value;
}

// The format of that suffix in the save dialog's list.
int32_t IndexOf(const CCourseSaveDlg& dialog, const std::wstring& suffix)
{
    const auto& suffixes = dialog.GetSuffixes();
    return static_cast<int32_t>(std::distance(suffixes.begin(), std::ranges::find(suffixes, suffix)));
}

// Gives each test a fresh folder and a course with one block in the middle of an otherwise white
// map. The numbers are chosen so that pixels can be worked out by hand: the drawing area is 1200 x
// 800, an aspect of 3:2, and the block's centre is the picture's centre at any scale.
class CourseImageDlgTest : public testing::Test {
protected:
    CourseImageDlgTest()
    {
        g_messages.clear();
        CMessageBox::SetPresenter(Record);
        m_folder = MakeTemporaryFolder("trevalle-picture");
        // With its 10-unit border the drawing area is 1200 x 800.
        SizeCourse(m_course, 1180, 780);
        auto* block = new CTestShape;
        block->m_size = { 400, 200 };
        CTransform placement;
        // Half of 1180 and of 780, so the block sits at the ring's centre.
        placement.SetTranslation2D({ 590, 390 });
        block->Init(&m_course, &BlockType(), placement, DisplayState::Normal);
        m_course.InsertIntoShapeSet(block);
        block->Rebuild();
        // The pictures are compared with the colour the block itself reports, so the tests do not
        // depend on a particular one.
        m_fill = block->GetFillColour();
    }
    ~CourseImageDlgTest() override
    {
        // With an error code remove_all does not throw on a failed removal, which inside a
        // destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Static and given the course, because some tests size a second course of their own. The
    // border adds 10 units on each side: 1180 becomes 1200.
    static void SizeCourse(CCourse& course, float width, float height)
    {
        course.RestoreRingSize(width, height);
        course.SetMargins({});
        // The ring's outline without grid lines, which would cross the pixels looked at.
        CCourseSettings settings = course.GetSettings();
        settings.background = 1;
        course.SetSettings(settings);
    }

    std::wstring PathOf(const std::string& name) const { return (std::filesystem::path(m_folder) / name).wstring(); }

    // Save As of that format to the path; the look fills the picture dialog before its OK.
    std::vector<SaveResult> Export(const std::wstring& suffix, const std::wstring& path,
                                   const std::function<void(CCourseImageDlg&)>& look, bool accept = true,
                                   int* refused = nullptr)
    {
        // Owner and answer are declared before the dialog is made and outlive it. The answer must
        // be in place before OnSave, because the picture dialog runs modally inside that call and
        // would otherwise wait for a user.
        CRecordingOwner owner;
        const CDialogAnswer answer(RunningImageDialog, accept, [&look](CDialog& shown) {
            look(static_cast<CCourseImageDlg&>(shown));
            return true;
        });
        auto* dialog = new CCourseSaveDlg(owner, m_course, { 640, 480 });
        // All the work happens in here: for a picture format the dialog opens, the look fills it,
        // OK or Cancel follows, and the file is written. On return the results and the count of
        // refused answers are final.
        dialog->OnSave(path, IndexOf(*dialog, suffix));
        delete dialog;
        if (refused)
            *refused = answer.m_refused;
        return owner.m_results;
    }

    // SetValue only fills the field. The handler is called as typing would call it, and it adapts
    // the height, so 1500 for this course brings 1000.
    static void TypeWidth(CCourseImageDlg& dialog, int32_t width)
    {
        dialog.GetWidthField().SetValue(width);
        dialog.OnSizeEdited(&dialog.GetWidthField());
    }

    std::string m_folder;
    CCourse m_course;
    CColor m_fill { 0 };
};

// A hundred feet are 12000 units, so 1200 x 800 units at 750 pixels for that length give 75 x 50.
TEST_F(CourseImageDlgTest, TheWholeMapIsProposedAtSevenHundredFiftyPixelsForAHundredFeet)
{
    CCourseImageDlg dialog(L"ClipboardBitmap", m_course, { 640, 480 }, nullptr, {}, nullptr);
    EXPECT_FALSE(dialog.ShowsAreaChoice());
    EXPECT_TRUE(dialog.IsWholeMap());
    EXPECT_EQ(ValueOf(dialog.GetWidthField()), 75);
    EXPECT_EQ(ValueOf(dialog.GetHeightField()), 50);
    EXPECT_EQ(dialog.GetWidthField().GetMin(), 20);
    EXPECT_EQ(dialog.GetWidthField().GetStep(), 20);
    EXPECT_EQ(dialog.GetWidthField().GetMax(), 5000);
}

// The scale is remembered, not the size. 1500 pixels for 1200 units are 1.25 per unit, which the
// next dialog with the same prefix applies to whatever course it is given.
TEST_F(CourseImageDlgTest, APngHasTheEnteredSizeAndTheNextProposalKeepsItsScale)
{
    const std::wstring path = PathOf("Map.png");
    EXPECT_EQ(Export(L"png", path, [](CCourseImageDlg& dialog) { TypeWidth(dialog, 1500); }),
              std::vector<SaveResult> { SaveResult::WroteCopy });
    const std::unique_ptr<CBitmap> picture = ReadImageFile(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), 1500u);
    EXPECT_EQ(picture->GetHeight(), 1000u);
    // The block at the ring's centre, white around it: 1.25 pixels per unit.
    EXPECT_EQ(picture->GetPixel(750, 500), m_fill);
    // 200 pixels above the centre are 160 units, beyond the 100 that half the block's depth takes
    // up.
    EXPECT_EQ(picture->GetPixel(750, 300), CBitmap::kOpaqueWhite);
    std::filesystem::copy_file(path, std::filesystem::path(TREVALLE_TEST_OUTPUT) / "export-map.png",
                               std::filesystem::copy_options::overwrite_existing);

    // The same prefix proposes 1500 again, and twice that for a course twice as wide.
    CCourseImageDlg again(L"FilePNG", m_course, {}, nullptr, {}, nullptr);
    EXPECT_EQ(ValueOf(again.GetWidthField()), 1500);
    CCourse wider;
    // With its border this course is 2400 wide and still 800 deep, hence 3000 x 1000 at 1.25
    // pixels per unit.
    SizeCourse(wider, 2380, 780);
    CCourseImageDlg scaled(L"FilePNG", wider, {}, nullptr, {}, nullptr);
    EXPECT_EQ(ValueOf(scaled.GetWidthField()), 3000);
    EXPECT_EQ(ValueOf(scaled.GetHeightField()), 1000);
    // The clipboard remembers its own.
    CCourseImageDlg clipboard(L"ClipboardBitmap", m_course, {}, nullptr, {}, nullptr);
    EXPECT_EQ(ValueOf(clipboard.GetWidthField()), 75);
}

TEST_F(CourseImageDlgTest, AGifHoldsAtMost256Colours)
{
    const std::wstring path = PathOf("Map.gif");
    EXPECT_EQ(Export(L"gif", path, [](CCourseImageDlg& dialog) { TypeWidth(dialog, 600); }),
              std::vector<SaveResult> { SaveResult::WroteCopy });
    const std::unique_ptr<CBitmap> picture = ReadImageFile(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), 600u);
    EXPECT_EQ(picture->GetHeight(), 400u);
    const std::set<CColor> colours(picture->GetPixels().begin(), picture->GetPixels().end());
    // At most 256 colours fit a GIF's table. The lower limit rules out a blank picture, which
    // would pass the first check.
    EXPECT_LE(colours.size(), 256u);
    EXPECT_GT(colours.size(), 1u);
    // The block's colour must come through the reduction to the colour table unchanged.
    EXPECT_EQ(picture->GetPixel(300, 200), m_fill);
    EXPECT_TRUE(WriteImageFile(*picture, (std::filesystem::path(TREVALLE_TEST_OUTPUT) / "export-map-gif-as-read.png").wstring()));
}

TEST_F(CourseImageDlgTest, EachRasterFormatWritesItsPicture)
{
    // Copying the suffix character by character into a narrow string works because these suffixes
    // are plain ASCII.
    for (const std::wstring suffix : { L"bmp", L"tif" }) {
        const std::wstring path = PathOf("Map." + std::string(suffix.begin(), suffix.end()));
        EXPECT_EQ(Export(suffix, path, [](CCourseImageDlg& dialog) { TypeWidth(dialog, 600); }),
                  std::vector<SaveResult> { SaveResult::WroteCopy });
        const std::unique_ptr<CBitmap> picture = ReadImageFile(path);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetWidth(), 600u);
        EXPECT_EQ(picture->GetPixel(300, 200), m_fill);
        // As read back, for a look.
        const std::string name = "export-map-" + std::string(suffix.begin(), suffix.end()) + "-as-read.png";
        EXPECT_TRUE(WriteImageFile(*picture, (std::filesystem::path(TREVALLE_TEST_OUTPUT) / name).wstring()));
    }
}

TEST_F(CourseImageDlgTest, AnEpsHasTheEnteredBoundingBox)
{
    const std::wstring path = PathOf("Map.eps");
    EXPECT_EQ(Export(L"eps", path,
                     [](CCourseImageDlg& dialog) {
                         // For an EPS the fields step in twelves and start at 12. 612 and 408 are
                         // both multiples of 12 and keep the map's 3:2.
                         EXPECT_EQ(dialog.GetWidthField().GetStep(), 12);
                         EXPECT_EQ(dialog.GetWidthField().GetMin(), 12);
                         dialog.GetWidthField().SetValue(612);
                         dialog.GetHeightField().SetValue(408);
                     }),
              std::vector<SaveResult> { SaveResult::WroteCopy });
    // Opened as binary so that the carriage returns searched for below are read unchanged.
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    const std::string text { std::istreambuf_iterator<char>(in), {} };
    EXPECT_EQ(text.rfind("%!PS-Adobe-3.0 EPSF-3.0", 0), 0u);
    EXPECT_NE(text.find("%%BoundingBox: 0 0 612 408\r\n"), std::string::npos);
    std::filesystem::copy_file(path, std::filesystem::path(TREVALLE_TEST_OUTPUT) / "export-map.eps",
                               std::filesystem::copy_options::overwrite_existing);

    // Ghostscript draws it at 72 per inch: the page of the bounding box, the whole map on it
    // with the block at its middle.
    const std::filesystem::path drawn = std::filesystem::path(TREVALLE_TEST_OUTPUT) / "export-map-eps-as-drawn.png";
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 -sOutputFile='"
                                + drawn.string() + "' '" + std::filesystem::path(path).string() + "'";
    // This needs the program gs on the path; a missing one gives a status other than 0 and ends
    // the test here. EPSCrop makes the page the bounding box, and at 72 per inch one point is one
    // pixel, so the picture must be 612 x 408.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::unique_ptr<CBitmap> picture = ReadImageFile(drawn.wstring());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), 612u);
    EXPECT_EQ(picture->GetHeight(), 408u);
    const CColor middle = picture->GetPixel(306, 204);
    // Ghostscript may render the fill a little differently, so the middle only has to be clearly
    // not white instead of equal to m_fill.
    EXPECT_LT(middle & 0xFF, 0xF0u) << std::hex << middle;
    EXPECT_EQ(picture->GetPixel(306, 100), CBitmap::kOpaqueWhite);
}

TEST_F(CourseImageDlgTest, ASizeOutOfRangeIsRefusedWithNothingWritten)
{
    const std::wstring path = PathOf("Small.png");
    int refused = 0;
    // SetValue without the handler leaves 10 in the field, below the minimum of 20, until OK
    // checks it. The answer counts one refusal, the message names both limits, and the dialog then
    // ends as cancelled.
    EXPECT_EQ(Export(L"png", path, [](CCourseImageDlg& dialog) { dialog.GetWidthField().SetValue(10); }, true, &refused),
              std::vector<SaveResult> { SaveResult::Cancelled });
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessagePleaseTypeValue, L"20", L"5000") });
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(CourseImageDlgTest, ALongWholeMapIsCutToTheLargestPicture)
{
    CCourse course;
    SizeCourse(course, 29980, 980);
    SetPrefInt(L"FileTIFImageUnits", 12000);
    CCourseImageDlg dialog(L"FileTIF", course, {}, nullptr, {}, nullptr);
    // With the border the area is 30000 x 1000. The width is cut to 5000 and the height follows
    // it, 5000 / 30 = 166.7, rounded to 167, so the picture is not distorted.
    EXPECT_EQ(ValueOf(dialog.GetWidthField()), 5000);
    EXPECT_EQ(ValueOf(dialog.GetHeightField()), 167);
}

// A scale from a settings file of another program: a course length that no drawing area
// measures, or a picture length below 1, gives the default scale; a picture length far beyond
// the largest picture is cut to it.
TEST_F(CourseImageDlgTest, ARememberedScaleOutsideItsRangeGivesTheDefaultOne)
{
    struct CRow {
        int32_t courseDist;
        int32_t imageUnits;
        int32_t width;
    };
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    constexpr int32_t kGreatest = std::numeric_limits<int32_t>::max();
    // Course lengths from 1 to 60000 are accepted: 1200 * 7500 / 60000 = 150, while 60001 falls
    // back to 750 for 12000 and gives 75. The extreme values also show that the product with the
    // course width does not overflow, as a length of 1 with the greatest picture length still
    // gives 5000.
    const CRow rows[] = { { 12000, kGreatest, 5000 }, { 1, kGreatest, 5000 }, { 0, 750, 75 },
                          { -1200, 750, 75 },       { kLeast, 750, 75 },    { kGreatest, 750, 75 },
                          { 60001, 750, 75 },       { 60000, 7500, 150 },   { 12000, 0, 75 },
                          { 12000, -7500, 75 },     { 12000, kLeast, 75 } };
    for (const CRow& row : rows) {
        SetPrefInt(L"ClipboardBitmapCourseDist", row.courseDist);
        SetPrefInt(L"ClipboardBitmapImageUnits", row.imageUnits);
        CCourseImageDlg dialog(L"ClipboardBitmap", m_course, {}, nullptr, {}, nullptr);
        EXPECT_EQ(ValueOf(dialog.GetWidthField()), row.width) << row.courseDist << " " << row.imageUnits;
    }
}

TEST_F(CourseImageDlgTest, WithThe3DCameraTheCurrentViewMayKeepItsAspectOrNot)
{
    CCourseSettings settings = m_course.GetSettings();
    settings.camera3D = true;
    m_course.SetSettings(settings);
    // This 2:1 view is deliberately unlike the 640.7 x 480.2 passed to the dialog, so the test can
    // tell which of the two supplies the proposed size and which the aspect.
    m_course.SetViewportSize({ 800, 400 });
    CCourseImageDlg dialog(L"ClipboardBitmap", m_course, { 640.7f, 480.2f }, nullptr, {}, nullptr);
    ASSERT_TRUE(dialog.ShowsAreaChoice());
    EXPECT_TRUE(dialog.IsWholeMap());
    EXPECT_FALSE(dialog.GetKeepAspectBox().IsEnabled());

    // Selecting the button does not run its handler here, so the handler is called as a click
    // would call it.
    dialog.GetCurrentViewButton().Select();
    dialog.OnCurrentView(&dialog.GetCurrentViewButton());
    EXPECT_TRUE(dialog.GetKeepAspectBox().IsEnabled());
    // The fractions are dropped, not rounded: 640.7 becomes 640.
    EXPECT_EQ(ValueOf(dialog.GetWidthField()), 640);
    EXPECT_EQ(ValueOf(dialog.GetHeightField()), 480);
    // Kept: the view record's 2:1.
    TypeWidth(dialog, 600);
    // 600 at 2:1 gives 300. The proposed 640 x 480 would have given 450, and the whole map's 3:2
    // would have given 400.
    EXPECT_EQ(ValueOf(dialog.GetHeightField()), 300);
    // Not kept: the height stays.
    dialog.GetKeepAspectBox().SetChecked(false);
    TypeWidth(dialog, 420);
    // With the aspect kept, 420 would have changed the height to 210.
    EXPECT_EQ(ValueOf(dialog.GetHeightField()), 300);
}

}
