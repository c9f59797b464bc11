#pragma once
// The property dialog of the pipe tunnel, as far as the tunnel and its bodies use it: the
// style (the body kind), the bend angle of the arc style, the section count of the others,
// the length and the diameter, each fed by every tunnel shown. A field whose tunnels differ is
// mixed: the style has a flag of its own, the angle reads -1, the other fields 0.

#include "dialogs/ShapePropertiesDlg.h"

#include <cstdint>

class CPipeTunnelDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = 2639;
    // The style option's values, the tunnel's body kinds.
    static constexpr int32_t kBendStyle = 0;
    static constexpr int32_t kArcStyle = 1;
    static constexpr int32_t kSectionStyle = 2;

    // The section style, no bend, its default section count and the organisation's length
    // and diameter. The course is not owned and must outlive the dialog.
    explicit CPipeTunnelDlg(CCourse* course);

    // 2 for the bend style, 1 for the arc and 4 for the sections; any other style fails a
    // check and gives 2.
    static int32_t GetDefaultSections(int32_t style);

    // The first shape's style stands; a later different one marks the style mixed.
    void SetStyle(int32_t style);
    // Fed by arc tunnels: the first value stands, a later different one gives -1.
    void SetAngle(int32_t angle);
    // Fed by bend and section tunnels: the first value stands, a later different one gives 0.
    void SetSections(int32_t sections);
    // The first shape's value stands, a later different one gives 0.
    void SetLength(float length);
    void SetDiameter(float diameter);

    int32_t GetStyle() const { return m_style; }
    bool IsStyleMixed() const { return m_styleMixed; }
    // -1 when mixed.
    int32_t GetAngle() const { return m_angle; }
    // The fields as they stand, 0 when mixed.
    int32_t GetRawSections() const { return m_sections; }
    float GetRawLength() const { return m_length; }
    float GetRawDiameter() const { return m_diameter; }
    // The same; asking for a mixed field fails a check and gives its 0 all the same.
    int32_t GetSections() const;
    float GetLength() const;
    float GetDiameter() const;

private:
    bool IsFirstShape() const { return GetShapeCount() < 2; }

    int32_t m_style { kSectionStyle };
    bool m_styleMixed { false };
    int32_t m_angle { 0 };
    int32_t m_sections { 4 };
    float m_length { 1800 };
    float m_diameter { 240 };
    bool m_angleSeen { false };
    bool m_sectionsSeen { false };
};
