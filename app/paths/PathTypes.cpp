#include "paths/PathTypes.h"

#include "paths/DogShape.h"
#include "paths/EndLine.h"
#include "paths/HumanShape.h"
#include "paths/HumanPath.h"
#include "paths/ObstacleNumber.h"
#include "paths/StraightLine.h"
#include "paths/TextShape.h"
#include "paths/UnusableArea.h"
#include "shapes/ShapeKindTable.h"

const CShapeType* BuildPathType(const CShapeKindRow& row)
{
    switch (row.typeId) {
    case CDogShape::kTypeId:
        return TypeOf<CDogShape::CDogShapeType, CDogShape::kTypeId>(row);
    case CHumanShape::kTypeId:
        return TypeOf<CHumanShape::CHumanShapeType, CHumanShape::kTypeId>(row);
    case CEndLine::kTypeId:
        return TypeOf<CEndLine::CEndLineType, CEndLine::kTypeId>(row);
    case CHumanPath::kTypeId:
        return TypeOf<CHumanPath::CHumanPathType, CHumanPath::kTypeId>(row);
    case CObstacleNumber::kTypeId:
        return TypeOf<CObstacleNumber::CObsNumType, CObstacleNumber::kTypeId>(row);
    case CStraightLine::kTypeId:
        return TypeOf<CStraightLine::CStraightLineType, CStraightLine::kTypeId>(row);
    case CTextShape::kTypeId:
        return TypeOf<CTextShape::CTextType, CTextShape::kTypeId>(row);
    case CUnusableArea::kTypeId:
        return TypeOf<CUnusableArea::CUnusableType, CUnusableArea::kTypeId>(row);
    default:
        return nullptr;
    }
}
