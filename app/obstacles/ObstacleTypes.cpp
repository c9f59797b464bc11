#include "obstacles/ObstacleTypes.h"

#include "obstacles/AFrame.h"
#include "obstacles/Barrel.h"
#include "obstacles/Crossover.h"
#include "obstacles/DogWalk.h"
#include "obstacles/Gate.h"
#include "obstacles/PauseBox.h"
#include "obstacles/SeeSaw.h"
#include "obstacles/SwayBridge.h"
#include "obstacles/SwingPlank.h"
#include "obstacles/Table.h"
#include "obstacles/TangoMat.h"
#include "obstacles/WeavePoles.h"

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
    case 10:
        return TypeOf<CAFrame::CAFrameType>(row);
    case 25:
        return TypeOf<CBarrel::CBarrelType>(row);
    case 70:
        return TypeOf<CCrossover::CCrossoverType>(row);
    case 100:
        return TypeOf<CDogWalk::CDogWalkType>(row);
    case 113:
        return TypeOf<CGate::CGateType>(row);
    case 220:
        return TypeOf<CPauseBox::CPauseBoxType>(row);
    case 250:
        return TypeOf<CSeeSaw::CSeeSawType>(row);
    case 280:
        return TypeOf<CSwayBridge::CSwayBridgeType>(row);
    case 290:
        return TypeOf<CSwingPlank::CSwingPlankType>(row);
    case 300:
        return TypeOf<CTable::CTableType>(row);
    case 370:
        return TypeOf<CWeavePoles::CWeavePolesType>(row);
    case 410:
        return TypeOf<CTangoMat::CTangoMatType>(row);
    default:
        return nullptr;
    }
}
