#pragma once
// A chooser of one of the three agility classes of the score sheet, standing alone: its OK
// only ends it, and the caller reads the class. Self-deleting unless told otherwise.

#include "Dialog.h"
#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"

#include <cstdint>

class CUKCClassDlg final : public CDialog {
public:
    static constexpr int32_t kClassCount = 3;

    CUKCClassDlg();

    // Classes 1 to 3 choose their entry; another fails a check and changes nothing.
    void SetClass(int32_t ukcClass);
    int32_t GetClass() const { return m_classes.GetSelection() + 1; }
    CPopupList& GetClassList() { return m_classes; }

private:
    CGrid m_row { 3, 1 };
    CStaticText m_label;
    CPopupList m_classes { false };
};
