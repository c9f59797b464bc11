#include "obstacles/ShapeTypeLookup.h"

#include "obstacles/ObstacleTypes.h"
#include "rules/SpecList.h"
#include "shapes/RowShapeType.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"

#include <deque>

namespace {

// Builds every type object once. The flag is set first: the constructors register through
// the registries and must not start the building again.
void BuildShapeTypes()
{
    static bool built = false;
    if (built)
        return;
    built = true;
    // A kind whose shape class is built has a type of its own; the others stand in as rows.
    static std::deque<CRowShapeType> types;
    for (const CShapeKindRow& row : GetShapeKindRows())
        if (!BuildObstacleType(row))
            types.emplace_back(row);
}

}

const CShapeType* FindShapeType(uint32_t typeId)
{
    BuildShapeTypes();
    return FindRegisteredShapeType(typeId);
}

const CShapeType* FindShapeTypeByNameId(CStringTable::Id nameId)
{
    BuildShapeTypes();
    return FindRegisteredShapeTypeByNameId(nameId);
}

const CShapeType* FindShapeTypeByFileName(const std::string& fileName)
{
    BuildShapeTypes();
    return FindRegisteredShapeTypeByFileName(fileName);
}

bool IsTypeAllowed(const CSpecList& list, uint32_t typeId)
{
    const CShapeType* type = FindShapeType(typeId);
    return type && list.UsesKind(typeId, type->IsStandardKind());
}

bool IsNameIdAllowed(const CSpecList& list, CStringTable::Id nameId)
{
    const CShapeType* type = FindShapeTypeByNameId(nameId);
    return type && IsTypeAllowed(list, type->GetTypeId(nullptr)) && !list.ExcludesName(nameId);
}
