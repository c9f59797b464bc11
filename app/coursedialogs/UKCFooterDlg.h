#pragma once
// The score-sheet footer dialog: whether the footer shows under the ring, and the class of
// the 12 printed in it. OK makes one undo step labelled with the footer command. The dialog
// deletes itself when its run ends: make it with new and run it with DoModal.

#include "CheckBox.h"
#include "Dialog.h"
#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"

#include <cstdint>

class CCourse;

class CUKCFooterDlg final : public CDialog {
public:
    static constexpr int32_t kClassCount = 12;

    // The course is not owned and must outlive the dialog. A stored class outside the list
    // opens on the first entry.
    explicit CUKCFooterDlg(CCourse* course);

    // Classes 1 to 12 choose their entry; another fails a check and changes nothing.
    void SetClass(int32_t ukcClass);
    CCheckBox& GetShowBox() { return m_show; }
    CPopupList& GetClassList() { return m_classes; }

    // The class list is enabled exactly while the footer shows.
    void OnShowChanged(CCheckBox* box);

protected:
    void OnDefault() override;

private:
    CCourse* m_course;
    CGrid m_content { 1, 3 };
    CGrid m_classRow { 4, 1 };
    CCheckBox m_show;
    CStaticText m_classLabel;
    CPopupList m_classes { false };
};
