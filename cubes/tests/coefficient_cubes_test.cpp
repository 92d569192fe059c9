// The cubes composed from generation coefficients, read back from the programs' transcripts.
#include <gtest/gtest.h>

#include <string>

#include "cubes/tests/cube_checks.hpp"
#include "cubes/tests/programs.hpp"
#include "frame/test_support.hpp"

namespace {

using namespace cubes::test_support;

struct PrintedCube {
  const char* program;
  int order;
  // Characters per number in a printed row; layers_in cuts the lines at multiples of it.
  int width;
  long long constant;  // the magic constant the program prints
  bool super_perfect;  // every slice pan-magic, in all three directions
  bool symmetric;      // complements in cells placed point-symmetrically
};

const PrintedCube printed_cubes[] = {
    {"cube-fifth-order-perfect", 5, 4, 315, false, false},
    {"cube-seventh-order-perfect", 7, 4, 1204, false, false},
    {"cube-eighth-order", 8, 4, 2052, false, false},
    {"cube-ninth-order-symmetric-super-perfect", 9, 4, 3285, true, true},
    {"cube-eleventh-order-super-perfect", 11, 5, 7326, true, false},
    {"cube-eleventh-order-super-perfect-symmetric", 11, 5, 7326, true, true},
};

Cube cube_printed_by(const PrintedCube& printed) {
  Cube cube = layers_in(transcript_of(printed.program), "第", printed.order, printed.width);
  // A transcript with too few or too many layers gives an empty cube, which callers can tell from
  // a real one by its size.
  if (cube.size() != static_cast<std::size_t>(printed.order)) cube.clear();
  return cube;
}

TEST(CoefficientCubeTest, EveryCubeIsPerfect) {
  for (const PrintedCube& printed : printed_cubes) {
    // The checkers derive the constant from the cube's size, so this ties the table's value to
    // them: 11 * (1331 + 1) / 2 = 7326.
    ASSERT_EQ(cube_magic_constant(printed.order), printed.constant) << printed.program;
    const Cube cube = cube_printed_by(printed);
    // Must come before the property checks, which hold trivially for an empty cube.
    ASSERT_EQ(cube.size(), static_cast<std::size_t>(printed.order)) << printed.program;
    EXPECT_TRUE(holds_each_number_once(cube)) << printed.program;
    EXPECT_TRUE(lines_at_constant(cube)) << printed.program;
    EXPECT_TRUE(space_diagonals_at_constant(cube)) << printed.program;
    EXPECT_TRUE(broken_space_diagonals_at_constant(cube)) << printed.program;
  }
}

TEST(CoefficientCubeTest, OnlyTheSuperPerfectOnesHaveEverySliceDiagonalAtTheConstant) {
  for (const PrintedCube& printed : printed_cubes) {
    const Cube cube = cube_printed_by(printed);
    ASSERT_FALSE(cube.empty()) << printed.program;
    // Compared with the flag, not just expected to be true: a cube not marked super-perfect has to
    // fail both checks, so at least one main diagonal of some slice must miss the constant.
    EXPECT_EQ(slices_panmagic(cube), printed.super_perfect) << printed.program;
    EXPECT_EQ(slice_diagonals_at_constant(cube), printed.super_perfect) << printed.program;
  }
}

TEST(CoefficientCubeTest, SymmetricCubesHoldComplementsInMirrorCells) {
  for (const PrintedCube& printed : printed_cubes) {
    if (!printed.symmetric) continue;
    EXPECT_TRUE(point_symmetric(cube_printed_by(printed))) << printed.program;
  }
}

TEST(CoefficientCubeTest, TheSquareIsPanMagicWithComplementsInMirrorCells) {
  const auto square = frame::test_support::square_after(
      transcript_of("cube-fifth-order-perfect-symmetric-square"), "魔方陣 (対称型)", 5, 5);
  ASSERT_EQ(square.size(), 5u);
  EXPECT_TRUE(frame::test_support::holds_each_number_once(square));
  EXPECT_TRUE(frame::test_support::is_panmagic(square));
  // 26 is 5 * 5 + 1. The centre, r = c = 2, is paired with itself, so it has to be 13; every other
  // pair is met twice.
  for (std::size_t r = 0; r < 5; ++r) {
    for (std::size_t c = 0; c < 5; ++c) EXPECT_EQ(square[r][c] + square[4 - r][4 - c], 26);
  }
}

}  // namespace
