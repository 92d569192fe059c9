/*
 * Builds squares in two ways, by running a walk over a frame::Grid and by evaluating a formula
 * cell by cell, and brings both into the Square type so that they compare directly. The twins
 * table ties each walk to the formula that must give the same numbers, and the tests loop over it,
 * while written-out squares pin the orientation. Even orders are checked for the range of their
 * values, not for being magic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/grid.hpp"
#include "frame/test_support.hpp"
#include "odd/formulas.hpp"
#include "odd/walks.hpp"

namespace {

using frame::test_support::holds_each_number_once;
using frame::test_support::is_magic;
using frame::test_support::is_panmagic;
using frame::test_support::Square;

using odd::Walk;

Square walk_square(Walk walk, int n) {
  frame::Grid grid(n);
  walk(grid);
  Square square(static_cast<std::size_t>(n));
  // Grid rows count from 1 and Square rows from 0; the numbers are copied because the grid ends
  // with this function.
  for (int r = 1; r <= n; ++r) square[r - 1].assign(grid.row(r).begin(), grid.row(r).end());
  return square;
}

Square formula_square(odd::Formula formula, int n) {
  Square square(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) square[i - 1].push_back(formula(n, i, j));
  }
  return square;
}

// Orders 1 to 49 and four larger ones, 29 in all; multiples of 3 such as 9, 51 and 255 belong here
// because the walks, unlike panmagic_formula, must work for them.
std::vector<int> odd_orders() {
  std::vector<int> orders;
  for (int n = 1; n <= 49; n += 2) orders.push_back(n);
  for (const int n : {51, 99, 101, 255}) orders.push_back(n);
  return orders;
}

// Each entry needs a formula, since the tests call it without checking for null.
struct Twin {
  const char* name;
  Walk walk;
  odd::Formula formula;  // the formula that prints the same square, if any
};

// Both diagonal walks name the same formula, which also holds them to each other's square.
const Twin twins[] = {
    {"diagonal", odd::diagonal_walk, odd::diagonal_formula},
    {"diagonal-modular", odd::diagonal_walk_modular, odd::diagonal_formula},
    {"below-centre", odd::below_centre_walk, odd::below_centre_formula},
    {"knight", odd::knight_walk, odd::knight_formula},
};

TEST(OddOrderTest, EveryWalkBuildsAMagicSquareAndItsFormulaTheSameSquare) {
  for (const Twin& twin : twins) {
    for (const int n : odd_orders()) {
      const Square walked = walk_square(twin.walk, n);
      EXPECT_TRUE(holds_each_number_once(walked)) << twin.name << " N=" << n;
      EXPECT_TRUE(is_magic(walked)) << twin.name << " N=" << n;
      EXPECT_EQ(formula_square(twin.formula, n), walked) << twin.name << " N=" << n;
    }
  }
}

TEST(OddOrderTest, WalksAreNotPanMagic) {
  for (const Twin& twin : twins) {
    // At these orders panmagic_formula does give a pan-magic square, so the order itself does not
    // rule one out; order 1 would be pan-magic trivially.
    for (const int n : {5, 7, 49})
      EXPECT_FALSE(is_panmagic(walk_square(twin.walk, n))) << twin.name;
  }
}

TEST(OddOrderTest, PanMagicFormulaForOddOrdersNotDivisibleByThree) {
  for (int n = 1; n <= 101; n += 2) {
    // With a factor of 3 in N the two digits no longer fix the cell: at N=3, cells (1,1) and (2,2)
    // both have digits 0 and 0, so both hold 1.
    if (n % 3 == 0) continue;
    const Square square = formula_square(odd::panmagic_formula, n);
    EXPECT_TRUE(holds_each_number_once(square)) << "N=" << n;
    EXPECT_TRUE(is_panmagic(square)) << "N=" << n;
  }
}

TEST(OddOrderTest, ExampleSquares) {
  const Square lo_shu{{4, 9, 2}, {3, 5, 7}, {8, 1, 6}};
  EXPECT_EQ(walk_square(odd::diagonal_walk, 3), lo_shu);
  EXPECT_EQ(walk_square(odd::diagonal_walk_modular, 3), lo_shu);
  EXPECT_EQ(walk_square(odd::below_centre_walk, 3), lo_shu);
  // The digits of the diagonal square swapped: its corner 4 = 3 * 1 + 0 + 1 becomes 3 * 0 + 1 + 1
  // = 2.
  EXPECT_EQ(walk_square(odd::knight_walk, 3), (Square{{2, 9, 4}, {7, 5, 3}, {6, 1, 8}}));
  // Not a magic square: the low digit is twice the high one modulo 3, which leaves only 1, 6 and
  // 8.
  EXPECT_EQ(formula_square(odd::panmagic_formula, 3), (Square{{1, 6, 8}, {8, 1, 6}, {6, 8, 1}}));

  EXPECT_EQ(walk_square(odd::diagonal_walk, 5), (Square{{11, 18, 25, 2, 9},
                                                        {10, 12, 19, 21, 3},
                                                        {4, 6, 13, 20, 22},
                                                        {23, 5, 7, 14, 16},
                                                        {17, 24, 1, 8, 15}}));
  EXPECT_EQ(walk_square(odd::below_centre_walk, 5), (Square{{11, 24, 7, 20, 3},
                                                            {4, 12, 25, 8, 16},
                                                            {17, 5, 13, 21, 9},
                                                            {10, 18, 1, 14, 22},
                                                            {23, 6, 19, 2, 15}}));
  EXPECT_EQ(walk_square(odd::knight_walk, 5), (Square{{3, 14, 25, 6, 17},
                                                      {22, 8, 19, 5, 11},
                                                      {16, 2, 13, 24, 10},
                                                      {15, 21, 7, 18, 4},
                                                      {9, 20, 1, 12, 23}}));
  EXPECT_EQ(formula_square(odd::panmagic_formula, 5), (Square{{19, 21, 3, 10, 12},
                                                              {5, 7, 14, 16, 23},
                                                              {11, 18, 25, 2, 9},
                                                              {22, 4, 6, 13, 20},
                                                              {8, 15, 17, 24, 1}}));
  for (const Twin& twin : twins) EXPECT_EQ(walk_square(twin.walk, 1), (Square{{1}})) << twin.name;
}

// Even orders are walked unchanged; no walk may leave its table.
TEST(OddOrderTest, EvenOrdersStayInsideTheTable) {
  for (int n = 2; n <= 200; n += 2) {
    for (const Twin& twin : twins) {
      frame::Grid grid(n);
      twin.walk(grid);  // a step outside the table would abort
      for (int r = 1; r <= n; ++r) {
        // A walk's cell may be 0 here, while the formulas below start at 1.
        for (const int v : grid.row(r)) EXPECT_TRUE(v >= 0 && v <= n * n) << twin.name;
      }
    }
    for (const odd::Formula formula : {odd::diagonal_formula, odd::knight_formula,
                                       odd::below_centre_formula, odd::panmagic_formula}) {
      for (const auto& row : formula_square(formula, n)) {
        // Digits within 0..n-1 give 1 at least and n * (n - 1) + (n - 1) + 1 = n * n at most, 16
        // for order 4; repeats are not looked for.
        for (const long long v : row) EXPECT_TRUE(v >= 1 && v <= n * n);
      }
    }
  }
  // The first walk puts one number into the unprinted corner of its table.
  frame::Grid grid(4);
  // The grid is read directly because walk_square copies rows 1 to n and would drop row 0.
  odd::diagonal_walk(grid);
  EXPECT_NE(grid(0, 0), 0);
}

}  // namespace
