/*
 * Reads the mode as an integer preference, any nonzero value meaning on.
 */
#include "measure/HouseMode.h"

#include "Preferences.h"

bool IsHouseMode()
{
    return GetPrefInt(L"QuillfenMode", 0) != 0;
}
