/*
 * Turns a row of the shape kind table into the shape type object that serves that kind. A constant
 * table pairs obstacle kinds with the classes that implement them, and BuildObstacleType looks the
 * row up there before handing it on to the path types. Callers can therefore use this one function
 * for both obstacle and path rows.
 */
#include "obstacles/ObstacleTypes.h"

#include "dialogs/AFrameDlg.h"
#include "dialogs/CrossoverDlg.h"
#include "dialogs/DogWalkDlg.h"
#include "dialogs/PipeTunnelDlg.h"
#include "dialogs/SeeSawDlg.h"
#include "dialogs/TunnelDlg.h"
#include "dialogs/WeavePolesDlg.h"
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
#include "paths/KindType.h"
#include "shapes/ShapeKindTable.h"

#include <array>

namespace {

// An obstacle without a type class of its own goes through CKindType, which takes the shape class
// and, where one is listed, its properties dialog. The others name their type class directly, as
// CLogJumpType does. One class may serve two kinds: CWallJumpType is listed for Viaduct and
// WallJump, and CSingleBarJumpType for OneBarJump and SingleBarJump. The array's size is deduced,
// so a new entry needs no count changed, but every BuilderOf call must yield the same type.
constexpr std::array kBuilders {
    BuilderOf<CKindType<CAFrame, CAFrameDlg>, Kind::AFrame>(),
    BuilderOf<CDoubleBarJumpType, Kind::AscendingDoubleJump>(),
    BuilderOf<CKindType<CBarrel>, Kind::Barrel>(),
    BuilderOf<CBarrelJumpType, Kind::BarrelJump>(),
    BuilderOf<CBrushJumpType, Kind::BrushJump>(),
    BuilderOf<CKindType<CCollapsedTunnel, CTunnelDlg>, Kind::CollapsedTunnel>(),
    BuilderOf<CKindType<CCrawlTunnel>, Kind::CrawlTunnel>(),
    BuilderOf<CKindType<CCrossover, CCrossoverDlg>, Kind::Crossover>(),
    BuilderOf<CKindType<CDogWalk, CDogWalkDlg>, Kind::DogWalk>(),
    BuilderOf<CKindType<CGate>, Kind::Gate>(),
    BuilderOf<CHoopType, Kind::Hoop>(),
    BuilderOf<CKindType<CHoopTunnel>, Kind::HoopTunnel>(),
    BuilderOf<CLevelDoubleJumpType, Kind::LevelDoubleJump>(),
    BuilderOf<CTripleBarJumpType, Kind::TripleBarJump>(),
    BuilderOf<CLogJumpType, Kind::LogJump>(),
    BuilderOf<CLongJumpType, Kind::LongJump>(),
    BuilderOf<CSingleBarJumpType, Kind::OneBarJump>(),
    BuilderOf<CPanelJumpType, Kind::PanelJump>(),
    BuilderOf<CKindType<CPauseBox>, Kind::PauseBox>(),
    BuilderOf<CPicketFenceJumpType, Kind::PicketFenceJump>(),
    BuilderOf<CKindType<CPlatformJump>, Kind::PlatformJump>(),
    BuilderOf<CKindType<CSeeSaw, CSeeSawDlg>, Kind::SeeSaw>(),
    BuilderOf<CSingleBarJumpType, Kind::SingleBarJump>(),
    BuilderOf<CKindType<CSwayBridge>, Kind::SwayBridge>(),
    BuilderOf<CKindType<CSwingPlank>, Kind::SwingPlank>(),
    BuilderOf<CKindType<CTable>, Kind::Table>(),
    BuilderOf<CTireJumpType, Kind::TireJump>(),
    BuilderOf<CTripleJumpType, Kind::TripleJump>(),
    BuilderOf<CKindType<CTunnel, CPipeTunnelDlg>, Kind::Tunnel>(),
    BuilderOf<CWallJumpType, Kind::Viaduct>(),
    BuilderOf<CWallJumpType, Kind::WallJump>(),
    BuilderOf<CWaterJumpType, Kind::WaterJump>(),
    BuilderOf<CKindType<CWeavePoles, CWeavePolesDlg>, Kind::WeavePoles>(),
    BuilderOf<CWindowJumpType, Kind::WindowJump>(),
    BuilderOf<CWishingWellType, Kind::WishingWell>(),
    BuilderOf<CKindType<CMiniChute>, Kind::MiniChute>(),
    BuilderOf<CKindType<CTangoMat>, Kind::TangoMat>(),
};

}

// The row must outlive the type built from it: a CJumpType keeps a pointer to its row and reads it
// later, for instance in GetTypeId, so a temporary row will not do.
const CShapeType* BuildObstacleType(const CShapeKindRow& row)
{
    const CShapeType* type = BuildFromTable(kBuilders, row);
    // Obstacles come first, so a kind found in kBuilders does not reach BuildPathType. For other
    // rows its result is passed on unchanged, null included.
    return type ? type : BuildPathType(row);
}
