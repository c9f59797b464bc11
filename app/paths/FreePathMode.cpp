/*
 * Turns a path into a plain curve by clearing, in place, what ties its points to portals;
 * positions stay.
 */
#include "paths/FreePathMode.h"

#include "Check.h"
#include "paths/DogPath.h"

void CFreePathMode::OnPathChanged(CDogPath& path, int /*reason*/, bool /*afterDrawing*/) const
{
    ZCHECK(!path.GetObsNumGroup());
    for (CDogPathPoint& point : path.GetPoints()) {
        point.portal = nullptr;
        point.refit = false;
    }
}

const CFreePathMode& GetFreePathMode()
{
    static const CFreePathMode mode;
    return mode;
}
