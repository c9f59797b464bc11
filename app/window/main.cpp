// Trevalle's entry point. Until the course window exists, start-up brings up the framework
// (the string table, preferences and the error log) and ends.

#include "ErrorLog.h"
#include "PlatformApp.h"
#include "StringTable.h"

int main(int argc, char** argv)
{
    PlatformInit(argc, argv);
    CErrorLog::GetObject().m_crashLogName = "Trevalle4CrashLog.txt";
    GetString(CStringTable::kFirstId);
    return 0;
}
