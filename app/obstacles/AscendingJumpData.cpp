#include "obstacles/AscendingJumpData.h"

#include "dialogs/JumpDlg.h"

#include "Archive.h"

#include <cstdint>

namespace {

// What the previous format stored after the flag. It means nothing now, but a course read
// from that format and written back to it keeps it.
struct CLegacyPair {
    float value { 0 };
    int32_t code { 0 };
};

CLegacyPair& LastLegacyPair()
{
    static CLegacyPair pair;
    return pair;
}

}

void CAscendingJumpData::ToDialog(CJumpDlg& dialog) const
{
    dialog.GetAscendingPanel().SetAscending(m_ascending);
}

void CAscendingJumpData::FromDialog(const CJumpDlg& dialog, const CJumpType*)
{
    const CAscendingPanel& panel = dialog.GetAscendingPanel();
    if (!panel.IsMixed())
        m_ascending = panel.GetAscending();
}

void CAscendingJumpData::Serialize(CArchive& archive)
{
    archive.Serialize(m_ascending);
    if (archive.GetVersionMajor() != 3)
        return;
    // The pair is shared by the process: reading keeps its copy, writing writes that copy.
    CLegacyPair pair = LastLegacyPair();
    archive.SerializeFloat16(pair.value);
    archive.SerializeInt8(pair.code);
    if (archive.IsReading())
        LastLegacyPair() = pair;
}
