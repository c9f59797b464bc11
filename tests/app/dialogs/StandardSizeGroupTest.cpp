/*
 * Drives a pair of radios, standard and custom, and the size field that belongs to the custom one.
 * Show picks the radio by comparing a size with the standard, where 0 stands for mixed, and Read
 * hands the chosen size back through its first argument.
 */
#include "dialogs/StandardSizeGroup.h"

#include <gtest/gtest.h>

namespace {

constexpr float kStandard = 1440;

enum class Chosen { kNone, kStandard, kCustom };

struct CShowCase {
    const char* name;
    Chosen before;
    float size;
    Chosen after;
};

void Choose(CStandardSizeGroup& group, Chosen chosen)
{
    if (chosen == Chosen::kStandard)
        group.GetStandardRadio().Select();
    else if (chosen == Chosen::kCustom)
        group.GetCustomRadio().Select();
}

// Also fails the running test if both radios are selected, so each caller checks that they exclude
// each other.
Chosen ChosenIn(CStandardSizeGroup& group)
{
    EXPECT_FALSE(group.GetStandardRadio().IsSelected() && group.GetCustomRadio().IsSelected());
    if (group.GetStandardRadio().IsSelected())
        return Chosen::kStandard;
    return group.GetCustomRadio().IsSelected() ? Chosen::kCustom : Chosen::kNone;
}

TEST(StandardSizeGroupTest, TheFieldIsEnabledExactlyWhileTheCustomRadioIsChosen)
{
    const CShowCase cases[] = {
        { "standard size", Chosen::kNone, kStandard, Chosen::kStandard },
        { "other size", Chosen::kNone, 1200, Chosen::kCustom },
        { "other size after standard", Chosen::kStandard, 1200, Chosen::kCustom },
        { "standard after custom", Chosen::kCustom, kStandard, Chosen::kStandard },
        { "mixed, nothing chosen", Chosen::kNone, 0, Chosen::kNone },
        // Shown again mixed: the choice already made stands, and so does its field.
        { "mixed after custom", Chosen::kCustom, 0, Chosen::kCustom },
        { "mixed after standard", Chosen::kStandard, 0, Chosen::kStandard },
    };
    for (const CShowCase& c : cases) {
        CStandardSizeGroup group(L"Standard", L"Custom", 72, 192, 12, 10, false);
        // kNone leaves the group as it was built.
        Choose(group, c.before);
        // Set to the opposite of what the choice calls for, so Show has to put the field right
        // even where the choice stays: "mixed after custom" starts disabled and must end enabled.
        group.GetField().SetEnabled(c.before != Chosen::kCustom);
        group.Show(c.size, kStandard);
        EXPECT_EQ(ChosenIn(group), c.after) << c.name;
        EXPECT_EQ(group.GetField().IsEnabled(), c.after == Chosen::kCustom) << c.name;
    }
}

TEST(StandardSizeGroupTest, ReadGivesTheChosenSizeAndKeepsAShownOneExactly)
{
    CStandardSizeGroup group(L"Standard", L"Custom", 72, 192, 12, 10, false);
    float size = 0;
    group.Show(0, kStandard);
    // Set after Show, so an untouched value can be told from one that Read wrote.
    size = 1234;
    ASSERT_TRUE(group.Read(size, kStandard));
    EXPECT_EQ(size, 1234.f) << "mixed: nothing chosen leaves the size";

    // The field shows whole tenths; an OK that changes nothing keeps the shape's size.
    group.Show(1200.4f, kStandard);
    ASSERT_TRUE(group.Read(size, kStandard));
    EXPECT_EQ(size, 1200.4f);

    // Read now gives the standard it is passed, 1440, whatever size was shown before.
    group.GetStandardRadio().Select();
    ASSERT_TRUE(group.Read(size, kStandard));
    EXPECT_EQ(size, kStandard);
}

TEST(StandardSizeGroupTest, TheTwoRadiosExcludeEachOther)
{
    CStandardSizeGroup group(L"Standard", L"Custom", 72, 192, 12, 10, false);
    group.GetCustomRadio().Select();
    group.GetStandardRadio().Select();
    EXPECT_EQ(ChosenIn(group), Chosen::kStandard);
    group.GetCustomRadio().Select();
    EXPECT_EQ(ChosenIn(group), Chosen::kCustom);
}

}
