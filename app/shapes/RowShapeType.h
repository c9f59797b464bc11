#pragma once
// The type object of a kind as its row of the kind table describes it: ids, names, colour
// parts, standard and edit-on-create answers and the version-3 id. It creates no shape, so a
// kind whose shape class does not exist yet is known to the registries and to the
// organisation lists all the same.

#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"

class CRowShapeType : public CShapeType {
public:
    // Registers the row's names and adds its colour parts. The row must outlive the type.
    explicit CRowShapeType(const CShapeKindRow& row);
    ~CRowShapeType() = default;

    uint32_t GetTypeId(const CArchive* archive) const override;
    bool HasEditOnCreateChoice() const override;
    bool IsStandardKind() const override { return m_row.standard; }
    // Null: a kind with a shape class derives its type from this one.
    std::unique_ptr<CShape> CreateShape() const override;
    bool GetEditOnCreateDefault() const override { return m_row.editOnCreateDefault; }

private:
    const CShapeKindRow& m_row;
};
