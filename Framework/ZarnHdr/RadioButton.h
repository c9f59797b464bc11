#pragma once
// The radio button. The buttons that exclude one another are those in the cells of one grid,
// searched through the grids nested in it; a grid beside it is another group.

#include "Control.h"
#include "Event.h"
#include "LabelText.h"

#include <memory>
#include <string>

class CGrid;
class CRadioButton;

// The platform's radio button: one button, not exclusive by itself, since the framework
// decides which of a group is selected.
class CNativeRadioButton : public CNativeView {
public:
    virtual void SetTitle(const std::wstring& markedTitle) = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// The platform's part: a radio button in the window's content at the frame, shown; null for
// a window without a native window.
std::unique_ptr<CNativeRadioButton> CreateNativeRadioButton(CWindow& window, const CRect& frame);

class CRadioButton : public CControl, public CLabelText {
public:
    // `group` (not owned) is the grid whose cells, searched recursively, hold the buttons this
    // one excludes; it is read only when the button is selected.
    CRadioButton(CGrid* group, const std::wstring& label, bool selected);

    // Selects this button, records its label for the crash log, and deselects every other radio
    // button of the group grid and of the grids nested in it. Fires nothing.
    void Select();
    void SetEnabled(bool enabled);
    bool IsSelected() const { return m_selected; }
    bool IsEnabled() const { return m_enabled; }

    // CControl.
    // Horizontal: the label's width + 21 for minimum and preferred, recomputed every time;
    // vertical: the line height, not stretching.
    void ComputeSizes() override;
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    // In a window without a native window a failed check, and the button stays without a view.
    void Create(CWindow* window) override;
    // The user clicked: Select, then the change event fires. A sender that is not the button's
    // view fails a check.
    void OnAction(CNativeView& sender) override;

    CEvent<CRadioButton*> m_changeEvent;

private:
    CNativeRadioButton* GetNative() const;
    void SetSelected(bool selected);
    void DeselectOthersIn(const CGrid& grid);

    CGrid* m_group { nullptr };
    bool m_selected { false };
    bool m_enabled { true };
};
