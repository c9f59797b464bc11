#pragma once
// The static descriptor of one shape kind: its persistent type id, the string ids of its
// names, the names the old plain-text format writes it under and its colourable parts. It
// creates shapes of its kind and the kind's property dialog, and owns the kind's
// edit-on-create preference. Each kind has exactly one type object (the wall-jump class has
// two), built on the first lookup (obstacles/ShapeTypeLookup.h) and kept until the process
// exits.

#include "StringTable.h"
#include "colours/PartColours.h"
#include "measure/AppTexts.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

class CArchive;
class CShapeCourse;
class CShape;
class CShapeDialog;
class CSpecList;
class CTransform;
struct CShapeKindRow;

class CShapeType {
public:
    // A name id not yet set.
    static constexpr CStringTable::Id kUnsetNameId = UiText::Trevalle;
    // The family name id of every jump kind.
    static constexpr CStringTable::Id kJumpFamilyNameId = UiText::FamilyJump;

    // Registers the type under its type id unless that is 0 (no kind); the part colours hold
    // part 10.
    CShapeType(uint32_t typeId, CStringTable::Id familyNameId, CStringTable::Id displayNameId);
    CShapeType(const CShapeType&) = delete;
    CShapeType& operator=(const CShapeType&) = delete;

    // The id to store for this kind in the archive (null: no archive). A type id of 0 fails a
    // check and is returned.
    virtual uint32_t GetTypeId(const CArchive* archive) const;
    // Whether the user chooses per kind if the property dialog opens when a shape is created:
    // every kind with a type id.
    virtual bool HasEditOnCreateChoice() const { return HasTypeId(); }
    // The kind's property dialog for the course; none (null) for a kind without one, as the
    // base answers. The types the builders make (CKindType) give the generic dialog unless the
    // kind has its own.
    virtual std::unique_ptr<CShapeDialog> CreatePropertiesDialog(CShapeCourse* course,
                                                                 CStringTable::Id nameId) const;
    // A standard kind is offered unless an organisation list excludes it; any other kind
    // only where a list includes it.
    virtual bool IsStandardKind() const { return true; }
    // A new, uninitialised shape of the kind; null while the kind's shape class is not built.
    virtual std::unique_ptr<CShape> CreateShape() const = 0;
    virtual bool GetEditOnCreateDefault() const { return false; }

    bool HasTypeId() const { return m_typeId != 0; }

    // Unset ids fail a check and are returned as they are.
    CStringTable::Id GetFamilyNameId() const;
    CStringTable::Id GetDisplayNameId() const { return m_displayNameId; }
    // The kind's name in the course's organisation list.
    std::wstring GetDisplayName(const CShapeCourse& course) const;
    // The type id in decimal: the start of the kind's preference keys (a failed check when
    // the type id is 0).
    std::wstring GetPrefPrefix() const;

    // The edit-on-create preference, with the kind's default when none is stored; a kind
    // without the choice always answers its default. A type id of 0 fails a check.
    bool GetEditOnCreate() const;
    // Fails a check, and writes nothing, for a type id of 0 or a kind without the choice.
    void SetEditOnCreate(bool editOnCreate) const;

    // The kind's colourable parts with their default palette indices.
    const CPartColours& GetPartColours() const { return m_partColours; }

protected:
    // The kind as its row of the kind table describes it: ids, names and colour parts
    // registered. A bar-jump kind is found by its wingless and winged names only. The row
    // must outlive the type.
    explicit CShapeType(const CShapeKindRow& row);
    // Type objects are static and never deleted through the base.
    ~CShapeType() = default;

    // The kind's constructor registers its names and adds its colour parts.
    // Sets the family and display-name ids that are still unset to the id, then registers
    // the type under it (a key already taken stays with its first type). A type without
    // type id fails a check and is registered all the same.
    void RegisterNameId(CStringTable::Id nameId);
    // Registers the type under a name of the old plain-text format (case-sensitive).
    void RegisterFileName(const std::string& fileName);
    // Adds a colourable part with its default colour (a part already present fails a check).
    void AddPart(int32_t part);

private:
    uint32_t m_typeId { 0 };
    CStringTable::Id m_familyNameId { kUnsetNameId };
    CStringTable::Id m_displayNameId { kUnsetNameId };
    CPartColours m_partColours;
};

// The registries as the type objects filled them, building none: the lookups that build
// every kind first (obstacles/ShapeTypeLookup.h) read them. An id or name that no type
// registered gives null.
const CShapeType* FindRegisteredShapeType(uint32_t typeId);
const CShapeType* FindRegisteredShapeTypeByNameId(CStringTable::Id nameId);
const CShapeType* FindRegisteredShapeTypeByFileName(const std::string& fileName);

// Creation, each giving the new shape to the caller (null, after a failed check, when the
// kind makes no shape).
// A new shape of the kind at the placement with the kind's defaults, then the template
// dialog's values when one is given.
std::unique_ptr<CShape> CreateShapeAt(const CShapeType& type, CShapeCourse* course, const CTransform& placement,
                                      const CShapeDialog* templateDialog);
// A shape read from a shape record of a course body; a comparison shape draws as one.
std::unique_ptr<CShape> CreateShapeFromArchive(const CShapeType& type, CShapeCourse* course,
                                               const CTransform& placement, CArchive& archive, bool comparison);
// A shape of the old plain-text format: the line named the kind by the file name, and the
// stream holds the rest of the line. A type id of 0 fails a check.
std::unique_ptr<CShape> CreateShapeFromText(const CShapeType& type, CShapeCourse* course, const CTransform& placement,
                                            const std::string& fileName, std::istream& line);
