/*
 * Type objects enter themselves into three process-wide maps while they are constructed, keyed by
 * type id, name id and old-format file name, and the find functions only read those maps. The
 * creation functions ask a type for a blank shape, initialise it, then fill it from defaults, an
 * archive or a line of text. The edit-on-create preference is kept under a key built from the type
 * id.
 */
#include "shapes/ShapeType.h"

#include "Check.h"
#include "Preferences.h"
#include "shapes/ShapeDialog.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/Shape.h"
#include "rules/SpecList.h"

#include <map>

namespace {

// The registries point at the type objects and own nothing.
std::map<uint32_t, const CShapeType*>& TypeIdRegistry()
{
    // Being local to the function, the map is made on first use, so a type object constructed
    // during static initialisation elsewhere still finds it ready.
    static std::map<uint32_t, const CShapeType*> registry;
    return registry;
}

std::map<CStringTable::Id, const CShapeType*>& NameIdRegistry()
{
    static std::map<CStringTable::Id, const CShapeType*> registry;
    return registry;
}

std::map<std::string, const CShapeType*>& FileNameRegistry()
{
    static std::map<std::string, const CShapeType*> registry;
    return registry;
}

template <typename Key>
const CShapeType* Find(const std::map<Key, const CShapeType*>& registry, const Key& key)
{
    const auto found = registry.find(key);
    return found == registry.end() ? nullptr : found->second;
}

// For type id 150 the key is "150EditOnCreate". Changing the format would leave preferences
// already stored under the old keys unread.
std::wstring EditOnCreateKey(const CShapeType& type)
{
    return type.GetPrefPrefix() + L"EditOnCreate";
}

}

CShapeType::CShapeType(uint32_t typeId, CStringTable::Id familyNameId, CStringTable::Id displayNameId)
    : m_typeId(typeId), m_familyNameId(familyNameId), m_displayNameId(displayNameId)
{
    // A type id already taken keeps its first type, since try_emplace leaves an existing entry
    // alone. The derived part is not yet constructed here, so the pointer is only stored.
    if (m_typeId != 0)
        TypeIdRegistry().try_emplace(m_typeId, this);
}

// The delegated constructor sets the type id first, which RegisterNameId checks. A jump row
// arrives with its family id set, so registering its name fills only the display id; a row that is
// neither jump nor bar jump leaves both unset, and its one name id fills both.
CShapeType::CShapeType(const CShapeKindRow& row)
    : CShapeType(row.typeId, row.jump ? kJumpFamilyNameId : kUnsetNameId,
                 row.barJump ? row.displayNameId : kUnsetNameId)
{
    if (row.barJump) {
        // Skipping the unset id keeps it from becoming a lookup key for a bar jump that lacks one
        // of the two names.
        for (CStringTable::Id id : row.furtherNameIds)
            if (id != kUnsetNameId)
                RegisterNameId(id);
    } else {
        RegisterNameId(row.displayNameId);
    }
    for (const char* name : row.fileNames)
        RegisterFileName(name);
    for (int32_t part : row.colourParts)
        AddPart(part);
}

uint32_t CShapeType::GetTypeId(const CArchive* /*archive*/) const
{
    ZCHECK(m_typeId != 0);
    return m_typeId;
}

std::unique_ptr<CShapeDialog> CShapeType::CreatePropertiesDialog(CShapeCourse* /*course*/,
                                                                 CStringTable::Id /*nameId*/) const
{
    return nullptr;
}

void CShapeType::RegisterNameId(CStringTable::Id nameId)
{
    ZCHECK(m_typeId != 0);
    // Only the first id registered can fill these fields; later ones just add further keys to the
    // lookup.
    if (m_familyNameId == kUnsetNameId)
        m_familyNameId = nameId;
    if (m_displayNameId == kUnsetNameId)
        m_displayNameId = nameId;
    NameIdRegistry().try_emplace(nameId, this);
}

void CShapeType::RegisterFileName(const std::string& fileName)
{
    FileNameRegistry().try_emplace(fileName, this);
}

void CShapeType::AddPart(int32_t part)
{
    m_partColours.AddPart(part);
}

CStringTable::Id CShapeType::GetFamilyNameId() const
{
    ZCHECK(m_familyNameId != kUnsetNameId);
    return m_familyNameId;
}

std::wstring CShapeType::GetDisplayName(const CShapeCourse& course) const
{
    ZCHECK(m_displayNameId != kUnsetNameId);
    return GetObstacleName(course.GetSpecList(), static_cast<uint32_t>(m_displayNameId));
}

std::wstring CShapeType::GetPrefPrefix() const
{
    ZCHECK(m_typeId != 0);
    return std::to_wstring(m_typeId);
}

bool CShapeType::GetEditOnCreate() const
{
    ZCHECK(m_typeId != 0);
    if (!HasEditOnCreateChoice())
        return GetEditOnCreateDefault();
    // Any stored value other than 0 counts as true.
    return GetPrefInt(EditOnCreateKey(*this), GetEditOnCreateDefault() ? 1 : 0) != 0;
}

void CShapeType::SetEditOnCreate(bool editOnCreate) const
{
    // ZCHECK yields its condition, so it both reports and guards here; a type id of 0 stops before
    // the second check.
    if (!ZCHECK(m_typeId != 0) || !ZCHECK(HasEditOnCreateChoice()))
        return;
    SetPrefInt(EditOnCreateKey(*this), editOnCreate ? 1 : 0);
}

const CShapeType* FindRegisteredShapeType(uint32_t typeId)
{
    return Find(TypeIdRegistry(), typeId);
}

const CShapeType* FindRegisteredShapeTypeByNameId(CStringTable::Id nameId)
{
    return Find(NameIdRegistry(), nameId);
}

const CShapeType* FindRegisteredShapeTypeByFileName(const std::string& fileName)
{
    return Find(FileNameRegistry(), fileName);
}

std::unique_ptr<CShape> CreateShapeAt(const CShapeType& type, CShapeCourse* course, const CTransform& placement,
                                      const CShapeDialog* templateDialog)
{
    std::unique_ptr<CShape> shape = type.CreateShape();
    if (!ZCHECK(shape))
        return nullptr;
    shape->Init(course, &type, placement, DisplayState::Normal);
    shape->ResetToDefaults();
    // The dialog's values go on last, as the defaults would otherwise overwrite them.
    if (templateDialog)
        shape->ApplyPropertiesDialog(templateDialog);
    return shape;
}

std::unique_ptr<CShape> CreateShapeFromArchive(const CShapeType& type, CShapeCourse* course,
                                               const CTransform& placement, CArchive& archive, bool comparison)
{
    std::unique_ptr<CShape> shape = type.CreateShape();
    if (!ZCHECK(shape))
        return nullptr;
    shape->Init(course, &type, placement, comparison ? DisplayState::Comparison : DisplayState::Normal);
    // The shape's values come from the archive, so defaults are not set first as they are in
    // CreateShapeAt.
    shape->Serialize(archive);
    return shape;
}

std::unique_ptr<CShape> CreateShapeFromText(const CShapeType& type, CShapeCourse* course, const CTransform& placement,
                                            const std::string& fileName, std::istream& line)
{
    // The result is ignored, so a type id of 0 is reported but creation goes on; only a null shape
    // ends the call.
    ZCHECK(type.HasTypeId());
    std::unique_ptr<CShape> shape = type.CreateShape();
    if (!ZCHECK(shape))
        return nullptr;
    shape->Init(course, &type, placement, DisplayState::Normal);
    shape->ReadLegacyText(fileName, line);
    return shape;
}
