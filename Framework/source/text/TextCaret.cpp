/*
 * Draws a filled caret rectangle whose colour alternates with the parity of a step count; setting
 * the rectangle restarts at step zero.
 */
#include "TextCaret.h"

#include "Graphics.h"

void CTextCaret::SetRect(const CRect& rect)
{
    m_rect = rect;
    m_step = 0;
    NewUniqueKey(this);
}

void CTextCaret::Blink()
{
    ++m_step;
    NewUniqueKey(this);
}

void CTextCaret::Draw(CGraphics* graphics) const
{
    graphics->SetFillColor(m_step % 2 == 0 ? 0xFF000000 : 0x80FFFFFF);
    graphics->BeginPath(false, true, 1);
    graphics->AddRect(m_rect);
    graphics->EndPath();
}
