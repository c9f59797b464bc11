// The course window on a settings file damaged at every key it reads (DamagedPreferences.h):
// opened, its menus brought up to date, its preference switches flipped and its help and web
// commands run, with no failed check and no sanitizer report. The dialogs it opens are used
// on a damaged store by the portable tests (tests/app/window/DamagedPreferencesTest.cpp).

#include "ShellTestSupport.h"

#include "DamagedPreferences.h"

#include "Command.h"
#include "Menu.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// The switches, each flipped twice, then the help and web pages.
constexpr CommandId kCommands[] = { UiText::ViewMenuShowApproachSafetyZones, UiText::ViewMenuShowApproachSafetyZones, UiText::ViewMenuPinPlace, UiText::ViewMenuPinPlace, UiText::ViewMenuAutomaticPathFitting, UiText::ViewMenuAutomaticPathFitting, UiText::HelpMenuTrevalleHelp, UiText::HelpMenuHelpIndex,
                                    UiText::WebMenuTrevalleHomePage, UiText::WebMenuTrevalleSocialMedia, UiText::WebMenuTrevalleBlog, UiText::WebMenuContactUs, UiText::WebMenuRulesPage1, UiText::WebMenuRulesPage2, UiText::WebMenuRulesPage3 };

class DamagedPreferencesWindowTest : public ShellTest, public testing::WithParamInterface<CDamage> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        SetWebFlags({ .help = true, .web = true, .mail = true });
    }

    // How many commands ran.
    static int RunWindowSession()
    {
        CCourseWindow* window = OpenUntitled();
        CMenu& bar = window->GetMenuBar();
        int ran = 0;
        for (const CommandId id : kCommands) {
            bar.UpdateEnabled();
            auto* item = dynamic_cast<CMenuItem*>(bar.FindCommand(id));
            if (item && item->IsEnabled()) {
                item->DoCommand();
                ++ran;
            }
        }
        CloseCourseWindows();
        return ran;
    }

    CDamagedPreferences m_store;
};

TEST_P(DamagedPreferencesWindowTest, OpensAndRunsItsCommands)
{
    EXPECT_GE(RunWindowSession(), 6);
    ASSERT_FALSE(CDamagedPreferences::GetKeysRead().empty());
    EXPECT_GE(CDamagedPreferences::RunDamaged(GetParam(), RunWindowSession), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedPreferencesWindowTest,
    testing::Values(CDamage { "EveryKeyOfTheOtherKind", std::nullopt, std::nullopt },
                    CDamage { "TheLeastInteger", std::numeric_limits<int32_t>::min(), OddText() },
                    CDamage { "TheGreatestInteger", std::numeric_limits<int32_t>::max(), OddText() },
                    CDamage { "Zero", 0, L"" }),
    [](const auto& info) { return std::string(info.param.name); });

}
