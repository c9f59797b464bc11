#pragma once
// The base of the jump dialog's panels, one per jump data kind. A panel keeps its values
// itself, with its own count of values fed and the mixed encodings of the property dialogs,
// and remembers its defaults per organisation under keys of the jump type it is loaded for.

#include "Grid.h"
#include "obstacles/JumpData.h"

#include <cstdint>
#include <string>

class CShapeCourse;
class CJumpType;
class CShapeType;
class CSpecList;

class CJumpDataPanel : public CGrid {
public:
    // One column that grows downwards. The course is not owned and must outlive the panel.
    explicit CJumpDataPanel(const CShapeCourse* course);

    virtual CJumpData::Kind GetDataKind() const = 0;
    // The remembered defaults of that type for the course's organisation.
    virtual void LoadDefaults(const CJumpType* type) = 0;
    // The values into the controls, before the dialog shows.
    virtual void ShowValues() = 0;
    // The values that are not mixed become the remembered defaults of that type.
    virtual void StoreDefaults(const CJumpType* type) = 0;
    // Reads the fields the user changed; false, having told the user why, when one is refused.
    virtual bool Validate() = 0;

    // One more shape shown by this panel.
    void CountShape() { ++m_count; }
    int32_t GetCount() const { return m_count; }
    // Set when the dialog is about to show: from then on a value set replaces the one shown.
    void SetInitialised() { m_initialised = true; }
    bool IsInitialised() const { return m_initialised; }

protected:
    // The first value fed (or, once initialised, a value that is not mixed) is taken.
    bool TakesValue(bool mixed) const { return m_count < 2 || (m_initialised && !mixed); }
    // The key prefix of the type's remembered sizes: its type id and the organisation.
    std::wstring PrefPrefix(const CShapeType* type) const;
    bool IsMetric() const;
    // Null for a panel made without a course.
    const CSpecList* GetSpecList() const;

private:
    const CShapeCourse* m_course { nullptr };
    int32_t m_count { 0 };
    bool m_initialised { false };
};
