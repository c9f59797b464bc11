#include "obstacles/ObstacleTypes.h"

#include "obstacles/Barrel.h"
#include "obstacles/Gate.h"
#include "obstacles/Table.h"
#include "obstacles/TangoMat.h"
#include "paths/PathTypes.h"

namespace {

// One type object per kind, made from the row on the first call.
template <typename Type>
const CShapeType* TypeOf(const CShapeKindRow& row)
{
    static const Type type(row);
    return &type;
}

}

const CShapeType* BuildObstacleType(const CShapeKindRow& row)
{
    switch (row.typeId) {
    case 25:
        return TypeOf<CBarrel::CBarrelType>(row);
    case 113:
        return TypeOf<CGate::CGateType>(row);
    case 300:
        return TypeOf<CTable::CTableType>(row);
    case 410:
        return TypeOf<CTangoMat::CTangoMatType>(row);
    default:
        return BuildPathType(row);
    }
}
