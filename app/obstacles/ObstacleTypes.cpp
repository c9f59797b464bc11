#include "obstacles/ObstacleTypes.h"

#include "obstacles/AFrame.h"
#include "obstacles/Barrel.h"
#include "obstacles/BarrelJumpType.h"
#include "obstacles/BrushJumpType.h"
#include "obstacles/CollapsedTunnel.h"
#include "obstacles/CrawlTunnel.h"
#include "obstacles/Crossover.h"
#include "obstacles/DogWalk.h"
#include "obstacles/DoubleBarJumpType.h"
#include "obstacles/Gate.h"
#include "obstacles/HoopTunnel.h"
#include "obstacles/HoopType.h"
#include "obstacles/LevelDoubleJumpType.h"
#include "obstacles/LogJumpType.h"
#include "obstacles/LongJumpType.h"
#include "obstacles/MiniChute.h"
#include "obstacles/PanelJumpType.h"
#include "obstacles/PauseBox.h"
#include "obstacles/PicketFenceJumpType.h"
#include "obstacles/PlatformJump.h"
#include "obstacles/SeeSaw.h"
#include "obstacles/SingleBarJumpType.h"
#include "obstacles/SwayBridge.h"
#include "obstacles/SwingPlank.h"
#include "obstacles/Table.h"
#include "obstacles/TangoMat.h"
#include "obstacles/TireJumpType.h"
#include "obstacles/TripleBarJumpType.h"
#include "obstacles/TripleJumpType.h"
#include "obstacles/Tunnel.h"
#include "obstacles/WallJumpType.h"
#include "obstacles/WaterJumpType.h"
#include "obstacles/WeavePoles.h"
#include "obstacles/WindowJumpType.h"
#include "obstacles/WishingWellType.h"
#include "paths/PathTypes.h"
#include "shapes/ShapeKindTable.h"

const CShapeType* BuildObstacleType(const CShapeKindRow& row)
{
    switch (row.typeId) {
    case 10:
        return TypeOf<CAFrame::CAFrameType, 10>(row);
    case 20:
        return TypeOf<CDoubleBarJumpType, 20>(row);
    case 25:
        return TypeOf<CBarrel::CBarrelType, 25>(row);
    case 30:
        return TypeOf<CBarrelJumpType, 30>(row);
    case 40:
        return TypeOf<CBrushJumpType, 40>(row);
    case 50:
        return TypeOf<CCollapsedTunnel::CCollapsedTunnelType, 50>(row);
    case 60:
        return TypeOf<CCrawlTunnel::CCrawlTunnelType, 60>(row);
    case 70:
        return TypeOf<CCrossover::CCrossoverType, 70>(row);
    case 100:
        return TypeOf<CDogWalk::CDogWalkType, 100>(row);
    case 113:
        return TypeOf<CGate::CGateType, 113>(row);
    case 115:
        return TypeOf<CHoopType, 115>(row);
    case 120:
        return TypeOf<CHoopTunnel::CHoopTunnelType, 120>(row);
    case 150:
        return TypeOf<CLevelDoubleJumpType, 150>(row);
    case 160:
        return TypeOf<CTripleBarJumpType, 160>(row);
    case 170:
        return TypeOf<CLogJumpType, 170>(row);
    case 180:
        return TypeOf<CLongJumpType, 180>(row);
    case 200:
        return TypeOf<CSingleBarJumpType, 200>(row);
    case 210:
        return TypeOf<CPanelJumpType, 210>(row);
    case 220:
        return TypeOf<CPauseBox::CPauseBoxType, 220>(row);
    case 230:
        return TypeOf<CPicketFenceJumpType, 230>(row);
    case 240:
        return TypeOf<CPlatformJump::CPlatformJumpType, 240>(row);
    case 250:
        return TypeOf<CSeeSaw::CSeeSawType, 250>(row);
    case 260:
        return TypeOf<CSingleBarJumpType, 260>(row);
    case 280:
        return TypeOf<CSwayBridge::CSwayBridgeType, 280>(row);
    case 290:
        return TypeOf<CSwingPlank::CSwingPlankType, 290>(row);
    case 300:
        return TypeOf<CTable::CTableType, 300>(row);
    case 320:
        return TypeOf<CTireJumpType, 320>(row);
    case 330:
        return TypeOf<CTripleJumpType, 330>(row);
    case 340:
        return TypeOf<CTunnel::CTunnelType, 340>(row);
    case 353:
        return TypeOf<CWallJumpType, 353>(row);
    case 357:
        return TypeOf<CWallJumpType, 357>(row);
    case 360:
        return TypeOf<CWaterJumpType, 360>(row);
    case 370:
        return TypeOf<CWeavePoles::CWeavePolesType, 370>(row);
    case 380:
        return TypeOf<CWindowJumpType, 380>(row);
    case 390:
        return TypeOf<CWishingWellType, 390>(row);
    case 400:
        return TypeOf<CMiniChute::CMiniChuteType, 400>(row);
    case 410:
        return TypeOf<CTangoMat::CTangoMatType, 410>(row);
    default:
        return BuildPathType(row);
    }
}
