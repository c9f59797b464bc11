#pragma once
// The QString inside a CPlatformString, for the platform layer only.

#include "PlatformString.h"

#include <QString>

struct CPlatformString::CNative {
    QString m_string;
};

inline const QString& GetQString(const CPlatformString& text)
{
    return text.GetNative().m_string;
}

inline CPlatformString MakePlatformString(const QString& string)
{
    CPlatformString text;
    text.FromNative({ string });
    return text;
}
