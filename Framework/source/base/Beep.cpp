/*
 * Sounds a beep through the replaceable player, or the platform's when none is set.
 */
#include "Beep.h"

namespace {
CBeep::Player s_player { nullptr };
}

void CBeep::Play()
{
    if (s_player)
        s_player();
    else
        PlayPlatformBeep();
}

void CBeep::SetPlayer(Player player)
{
    s_player = player;
}
