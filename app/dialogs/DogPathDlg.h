#pragma once
// The property dialog of the dog path: how the path is connected (tied to one of the
// course's usable obstacle-number groups, fitted through the obstacles' portals, or free),
// whether it is fitted again now, how often arrow heads are drawn, whether the legs show
// their lengths and in which units (only offered on a course in US units), and whether the
// discrimination points are marked; one path's whole length is shown below. Its remembered
// values are kept under the kind's type id: "ConnectionType", "ManualFitNow", "ArrowFreq",
// "ShowLength", "UsUnits", and "Discrim" after the organisation's short name.
//
// Several paths, one dialog: a field whose paths disagree is mixed (a blank entry, a mixed
// box, the chooser's blank entry); OK writes back only what is not mixed.
//
// The connection list holds one entry per usable group, then the fitted and the free entry.
// As the creation template, a group entry makes OK create the numbered path at once.

#include "CheckBox.h"
#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"
#include "dialogs/LengthUnitChooser.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <cstdint>
#include <deque>
#include <string>

class CObsNumGroup;

class CDogPathDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindDogPath;
    // The arrow frequencies: at the end only, at every obstacle, at every obstacle but jumps.
    static constexpr int32_t kArrowChoices = 3;

    // Starts from the remembered values and shows the course's paths while it is used. The
    // usable groups are taken now and not refreshed. The course is not owned and must outlive
    // the dialog; so must its groups.
    explicit CDogPathDlg(CShapeCourse* course);

    // The path's mode (0 free, 1 fitted, 2 numbered) and, in mode 2, its group. A mode outside
    // these, or a group that is not usable, fails a check and selects the fitted entry.
    void SetConnectionType(int32_t mode, const CObsNumGroup* group);
    // A frequency outside 0-2 fails a check and selects 0.
    void SetArrowFreq(int32_t frequency);
    void SetShowLength(bool show);
    // A style the chooser does not offer shows its blank entry, as mixed paths do.
    void SetUnits(int32_t style);
    void SetDiscrim(bool discrim);
    // Shown for one path only, in its units with their word (metres on a metric course).
    void SetWholeLength(float length, int32_t style);

    // The mode and, in mode 2, the group chosen (else null). Asked while mixed, a failed check
    // and mode 1.
    int32_t GetConnectionType(CObsNumGroup** group) const;
    bool IsConnectionMixed() const;
    bool GetFitNow() const { return m_fitNowBox.IsChecked(); }
    bool IsArrowFreqMixed() const { return IsChoiceMixed(m_arrowList, kArrowChoices); }
    // Each a failed check on a mixed field: 0, false, false and 0.
    int32_t GetArrowFreq() const { return GetChoice(m_arrowList, kArrowChoices); }
    bool GetShowLength() const { return GetCheck(m_showLengthBox); }
    bool GetDiscrim() const { return GetCheck(m_discrimBox); }
    int32_t GetUnits() const;
    bool IsShowLengthMixed() const { return m_showLengthBox.IsMixed(); }
    bool IsDiscrimMixed() const { return m_discrimBox.IsMixed(); }
    bool IsUnitsMixed() const { return m_units.GetUnits() == 0; }

    // False while a group entry is chosen: the numbered path needs no click to be placed.
    bool PlacesByClick() const override;

    const std::deque<CObsNumGroup*>& GetUsableGroups() const { return m_groups; }
    CPopupList& GetConnectionList() { return m_connectionList; }
    CCheckBox& GetFitNowBox() { return m_fitNowBox; }
    CPopupList& GetArrowList() { return m_arrowList; }
    CCheckBox& GetShowLengthBox() { return m_showLengthBox; }
    CLengthUnitChooser& GetUnitChooser() { return m_units; }
    CCheckBox& GetDiscrimBox() { return m_discrimBox; }
    const std::wstring& GetWholeLengthText() const { return m_wholeLength.GetText(); }
    // The chooser is laid out only on a course in US units.
    bool OffersUnits() const { return !m_metric; }

protected:
    // Remembers what is not mixed.
    void OnDefault() override;
    // The units follow the length box; the fit-now and discrimination boxes the connection.
    void OnInitDialog() override;

private:
    int32_t GroupCount() const { return static_cast<int32_t>(m_groups.size()); }
    // The connection entry's offset from the fitted entry: below 0 a group, 0 fitted, 1 free,
    // 2 the blank entry of mixed paths.
    int32_t ConnectionOffset() const { return m_connectionList.GetSelection() - GroupCount(); }
    int32_t ConnectionEntry(int32_t mode, const CObsNumGroup* group) const;
    std::wstring Describe(const CObsNumGroup& group) const;
    void UpdateFitNow();
    void UpdateDiscrim();
    void OnConnectionChanged(CPopupList* list);
    void OnShowLengthChanged(CCheckBox* box);

    bool m_metric { false };
    std::deque<CObsNumGroup*> m_groups;
    bool m_groupFlagsDiffer { false };
    bool m_groupStylesDiffer { false };
    CGrid m_panel;
    CStaticText m_heading;
    CGrid m_connectionRow { 3, 1 };
    CPopupList m_connectionList { false };
    CCheckBox m_fitNowBox;
    CStaticText m_arrowsLabel;
    CGrid m_arrowRow { 3, 1 };
    CPopupList m_arrowList { false };
    CCheckBox m_showLengthBox;
    CLengthUnitChooser m_units;
    CCheckBox m_discrimBox;
    CStaticText m_wholeLength;
};
