/*
 * Breaks a text into lines for a width given in characters and stacks one static text per line in
 * a grid that grows downwards.
 */
#include "WrappedLabel.h"

#include "Check.h"
#include "Font.h"
#include "SystemFont.h"
#include "TextWrapper.h"

std::vector<std::wstring> WrapLabelText(const std::wstring& text, int32_t widthChars)
{
    // The built-in font at the size whose text box is one system-font line high.
    const auto lineHeight = static_cast<float>(CSystemFont::GetLineHeight());
    const CFont font(false, lineHeight / CFont(false, 1).GetBoxHeight());
    // With 40 characters averaging 6 units this is 40 * 6 * 3 / 4 = 180, and SetFormat gets 135
    // and 180.
    const float width = static_cast<float>(widthChars) * CSystemFont::GetAverageCharWidth() * 3 / 4;

    CTextWrapper wrapper;
    wrapper.SetFormat(font, width * 3 / 4, width);
    wrapper.SetText(text);
    std::vector<std::wstring> lines;
    for (; wrapper.HasLine(); wrapper.NextLine())
        lines.push_back(wrapper.GetLine());
    return lines;
}

CWrappedLabel::CWrappedLabel(const std::wstring& text, int32_t widthChars) : CGrid(GridGrowth::Down)
{
    if (!ZCHECK(widthChars >= 1 && !text.empty()))
        return;
    for (const std::wstring& line : WrapLabelText(text, widthChars)) {
        auto label = std::make_unique<CStaticText>(line);
        label->SetWantsMnemonic(false);
        Append(label.get());
        // Append took a plain pointer; m_lines holds the ownership that keeps the label alive.
        m_lines.push_back(std::move(label));
    }
}

CWrappedLabel::~CWrappedLabel() = default;
