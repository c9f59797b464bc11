#include "obstacles/ObstacleTypes.h"

#include "obstacles/Barrel.h"
#include "obstacles/CollapsedTunnel.h"
#include "obstacles/CrawlTunnel.h"
#include "obstacles/Gate.h"
#include "obstacles/HoopTunnel.h"
#include "obstacles/MiniChute.h"
#include "obstacles/Table.h"
#include "obstacles/TangoMat.h"
#include "obstacles/Tunnel.h"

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
    case 50:
        return TypeOf<CCollapsedTunnel::CCollapsedTunnelType>(row);
    case 60:
        return TypeOf<CCrawlTunnel::CCrawlTunnelType>(row);
    case 113:
        return TypeOf<CGate::CGateType>(row);
    case 120:
        return TypeOf<CHoopTunnel::CHoopTunnelType>(row);
    case 300:
        return TypeOf<CTable::CTableType>(row);
    case 340:
        return TypeOf<CTunnel::CTunnelType>(row);
    case 400:
        return TypeOf<CMiniChute::CMiniChuteType>(row);
    case 410:
        return TypeOf<CTangoMat::CTangoMatType>(row);
    default:
        return nullptr;
    }
}
