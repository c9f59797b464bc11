#pragma once
// The property dialog of the start and finish lines: whether a line is a start line, a
// finish line or a combined start-and-finish line. A new line's kind is proposed from the
// course: a start-and-finish line while that was the last choice (remembered under the
// kind's type id as "StartAndFinish"), else a finish line while the course has more start
// lines than finish lines, else a start line.
//
// Several lines of different kinds select no button; OK without a choice leaves every
// line's kind alone.

#include "Grid.h"
#include "RadioButton.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <cstdint>

struct CEndLineCounts;

class CStartFinishDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindStartFinishLine;
    // The kinds as the line stores them.
    static constexpr int32_t kStart = 0;
    static constexpr int32_t kStartAndFinish = 1;
    static constexpr int32_t kFinish = 2;

    // The course is not owned and must outlive the dialog.
    explicit CStartFinishDlg(CShapeCourse* course);

    // The kind a new line takes with the choice remembered (a start-and-finish line or not)
    // and the course's lines counted.
    static int32_t ProposeKind(bool startAndFinishRemembered, const CEndLineCounts& counts);

    // The first line's kind is shown; a later different one makes it mixed.
    void SetKind(int32_t kind);
    bool IsKindMixed() const { return m_kindMixed; }
    // A mixed kind fails a check and is given as it stands.
    int32_t GetKind() const;

    // Start, finish, start and finish: the order of the buttons.
    CRadioButton& GetButton(int32_t kind);

protected:
    // The chosen button gives the kind and whether a start-and-finish line is remembered.
    void OnDefault() override;
    // Selects the kind's button, none while the kind is mixed.
    void OnInitDialog() override;

private:
    int32_t m_kind { kStartAndFinish };
    bool m_kindMixed { false };
    // One column that is also the buttons' group.
    CGrid m_panel { 1, 5 };
    CRadioButton m_startButton;
    CRadioButton m_finishButton;
    CRadioButton m_startAndFinishButton;
};
