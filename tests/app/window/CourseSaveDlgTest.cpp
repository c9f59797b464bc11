// Save As as the course window runs it: the formats the panel offers, and what each writer
// leaves in the file, in the course and in the one result the window hears. The panel itself
// is the toolkit's; here the user's choice reaches the dialog as the panel hands it over.

#include "CourseSamples.h"
#include "DialogAnswer.h"
#include "PrivateHome.h"

#include "ImageFileType.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "course/Course.h"
#include "shapes/ShellServices.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "window/CourseImageDlg.h"
#include "window/CourseSaveDlg.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <tuple>
#include <algorithm>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Message box texts in the order shown, so a test can check both the wording and that there was
// just one.
std::vector<std::wstring> g_messages;

// Answers OK without showing anything, so a save that reports a failure runs on to its result.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

// Hints are recorded apart from the messages, because a save may succeed and still give a hint.
std::vector<CStringTable::Id> g_hints;

// Keeps the id alone; the second argument plays no part in these checks.
void RecordHint(CStringTable::Id id, const std::wstring&)
{
    g_hints.push_back(id);
}

// The window's side: which paths are taken, and every result.
class CRecordingOwner final : public CSaveDialogOwner {
public:
    // False for m_taken and true for other paths, and the save goes on only after true. With
    // m_taken left empty, a real path is therefore written.
    bool IsPathOpenElsewhere(const std::wstring& path) override { return path != m_taken; }
    void AfterSaveDialog(SaveResult result) override { m_results.push_back(result); }

    std::wstring m_taken;
    std::vector<SaveResult> m_results;
};

// Reads the bytes unchanged, which the summary's UTF-16 and the comparison with an old file's
// contents need.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// The image dialog that the save dialog runs.
CDialog* RunningImageDialog()
{
    return CCourseImageDlg::GetRunning();
}

// Holds a course with up to three shapes, an empty folder and an owner that records results. A
// test edits the course if it needs changes, calls Save, and then looks at three places: the
// owner's results, the course's path and modified state, and the file.
class CourseSaveDlgTest : public testing::Test {
protected:
    CourseSaveDlgTest()
    {
        g_messages.clear();
        g_hints.clear();
        // The hint records live outside the fixture. Left as they are, hints from earlier tests
        // could affect whether one is shown here.
        GetShownHints().clear();
        GetHintCounts().clear();
        CMessageBox::SetPresenter(Record);
        SetHintPresenter(RecordHint);
        m_folder = MakeTemporaryFolder("trevalle-saveas");
        m_course.RestoreRingSize(2400, 1200);
        m_course.SetMargins({});
        const std::vector<const CShapeType*> kinds = BuiltKinds();
        // Two limits, because there are three positions but possibly fewer built kinds.
        for (size_t i = 0; i < 3 && i < kinds.size(); ++i)
            m_kinds.push_back(&PlaceShape(m_course, *kinds[i], m_positions[i], 0));
        // Comes last, since placing the shapes changes the course. From here a course without an
        // edit is unmodified and has nothing to undo.
        m_course.ResetModified(true);
    }
    ~CourseSaveDlgTest() override
    {
        // Taken back first, so no hint is sent to this file's recorder once the test is over.
        SetHintPresenter(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // An edit of the course, so that it has changes to save.
    void AddCoordinatePointEdit()
    {
        m_course.AddCoordinatePoint({ 10, 10 });
        m_course.CheckpointUndo(L"Edit");
    }

    std::wstring PathOf(const std::string& name) const { return (std::filesystem::path(m_folder) / name).wstring(); }

    // The user chose the format at that index and the path in the panel.
    void Save(const std::wstring& path, int32_t index)
    {
        // Each save gets its own dialog, as in the course window, and the test deletes it after
        // OnSave has returned. The course and the owner live on in the fixture.
        auto* dialog = new CCourseSaveDlg(m_owner, m_course, { 640, 480 });
        dialog->OnSave(path, index);
        delete dialog;
    }
    // Takes the getter of an index instead of the number, because the two course formats trade
    // places when the course is kept in the previous format. A probe dialog on the same course
    // supplies the number that applies at that moment; it is never run and so adds no result.
    void Save(const std::wstring& path, int32_t (CCourseSaveDlg::*index)() const)
    {
        const CCourseSaveDlg probe(m_owner, m_course, { 640, 480 });
        Save(path, (probe.*index)());
    }

    // The kinds and positions of the shapes read back from the file are those placed.
    void ExpectTheShapesIn(const std::wstring& path)
    {
        using CFact = std::tuple<const CShapeType*, float, float>;
        // Both lists are sorted before they are compared, so the order of the shapes in the file
        // does not matter, while a lost, doubled or moved shape does. The positions are whole
        // numbers, which allows comparing floats exactly.
        std::vector<CFact> placed;
        for (size_t i = 0; i < m_kinds.size(); ++i)
            placed.emplace_back(m_kinds[i]->GetType(), m_positions[i].x, m_positions[i].y);
        CCourse read;
        // A failed read ends only this helper, not the calling test, so the tests call it last.
        ASSERT_TRUE(ReadCourseFile(read, path, {}));
        std::vector<CFact> found;
        for (CShape* shape : read.GetShapes()) {
            const CPoint at = shape->GetPlacement().GetTranslation2D();
            found.emplace_back(shape->GetType(), at.x, at.y);
        }
        std::ranges::sort(placed);
        std::ranges::sort(found);
        EXPECT_EQ(found, placed);
    }

    // Declared with the course and the owner as members, so these still exist while the destructor
    // removes the folder.
    std::string m_folder;
    CCourse m_course;
    CRecordingOwner m_owner;
    std::vector<CShape*> m_kinds;
    const CPoint m_positions[3] { { 300, 400 }, { 1200, 600 }, { 2000, 900 } };
};

// What the dialog offers for one state of the course: the suffixes and names in list order, and
// where the two course formats stand.
struct CFormatCase {
    const char* name;
    bool writesPrevious;
    std::vector<std::wstring> suffixes;
    std::vector<std::wstring> names;
    int32_t current;
    int32_t previous;
};

void PrintTo(const CFormatCase& row, std::ostream* out)
{
    *out << row.name;
}

class CourseSaveFormatTest : public testing::TestWithParam<CFormatCase> {};

// The suffix agl stands at both ends, so a suffix alone does not identify a course format; the
// index does.
const std::vector<std::wstring> kSuffixes { L"agl", L"bmp", L"gif", L"png", L"tif", L"eps", L"txt", L"agl" };

INSTANTIATE_TEST_SUITE_P(
    Flag, CourseSaveFormatTest,
    testing::Values(
        CFormatCase { "CurrentFormatFirst", false, kSuffixes,
                      { L"Trevalle Course (*.agl)", L"BMP Image (*.bmp)", L"GIF Image, Whole Map Only (*.gif)",
                        L"PNG Image (*.png)", L"TIFF Image (*.tif)", L"EPS Image, Whole Map Only (*.eps)",
                        L"Course Summary Text (*.txt)", L"Trevalle 3 Course, Previous Format (*.agl)" },
                      0, 7 },
        CFormatCase { "PreviousFormatFirst", true, kSuffixes,
                      { L"Trevalle 3 Course, Previous Format (*.agl)", L"BMP Image (*.bmp)",
                        L"GIF Image, Whole Map Only (*.gif)", L"PNG Image (*.png)", L"TIFF Image (*.tif)",
                        L"EPS Image, Whole Map Only (*.eps)", L"Course Summary Text (*.txt)",
                        L"Trevalle Course (*.agl)" },
                      7, 0 }),
    [](const testing::TestParamInfo<CFormatCase>& info) { return std::string(info.param.name); });

// The format the course is kept in comes first and the other one last, at 0 and 7. The entries
// between them do not move: the pictures at 1 to 4, EPS at 5 and the summary at 6, whatever the
// flag says.
TEST_P(CourseSaveFormatTest, OffersTheCourseFormatsAroundThePicturesAndNeverJpeg)
{
    CCourse course;
    course.SetWritePreviousVersion(GetParam().writesPrevious);
    CRecordingOwner owner;
    const CCourseSaveDlg dialog(owner, course, { 640, 480 });
    EXPECT_EQ(std::vector<std::wstring>(dialog.GetSuffixes().begin(), dialog.GetSuffixes().end()), GetParam().suffixes);
    EXPECT_EQ(std::vector<std::wstring>(dialog.GetNames().begin(), dialog.GetNames().end()), GetParam().names);
    EXPECT_EQ(dialog.GetCurrentIndex(), GetParam().current);
    EXPECT_EQ(dialog.GetPreviousIndex(), GetParam().previous);
    EXPECT_EQ(dialog.GetEpsIndex(), 5);
    EXPECT_EQ(dialog.GetSummaryIndex(), 6);
    // Only the raster formats have an image type. EPS at index 5 has none, so a caller must test
    // for null before using it.
    for (int32_t index = 1; index <= 4; ++index)
        EXPECT_EQ(dialog.GetImageType(index)->GetSuffixLower(), GetParam().suffixes[static_cast<size_t>(index)]);
    EXPECT_EQ(dialog.GetImageType(5), nullptr);
}

TEST_F(CourseSaveDlgTest, TheProposedNameIsThePathOrTheUntitledTitle)
{
    CCourse untitled;
    // An untitled course has no path to propose, so its title is used in its place.
    EXPECT_EQ(CCourseSaveDlg(m_owner, untitled, {}).GetProposedPath(), untitled.GetTitle());
    EXPECT_EQ(untitled.GetTitle().rfind(L"Untitled ", 0), 0u);
    CCourse titled(L"Novice.agl", L"/courses/Novice.agl");
    EXPECT_EQ(CCourseSaveDlg(m_owner, titled, {}).GetProposedPath(), L"/courses/Novice.agl");
}

// Saving in the current format makes the new file the course's own: path and title change with it,
// unlike with a picture or a summary, which only leave a copy.
TEST_F(CourseSaveDlgTest, TheCurrentFormatWritesTheCourseWhichTakesTheNewPath)
{
    AddCoordinatePointEdit();
    const std::wstring path = PathOf("Novice A.agl");
    Save(path, &CCourseSaveDlg::GetCurrentIndex);
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::Saved });
    EXPECT_EQ(m_course.GetPath(), path);
    EXPECT_EQ(m_course.GetTitle(), L"Novice A.agl");
    // The version line tells the two formats apart, as both use the suffix agl.
    EXPECT_NE(ReadFile(path).find("Version 4"), std::string::npos);
    ExpectTheShapesIn(path);
}

// A course saved in the previous format elsewhere stands for the new file, whatever state it
// was in; whether it keeps its changes follows that state, and its undo steps always stay.
struct CPreviousFormatCase {
    const char* name;
    bool edited;
    bool readPreviousVersion;
    bool writesPreviousVersion;
    // Only a course the previous format may not hold whole stays modified, and says why.
    bool modified;
};

void PrintTo(const CPreviousFormatCase& row, std::ostream* out)
{
    *out << row.name;
}

// Combines the fixture's course with a row of the table, so the same save runs from six different
// states.
class CourseSavePreviousFormatTest : public CourseSaveDlgTest, public testing::WithParamInterface<CPreviousFormatCase> {};

// Only the second row stays modified: the course was edited, was not read from the previous
// version and is not kept in it. If either of those two flags is set, the save counts as complete
// and gives no hint.
INSTANTIATE_TEST_SUITE_P(
    States, CourseSavePreviousFormatTest,
    testing::Values(CPreviousFormatCase { "Unchanged", false, false, false, false },
                    CPreviousFormatCase { "Changed", true, false, false, true },
                    CPreviousFormatCase { "ReadFromThePreviousVersion", false, true, false, false },
                    CPreviousFormatCase { "ChangedAfterReadingThePreviousVersion", true, true, false, false },
                    CPreviousFormatCase { "KeptInThePreviousFormat", false, false, true, false },
                    CPreviousFormatCase { "ChangedAndKeptInThePreviousFormat", true, false, true, false }),
    [](const testing::TestParamInfo<CPreviousFormatCase>& info) { return std::string(info.param.name); });

TEST_P(CourseSavePreviousFormatTest, TheCourseTakesTheNewPathAndKeepsItsUndoSteps)
{
    const CPreviousFormatCase& row = GetParam();
    // The course already has another path, so the checks below prove that it is replaced.
    m_course.SetTitleAndPath(L"Novice.agl", PathOf("Novice.agl"));
    m_course.SetReadPreviousVersion(row.readPreviousVersion);
    m_course.SetWritePreviousVersion(row.writesPreviousVersion);
    if (row.edited)
        AddCoordinatePointEdit();
    const std::wstring path = PathOf("Novice old.agl");
    Save(path, &CCourseSaveDlg::GetPreviousIndex);
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::SavedPreviousAdopted });
    EXPECT_EQ(m_course.GetPath(), path);
    EXPECT_EQ(m_course.GetTitle(), L"Novice old.agl");
    EXPECT_EQ(m_course.IsModified(), row.modified);
    // The hint and the modified state go together: a course that stays changed must say why, and
    // one that is saved must stay silent.
    EXPECT_EQ(g_hints, row.modified ? std::vector<CStringTable::Id> { UiText::TipCourseWasSavedFormatTrevalle3Which } : std::vector<CStringTable::Id> {});
    // The save neither removes undo steps nor adds one, so undoing is possible exactly when the
    // row made an edit.
    EXPECT_EQ(m_course.CanUndo(), row.edited);
    EXPECT_NE(ReadFile(path).find("Version 3"), std::string::npos);
    ExpectTheShapesIn(path);
}

// The same save without an earlier path. The course still takes the new one, although it stays
// modified.
TEST_F(CourseSaveDlgTest, AnUntitledChangedCourseInThePreviousFormatHintsStaysChangedAndTakesThePath)
{
    AddCoordinatePointEdit();
    ASSERT_TRUE(m_course.GetPath().empty());
    const std::wstring path = PathOf("Old.agl");
    Save(path, &CCourseSaveDlg::GetPreviousIndex);
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::SavedPreviousAdopted });
    EXPECT_EQ(g_hints, std::vector<CStringTable::Id> { UiText::TipCourseWasSavedFormatTrevalle3Which });
    EXPECT_TRUE(m_course.IsModified());
    EXPECT_EQ(m_course.GetPath(), path);
    EXPECT_EQ(m_course.GetTitle(), L"Old.agl");
    ExpectTheShapesIn(path);
}

TEST_F(CourseSaveDlgTest, ACourseKeptInThePreviousFormatIsSavedAndTakesThePathOnlyOnceWritten)
{
    m_course.SetWritePreviousVersion(true);
    AddCoordinatePointEdit();
    const std::wstring path = PathOf("Kept.agl");
    // For this course the previous format is at index 0, which the getter finds.
    Save(path, &CCourseSaveDlg::GetPreviousIndex);
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::SavedPreviousAdopted });
    EXPECT_FALSE(m_course.IsModified());
    EXPECT_EQ(m_course.GetPath(), path);
    EXPECT_NE(ReadFile(path).find("Version 3"), std::string::npos);

    // The current format, chosen for such a course, is what the file gets, and what the
    // saves after it write there.
    const std::wstring current = PathOf("Current.agl");
    // Here the current format is at index 7. Choosing it also clears the flag, because otherwise
    // the next plain save would write Version 3 over this file.
    Save(current, &CCourseSaveDlg::GetCurrentIndex);
    EXPECT_NE(ReadFile(current).find("Version 4"), std::string::npos);
    EXPECT_FALSE(m_course.WritesPreviousVersion());
}

TEST_F(CourseSaveDlgTest, ThePathOfAnotherWindowIsNotWritten)
{
    const std::wstring path = PathOf("Open.agl");
    std::ofstream(std::filesystem::path(path), std::ios::binary) << "old";
    // The owner now answers false for this path, which must stop the save before the file is
    // opened, as opening it for writing would already empty it.
    m_owner.m_taken = path;
    Save(path, &CCourseSaveDlg::GetCurrentIndex);
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::NotWritten });
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(m_course.GetPath().empty());
}

TEST_F(CourseSaveDlgTest, TheSummaryIsUtf16BehindItsMark)
{
    m_course.SetTitleAndPath(L"abc", {});
    const std::wstring path = PathOf("Summary.txt");
    Save(path, &CCourseSaveDlg::GetSummaryIndex);
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::WroteCopy });
    const std::string bytes = ReadFile(path);
    ASSERT_GE(bytes.size(), 4u);
    // FF FE is the byte order mark of little-endian UTF-16, so the low byte of each letter comes
    // first.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    // The title's letters, each followed by a zero byte.
    EXPECT_NE(bytes.find(std::string("a\0b\0c\0", 6)), std::string::npos);
    EXPECT_EQ(m_course.GetTitle(), L"abc");
}

TEST_F(CourseSaveDlgTest, CancellingThePanelReportsCancelled)
{
    auto* dialog = new CCourseSaveDlg(m_owner, m_course, {});
    // The panel is the platform's; without a display it is cancelled at once.
    dialog->OnCancel();
    delete dialog;
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::Cancelled });
}

TEST_F(CourseSaveDlgTest, CancellingThePictureDialogReportsCancelledAndWritesNothing)
{
    const std::wstring path = PathOf("Map.png");
    // The second argument makes the answer Cancel. Index 3 is PNG, and the count of 1 proves that
    // the picture dialog did open.
    const CDialogAnswer answer(RunningImageDialog, false);
    Save(path, 3);
    EXPECT_EQ(answer.m_runs, 1);
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::Cancelled });
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A folder the process may not write into. Permissions do not hold for root, so there the
// file-size limit refuses the writes in the same way.
class CUnwritableFolder {
public:
    // Without write permission on the folder, no file can be created in it or renamed over
    // another. That does not stop root, so as root the process may also write no file beyond 8
    // bytes.
    explicit CUnwritableFolder(const std::string& folder) : m_folder(folder)
    {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        if (geteuid() != 0)
            return;
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error the writer can report.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_saved;
        // Only the soft limit is lowered, so it can be raised again up to the unchanged hard
        // limit.
        small.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit and the signal hold for the whole process and must not outlast the test. The limit
    // goes back first, so no write can meet it once the old handler is active. The folder becomes
    // writable again so that the fixture can delete it.
    ~CUnwritableFolder()
    {
        if (geteuid() == 0) {
            setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, m_handler);
        }
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
    }

private:
    std::string m_folder;
    rlimit m_saved {};
    void (*m_handler)(int) { nullptr };
};

// A writer to be refused, with its index in the list and a file name of the matching suffix.
struct CFailureCase {
    const char* name;
    const char* file;
    int32_t index;
    // The course is kept in the previous format: its own format comes first.
    bool writesPrevious { false };
};

void PrintTo(const CFailureCase& row, std::ostream* out)
{
    *out << row.name;
}

class CourseSaveFailureTest : public CourseSaveDlgTest, public testing::WithParamInterface<CFailureCase> {};

// The index 0 appears twice with different meanings: the current format in the first row, and the
// previous one in the last, where the flag puts that format first.
INSTANTIATE_TEST_SUITE_P(Writers, CourseSaveFailureTest,
                         testing::Values(CFailureCase { "Course", "Kept.agl", 0 },
                                         CFailureCase { "PreviousFormat", "Kept.agl", 7 },
                                         CFailureCase { "Summary", "Kept.txt", 6 },
                                         CFailureCase { "Picture", "Kept.png", 3 },
                                         CFailureCase { "Eps", "Kept.eps", 5 },
                                         CFailureCase { "KeptInThePreviousFormat", "Kept.agl", 0, true }),
                         [](const testing::TestParamInfo<CFailureCase>& info) { return std::string(info.param.name); });

TEST_P(CourseSaveFailureTest, AFolderThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    m_course.SetWritePreviousVersion(GetParam().writesPrevious);
    AddCoordinatePointEdit();
    const std::wstring path = PathOf(GetParam().file);
    std::ofstream(std::filesystem::path(path), std::ios::binary) << "old file";
    // Needed by the picture and EPS rows alone, whose dialog must be accepted before a writer can
    // fail; in the other rows it has nothing to answer.
    const CDialogAnswer answer(RunningImageDialog, true);
    {
        // The inner block limits the restriction to the save. The old file is written before it
        // and read after it.
        const CUnwritableFolder unwritable(m_folder);
        Save(path, GetParam().index);
    }
    EXPECT_EQ(m_owner.m_results, std::vector<SaveResult> { SaveResult::NotWritten });
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessageCourseCouldSaved, path) });
    EXPECT_EQ(ReadFile(path), "old file");
    // The course must not take a path that was never written, and it must stay modified so that
    // the edit can still be saved elsewhere.
    EXPECT_TRUE(m_course.GetPath().empty());
    EXPECT_TRUE(m_course.IsModified());
    // One entry, the old file, is left: a failed save must not leave a partly written file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

}
