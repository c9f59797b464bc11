#pragma once
// The region settings of the process: the country that picks the default organisation list,
// whether the region measures in metres, and the decimal separator lengths are written with.

#include "LocaleInfo.h"

// Read from the user's locale on first use and kept for the process.
const CLocaleInfo& GetRegionSettings();

// Replaces the region settings from now on; tests set the region they need this way.
void SetRegionSettings(const CLocaleInfo& settings);
