// The element sets of order 6, the row partitions they make, and the diagonal stage on a
// constructed pair of partitions (the real sets have none).
#include "sq6/element_sets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "frame/test_support.hpp"

namespace {

using Numbers = std::array<int, 6>;

TEST(ElementSetsTest, NinetyEightSetsWithSum111AndSquareSum2701InOrder) {
  const auto sets = sq6::element_sets();
  ASSERT_EQ(sets.size(), 98U);
  EXPECT_EQ(sets.front().numbers, (Numbers{1, 8, 21, 25, 27, 29}));
  EXPECT_EQ(sets.back().numbers, (Numbers{9, 11, 12, 13, 31, 35}));
  for (std::size_t n = 0; n < sets.size(); ++n) {
    const Numbers& numbers = sets[n].numbers;
    EXPECT_EQ(std::accumulate(numbers.begin(), numbers.end(), 0), 111);
    EXPECT_EQ(std::inner_product(numbers.begin(), numbers.end(), numbers.begin(), 0), 2701);
    EXPECT_TRUE(std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<>()) ==
                numbers.end());
    if (n > 0) {
      EXPECT_LT(sets[n - 1].numbers, numbers);
    }
  }
}

TEST(ElementSetsTest, EightRowPartitionsAndNoColumnPartition) {
  const auto sets = sq6::element_sets();
  std::vector<sq6::SetTable> partitions;
  int squares = 0;
  sq6::partition_search(
      sets, [&](const sq6::SetTable& rows) { partitions.push_back(rows); },
      [&](const sq6::SetTable&, const sq6::Square&) { ++squares; });
  ASSERT_EQ(partitions.size(), 8U);
  EXPECT_EQ(squares, 0);
  // The first: the sets numbered 2, 30, 36, 57, 80 and 86.
  for (std::size_t k = 0; k < 6; ++k) {
    constexpr std::array<std::size_t, 6> numbered{2, 30, 36, 57, 80, 86};
    EXPECT_EQ(partitions.front()[k].numbers, sets[numbered[k] - 1].numbers);
  }
  EXPECT_EQ(partitions.front()[0].numbers, (Numbers{1, 8, 22, 24, 26, 30}));
  EXPECT_EQ(partitions.front()[5].numbers, (Numbers{6, 10, 14, 16, 32, 33}));
  for (const sq6::SetTable& rows : partitions) {
    std::uint64_t covered = 0;
    for (const sq6::ElementSet& row : rows) {
      EXPECT_EQ(covered & row.numbers_mask, 0U);
      covered |= row.numbers_mask;
    }
    EXPECT_EQ(covered, ((std::uint64_t{1} << 37) - 1) & ~std::uint64_t{1});
    // At most two sets meet every row once: never six disjoint ones.
    const auto meeting_all = std::count_if(sets.begin(), sets.end(), [&](const auto& set) {
      return std::all_of(rows.begin(), rows.end(),
                         [&](const auto& row) { return sq6::meets_once(set, row); });
    });
    EXPECT_LE(meeting_all, 2);
  }
}

// A square with 2..7 on its main diagonal and the element set 1 8 21 25 27 29 on its
// anti-diagonal, the other numbers in reading order.
std::array<Numbers, 6> constructed_square() {
  std::array<Numbers, 6> square{};
  const Numbers anti_diagonal{1, 8, 21, 25, 27, 29};
  std::vector<int> rest;
  for (int v = 1; v <= 36; ++v) {
    if (v >= 2 && v <= 7) continue;
    if (std::find(anti_diagonal.begin(), anti_diagonal.end(), v) != anti_diagonal.end()) continue;
    rest.push_back(v);
  }
  std::size_t next = 0;
  for (std::size_t r = 0; r < 6; ++r) {
    for (std::size_t c = 0; c < 6; ++c) {
      if (r == c) {
        square[r][c] = static_cast<int>(r) + 2;
      } else if (r + c == 5) {
        square[r][c] = anti_diagonal[r];
      } else {
        square[r][c] = rest[next++];
      }
    }
  }
  return square;
}

sq6::ElementSet set_of(Numbers numbers) {
  std::sort(numbers.begin(), numbers.end());
  return sq6::element_set(numbers);
}

std::array<Numbers, 6> rows_of(const sq6::Square& square) {
  std::array<Numbers, 6> rows{};
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) rows[r - 1][c - 1] = square.at(r, c);
  }
  return rows;
}

TEST(DiagonalStageTest, PlacesOrdersAndChecksTheDiagonalsOfAConstructedPair) {
  const auto square = constructed_square();
  sq6::SetTable rows{};
  sq6::SetTable columns{};
  for (std::size_t k = 0; k < 6; ++k) {
    // The partitions in an order of their own: the stage orders them by the diagonal.
    rows[5 - k] = set_of(square[k]);
    columns[(k + 2) % 6] = set_of(
        {square[0][k], square[1][k], square[2][k], square[3][k], square[4][k], square[5][k]});
  }
  const sq6::ElementSet diagonal = set_of({2, 3, 4, 5, 6, 7});
  const std::vector<sq6::ElementSet> table{
      rows[0],                         // meets one row six times
      columns[3],                      // meets every row once, but not every column
      set_of({1, 8, 21, 25, 27, 29}),  // a diagonal whose anti-diagonal misses 111
      diagonal,                        // the diagonal of the square
      set_of({2, 3, 4, 5, 6, 9}),      // meets one row twice
  };
  std::vector<sq6::Square> accepted;
  sq6::diagonal_stage(rows, columns, table,
                      [&](const sq6::Square& found) { accepted.push_back(found); });

  // Independently: the squares are those with rows and columns permuted together (which keeps
  // 2..7 on the diagonal), (1,1) not above (6,6), an anti-diagonal at 111 and 2701, in
  // lexicographic order of the diagonal.
  std::vector<std::array<Numbers, 6>> expected;
  std::array<std::size_t, 6> order{0, 1, 2, 3, 4, 5};
  do {
    std::array<Numbers, 6> permuted{};
    for (std::size_t r = 0; r < 6; ++r) {
      for (std::size_t c = 0; c < 6; ++c) permuted[r][c] = square[order[r]][order[c]];
    }
    if (permuted[0][0] > permuted[5][5]) continue;
    int sum = 0;
    int square_sum = 0;
    for (std::size_t r = 0; r < 6; ++r) {
      sum += permuted[r][5 - r];
      square_sum += permuted[r][5 - r] * permuted[r][5 - r];
    }
    if (sum == 111 && square_sum == 2701) expected.push_back(permuted);
  } while (std::next_permutation(order.begin(), order.end()));

  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(expected.front(), square);
  ASSERT_EQ(accepted.size(), expected.size());
  for (std::size_t n = 0; n < accepted.size(); ++n) {
    EXPECT_EQ(rows_of(accepted[n]), expected[n]) << "square " << n + 1;
  }
}

}  // namespace
