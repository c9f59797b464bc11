// Trevalle's entry point.

#include "window/RunApplication.h"

int main(int argc, char** argv)
{
    return RunApplication(argc, argv);
}
