#pragma once
// The property dialog of the collapsed tunnel, as far as the shape uses it: the length and
// the barrel's diameter, each fed by every tunnel shown. A field whose tunnels differ reads 0.

#include "dialogs/ShapePropertiesDlg.h"

class CTunnelDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = 2569;

    // The organisation's first standard length (1740 when it has none) and its diameter. The
    // course is not owned and must outlive the dialog.
    explicit CTunnelDlg(CCourse* course);

    // The first shape's value stands, a later different one gives 0.
    void SetLength(float length);
    void SetDiameter(float diameter);

    // The fields as they stand: a length not above 0 and a diameter of 0 are mixed.
    float GetRawLength() const { return m_length; }
    float GetRawDiameter() const { return m_diameter; }
    // The same; asking for a mixed field fails a check and gives it all the same.
    float GetLength() const;
    float GetDiameter() const;

private:
    float m_length { 1740 };
    float m_diameter { 240 };
};
