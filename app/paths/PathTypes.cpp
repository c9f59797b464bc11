/*
 * Ties path, line, number and figure kinds to their shape and dialog classes in one constant
 * table, from which BuildPathType makes the type object for a given row of the kind table.
 */
#include "paths/PathTypes.h"

#include "dialogs/DogPathDlg.h"
#include "dialogs/DogShapeDlg.h"
#include "dialogs/HumanPathDlg.h"
#include "dialogs/HumanShapeDlg.h"
#include "dialogs/ObstacleNumberDlg.h"
#include "dialogs/StartFinishDlg.h"
#include "dialogs/StraightLineDlg.h"
#include "dialogs/TextDlg.h"
#include "dialogs/UnusableAreaDlg.h"
#include "paths/DogPath.h"
#include "paths/DogShape.h"
#include "paths/EndLine.h"
#include "paths/HumanShape.h"
#include "paths/HumanPath.h"
#include "paths/ObstacleNumber.h"
#include "paths/StraightLine.h"
#include "paths/TextShape.h"
#include "paths/UnusableArea.h"
#include "paths/KindType.h"
#include "shapes/ShapeKindTable.h"

#include <array>

namespace {

// The dialog class must be the one its shape expects: CObstacleNumber, for example, casts the
// dialog it is given to CObstacleNumberDlg and transfers nothing when that fails. A kind without
// an entry here gets null from BuildPathType, so a new kind needs its own line.
constexpr std::array kBuilders {
    BuilderOf<CKindType<CDogPath, CDogPathDlg>, Kind::DogPath>(),
    BuilderOf<CKindType<CDogShape, CDogShapeDlg>, Kind::DogFigure>(),
    BuilderOf<CKindType<CHumanShape, CHumanShapeDlg>, Kind::HumanFigure>(),
    BuilderOf<CKindType<CEndLine, CStartFinishDlg>, Kind::EndLine>(),
    BuilderOf<CKindType<CHumanPath, CHumanPathDlg>, Kind::HumanPath>(),
    BuilderOf<CKindType<CObstacleNumber, CObstacleNumberDlg>, Kind::ObstacleNumber>(),
    BuilderOf<CKindType<CStraightLine, CStraightLineDlg>, Kind::StraightLine>(),
    BuilderOf<CKindType<CTextShape, CTextDlg>, Kind::Text>(),
    BuilderOf<CKindType<CUnusableArea, CUnusableAreaDlg>, Kind::UnusableArea>(),
};

}

const CShapeType* BuildPathType(const CShapeKindRow& row)
{
    return BuildFromTable(kBuilders, row);
}
