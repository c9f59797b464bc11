#pragma once
// One size of a shape dialog: a radio for the standard size, and a custom radio beside a
// field that takes any other. The field is enabled exactly while the custom radio is chosen,
// whether the group was shown a size or the user clicked: so a mixed size (none chosen) and
// the standard one both leave it disabled, and its state never depends on how the group got
// there.

#include "Grid.h"
#include "RadioButton.h"
#include "dialogs/LengthEdit.h"

#include <cstdint>
#include <string>

class CStandardSizeGroup final : public CGrid {
public:
    // The field's range in whole inches, stepped by `usStep` inches or `metricStep`
    // centimetres.
    CStandardSizeGroup(const std::wstring& standardLabel, const std::wstring& customLabel, int32_t minInches,
                       int32_t maxInches, int32_t usStep, int32_t metricStep, bool metric);

    // The standard radio for the standard size, else the custom one with the size in the
    // field; a size not above 0 is mixed and chooses neither (the field keeps its text).
    void Show(float size, float standard);
    // The size chosen: the standard one, the field read (false when it does not read, the
    // user told), or the size unchanged while neither radio is chosen.
    bool Read(float& size, float standard);

    CRadioButton& GetStandardRadio() { return m_standardRadio; }
    CRadioButton& GetCustomRadio() { return m_customRadio; }
    CLengthEdit& GetField() { return m_field; }

    // Fires after a click on either radio has set the field's state.
    CEvent<CStandardSizeGroup*> m_changeEvent;

private:
    void EnableField();
    void OnRadioClicked(CRadioButton* radio);

    CGrid m_customRow { GridGrowth::Right };
    CRadioButton m_standardRadio;
    CRadioButton m_customRadio;
    CLengthEdit m_field;
};
