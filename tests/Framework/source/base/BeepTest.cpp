/*
 * Counts the calls of a player function to show that each Play reaches it.
 */
#include "Beep.h"

#include <gtest/gtest.h>

namespace {

int g_beeps = 0;

void Count()
{
    ++g_beeps;
}

TEST(BeepTest, PlaysThroughThePlayerSet)
{
    g_beeps = 0;
    CBeep::SetPlayer(Count);
    CBeep::Play();
    CBeep::Play();
    EXPECT_EQ(g_beeps, 2);
    CBeep::SetPlayer(nullptr);
}

}
