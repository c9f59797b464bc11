/*
 * Keeps the process-wide state behind the shell's answers on 3D and hints, and derives the pin
 * setting and footer height on demand. ShowHint counts a trigger, tests the stored suppression,
 * the count and the shown set, then hands over to the installed presenter.
 */
#include "shapes/ShellServices.h"

#include "Font.h"
#include "Panel.h"
#include "Preferences.h"

#include <cmath>

namespace {

bool g_3DAvailable = false;
HintPresenter g_hintPresenter = nullptr;

}

bool Is3DAvailable()
{
    return g_3DAvailable;
}

void Note3DAvailable(bool available)
{
    g_3DAvailable = available;
}

bool IsPinInPlace()
{
    return GetPrefInt(L"PrefPinInPlace", 0) != 0;
}

float UKCFooterHeight(float ringWidth)
{
    // A ring 1000 wide gives a font size of 18.
    const CFont font(false, ringWidth * 0.018f);
    return std::ceil(6 * font.GetLineHeight() - font.GetGlyphAscent());
}

void ShowHint(CStringTable::Id hintId, const std::wstring& helpTopic, int32_t minimumCount)
{
    // A press in progress belongs to the user's gesture, not to a hint.
    if (CPanel::GetPressedPanel())
        return;
    // Counting comes before the tests, so a suppressed or already shown hint still counts. A new
    // id starts at 0: with a minimumCount of 3, two calls return and the third shows the hint.
    const int32_t count = ++GetHintCounts()[hintId];
    if (GetPrefInt(GetHintSuppressionKey(hintId), 0) != 0 || count < minimumCount || GetShownHints().contains(hintId))
        return;
    // The dialog marks the hint shown; without one it is marked here.
    if (g_hintPresenter)
        g_hintPresenter(hintId, helpTopic);
    else
        GetShownHints().insert(hintId);
}

std::map<CStringTable::Id, int32_t>& GetHintCounts()
{
    static std::map<CStringTable::Id, int32_t> counts;
    return counts;
}

std::set<CStringTable::Id>& GetShownHints()
{
    static std::set<CStringTable::Id> shown;
    return shown;
}

std::wstring GetHintSuppressionKey(CStringTable::Id hintId)
{
    return L"NeverShow" + std::to_wstring(hintId);
}

void SetHintPresenter(HintPresenter presenter)
{
    g_hintPresenter = presenter;
}
