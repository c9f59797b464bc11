#include "paths/PathTypes.h"

#include "paths/EndLine.h"
#include "paths/HumanPath.h"
#include "paths/ObstacleNumber.h"

namespace {

template <typename Type>
const CShapeType* TypeOf(const CShapeKindRow& row)
{
    static const Type type(row);
    return &type;
}

}

const CShapeType* BuildPathType(const CShapeKindRow& row)
{
    switch (row.typeId) {
    case CEndLine::kTypeId:
        return TypeOf<CEndLine::CEndLineType>(row);
    case CHumanPath::kTypeId:
        return TypeOf<CHumanPath::CHumanPathType>(row);
    case CObstacleNumber::kTypeId:
        return TypeOf<CObstacleNumber::CObsNumType>(row);
    default:
        return nullptr;
    }
}
