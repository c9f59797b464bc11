/*
 * Moves the tire jump's two sizes between the object, its dialog panel and the course archive.
 */
#include "rules/TireJumpData.h"

#include "dialogs/JumpDlg.h"

#include "Archive.h"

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

void CTireJumpData::FromDialog(const CJumpDlg& dialog, const CJumpType*)
{
    const CTirePanel& panel = dialog.GetTirePanel();
    // A size the panel does not have leaves the stored one unchanged.
    if (panel.HasWidth())
        m_width = panel.GetWidth();
    if (panel.HasTireDiameter())
        m_tireDiameter = panel.GetTireDiameter();
}

void CTireJumpData::Serialize(CArchive& archive)
{
    // The order of these two calls is the file format; swapping them would exchange width and
    // diameter in existing courses.
    archive.SerializeFloat16(m_width);
    archive.SerializeFloat16(m_tireDiameter);
    if (archive.IsReading()) {
        m_width = SizeOrDefault(m_width, kDefaultWidth);
        m_tireDiameter = SizeOrDefault(m_tireDiameter, kDefaultTireDiameter);
    }
}
