#pragma once
// The set-up copy dialog: from which sides of the ring the coordinates of a set-up copy are
// measured, and so toward which edge or corner each obstacle is laid out. OK remembers the
// choice per organisation and has the copy made while the dialog still stands, so that the
// copy asks it for each reference point. The dialog deletes itself when its run ends: make it
// with new and run it with DoModal.

#include "Dialog.h"
#include "Geometry.h"
#include "Grid.h"
#include "RadioButton.h"
#include "StaticText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CCourse;

class CSetUpDlg final : public CDialog {
public:
    // The radio rows, top to bottom; the numbers are those the preference stores.
    enum class Choice : int32_t {
        NearestCorner = 0,
        LeftSide = 1,
        BottomSide = 2,
        RightSide = 3,
        TopSide = 4,
        // Remembered apart; lays out as the nearest corner.
        Baseline = 5,
    };
    static constexpr size_t kChoiceCount = 6;

    // Makes the set-up copy from the dialog; OK calls it.
    using OpenCopy = std::function<void(const CSetUpDlg&)>;

    // Checks the choice remembered for the course's organisation. The course is not owned.
    CSetUpDlg(const CCourse& course, OpenCopy openCopy);

    CRadioButton& GetChoiceButton(Choice choice) { return *m_buttons[static_cast<size_t>(choice)]; }
    // The first checked of the four sides, else the baseline row when checked, else the
    // nearest corner.
    Choice GetChoice() const;

    // The point toward which an obstacle centred at `centre` is laid out on a ring of that
    // size: the corner nearest to the centre (a centre on the middle line takes the near
    // side), then the chosen side's coordinate in place of that axis.
    CPoint GetReferencePoint(CPoint centre, CSize ringSize) const;

protected:
    // Remembers the choice, then makes the copy.
    void OnDefault() override;

private:
    bool IsChecked(Choice choice) const { return m_buttons[static_cast<size_t>(choice)]->IsSelected(); }

    std::wstring m_prefKey;
    OpenCopy m_openCopy;
    CGrid m_column { 1, 4 };
    CGrid m_indent { 3, 1 };
    CGrid m_choices { GridGrowth::Down };
    CStaticText m_heading;
    std::array<std::unique_ptr<CRadioButton>, kChoiceCount> m_buttons;
};
