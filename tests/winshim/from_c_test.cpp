#include <gtest/gtest.h>

#include "from_c.h"

TEST(FromC, HeaderDrivesATreeFromC) { EXPECT_EQ(from_c_tree_round_trip(), 2); }
