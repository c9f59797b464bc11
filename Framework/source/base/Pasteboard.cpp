/*
 * Keeps the process's last formatted copy and tells by the pasteboard's change count whether it is
 * still the current content.
 */
#include "Pasteboard.h"

#include <optional>

namespace {

// The process's formatted copy and the pasteboard's change count right after it was made.
struct CFormattedCopy {
    std::string m_formatted;
    std::optional<uint32_t> m_changeCount;
};

CFormattedCopy& GetCopy()
{
    static CFormattedCopy copy;
    return copy;
}

}

bool UsesCrLfLineEnds()
{
    return false;
}

void KeepFormattedCopy(const std::wstring& plainText, const std::string& formatted)
{
    PutPasteboardText(plainText, formatted);
    CFormattedCopy& copy = GetCopy();
    copy.m_formatted = formatted;
    // Read after the put, so that the change made by the put itself does not make the copy look
    // outdated.
    copy.m_changeCount = GetPasteboardChangeCount();
}

bool IsFormattedCopyCurrent()
{
    // Until the first copy the saved count is empty, which equals no number.
    return GetCopy().m_changeCount == GetPasteboardChangeCount();
}

const std::string& GetFormattedCopy()
{
    return GetCopy().m_formatted;
}

bool CanPasteText()
{
    return IsFormattedCopyCurrent() || PasteboardHasString();
}
