/*
 * Pins the argument order of NteWurzel, radicand before degree, for positive values.
 */
#include "core/gemeinsam.h"

#include <gtest/gtest.h>

TEST(NteWurzel, RootsOfPositiveValues)
{
    EXPECT_NEAR(cf::NteWurzel(27, 3), 3.0, 1e-15);
    EXPECT_NEAR(cf::NteWurzel(2, 2), 1.4142135623730951, 1e-15);
    EXPECT_NEAR(cf::NteWurzel(0.001, 3), 0.1, 1e-16);
}
