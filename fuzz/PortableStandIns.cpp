// What the platform layer gives the portable framework, for the fuzz programs that are built
// without it. Only the first report of a failed check reaches either, and the fuzz support
// aborts before that.

#include "ErrorLog.h"
#include "MessageBox.h"

#include <cstdlib>

void GetDocumentsFolder(std::string&) {}

CMessageBox::Button RunPlatformAlert(const std::wstring&, CMessageBox::Style,
                                     const std::vector<CMessageBox::CButtonSpec>&)
{
    std::abort();
}
