/*
 * Holds the tire jump's two sizes and passes them between the dialog, the archive and the drawing
 * code. Both the dialog and archive reads end in SetSizes, which keeps them in range.
 */
#include "obstacles/TireJumpData.h"

#include "dialogs/JumpDlg.h"

#include "Archive.h"

#include <algorithm>

namespace {

// A size read from a course must be a size; a file that holds none gets the default.
float SizeOrDefault(float read, float fallback)
{
    return read > 0 ? read : fallback;
}

}

void CTireJumpData::ToDialog(CJumpDlg& dialog) const
{
    CTirePanel& panel = dialog.GetTirePanel();
    panel.SetWidth(m_width);
    panel.SetTireDiameter(m_tireDiameter);
}

// A size the panel does not have keeps its present value.
void CTireJumpData::FromDialog(const CJumpDlg& dialog, const CJumpType*)
{
    const CTirePanel& panel = dialog.GetTirePanel();
    SetSizes(panel.HasWidth() ? panel.GetWidth() : m_width,
             panel.HasTireDiameter() ? panel.GetTireDiameter() : m_tireDiameter);
}

void CTireJumpData::Serialize(CArchive& archive)
{
    archive.SerializeFloat16(m_width);
    archive.SerializeFloat16(m_tireDiameter);
    // The default is chosen before clamping: a stored width of 0 becomes 500, where clamping alone
    // would give 240. A stored 100 does become 240.
    if (archive.IsReading())
        SetSizes(SizeOrDefault(m_width, kDefaultWidth), SizeOrDefault(m_tireDiameter, kDefaultTireDiameter));
}

void CTireJumpData::SetSizes(float width, float tireDiameter)
{
    m_width = std::clamp(width, kLeastWidth, kMostWidth);
    m_tireDiameter = std::clamp(tireDiameter, kLeastTireDiameter, kMostTireDiameter);
}
