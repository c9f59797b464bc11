#pragma once
// The lookups of the shape types. The first one builds every kind's type object (this layer
// and the paths' know every built kind; a kind whose shape class is not built gets a stand-in
// that creates no shape); an id or name that no kind registered gives null.

#include "StringTable.h"

#include <cstdint>
#include <string>

class CShapeType;
class CSpecList;

const CShapeType* FindShapeType(uint32_t typeId);
const CShapeType* FindShapeTypeByNameId(CStringTable::Id nameId);
const CShapeType* FindShapeTypeByFileName(const std::string& fileName);
// Whether the organisation uses the kind of that type id (CSpecList::UsesKind). An unknown id
// is not used.
bool IsTypeAllowed(const CSpecList& list, uint32_t typeId);
// Whether the organisation uses the kind named by that display-name id under that name: its
// kind is allowed and the list does not exclude the name. An unknown id is not used.
bool IsNameIdAllowed(const CSpecList& list, CStringTable::Id nameId);
