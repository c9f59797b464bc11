/*
 * Keeps one CLocaleInfo for the process, filled on first use; setting it before the first read
 * skips the default construction.
 */
#include "measure/RegionSettings.h"

#include <optional>

namespace {

std::optional<CLocaleInfo>& GetStorage()
{
    static std::optional<CLocaleInfo> settings;
    return settings;
}

}

const CLocaleInfo& GetRegionSettings()
{
    std::optional<CLocaleInfo>& settings = GetStorage();
    if (!settings)
        settings.emplace();
    return *settings;
}

void SetRegionSettings(const CLocaleInfo& settings)
{
    GetStorage() = settings;
}
