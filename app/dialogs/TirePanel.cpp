#include "dialogs/TirePanel.h"

#include "Check.h"

void CTirePanel::CField::Feed(float fedValue)
{
    if (!fed)
        value = fedValue;
    else if (fedValue != value)
        value = 0;
    fed = true;
}

float CTirePanel::CField::Read() const
{
    if (!ZCHECK(value > 0))
        return 0;
    return value;
}
