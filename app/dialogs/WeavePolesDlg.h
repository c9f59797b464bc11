#pragma once
// The weave poles' property dialog: the pole count, the spacing, the channel width and the
// guide wires, each fed by every shape shown. A value whose shapes differ is mixed: the count
// and the spacing read 0, the channel -1 (0 is a channel's own width), and the box has a mixed
// state of its own. OK reads only the fields the user changed, so that a field left mixed
// keeps every shape's own value; count, spacing and channel are remembered per organisation.

#include "CheckBox.h"
#include "IntegerEdit.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <cstdint>

class CWeavePolesDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindWeavePoles;

    // The remembered values, else the organisation's pole count and spacing and no channel;
    // no guide wires. The course is not owned and must outlive the dialog.
    explicit CWeavePolesDlg(CShapeCourse* course);

    // The first shape's value stands; a later different one marks it mixed.
    void SetPoleCount(int32_t count);
    void SetSpacing(float spacing);
    void SetChannel(float channel);
    void SetExtraMarks(bool extraMarks);

    int32_t GetRawPoleCount() const { return m_poleCount; }
    float GetRawSpacing() const { return m_spacing; }
    float GetRawChannel() const { return m_channel; }
    bool IsExtraMarksMixed() const { return m_extraMarksBox.IsMixed(); }
    // The same; asking for a mixed value fails a check and gives it all the same.
    int32_t GetPoleCount() const;
    float GetSpacing() const;
    float GetChannel() const;
    bool GetExtraMarks() const;

    CIntegerEdit& GetPoleCountField() { return m_poleCountEdit; }
    CLengthEdit& GetSpacingField() { return m_spacingEdit; }
    CLengthEdit& GetChannelField() { return m_channelEdit; }
    CCheckBox& GetExtraMarksBox() { return m_extraMarksBox; }

protected:
    // The values that are not mixed into their fields.
    void OnInitDialog() override;
    // Reads the fields the user changed, then remembers what is not mixed.
    void OnDefault() override;

private:
    int32_t m_poleCount { 0 };
    float m_spacing { 0 };
    float m_channel { 0 };
    CGrid m_column { 1, 5 };
    CGrid m_fieldGrid { 4, 5 };
    CStaticText m_poleCountLabel;
    CStaticText m_spacingLabel;
    CStaticText m_channelLabel;
    CIntegerEdit m_poleCountEdit;
    CLengthEdit m_spacingEdit;
    CLengthEdit m_channelEdit;
    CCheckBox m_extraMarksBox;
};
