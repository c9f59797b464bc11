#pragma once
// The toolbar: a panel of icon buttons and separators in one or more rows, drawn as one
// cacheable drawable. Each button is a command with an icon: its update event enables, checks
// and shows it, it lights up under the mouse, looks pressed while held, and runs its command
// when released over itself. Button pictures are composed once per icon and state by the
// shared image sets.

#include "Bitmap.h"
#include "Command.h"
#include "Event.h"
#include "Panel.h"
#include "Scene.h"
#include "Subshape.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CToolbar;

// One look of the buttons: the window background, then a background image stretched over the
// button with its 3-pixel border kept, then the icon.
class CButtonImageSet {
public:
    // The four sets, made on first use and kept for the process.
    static CButtonImageSet& Pressed();
    static CButtonImageSet& Hot();
    static CButtonImageSet& Normal();
    static CButtonImageSet& Disabled();

    // `background` may be null; the set keeps its own copy.
    CButtonImageSet(CColor baseColour, const CBitmap* background, bool grey, bool pressedOffset);

    // The icon composed in this set's look, made on the first request and kept.
    const CBitmap* GetImage(const CBitmap* icon);

    // A bitmap 7 pixels wider and 5 higher than the icon: the icon's left edge at column 3 (4
    // when pressed), its bottom at row 2 from the bottom. A background smaller than its two
    // 3-pixel borders is stretched as far as it goes.
    CBitmap Compose(const CBitmap& icon) const;
    // Red, green and blue each become (r + g + b) * 127 / 765 + 128; alpha stays.
    static CBitmap MakeGrey(const CBitmap& icon);

private:
    CColor m_baseColour;
    std::unique_ptr<CBitmap> m_background;
    bool m_grey { false };
    bool m_pressedOffset { false };
    std::map<const CBitmap*, std::unique_ptr<CBitmap>> m_cache;
};

class CToolbarButton : public CCommand {
public:
    // The icon is the bundle image of that name; a missing one fails a check and the button
    // draws nothing.
    CToolbarButton(Id commandId, Id toolTipId, const std::wstring& iconName, AccelType accelType = AccelType::None,
                   char32_t key = 0);

    // The label without a trailing "...", and " (shortcut)" when the button has one.
    std::wstring GetToolTipText() const;

    void Press();
    // Runs the command when the mouse is still over the button.
    void Release();
    void SetHot();
    void ClearHot();
    bool IsHot() const { return m_hot; }
    bool IsPressed() const { return m_pressed; }

    const CRect& GetRect() const { return m_rect; }
    // The composed picture shown now; null when the icon is missing.
    const CBitmap* GetImage() const { return m_image; }
    CSize GetImageSize() const;

    CEvent<CToolbarButton*> m_pressedEvent;
    CEvent<CToolbarButton*> m_releasedEvent;

protected:
    void ApplyChecked() override { UpdateImage(); }
    void ApplyEnabled() override { UpdateImage(); }

private:
    friend class CToolbar;

    // The picture for the present state, from the set that state shows.
    void UpdateImage();

    CToolbar* m_toolbar { nullptr };
    CRect m_rect;
    const CBitmap* m_icon { nullptr };
    const CBitmap* m_image { nullptr };
    bool m_hot { false };
    bool m_pressed { false };
};

class CToolbar : public CPanel, public CSubshape {
public:
    using Id = CCommandBase::Id;

    CToolbar();

    // The toolbar owns the button from then on.
    void AddButton(CToolbarButton* button);
    // The index of the separator; a separator as the first item fails a check and is added.
    int AddSeparator();
    // Whether the item counts; a separator that does not takes no room.
    void SetItemShown(int index, bool shown);
    void SetLayout(int buttonsPerRow, int separatorsPerRow, bool rowSpacing, bool fixedWidth);
    // Without margins the buttons start at the toolbar's edges.
    void SetMargins(bool on) { m_margins = on; }

    // Every button's state from its update event.
    void UpdateButtons();
    // The first button with the id; null after a failed check when there is none.
    CToolbarButton* FindButton(Id commandId) const;
    // The first visible button whose rectangle holds the point (left and top inclusive).
    CToolbarButton* ButtonAt(CPoint point) const;

    // The rows' size as minimum and preferred size; no maximum.
    void ComputeSizes() override;
    CSize GetPreferredSize() const { return Layout(false); }
    // Lays the buttons out in the frame, ends the hover and removes the tooltip.
    void SetFrame(const CRect& frame) override;

    void Draw(CGraphics* graphics) const override;
    // A new key for the drawable, and a repaint.
    void Redraw();

    const std::vector<std::unique_ptr<CToolbarButton>>& GetItems() const { return m_items; }
    CToolbarButton* GetHotButton() const { return m_hot; }
    CToolbarButton* GetPressedButton() const { return m_pressed; }

protected:
    void OnMouseDown(const CPanelEvent& event) override;
    void OnMouseUp(const CPanelEvent& event) override;
    void OnMouseMove(const CPanelEvent& event) override;
    void OnMouseEnter(const CPanelEvent& event) override;
    void OnMouseLeave() override;

private:
    // Places the visible buttons in rows; stores their rectangles when asked. A toolbar
    // without items fails a check and has no size.
    CSize Layout(bool storeRects) const;

    bool m_margins { true };
    int m_buttonsPerRow { 1000 };
    int m_separatorsPerRow { 0 };
    bool m_rowSpacing { true };
    bool m_fixedWidth { false };
    // Null for a separator.
    std::vector<std::unique_ptr<CToolbarButton>> m_items;
    std::vector<bool> m_shown;
    CScene m_scene { true, 1 };
    CToolbarButton* m_hot { nullptr };
    CToolbarButton* m_pressed { nullptr };
};
