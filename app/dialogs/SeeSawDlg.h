#pragma once
// The seesaw's property dialog, as far as the seesaw uses it: the plank length and whether
// the plank lies flat, each fed by every seesaw shown. A length whose seesaws differ reads 0;
// the flat box has a mixed state of its own.

#include "dialogs/ShapePropertiesDlg.h"

class CSeeSawDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = 2623;

    // The standard plank of 1440, not flat. The course is not owned and must outlive the
    // dialog.
    explicit CSeeSawDlg(CCourse* course) : CShapePropertiesDlg(course, kNameId) {}

    // The first shape's value stands; a later different one gives 0 (the box: mixed).
    void SetPlankLength(float plankLength);
    void SetFlat(bool flat);

    float GetRawPlankLength() const { return m_plankLength; }
    bool IsFlatMixed() const { return m_flatMixed; }
    // The same; asking for a mixed value fails a check and gives it all the same.
    float GetPlankLength() const;
    bool IsFlat() const;

private:
    float m_plankLength { 1440 };
    bool m_flat { false };
    bool m_flatMixed { false };
};
