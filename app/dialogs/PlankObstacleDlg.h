#pragma once
// The part the dog walk's and the A-frame's dialogs share, as far as their shapes use it: a
// plank length and a height, in tenths of an inch, each fed by every shape shown. A value
// whose shapes differ reads 0 (mixed).

#include "dialogs/ShapePropertiesDlg.h"

class CPlankObstacleDlg : public CShapePropertiesDlg {
public:
    // The first shape's value stands, a later different one gives 0.
    void SetPlankLength(float plankLength);
    void SetHeight(float height);

    // The values as they stand, 0 when mixed.
    float GetRawPlankLength() const { return m_plankLength; }
    float GetRawHeight() const { return m_height; }
    // The same; asking for a mixed value fails a check and gives it all the same.
    float GetPlankLength() const;
    float GetHeight() const;

protected:
    // The course is not owned and must outlive the dialog.
    CPlankObstacleDlg(CCourse* course, CStringTable::Id nameId, float plankLength, float height);

private:
    float m_plankLength { 0 };
    float m_height { 0 };
};
