/*
 * Checks that the region settings are one shared object: SetRegionSettings changes it in place, so
 * a reference taken earlier shows the new values.
 */
#include "measure/RegionSettings.h"

#include <gtest/gtest.h>

TEST(RegionSettings, SetRegionHoldsFromThenOn)
{
    SetRegionSettings(CLocaleInfo(L"NZ", true, L','));
    const CLocaleInfo& settings = GetRegionSettings();
    EXPECT_EQ(settings.m_country, 3);
    EXPECT_TRUE(settings.m_metric);
    EXPECT_EQ(settings.m_decimalSeparator, L',');

    SetRegionSettings(CLocaleInfo(L"US", false, L'.'));
    EXPECT_EQ(&GetRegionSettings(), &settings);
    EXPECT_EQ(settings.m_country, 4);
    EXPECT_EQ(settings.m_decimalSeparator, L'.');
}
