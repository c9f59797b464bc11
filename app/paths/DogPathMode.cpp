/*
 * Maps a mode number to its mode object; the checked lookup only adds the range check, then takes
 * the same path, where the fitted mode is the default.
 */
#include "paths/DogPathMode.h"

#include "Check.h"
#include "paths/FittedPathMode.h"
#include "paths/FreePathMode.h"
#include "paths/NumberedPathMode.h"

const CDogPathMode& ReadDogPathMode(int index)
{
    switch (index) {
    case CFreePathMode::kIndex:
        return GetFreePathMode();
    case CNumberedPathMode::kIndex:
        return GetNumberedPathMode();
    default:
        return GetFittedPathMode();
    }
}

const CDogPathMode& GetDogPathMode(int index)
{
    ZCHECK(index >= 0 && index <= CNumberedPathMode::kIndex);
    return ReadDogPathMode(index);
}
