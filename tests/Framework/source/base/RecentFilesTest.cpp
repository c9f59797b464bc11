/*
 * Exercises a list of recent paths, newest first, whose capacity is set in the constructor. Add
 * and Remove change the list in memory; Save and Load carry it through the string preferences
 * File1, File2 and so on, with File1 for the newest. The preferences outlive the list object, so
 * the tests that load first write the positions they depend on.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "Preferences.h"
#include "RecentFiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Paths(const CRecentFiles& files)
{
    std::vector<std::wstring> paths;
    for (int32_t i = 0; i < files.GetCount(); ++i)
        paths.push_back(files.GetPath(i));
    return paths;
}

std::wstring NumberedPath(int i)
{
    return L"/courses/c" + std::to_wstring(i) + L".agl";
}

}

TEST(RecentFiles, AddPutsThePathFirstAndKeepsOneEntry)
{
    CRecentFiles files(16);
    files.Add(L"/a.agl");
    files.Add(L"/b.agl");
    files.Add(L"/c.agl");
    // The path is known already, so it moves from the oldest place to the front; the count stays
    // at 3 and the other two keep their order.
    files.Add(L"/a.agl");
    EXPECT_EQ(Paths(files), (std::vector<std::wstring> { L"/a.agl", L"/c.agl", L"/b.agl" }));
}

TEST(RecentFiles, PathsDifferingInCaseAreTwoFiles)
{
    CRecentFiles files(16);
    files.Add(L"/Courses/a.agl");
    files.Add(L"/courses/A.agl");
    EXPECT_EQ(Paths(files), (std::vector<std::wstring> { L"/courses/A.agl", L"/Courses/a.agl" }));
    // Matches neither entry, since the case has to agree exactly, so both stay.
    files.Remove(L"/COURSES/A.AGL");
    EXPECT_EQ(files.GetCount(), 2);
    files.Remove(L"/Courses/a.agl");
    EXPECT_EQ(Paths(files), (std::vector<std::wstring> { L"/courses/A.agl" }));
}

TEST(RecentFiles, SeventeenthPathDropsTheOldest)
{
    CRecentFiles files(16);
    // Path 17 ends up at index 0 and path 2 at index 15; path 1 no longer fits into the 16 places.
    for (int i = 1; i <= 17; ++i)
        files.Add(NumberedPath(i));
    ASSERT_EQ(files.GetCount(), 16);
    EXPECT_EQ(files.GetPath(0), NumberedPath(17));
    EXPECT_EQ(files.GetPath(15), NumberedPath(2));
    EXPECT_EQ(files.GetDisplayName(15), L"c2.agl");
}

TEST(RecentFiles, RemoveOfAMissingPathChangesNothing)
{
    CRecentFiles files(16);
    files.Add(L"/a.agl");
    files.Remove(L"/b.agl");
    EXPECT_EQ(Paths(files), (std::vector<std::wstring> { L"/a.agl" }));
    EXPECT_EQ(files.GetDisplayName(0), L"a.agl");
}

TEST(RecentFiles, SaveClearsThePositionsBeyondTheListAndLoadSkipsThem)
{
    // Saved first so that File4 and File5 hold paths that the save of the shorter list has to
    // clear.
    CRecentFiles longer(16);
    for (int i = 1; i <= 5; ++i)
        longer.Add(NumberedPath(i));
    longer.Save();
    CRecentFiles shorter(16);
    for (int i = 1; i <= 3; ++i)
        shorter.Add(NumberedPath(10 + i));
    shorter.Save();
    EXPECT_EQ(GetPrefString(L"File1", std::wstring()), NumberedPath(13));
    // The fallback "unset" tells a position stored as empty from one that was never written: Save
    // has to write all 16, not just the first 3.
    for (int position = 4; position <= 16; ++position)
        EXPECT_EQ(GetPrefString(L"File" + std::to_wstring(position), std::wstring(L"unset")), L"") << position;
    CRecentFiles loaded(16);
    loaded.Load();
    EXPECT_EQ(Paths(loaded), Paths(shorter));
    EXPECT_EQ(loaded.GetDisplayName(0), L"c13.agl");
}

TEST(RecentFiles, LoadAppendsTheNonEmptyPositionsInOrderAndReplacesTheList)
{
    // Empties the positions up to one past the capacity, so paths saved earlier can't get into the
    // list.
    for (int i = 1; i <= 17; ++i)
        SetPrefString(L"File" + std::to_wstring(i), std::wstring());
    SetPrefString(L"File2", std::wstring(L"/x.agl"));
    SetPrefString(L"File5", std::wstring(L"/y.agl"));
    // One past the capacity of 16, so Load must leave it out.
    SetPrefString(L"File17", std::wstring(L"/beyond.agl"));
    CRecentFiles files(16);
    // Has to be gone after Load, which replaces the list and does not add to it.
    files.Add(L"/old.agl");
    files.Load();
    EXPECT_EQ(Paths(files), (std::vector<std::wstring> { L"/x.agl", L"/y.agl" }));
}

struct DisplayNameCase {
    const char* name;
    std::wstring path;
    std::wstring displayName;
};

void PrintTo(const DisplayNameCase& row, std::ostream* out)
{
    *out << row.name;
}

class RecentFilesDisplayNameTest : public testing::TestWithParam<DisplayNameCase> {};

TEST_P(RecentFilesDisplayNameTest, ShowsTheTextAfterTheLastSlash)
{
    CRecentFiles files(16);
    files.Add(GetParam().path);
    EXPECT_EQ(files.GetDisplayName(0), GetParam().displayName);
}

// A path that ends in a slash has no text after it, so the whole path is shown, as for "/". A
// backslash does not separate here, unlike in SplitPath: /a/b\c.agl shows b\c.agl.
INSTANTIATE_TEST_SUITE_P(Paths, RecentFilesDisplayNameTest,
    testing::Values(
        DisplayNameCase { "FileInAFolder", L"/home/me/Courses/Open.agl", L"Open.agl" },
        DisplayNameCase { "NoFolder", L"Open.agl", L"Open.agl" },
        DisplayNameCase { "EndsInASlash", L"/home/me/Courses/", L"/home/me/Courses/" },
        DisplayNameCase { "Root", L"/", L"/" },
        DisplayNameCase { "BackslashIsPartOfTheName", L"/a/b\\c.agl", L"b\\c.agl" }),
    [](const testing::TestParamInfo<DisplayNameCase>& info) { return info.param.name; });

TEST(RecentFiles, EntryOutOfRangeFailsACheck)
{
    CExpectedCheck expected("RecentFiles");
    CRecentFiles files(16);
    files.Add(L"/a.agl");
    // With one entry, index 1 is the first beyond the end; the call reports and still returns an
    // empty string.
    EXPECT_EQ(files.GetPath(1), L"");
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(RecentFiles, NegativeCapacityFailsACheckAndKeepsNothing)
{
    CExpectedCheck expected("RecentFiles");
    CRecentFiles files(-1);
    EXPECT_TRUE(CErrorLog::HasReported());
    // The failed check does not end the program, so the list has to stay usable: Add keeps nothing
    // and the count remains 0.
    files.Add(L"/a.agl");
    EXPECT_EQ(files.GetCount(), 0);
}
