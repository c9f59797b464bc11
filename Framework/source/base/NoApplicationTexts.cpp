// The stand-in for a program of the framework alone: no application texts. A program of the
// application links its own definition, and this unit is then never taken from the library.

#include "StringTable.h"

std::span<const CStringTable::CEntry> GetApplicationTexts()
{
    return {};
}
