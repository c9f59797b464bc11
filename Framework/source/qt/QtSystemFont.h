#pragma once
// The QFont inside CSystemFont, for the platform layer only.

#include "SystemFont.h"

#include <QFont>

struct CSystemFont::CNative {
    QFont m_font;
};
