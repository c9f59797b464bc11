// Trevalle's entry point.

#include "PlatformApp.h"
#include "window/RunApplication.h"

int main(int argc, char** argv)
{
    const int status = RunApplication(argc, argv);
    // Runs after RunApplication has returned, whatever status it gave.
    PlatformEnd();
    return status;
}
