// What the save dialog asks of the platform's panel, and the suffix the saved name ends in.

#include "SaveDlg.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <deque>
#include <string>
#include <vector>

namespace {

// Gives the abstract callbacks bodies that only note their names, so a test can check which ones
// ran and in what order.
class CNoSaveDlg final : public CSaveDlg {
public:
    explicit CNoSaveDlg(const std::wstring& proposed, std::vector<std::string>* calls = nullptr)
        : CSaveDlg(proposed), m_calls(calls)
    {
    }
    // Noting the deletion lets a test see that the dialog has disposed of itself.
    ~CNoSaveDlg() override { Note("deleted"); }

protected:
    void OnSave(const std::wstring&, int32_t) override { Note("save"); }
    void OnCancel() override { Note("cancel"); }

private:
    void Note(const char* call)
    {
        if (m_calls)
            m_calls->push_back(call);
    }

    // Borrowed and may be null, in which case nothing is noted. The list must outlive the dialog,
    // whose destructor still writes to it.
    std::vector<std::string>* m_calls;
};

}

TEST(SaveDlg, SuffixIsAppendedUnlessThePathEndsInIt)
{
    struct CCase {
        const wchar_t* path;
        const wchar_t* suffix;
        const wchar_t* expected;
    };
    // Case is ignored in the comparison, and ".AGL" stays as typed. The dot counts as part of the
    // ending, so "courseagl" still gets a suffix. An empty suffix adds nothing, not even a dot.
    const CCase cases[] = {
        { L"/home/judge/course", L"agl", L"/home/judge/course.agl" },
        { L"/home/judge/course.agl", L"agl", L"/home/judge/course.agl" },
        { L"/home/judge/course.AGL", L"agl", L"/home/judge/course.AGL" },
        // Another format's suffix stays part of the name.
        { L"/home/judge/course.png", L"agl", L"/home/judge/course.png.agl" },
        { L"/home/judge/courseagl", L"agl", L"/home/judge/courseagl.agl" },
        // A name that is only the suffix gets one of its own.
        { L".agl", L"agl", L".agl.agl" },
        { L"/home/judge/course", L"", L"/home/judge/course" },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.path, c.path + std::wcslen(c.path)));
        EXPECT_EQ(WithSuffix(c.path, c.suffix), c.expected);
    }
}

TEST(SaveDlg, PanelStartsInTheProposedFolderWithTheBareName)
{
    CNoSaveDlg dialog(L"/home/judge/Courses/Novice A.agl");
    // AddFormat returns the format's position, and the request lists suffixes and names in that
    // same order.
    EXPECT_EQ(dialog.AddFormat(L"agl", L"Course"), 0);
    EXPECT_EQ(dialog.AddFormat(L"png", L"PNG picture"), 1);
    const CSavePanelRequest request = dialog.MakeRequest();
    // The path is split at the last slash, which belongs to neither part, and the name loses its
    // suffix.
    EXPECT_EQ(request.folder, L"/home/judge/Courses");
    EXPECT_EQ(request.name, L"Novice A");
    EXPECT_EQ(request.suffixes, (std::deque<std::wstring> { L"agl", L"png" }));
    EXPECT_EQ(request.names, (std::deque<std::wstring> { L"Course", L"PNG picture" }));
}

TEST(SaveDlg, ProposedNameWithoutFolderLeavesTheFolderToThePanel)
{
    CNoSaveDlg dialog(L"Untitled.agl");
    const CSavePanelRequest request = dialog.MakeRequest();
    // An empty folder means that none was proposed. MakeRequest works without formats; only
    // RunPanel insists on one.
    EXPECT_EQ(request.folder, L"");
    EXPECT_EQ(request.name, L"Untitled");
}

TEST(SaveDlg, PanelWithoutFormatsFailsAndCancels)
{
    // Declared outside the inner block and before the dialog, because the destructor writes its
    // note here.
    std::vector<std::string> calls;
    {
        CExpectedCheck expected("SaveDlg");
        (new CNoSaveDlg(L"Untitled.agl", &calls))->RunPanel();
    }
    // The cancel callback must run before the deletion, while the object still exists. The dialog
    // is made with new because it deletes itself when the panel is done.
    EXPECT_EQ(calls, (std::vector<std::string> { "cancel", "deleted" }));
}
