// The cubes of order 3, read back from the listing.
#include <gtest/gtest.h>

#include <algorithm>

#include "cubes/tests/cube_checks.hpp"
#include "cubes/tests/programs.hpp"

namespace {

using namespace cubes::test_support;

// The listing is first read as a flat run of 3 x 3 layers, which are then grouped three at a time
// into cubes.
std::vector<Cube> listed_cubes() {
  // Each row is printed after seven blanks, then three numbers in fields of four.
  return cubes_of(layers_in(transcript_of("cube-third-order-listing"), "第", 3, 4, 7), 3);
}

TEST(ThirdOrderListingTest, FourPointSymmetricMagicCubes) {
  const auto cubes = listed_cubes();
  ASSERT_EQ(cubes.size(), 4u);
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    EXPECT_TRUE(holds_each_number_once(cubes[i])) << "cube " << i + 1;
    EXPECT_TRUE(lines_at_constant(cubes[i])) << "cube " << i + 1;
    EXPECT_TRUE(space_diagonals_at_constant(cubes[i])) << "cube " << i + 1;
    EXPECT_TRUE(point_symmetric(cubes[i])) << "cube " << i + 1;
    // In a point-symmetric cube of 1..27 opposite cells sum to 28, and the centre is its own
    // opposite, so it must hold 14.
    EXPECT_EQ(cubes[i][1][1][1], 14) << "cube " << i + 1;
  }
}

TEST(ThirdOrderListingTest, NoTwoCubesDifferOnlyByARotationOrReflection) {
  const auto cubes = listed_cubes();
  ASSERT_EQ(cubes.size(), 4u);
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    const auto images = symmetry_images(cubes[i]);
    // A cube has 48 symmetries, the 6 orders of its axes times the 8 ways to reverse them. Without
    // this check an empty list of images would make the counts below zero for nothing.
    ASSERT_EQ(images.size(), 48u);
    // Later cubes are enough: a symmetry can be undone, so if cube j were an image of cube i, cube
    // i would also be one of cube j.
    for (std::size_t j = i + 1; j < cubes.size(); ++j) {
      EXPECT_EQ(std::count(images.begin(), images.end(), cubes[j]), 0) << i + 1 << " " << j + 1;
    }
  }
}

}  // namespace
