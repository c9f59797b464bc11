#include "dialogs/MixedValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CFeedCase {
    const char* name;
    std::vector<int> fed;
    int shown;
    bool mixed;
};

// Feeds the shapes' values in turn the way a dialog's setter does, with a flag of its own.
void FeedAll(const std::vector<int>& values, int& shown, bool& mixed)
{
    bool first = true;
    for (int value : values) {
        if (FeedMixed(first, shown, value))
            mixed = true;
        first = false;
    }
}

TEST(MixedValueTest, TheFirstShapesValueStandsAndAnyDifferentOneMixesTheField)
{
    const CFeedCase cases[] = {
        { "one shape", { 7 }, 7, false },
        { "shapes that agree", { 7, 7, 7 }, 7, false },
        { "the last differs", { 7, 7, 3 }, 7, true },
        { "one between differs", { 7, 3, 7 }, 7, true },
        { "the first value is 0", { 0, 0 }, 0, false },
        { "a later value is 0", { 7, 0 }, 7, true },
    };
    for (const CFeedCase& c : cases) {
        int shown = -99;
        bool mixed = false;
        FeedAll(c.fed, shown, mixed);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(mixed, c.mixed) << c.name;
    }
}

TEST(MixedValueTest, TheFirstValueReplacesWhatTheFieldHeldBeforeAnyShape)
{
    // A dialog shown as the template holds remembered values; the first shape's value wins.
    std::wstring text = L"remembered";
    EXPECT_FALSE(FeedMixed(true, text, L"12"));
    EXPECT_EQ(text, L"12");
    EXPECT_FALSE(FeedMixed(false, text, L"12"));
    EXPECT_TRUE(FeedMixed(false, text, L"13"));
    EXPECT_EQ(text, L"12");
}

TEST(MixedValueTest, ASentinelWrittenOnMixingStaysThroughLaterShapes)
{
    // The sentinel style of the length fields: 0 stands for mixed once shapes differ.
    float length = 0;
    bool first = true;
    for (float fed : { 1440.f, 1200.f, 1440.f }) {
        if (FeedMixed(first, length, fed))
            length = 0;
        first = false;
    }
    EXPECT_EQ(length, 0.f);
}

}
