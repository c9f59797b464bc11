#include "paths/PathTypes.h"

#include "paths/EndLine.h"
#include "paths/HumanPath.h"
#include "paths/ObstacleNumber.h"
#include "shapes/ShapeKindTable.h"

const CShapeType* BuildPathType(const CShapeKindRow& row)
{
    switch (row.typeId) {
    case CEndLine::kTypeId:
        return TypeOf<CEndLine::CEndLineType, CEndLine::kTypeId>(row);
    case CHumanPath::kTypeId:
        return TypeOf<CHumanPath::CHumanPathType, CHumanPath::kTypeId>(row);
    case CObstacleNumber::kTypeId:
        return TypeOf<CObstacleNumber::CObsNumType, CObstacleNumber::kTypeId>(row);
    default:
        return nullptr;
    }
}
