#pragma once
// The type object of a kind whose shape class is built: it makes the kind's shape and, when the
// kind has a dialog of its own, that dialog (else the generic one). The builders instantiate it,
// seeing both classes.

#include "shapes/RowShapeType.h"

#include <memory>
#include <type_traits>

template <typename TShape, typename TDialog = void>
class CKindType final : public CRowShapeType {
public:
    using CRowShapeType::CRowShapeType;

    std::unique_ptr<CShape> CreateShape() const override { return std::make_unique<TShape>(); }
    std::unique_ptr<CShapeDialog> CreatePropertiesDialog(CCourse* course,
                                                         CStringTable::Id nameId) const override
    {
        if constexpr (std::is_void_v<TDialog>)
            return CRowShapeType::CreatePropertiesDialog(course, nameId);
        else
            return std::make_unique<TDialog>(course);
    }
};
