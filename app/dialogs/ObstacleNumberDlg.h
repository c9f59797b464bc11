#pragma once
// The property dialog of the obstacle numbers: the marker style (oval or box, each plain or
// inverted, and the plain style when in use), the number's text and the automatic numbering of
// the number group the text belongs to. While one number (or the creation template) is edited
// the dialog works on one current group: the group a number with the style and text shown
// would join. Its next number is what a new number takes, so that numbers placed one after
// the other count on.
//
// Several numbers, one dialog: styles that differ show a blank entry, texts that differ an
// empty field, and the dialog has no current group. A text typed then goes to every number:
// automatic numbering is off while they take it and comes back, before the undo step is
// recorded, for each group whose numbers still run without a gap.
//
// The plain style has no inverted form: a plain number stored with the flag set shows the
// plain entry and keeps its flag unless the user picks a style.
//
// A style or text of a group the course lacks adds that group to show it; the dialog takes
// such groups out again as it ends, except the one OK keeps and any a number has joined, so
// that Cancel leaves the course's groups as they were.

#include "CheckBox.h"
#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"
#include "TextField.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class CNumberStyle;
class CObsNumGroup;

class CObstacleNumberDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindObstacleNumber;
    // Longer text is cut while it is typed.
    static constexpr int32_t kMaxTextLength = 4;

    // Shows the course's most recently used group (made when the course has none: oval, not
    // inverted, digits) and its next number, and shows the course's numbers while it is used.
    // The course is not owned and must outlive the dialog.
    explicit CObstacleNumberDlg(CShapeCourse* course);
    ~CObstacleNumberDlg() override;

    // The first number's value is shown; a later different one makes the style mixed. A style
    // not listed yet is listed.
    void SetNumberStyle(const CNumberStyle& style);
    void SetStyleFlag(bool flag);
    // The first number's text is shown; a later different one empties the field.
    void SetText(const std::wstring& text);

    bool IsStyleMixed() const { return m_styleMixed; }
    // While the style is mixed a failed check, and the oval, not inverted.
    const CNumberStyle& GetNumberStyle() const;
    bool GetStyleFlag() const;
    // Asked by each number as it reads the dialog: whether it takes the dialog's text. With
    // several numbers only an edited text is taken, and automatic numbering is switched off in
    // every group of the course that has it, so that the numbers keep the texts they take.
    bool CanApplyText() const;
    // The text a number takes: the current group's next number, which OK has set from the
    // field; with several numbers the edited field (a failed check when it was not edited).
    std::wstring GetText() const;

    // Automatic numbering comes back in the groups CanApplyText switched off whose numbers
    // run without a gap (renumbering them).
    void AfterShapesApplied() override;

    // Null while several numbers are edited.
    CObsNumGroup* GetCurrentGroup() const { return m_group; }
    CPopupList& GetStyleList() { return m_styleList; }
    CTextField& GetNumberField() { return m_numberField; }
    CCheckBox& GetAutoNumberBox() { return m_autoNumberBox; }

protected:
    // One number or the template: the current group takes the automatic numbering from the
    // box and its next number from the field, then the numbers read the dialog.
    void OnDefault() override;
    // Finds the group of the style and text shown; with several numbers shows a mixed style
    // as a blank entry and gives up the current group.
    void OnInitDialog() override;

private:
    // One entry of the style list.
    struct CStyleEntry {
        const CNumberStyle* style { nullptr };
        bool flag { false };
    };

    // Lists the style's entries (one when its plain and inverted texts are the same) unless
    // it is listed.
    void ListStyle(const CNumberStyle& style);
    // The entry of the style with the flag, else the style's only entry, which then keeps
    // the flag as one it cannot show.
    void SelectEntry(const CNumberStyle& style, bool flag);
    const CStyleEntry& SelectedEntry() const;
    const CNumberStyle& ShownStyle() const { return *SelectedEntry().style; }
    bool ShownFlag() const { return SelectedEntry().flag || m_unshownFlag; }
    void UpdateColourVariant();
    // With one number or the template: the group of the style and flag shown and of the
    // field's text, or, after a style change, of the style and flag; the field and the box
    // follow the group.
    void UpdateGroup(bool fromStyle);
    // The course's group, written down when the look-up added it.
    CObsNumGroup& FindOrAddGroup(CShapeCourse& course, const CNumberStyle* style, std::optional<bool> flag,
                                 const std::wstring* text);
    // Takes the groups written down out of the course, but the kept one and those with numbers.
    void RemoveAddedGroups(const CObsNumGroup* kept);
    void ShowGroupAutoNumber();
    void OnStyleChanged(CPopupList* list);
    void OnTextChanged(CTextField* field);

    std::vector<CStyleEntry> m_entries;
    // Not owned: groups live as long as their course.
    CObsNumGroup* m_group { nullptr };
    bool m_styleMixed { false };
    // The numbers fed are inverted in a style whose entry cannot show it.
    bool m_unshownFlag { false };
    bool m_textEdited { false };
    CObsNumGroup* m_shownGroup { nullptr };
    std::wstring m_shownText;
    // The groups whose automatic numbering CanApplyText switched off, until they get it back.
    mutable std::deque<CObsNumGroup*> m_switchedOff;
    // The groups the dialog's look-ups added to the course, until they are kept or taken out.
    std::vector<const CObsNumGroup*> m_addedGroups;

    CGrid m_panel { 1, 5 };
    CGrid m_styleRow { 4, 1 };
    CGrid m_numberRow { 4, 1 };
    CStaticText m_styleLabel;
    CPopupList m_styleList { false };
    CStaticText m_numberLabel;
    CTextField m_numberField { 4, 7, kMaxTextLength };
    CCheckBox m_autoNumberBox;
};
