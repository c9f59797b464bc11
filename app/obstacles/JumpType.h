#pragma once
// The shape type of a jump kind. Every jump kind is a CJump; its type gives the jump its data
// kind, handles, width, portal depth, drawings and old plain-text record. Operations without
// a default are the concrete kind's to answer.

#include "Geometry.h"
#include "obstacles/JumpData.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"

#include <istream>
#include <memory>
#include <string>

class CArchive;
class CGraphics;
class CJump;

class CJumpType : public CShapeType {
public:
    // The row's older id in a version-3 archive.
    uint32_t GetTypeId(const CArchive* archive) const override;
    bool IsStandardKind() const override { return m_row ? m_row->standard : true; }
    bool GetEditOnCreateDefault() const override { return m_row && m_row->editOnCreateDefault; }
    // A new jump dialog for the course; unless the name id is UiText::Trevalle (no kind) it shows
    // this type.
    std::unique_ptr<CShapeDialog> CreatePropertiesDialog(CShapeCourse* course,
                                                         CStringTable::Id nameId) const override;
    // A new CJump of this type.
    std::unique_ptr<CShape> CreateShape() const override;

    virtual CJumpData::Kind GetJumpDataKind() const = 0;
    // The kind's fields of an old plain-text line, named by the file name.
    virtual void ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const = 0;
    virtual int GetHandleCount() const { return 2; }
    // In shape coordinates.
    virtual CPoint GetHandle(int index, const CJump& jump) const = 0;
    virtual void Describe2D(CGraphics* graphics, const CJump& jump) const = 0;
    virtual void Describe3D(CGraphics* graphics, const CJump& jump) const = 0;
    // The portal depth in steps of 60.
    virtual int GetPortalDepthUnits(const CJump& /*jump*/) const { return 1; }
    // The width of the jump's opening.
    virtual float GetWidth(const CJump& jump) const = 0;
    // Whether the path may leave through the second portal; a one-way kind has none.
    virtual bool HasExitPortal(const CJump& /*jump*/) const { return true; }
    // The jump's extra data in its shape record.
    virtual void SerializeJumpData(CArchive& archive, CJumpData& data) const { data.Serialize(archive); }

protected:
    // A kind of the kind table, its names and parts registered from its row, which answers
    // the kind's older id, standard and edit-on-create questions. The row must outlive the
    // type.
    explicit CJumpType(const CShapeKindRow& row) : CShapeType(row), m_row(&row) {}
    // A kind of no row: family name id UiText::FamilyJump; it registers its names and parts itself.
    CJumpType(uint32_t typeId, CStringTable::Id displayNameId)
        : CShapeType(typeId, kJumpFamilyNameId, displayNameId) {}
    ~CJumpType() = default;

    // Null for a kind of no row.
    const CShapeKindRow* GetRow() const { return m_row; }

private:
    const CShapeKindRow* m_row { nullptr };
};
