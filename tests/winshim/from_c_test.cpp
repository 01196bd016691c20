/*
 * Runs the C-built tree round trip and expects two items.
 */
#include "from_c.h"

#include <gtest/gtest.h>

TEST(FromC, HeaderDrivesATreeFromC) { EXPECT_EQ(from_c_tree_round_trip(), 2); }
