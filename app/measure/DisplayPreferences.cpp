/*
 * Reads each choice as an integer preference; any value but 0 counts as on.
 */
#include "measure/DisplayPreferences.h"

#include "Preferences.h"

bool ShowTunnelLength()
{
    return GetPrefInt(L"PrefShowTunnelLength", 0) != 0;
}

bool ShowLightColorGrid()
{
    return GetPrefInt(L"PrefShowLightColorGrid", 0) != 0;
}

bool IsIncludeStartFinInPath()
{
    return GetPrefInt(L"PrefIncludeStartFinInPath", 1) != 0;
}
