#pragma once
// The select-by-kind dialog: the kinds of the shapes a course holds, each with how many
// shapes of it there are, from which the user picks the kinds to select.

#include "StringTable.h"

#include <cstdint>
#include <map>

class CShapeType;

class CSelectDlg {
public:
    // Counts one more shape of the kind under its display-name id. A null type fails a check
    // and counts nothing.
    void AddShape(const CShapeType* type);
    // Shapes counted per display-name id.
    const std::map<CStringTable::Id, int32_t>& GetCounts() const { return m_counts; }

private:
    std::map<CStringTable::Id, int32_t> m_counts;
};
