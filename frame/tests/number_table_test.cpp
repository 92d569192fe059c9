/*
 * Checks which values a line's last cell can be forced to, and that a table with margins for them
 * offers just the unplaced numbers.
 */
#include "frame/number_table.hpp"

#include <gtest/gtest.h>

namespace {

using frame::forced_range;

TEST(ForcedRangeTest, CoversEveryValueALineSumCanForce) {
  // The last cell is the sum less the others: 34 - (16 + 15 + 14) = -11 at least, 34 - (1 + 2 + 3)
  // = 28 at most.
  EXPECT_EQ(forced_range(4, 16, 34).first, -11);
  EXPECT_EQ(forced_range(4, 16, 34).last, 28);
  EXPECT_EQ(forced_range(5, 25, 65).first, -29);
  EXPECT_EQ(forced_range(5, 25, 65).last, 55);
  EXPECT_EQ(forced_range(6, 36, 111).first, -59);
  EXPECT_EQ(forced_range(6, 36, 111).last, 96);
  EXPECT_EQ(forced_range(3, 27, 42).first, -11);
  EXPECT_EQ(forced_range(3, 27, 42).last, 39);
  EXPECT_EQ(forced_range(4, 64, 130).first, -59);
  EXPECT_EQ(forced_range(4, 64, 130).last, 124);
}

TEST(NumberTableTest, MarginsAndPlacedNumbersAreNotAvailable) {
  // The bounds are those of order 4 above, so a forced value can be looked up unchecked.
  frame::NumberTable<-11, 28> table(1, 16);
  for (int v = -11; v <= 28; ++v) EXPECT_EQ(table.available(v), v >= 1 && v <= 16) << v;
  EXPECT_FALSE(table.available(-1000));
  EXPECT_FALSE(table.available(1000));
  table.take(7);
  EXPECT_FALSE(table.available(7));
  table.release(7);
  EXPECT_TRUE(table.available(7));
}

}  // namespace
