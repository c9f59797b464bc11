#pragma once
// The weave poles' property dialog, as far as the weave poles use it: the pole count, the
// spacing, the channel width and the extra marks (the guide wires), each fed by every shape
// shown. A value whose shapes differ is mixed: the count and the spacing read 0, the channel
// -1 (0 is a channel's own width), and the box has a mixed state of its own.

#include "dialogs/ShapePropertiesDlg.h"

#include <cstdint>

class CWeavePolesDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = 2649;

    // The organisation's pole count and spacing, no channel and no extra marks. The course
    // is not owned and must outlive the dialog.
    explicit CWeavePolesDlg(CCourse* course);

    // The first shape's value stands; a later different one marks it mixed.
    void SetPoleCount(int32_t count);
    void SetSpacing(float spacing);
    void SetChannel(float channel);
    void SetExtraMarks(bool extraMarks);

    int32_t GetRawPoleCount() const { return m_poleCount; }
    float GetRawSpacing() const { return m_spacing; }
    float GetRawChannel() const { return m_channel; }
    bool IsExtraMarksMixed() const { return m_extraMarksMixed; }
    // The same; asking for a mixed value fails a check and gives it all the same.
    int32_t GetPoleCount() const;
    float GetSpacing() const;
    float GetChannel() const;
    bool GetExtraMarks() const;

private:
    int32_t m_poleCount { 12 };
    float m_spacing { 240 };
    float m_channel { 0 };
    bool m_extraMarks { false };
    bool m_extraMarksMixed { false };
};
