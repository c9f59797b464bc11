/*
 * Checks each index it is given, and reads the derived class's handle list only once the index is
 * known to fit.
 */
#include "obstacles/SimpleObstacle.h"

#include "Check.h"

CPoint CSimpleObstacle::GetHandle(int handle) const
{
    const std::span<const CPoint> handles = GetHandles();
    if (!ZCHECK(handle >= 0 && static_cast<size_t>(handle) < handles.size()))
        return {};
    return handles[static_cast<size_t>(handle)];
}

CPoint CSimpleObstacle::GetCoordinatePoint(int i) const
{
    ZCHECK(i == 0);
    return {};
}
