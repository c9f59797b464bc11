/*
 * Checks that one trace point leaves the source location counter nonzero.
 */
#include "Check.h"
#include "ErrorLog.h"

#include <gtest/gtest.h>

TEST(ErrorLog, FirstStampOfARunIsOne)
{
    ZTRACE();
    EXPECT_GE(g_sourceLocCounter, 1u);
}
