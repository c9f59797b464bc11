#include "IntegerEdit.h"

#include "Check.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <algorithm>
#include <limits>

namespace {
// Full-width forms U+FF01 to U+FF5E stand for ASCII 0x21 to 0x7E.
constexpr wchar_t kFullWidthFirst = 0xFF01;
constexpr wchar_t kFullWidthLast = 0xFF5E;
constexpr wchar_t kFullWidthOffset = 0xFEE0;

}

std::optional<int64_t> ParseIntegerText(const std::wstring& text)
{
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    bool negative = false;
    for (wchar_t c : text) {
        if (c >= kFullWidthFirst && c <= kFullWidthLast)
            c = static_cast<wchar_t>(c - kFullWidthOffset);
        if (c >= L'0' && c <= L'9') {
            const int64_t digit = c - L'0';
            value = value > (kLimit - digit) / 10 ? kLimit : value * 10 + digit;
        } else if (c == L'-' && value == 0) {
            negative = true;
        } else if (c != L' ') {
            return std::nullopt;
        }
    }
    return negative ? -value : value;
}

CIntegerEdit::CIntegerEdit(int32_t min, int32_t max, int32_t step)
    : CSpinEdit(4, 9), m_min(min), m_max(max), m_step(ZCHECK(step > 0) ? step : 1), m_lastValue(min)
{
}

void CIntegerEdit::SetValue(int32_t value)
{
    SetText(std::to_wstring(value));
    m_lastValue = value;
}

bool CIntegerEdit::GetValue(int32_t& value, bool tellUser)
{
    const std::optional<int64_t> number = ParseIntegerText(GetText());
    if (number && *number >= m_min && *number <= m_max) {
        value = static_cast<int32_t>(*number);
        return true;
    }
    if (tellUser) {
        const std::wstring message = number ? GetString(UiText::MessagePleaseTypeValue, std::to_wstring(m_min), std::to_wstring(m_max))
                                            : GetString(UiText::MessageWholeNumberPlease, GetText());
        CMessageBox::Show(message, CMessageBox::kWarning, {});
        Focus();
    }
    return false;
}

void CIntegerEdit::Step(bool up)
{
    // An empty field (the shapes disagreed, or the user cleared it) shows the last value again.
    if (GetText().empty()) {
        SetValue(m_lastValue);
        return;
    }
    const std::optional<int64_t> number = ParseIntegerText(GetText());
    if (!number)
        return;
    // A number outside the range goes to the nearer end without a step.
    if (*number > m_max || *number < m_min) {
        SetValue(*number > m_max ? m_max : m_min);
        return;
    }
    int64_t next = *number + (up ? m_step : -m_step);
    // Onto a multiple of the step, towards zero.
    next = next / m_step * m_step;
    SetValue(static_cast<int32_t>(std::clamp<int64_t>(next, m_min, m_max)));
}
