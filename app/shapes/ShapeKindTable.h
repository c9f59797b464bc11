#pragma once
// The rows of the shape-kind table: every kind a course can hold, in the order the registry
// builds their type objects.

#include "StringTable.h"
#include "rules/ShapeKinds.h"

#include <cstdint>
#include <span>
#include <vector>

class CShapeType;

struct CShapeKindRow {
    uint32_t typeId { 0 };
    // A jump kind: family name id UiText::FamilyJump.
    bool jump { false };
    // A bar-jump kind: its display-name id is set at construction and the kind is found only
    // under its further name ids.
    bool barJump { false };
    CStringTable::Id displayNameId { UiText::Trevalle };
    // Bar-jump kinds: the wingless and the winged name ids, in that order (UiText::Trevalle for
    // none).
    std::vector<CStringTable::Id> furtherNameIds;
    // The names of the old plain-text format.
    std::vector<const char*> fileNames;
    // Colour parts added after part 10, in order.
    std::vector<int32_t> colourParts;
    bool standard { true };
    bool editOnCreateDefault { false };
    // Only the text kind offers no choice.
    bool editOnCreateChoice { true };
    // The id stored in a version-3 archive; 0 when it is the type id.
    uint32_t version3TypeId { 0 };
};

// All 46 kinds, in construction order (150 first, so that 20 finds its legacy kind built).
std::span<const CShapeKindRow> GetShapeKindRows();

// The type object of a kind, made from its row on the first call. A class of several kinds
// has one object per type id.
template <typename Type, uint32_t TypeId>
const CShapeType* TypeOf(const CShapeKindRow& row)
{
    static const Type type(row);
    return &type;
}

// One row of a builders' table: the kind and how its type object is made.
struct CKindBuilder {
    uint32_t typeId { 0 };
    const CShapeType* (*build)(const CShapeKindRow&) { nullptr };
};

// The builder of a kind whose type object is Type.
template <typename Type, CShapeKind Kind>
constexpr CKindBuilder BuilderOf()
{
    return { Kind.typeId, &TypeOf<Type, Kind.typeId> };
}

// The type object of the row's kind by the table's builder; null for a kind not in the table.
const CShapeType* BuildFromTable(std::span<const CKindBuilder> builders, const CShapeKindRow& row);
