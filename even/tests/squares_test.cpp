/*
 * Checks the six constructions of even-order magic squares as plain functions, without console or
 * process. Each table is copied into a 0-based Square, and the constructions are reached through
 * two lists of named function pointers, one for orders 4m and one for 4m + 2. Fixed examples pin
 * exact cells, sweeps over many orders test the magic property and its absence for orders of the
 * wrong form, and the remaining tests check the structure of single constructions, including cells
 * written outside the square.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "even/doubly_even.hpp"
#include "even/singly_even.hpp"
#include "frame/grid.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::test_support::holds_each_number_once;
using frame::test_support::is_magic;
using frame::test_support::Square;

// Rows and columns 1..n of a table, which may be larger than the square.
Square square_of(const frame::Grid& table, int n) {
  // Returns before the size conversion below, which would turn a negative n into a huge vector
  // size.
  if (n < 1) return {};
  Square square(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) square[r - 1].push_back(table(r, c));
  }
  return square;
}

// Combines A and its transpose cell by cell, as the program does while printing. For order 4, A(1,
// 2) = 4 and B(1, 2) = A(2, 1) = 3 give 4 * 3 + 3 = 15. n must not be negative, as it becomes the
// vector's size.
Square auxiliary_squares(int n) {
  const frame::Grid a = even::auxiliary_square(n);
  const frame::Grid b = even::transposed(a, n);
  Square square(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) square[r - 1].push_back(even::combined_number(a, b, n, r, c));
  }
  return square;
}

using Construction = Square (*)(int);

struct Named {
  const char* name;
  Construction build;
};

// An entry here joins both the sweep that expects magic squares and the one that expects none for
// other orders. Names must be unique across the two lists, because the lookup returns the first
// match.
const Named doubly_even[] = {
    {"block-complement", [](int n) { return square_of(even::block_complement(n), n); }},
    {"quarter-complement", [](int n) { return square_of(even::quarter_complement(n), n); }},
    {"zigzag", [](int n) { return square_of(even::zigzag(n), n); }},
    {"auxiliary-squares", auxiliary_squares},
};

const Named singly_even[] = {
    {"singly-zigzag", [](int n) { return square_of(even::singly_zigzag(n), n); }},
    {"singly-bordered", [](int n) { return square_of(even::singly_bordered(n), n); }},
};

Construction construction(const char* name) {
  for (const Named& named : doubly_even) {
    if (std::string(named.name) == name) return named.build;
  }
  for (const Named& named : singly_even) {
    if (std::string(named.name) == name) return named.build;
  }
  // An unknown name fails the test, yet the caller still gets a function it can call, one that
  // returns an empty square, rather than a null pointer.
  ADD_FAILURE() << "no construction " << name;
  return [](int) { return Square(); };
}

// Both halves are needed: a square filled with one repeated number has equal sums but does not
// hold each number once.
bool is_magic_square(const Square& square) {
  return holds_each_number_once(square) && is_magic(square);
}

TEST(EvenOrderTest, ExampleSquares) {
  // At order 4 three of the constructions give this same square, so it cannot tell them apart; the
  // first rows of order 8 in the next test do.
  const Square order_4{{1, 15, 14, 4}, {12, 6, 7, 9}, {8, 10, 11, 5}, {13, 3, 2, 16}};
  EXPECT_EQ(construction("block-complement")(4), order_4);
  EXPECT_EQ(construction("quarter-complement")(4), order_4);
  EXPECT_EQ(construction("auxiliary-squares")(4), order_4);
  // Before the two final exchanges the bottom rows are 12 11 6 5 and 8 7 10 9. Swapping 11 with 7
  // in column 2 and 6 with 10 in column 3 gives the rows expected here.
  EXPECT_EQ(construction("zigzag")(4),
            (Square{{1, 2, 15, 16}, {13, 14, 3, 4}, {12, 7, 10, 5}, {8, 11, 6, 9}}));
  // Order 6 takes the branch for N mod 8 = 6: 13 to 18 go into the bottom row and 19 to 24 back
  // through the row above, before the exchanges. Order 10 in the next test takes the branch for N
  // mod 8 = 2.
  EXPECT_EQ(construction("singly-zigzag")(6), (Square{{1, 2, 3, 34, 35, 36},
                                                      {31, 32, 15, 4, 23, 6},
                                                      {30, 29, 28, 9, 8, 7},
                                                      {12, 11, 10, 27, 26, 25},
                                                      {24, 20, 22, 21, 5, 19},
                                                      {13, 17, 33, 16, 14, 18}}));
  // The border holds 1 to 10 and their complements to 37, the inner square 11 to 26.
  EXPECT_EQ(construction("singly-bordered")(6), (Square{{4, 3, 35, 36, 28, 5},
                                                        {6, 11, 25, 24, 14, 31},
                                                        {30, 22, 16, 17, 19, 7},
                                                        {29, 18, 20, 21, 15, 8},
                                                        {10, 23, 13, 12, 26, 27},
                                                        {32, 34, 2, 1, 9, 33}}));
}

TEST(EvenOrderTest, ExampleFirstRows) {
  const struct {
    const char* name;
    int n;
    std::vector<long long> first_row;
  } cases[] = {
      {"block-complement", 8, {1, 63, 62, 4, 5, 59, 58, 8}},
      {"quarter-complement", 8, {1, 2, 62, 61, 60, 59, 7, 8}},
      {"zigzag", 8, {1, 2, 3, 4, 61, 62, 63, 64}},
      {"auxiliary-squares", 8, {1, 63, 3, 61, 60, 6, 58, 8}},
      {"singly-zigzag", 10, {51, 2, 3, 4, 5, 46, 97, 98, 99, 100}},
      {"singly-bordered", 10, {8, 7, 95, 96, 4, 3, 99, 100, 84, 9}},
  };
  for (const auto& example : cases) {
    const Square square = construction(example.name)(example.n);
    EXPECT_EQ(square.front(), example.first_row) << example.name;
    EXPECT_TRUE(is_magic_square(square)) << example.name;
  }
}

TEST(EvenOrderTest, AuxiliarySquareOfOrder8) {
  // Only the upper-left and lower-right quarters are computed from the row number; the right half
  // of these two rows is the mirror image of the left.
  const Square a = square_of(even::auxiliary_square(8), 8);
  EXPECT_EQ(a[0], (std::vector<long long>{1, 8, 1, 8, 8, 1, 8, 1}));
  EXPECT_EQ(a[1], (std::vector<long long>{7, 2, 7, 2, 2, 7, 2, 7}));
  // Every row of A holds one digit and its complement digit, each N / 2 times.
  for (int r = 1; r <= 8; ++r) {
    EXPECT_EQ(std::multiset<long long>(a[r - 1].begin(), a[r - 1].end()),
              (std::multiset<long long>{r, r, r, r, 9 - r, 9 - r, 9 - r, 9 - r}))
        << "row " << r;
  }
}

TEST(EvenOrderTest, EveryOrder4mGivesAMagicSquare) {
  std::vector<int> orders;
  for (int n = 4; n <= 48; n += 4) orders.push_back(n);
  orders.insert(orders.end(), {52, 100});
  for (const Named& named : doubly_even) {
    for (const int n : orders) EXPECT_TRUE(is_magic_square(named.build(n))) << named.name << n;
  }
}

TEST(EvenOrderTest, EveryOrder4mPlus2GivesAMagicSquare) {
  std::vector<int> orders;
  // Steps of 4 from 6 alternate between N mod 8 = 6 and 2, so both branches of the zig-zag are
  // swept. The added orders 50 and 102 again cover one of each.
  for (int n = 6; n <= 46; n += 4) orders.push_back(n);
  orders.insert(orders.end(), {50, 102});
  for (const Named& named : singly_even) {
    for (const int n : orders) EXPECT_TRUE(is_magic_square(named.build(n))) << named.name << n;
  }
}

// Orders not of a program's form run the same steps; the squares they give are not magic.
TEST(EvenOrderTest, OrdersOfAnotherFormAreNotMagic) {
  // Order 1 has to stay out: natural order alone gives a square holding just 1, which is trivially
  // magic.
  for (int n = 5; n <= 49; ++n) {
    for (const Named& named : doubly_even) {
      // Each list skips only its own form, so odd orders are tried with both lists and orders 4m +
      // 2 with the doubly even constructions too.
      if (n % 4 == 0) continue;
      EXPECT_FALSE(is_magic_square(named.build(n))) << named.name << n;
    }
    for (const Named& named : singly_even) {
      if (n % 4 == 2) continue;
      EXPECT_FALSE(is_magic_square(named.build(n))) << named.name << n;
    }
  }
}

// Seen whole, a cell keeps its natural-order number or holds its complement by where it lies:
// by its positions inside its 4 x 4 block, or by the quarters of rows and columns it lies in.
TEST(EvenOrderTest, ComplementedCellsFollowTheBlocksAndTheQuarters) {
  for (const int n : {8, 12, 16, 20}) {
    const Square block = construction("block-complement")(n);
    const Square quarter = construction("quarter-complement")(n);
    const int q = n / 4;
    const auto outer_in_block = [](int position) {
      // Maps positions to 1..4 within the block, so 8 gives 4 and 9 gives 1. Subtracting 1 first
      // keeps the last position from becoming 0.
      const int in_block = (position - 1) % 4 + 1;
      return in_block == 1 || in_block == 4;
    };
    const auto outer_quarter = [q](int position) { return position <= q || position > 3 * q; };
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        const long long natural = static_cast<long long>(n) * (r - 1) + c;
        // In natural order a cell and its mirror through the centre add up to n * n + 1, which is
        // why one exchange complements both. For n = 8, (1, 2) holds 2 and (8, 7) holds 63. The
        // constructions walk only the upper half, but the rule is checked over the whole square.
        const long long complement = static_cast<long long>(n) * n + 1 - natural;
        const bool block_diagonal = outer_in_block(r) == outer_in_block(c);
        EXPECT_EQ(block[r - 1][c - 1], block_diagonal ? natural : complement)
            << n << " (" << r << ", " << c << ")";
        const bool kept = outer_quarter(r) == outer_quarter(c);
        EXPECT_EQ(quarter[r - 1][c - 1], kept ? natural : complement)
            << n << " (" << r << ", " << c << ")";
      }
    }
  }
}

TEST(EvenOrderTest, BorderedSquareSurroundsAMagicInnerSquare) {
  for (int n = 6; n <= 46; n += 4) {
    const Square square = construction("singly-bordered")(n);
    const long long complement_base = static_cast<long long>(n) * n + 1;
    // Multisets keep duplicates, so a number used twice on the border shows up as a mismatch.
    std::multiset<long long> border;
    std::multiset<long long> expected_border;
    for (long long v = 1; v <= 2 * n - 2; ++v) expected_border.insert({v, complement_base - v});
    Square inner;
    for (int r = 1; r <= n; ++r) {
      // Starts an inner row only for rows 2 to n - 1, the same rows in which inner.back() is used
      // below.
      if (r > 1 && r < n) inner.emplace_back();
      for (int c = 1; c <= n; ++c) {
        const long long v = square[r - 1][c - 1];
        if (r == 1 || r == n || c == 1 || c == n) {
          border.insert(v);
        } else {
          // Shifts the inner numbers down to start at 1, as the check of a magic square expects:
          // for n = 6, 11..26 become 1..16.
          inner.back().push_back(v - (2 * n - 2));
        }
      }
    }
    EXPECT_EQ(border, expected_border) << n;
    EXPECT_TRUE(is_magic_square(inner)) << n;
  }
}

// The bottom rows of the singly even zig-zag have their own pass, which other orders skip.
TEST(EvenOrderTest, SinglyZigzagLeavesTheBottomRowsEmptyForOrders4m) {
  for (const int n : {4, 8, 12, 48}) {
    const Square square = construction("singly-zigzag")(n);
    // The upward zig-zag starts at row n - 2 and only climbs, so these rows keep the zeros of a
    // fresh table. The 2N numbers meant for them are not placed at all: for order 4, 5 to 12 are
    // missing.
    EXPECT_EQ(square[n - 2], std::vector<long long>(static_cast<std::size_t>(n), 0)) << n;
    EXPECT_EQ(square[n - 1], std::vector<long long>(static_cast<std::size_t>(n), 0)) << n;
  }
}

// Order 7: 2N numbers fill rows 1 to 4, then the zig-zag goes on from row 5 and its tenth
// number, 24, turns into row 8 at column 2N + 1 - 10. Order 1: the upward zig-zag turns at once
// and puts 1 into row 0.
TEST(EvenOrderTest, ZigzagPlacesNumbersBesideTheSquareInItsTable) {
  const frame::Grid order_7 = even::zigzag(7);
  EXPECT_EQ(order_7(8, 5), 24);
  // Half of 1 * 1 rounds down to 0, so the downward zig-zag places nothing. The two final
  // exchanges touch only columns 0 and 2, which leaves the 0 at (1, 1) and the 1 at (0, 1) in
  // place.
  EXPECT_EQ(square_of(even::zigzag(1), 1), (Square{{0}}));
  EXPECT_EQ(even::zigzag(1)(0, 1), 1);
}

}  // namespace
