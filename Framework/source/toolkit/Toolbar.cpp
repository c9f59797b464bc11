/*
 * Composes button pictures from a base colour, an optional background and an icon, and lays out,
 * draws and drives a bar of such buttons that wraps into rows. A button's state picks one of four
 * shared image sets, and a changed picture makes the toolbar redraw. Mouse events reach the
 * toolbar, which finds the button by the rectangles SetFrame stored, so hit tests and drawing
 * depend on a layout having run. The toolbar owns its buttons and keeps plain pointers to the held
 * and the hot one.
 */
#include "Toolbar.h"

#include "Check.h"
#include "ColorBlend.h"
#include "Graphics.h"
#include "ImageFileType.h"
#include "Window.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSideMargin = 8;
constexpr float kTopMargin = 4;
constexpr float kBottomMargin = 4;
constexpr float kSeparatorGap = 8;
constexpr float kRowSpacing = 12;
// What a composed picture adds to its icon, and where the icon sits in it.
constexpr int kExtraWidth = 7;
constexpr int kExtraHeight = 5;
constexpr int kBorder = 3;
constexpr int kIconLeft = 3;
constexpr int kIconBottom = 2;

const std::wstring kPressedBackground = L"ToolbarButtonPressed.png";
const std::wstring kHotBackground = L"ToolbarButtonHot.png";

// The source column (or row) of a background of `source` pixels for position x of `size`:
// the 3-pixel borders kept, the middle stretched; kept inside a background smaller than its
// two borders.
int StretchedSource(int x, int size, int source)
{
    // With size 27 and source 9, x = 2 gives 2, x = 25 gives 9 - 2 = 7, and x = 13 gives 3 * 10 /
    // 21 + 3.5 = 4.93, cut to 4.
    int from = 0;
    if (x < kBorder)
        from = x;
    else if (x >= size - kBorder)
        from = source - (size - x);
    else
        from = static_cast<int>(static_cast<float>(source - 2 * kBorder) * static_cast<float>(x - kBorder)
                                    / static_cast<float>(size - 2 * kBorder)
                                + kBorder + 0.5f);
    return std::clamp(from, 0, source - 1);
}

CColor PixelFromBottom(const CBitmap& bitmap, int x, int y)
{
    return bitmap.GetPixels()[static_cast<size_t>(y) * bitmap.GetWidth() + static_cast<size_t>(x)];
}

}

CButtonImageSet& CButtonImageSet::Pressed()
{
    // Built on the first call and then shared by all buttons, so the window colour and the
    // background are read just once.
    static CButtonImageSet set(GetWindowBackgroundColor(), GetNamedImage(kPressedBackground), false, true);
    return set;
}

CButtonImageSet& CButtonImageSet::Hot()
{
    static CButtonImageSet set(GetWindowBackgroundColor(), GetNamedImage(kHotBackground), false, false);
    return set;
}

CButtonImageSet& CButtonImageSet::Normal()
{
    static CButtonImageSet set(GetWindowBackgroundColor(), nullptr, false, false);
    return set;
}

CButtonImageSet& CButtonImageSet::Disabled()
{
    static CButtonImageSet set(GetWindowBackgroundColor(), nullptr, true, false);
    return set;
}

// Copies the background, so the set does not depend on the caller's bitmap staying alive.
CButtonImageSet::CButtonImageSet(CColor baseColour, const CBitmap* background, bool grey, bool pressedOffset)
    : m_baseColour(baseColour), m_background(background ? std::make_unique<CBitmap>(*background) : nullptr),
      m_grey(grey), m_pressedOffset(pressedOffset)
{
}

// Each icon is composed once and cached by its address, not its contents, so an icon must stay
// alive and unchanged while the set is in use. Asking again for the same icon gives the same
// pointer, which UpdateImage uses to tell whether the picture changed.
const CBitmap* CButtonImageSet::GetImage(const CBitmap* icon)
{
    if (!icon)
        return nullptr;
    std::unique_ptr<CBitmap>& image = m_cache[icon];
    if (!image)
        image = std::make_unique<CBitmap>(m_grey ? Compose(MakeGrey(*icon)) : Compose(*icon));
    return image.get();
}

CBitmap CButtonImageSet::Compose(const CBitmap& icon) const
{
    const int iconWidth = static_cast<int>(icon.GetWidth());
    const int iconHeight = static_cast<int>(icon.GetHeight());
    // A 16 by 16 icon gives a 23 by 21 picture: 3 columns to its left and 4 to its right, 2 rows
    // below and 3 above. The pressed offset moves one column from the right to the left.
    const int width = iconWidth + kExtraWidth;
    const int height = iconHeight + kExtraHeight;
    const int iconLeft = kIconLeft + (m_pressedOffset ? 1 : 0);
    CBitmap image({ static_cast<float>(width), static_cast<float>(height) });
    std::vector<CColor>& pixels = image.GetPixels();
    // Rows from the bottom, as the bitmap keeps them.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The base colour.
            CColor pixel = m_baseColour;
            // The background, its borders kept.
            if (m_background && m_background->GetWidth() > 0 && m_background->GetHeight() > 0) {
                const int sx = StretchedSource(x, width, static_cast<int>(m_background->GetWidth()));
                const int sy = StretchedSource(y, height, static_cast<int>(m_background->GetHeight()));
                pixel = BlendOver(PixelFromBottom(*m_background, sx, sy), pixel);
            }
            // The icon.
            const int ix = x - iconLeft;
            const int iy = y - kIconBottom;
            if (ix >= 0 && ix < iconWidth && iy >= 0 && iy < iconHeight)
                pixel = BlendOver(PixelFromBottom(icon, ix, iy), pixel);
            pixels[static_cast<size_t>(y * width + x)] = pixel;
        }
    }
    return image;
}

CBitmap CButtonImageSet::MakeGrey(const CBitmap& icon)
{
    CBitmap grey = icon;
    for (CColor& pixel : grey.GetPixels()) {
        const uint32_t sum = ColorRed(pixel) + ColorGreen(pixel) + ColorBlue(pixel);
        // Maps the channel sum 0 to 765 onto the levels 128 to 255, so black turns mid grey and
        // dark icons look faded. Pure red gives 255 * 127 / 765 + 128 = 170.
        const uint32_t level = sum * 127 / 765 + 128;
        pixel = MakeColor(level, level, level, ColorAlpha(pixel));
    }
    return grey;
}

CToolbarButton::CToolbarButton(Id commandId, Id toolTipId, const std::wstring& iconName, AccelType accelType,
                               char32_t key)
    : CCommand(commandId, toolTipId, accelType, key), m_icon(GetNamedImage(iconName))
{
    // Picks a picture at once, so that a layout can measure the button before any state change.
    UpdateImage();
}

std::wstring CToolbarButton::GetToolTipText() const
{
    std::wstring text = GetLabelText();
    // Needing at least 4 characters keeps a label that is nothing but "..." from becoming empty.
    if (text.size() >= 4 && text.ends_with(L"..."))
        text.resize(text.size() - 3);
    if (GetAccelType() != AccelType::None)
        text += L" (" + ShortcutText(*this) + L")";
    return text;
}

CSize CToolbarButton::GetImageSize() const
{
    if (!m_image)
        return {};
    return { static_cast<float>(m_image->GetWidth()), static_cast<float>(m_image->GetHeight()) };
}

// A disabled button records the press too but fires no event.
void CToolbarButton::Press()
{
    m_pressed = true;
    if (IsEnabled())
        m_pressedEvent.Fire(this);
    UpdateImage();
}

// The held state is cleared before the event and the command run, and the event comes before the
// command. The picture is chosen last, so it also reflects a checked or enabled state that the
// command changed.
void CToolbarButton::Release()
{
    m_pressed = false;
    if (IsEnabled()) {
        m_releasedEvent.Fire(this);
        // Released over the button.
        if (m_hot)
            DoCommand();
    }
    UpdateImage();
}

void CToolbarButton::SetHot()
{
    m_hot = true;
    UpdateImage();
}

void CToolbarButton::ClearHot()
{
    m_hot = false;
    UpdateImage();
}

// Disabled wins over checked, and checked over hot. A held button whose pointer has moved away is
// no longer hot and shows the normal picture, while a checked one keeps the pressed picture.
void CToolbarButton::UpdateImage()
{
    CButtonImageSet* set = &CButtonImageSet::Normal();
    if (!IsEnabled())
        set = &CButtonImageSet::Disabled();
    else if (IsChecked() || (m_pressed && m_hot))
        set = &CButtonImageSet::Pressed();
    else if (m_hot)
        set = &CButtonImageSet::Hot();
    const CBitmap* image = set->GetImage(m_icon);
    if (image == m_image)
        return;
    m_image = image;
    if (m_toolbar)
        m_toolbar->Redraw();
}

CToolbar::CToolbar() : CPanel(true, true)
{
    m_scene.m_layers[0] = this;
    m_scene.m_background = GetWindowBackgroundColor();
    SetScene(&m_scene);
}

// Takes ownership of the button. m_items and m_shown grow together, so an index means the same
// item in both.
void CToolbar::AddButton(CToolbarButton* button)
{
    if (!ZCHECK(button))
        return;
    button->m_toolbar = this;
    m_items.emplace_back(button);
    m_shown.push_back(true);
}

// A separator is a null entry in m_items, so loops over the items must test for null. The returned
// index is meant for SetItemShown; Layout consults m_shown for separators, while buttons go by
// IsVisible.
int CToolbar::AddSeparator()
{
    ZCHECK(!m_items.empty());
    m_items.emplace_back(nullptr);
    m_shown.push_back(true);
    return static_cast<int>(m_items.size()) - 1;
}

void CToolbar::SetItemShown(int index, bool shown)
{
    if (ZCHECK(index >= 0 && static_cast<size_t>(index) < m_shown.size()))
        m_shown[static_cast<size_t>(index)] = shown;
}

// Takes effect at the next ComputeSizes or SetFrame; nothing is moved here.
void CToolbar::SetLayout(int buttonsPerRow, int separatorsPerRow, bool rowSpacing, bool fixedWidth)
{
    m_buttonsPerRow = buttonsPerRow;
    m_separatorsPerRow = separatorsPerRow;
    m_rowSpacing = rowSpacing;
    m_fixedWidth = fixedWidth;
}

void CToolbar::UpdateButtons()
{
    for (const std::unique_ptr<CToolbarButton>& button : m_items) {
        if (button)
            button->Update();
    }
}

CToolbarButton* CToolbar::FindButton(Id commandId) const
{
    const auto found = std::ranges::find_if(m_items, [commandId](const std::unique_ptr<CToolbarButton>& button) {
        return button && button->GetId() == commandId;
    });
    if (!ZCHECK(found != m_items.end()))
        return nullptr;
    return found->get();
}

CToolbarButton* CToolbar::ButtonAt(CPoint point) const
{
    for (const std::unique_ptr<CToolbarButton>& button : m_items) {
        // Layout passes over hidden buttons, so their rectangles may be left from an earlier
        // layout and must not be hit.
        if (!button || !button->IsVisible())
            continue;
        const CRect& r = button->m_rect;
        // The right and bottom edges are excluded, so a point on the edge shared by two neighbours
        // belongs to just one of them.
        if (point.x >= r.x0 && point.x < r.x1 && point.y >= r.y0 && point.y < r.y1)
            return button.get();
    }
    return nullptr;
}

// Measures the bar and, with storeRects, also places the buttons. ComputeSizes and SetFrame share
// this arithmetic, so the reported size matches the stored rectangles.
CSize CToolbar::Layout(bool storeRects) const
{
    if (!ZCHECK(!m_items.empty()))
        return {};
    // The margins, and the size of the first button's picture for every button.
    const float m = m_margins ? kSideMargin : 0;
    const float t = m_margins ? kTopMargin : 0;
    const float b = m_margins ? kBottomMargin : 0;
    const float e = m_rowSpacing ? kRowSpacing : 0;
    CSize buttonSize;
    const auto first = std::ranges::find_if(m_items, [](const auto& item) { return item != nullptr; });
    if (first != m_items.end()) {
        const CSize image = (*first)->GetImageSize();
        buttonSize = { std::floor(image.width), std::floor(image.height) };
    }
    const float w = buttonSize.width;
    const float h = buttonSize.height;

    // The width of a full row.
    const float rowWidth = static_cast<float>(m_separatorsPerRow) * kSeparatorGap
        + static_cast<float>(m_buttonsPerRow) * w + 2 * m;
    CSize size { m_fixedWidth ? rowWidth : 2 * m, t + b };

    float x = m;
    float y = t;
    float rowBottom = t + h;
    bool separatorPending = false;

    // A group of buttons after a separator moves to the next row as a whole.
    for (size_t i = 0; i < m_items.size(); ++i) {
        const CToolbarButton* button = m_items[i].get();
        if (!button) {
            // A separator at the start of a row adds nothing and several together count once. The
            // gap is added only with the next visible button, so a trailing separator takes no
            // space.
            if (m_shown[i] && x != m)
                separatorPending = true;
            continue;
        }
        if (!button->IsVisible())
            continue;
        int group = 1;
        if (separatorPending) {
            x += kSeparatorGap;
            group = 0;
            // The group runs to the next null entry, even a hidden separator, and counts just the
            // visible buttons.
            for (size_t j = i; j < m_items.size() && m_items[j]; ++j)
                group += m_items[j]->IsVisible() ? 1 : 0;
            separatorPending = false;
        }
        // With a row width of 116, margins of 8 and buttons of 23, three buttons and a gap bring x
        // to 85. One more button just fits, 23 + 85 + 8 = 116, but a group of two needs 139 and
        // moves down whole, losing its gap. A group wider than a row still wraps, since its later
        // buttons are tested one at a time.
        if (static_cast<float>(group) * w + x + m > rowWidth) {
            y = rowBottom + e;
            x = m;
        }
        if (storeRects)
            m_items[i]->m_rect = { x, y, x + w, y + h };
        x += w;
        rowBottom = y + h;
        size.width = std::max(size.width, x + m);
        size.height = std::max(size.height, rowBottom + b);
    }
    return size;
}

void CToolbar::ComputeSizes()
{
    const CSize size = Layout(false);
    const auto width = static_cast<int32_t>(size.width);
    const auto height = static_cast<int32_t>(size.height);
    m_horizontal = { width, width, 0, width == 0 ? 1 : 0 };
    m_vertical = { height, height, height, height == 0 ? 1 : 0 };
}

void CToolbar::SetFrame(const CRect& frame)
{
    Layout(true);
    CPanel::SetFrame(frame);
    // The buttons may have moved under the pointer, so the hot button and the tool tip, both based
    // on the old rectangles, are dropped.
    OnMouseLeave();
    ClearToolTip();
}

void CToolbar::Draw(CGraphics* graphics) const
{
    for (const std::unique_ptr<CToolbarButton>& button : m_items) {
        if (button && button->IsVisible() && button->m_image)
            graphics->DrawImage(button->m_image, button->m_rect);
    }
}

void CToolbar::Redraw()
{
    NewUniqueKey(this);
    Invalidate();
}

void CToolbar::OnMouseDown(const CPanelEvent& event)
{
    m_pressed = ButtonAt(event.point);
    if (m_pressed)
        m_pressed->Press();
}

void CToolbar::OnMouseUp(const CPanelEvent&)
{
    CToolbarButton* pressed = m_pressed;
    // Cleared before Release, which may run a command, so that handlers called from there find no
    // held button.
    m_pressed = nullptr;
    if (pressed)
        pressed->Release();
}

void CToolbar::OnMouseMove(const CPanelEvent& event)
{
    CToolbarButton* button = ButtonAt(event.point);
    if (button == m_hot)
        return;
    // The old button is cleared before the new one lights up, so at most one is hot.
    OnMouseLeave();
    if (button)
        OnMouseEnter(event);
}

void CToolbar::OnMouseEnter(const CPanelEvent& event)
{
    CToolbarButton* button = ButtonAt(event.point);
    // While a button is held only it may light up.
    if (!button || (m_pressed && button != m_pressed) || button == m_hot)
        return;
    m_hot = button;
    button->SetHot();
    // No new tool tip is set while a button is held.
    if (!m_pressed) {
        const CStringTable::Id detail = button->GetToolTipId();
        SetToolTip(button->m_rect, button->GetToolTipText(), detail == kNoToolTip ? std::wstring() : CStringTable::GetText(detail),
                   false);
    }
}

// Leaves m_pressed alone: a held button lights up again when the pointer returns, and releasing it
// elsewhere runs no command because it is not hot.
void CToolbar::OnMouseLeave()
{
    CToolbarButton* hot = m_hot;
    m_hot = nullptr;
    if (hot)
        hot->ClearHot();
}
