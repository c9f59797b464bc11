#pragma once
// The type object of a kind whose shape class is built: it makes the kind's shape and its
// dialog, the kind's own or else the generic one. The builders instantiate it, seeing both
// classes; it lies here, with the first builders, because it makes dialogs.

#include "dialogs/ShapePropertiesDlg.h"
#include "shapes/RowShapeType.h"

#include <memory>
#include <type_traits>

template <typename TShape, typename TDialog = CShapePropertiesDlg>
class CKindType final : public CRowShapeType {
public:
    using CRowShapeType::CRowShapeType;

    std::unique_ptr<CShape> CreateShape() const override { return std::make_unique<TShape>(); }
    // The generic dialog is titled by the family name; a kind's own knows its title.
    std::unique_ptr<CShapeDialog> CreatePropertiesDialog(CShapeCourse* course, CStringTable::Id /*nameId*/) const override
    {
        if constexpr (std::is_same_v<TDialog, CShapePropertiesDlg>)
            return std::make_unique<TDialog>(course, GetFamilyNameId());
        else
            return std::make_unique<TDialog>(course);
    }
};
