// The perfect cube of order 6, read back from the block beside the auxiliary cubes.
#include <gtest/gtest.h>

#include "cubes/tests/cube_checks.hpp"
#include "cubes/tests/programs.hpp"

namespace {

using namespace cubes::test_support;

TEST(SixthOrderPerfectTest, EveryLineAndBrokenSpaceDiagonalAt651) {
  // Three blocks of six two-character digits and three gaps of five come before the cube's
  // numbers, each printed in three characters and a blank.
  constexpr int cube_block_start = 3 * 6 * 2 + 3 * 5;
  const Cube cube =
      layers_in(transcript_of("cube-sixth-order-perfect"), "第", 6, 4, cube_block_start);
  ASSERT_EQ(cube.size(), 6u);
  ASSERT_EQ(cube_magic_constant(6), 651);
  EXPECT_TRUE(holds_each_number_once(cube));
  EXPECT_TRUE(lines_at_constant(cube));
  EXPECT_TRUE(space_diagonals_at_constant(cube));
  EXPECT_TRUE(broken_space_diagonals_at_constant(cube));
}

}  // namespace
