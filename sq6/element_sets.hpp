// The element sets of order 6 in the strong sense: six numbers of 1..36 with the sum 111 and the
// sum of squares 2701, a sixth of those of 1..36, so that six disjoint ones cover 1..36. The
// searches for partitions of 1..36 into six of them (rows), for a second partition (columns)
// whose sets meet every row set once, and for a diagonal that makes the pair a square.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sq6/square.hpp"

namespace sq6 {

inline constexpr int element_sum = magic_constant;
inline constexpr int element_square_sum = 2701;

struct ElementSet {
  std::array<int, order> numbers;  // increasing
  std::uint64_t numbers_mask;      // bit v for each number v
};

inline ElementSet element_set(const std::array<int, order>& numbers) {
  std::uint64_t mask = 0;
  for (const int v : numbers) mask |= std::uint64_t{1} << v;
  return {numbers, mask};
}

// Every a < b < c < d < e < f of 1..36 with the sum 111 and the sum of squares 2701, in
// lexicographic order.
inline std::vector<ElementSet> element_sets() {
  std::vector<ElementSet> sets;
  std::array<int, order> chosen{};
  const auto choose = [&](const auto& self, int k, int from, int sum, int square_sum) -> void {
    if (k == order) {
      if (sum == element_sum && square_sum == element_square_sum)
        sets.push_back(element_set(chosen));
      return;
    }
    for (int v = from; v <= largest_number; ++v) {
      chosen[static_cast<std::size_t>(k)] = v;
      self(self, k + 1, v + 1, sum + v, square_sum + v * v);
    }
  };
  choose(choose, 0, 1, 0, 0);
  return sets;
}

// Exactly one number of `a` is in `b`.
inline bool meets_once(const ElementSet& a, const ElementSet& b) {
  return std::popcount(a.numbers_mask & b.numbers_mask) == 1;
}

using SetTable = std::array<ElementSet, order>;

// The diagonal stage of a row partition and a column partition that meet once everywhere: the
// element sets of `table` that meet every row set once and every column set once (a set that
// misses a row or column, or meets one twice, cannot be a diagonal) are placed on the main
// diagonal in each of their 720 orders, in lexicographic order of the diagonal read from (1,1),
// keeping those with (1,1) not larger than (6,6). Each order fixes the square: row k is the row
// set that holds the number in (k,k), column k the column set that holds it, and cell (r,c) the
// one number that row r and column c share. A square is accepted, and handed to `accept`, when
// its anti-diagonal has the sum 111 and the sum of squares 2701.
template <class Accept>
void diagonal_stage(const SetTable& rows, const SetTable& columns,
                    const std::vector<ElementSet>& table, Accept&& accept) {
  const auto meets_all_once = [](const ElementSet& set, const SetTable& partition) {
    return std::all_of(partition.begin(), partition.end(),
                       [&](const ElementSet& part) { return meets_once(set, part); });
  };
  const auto holding = [](const SetTable& partition, int v) {
    std::size_t k = 0;
    while ((partition[k].numbers_mask & (std::uint64_t{1} << v)) == 0) ++k;
    return k;
  };
  for (const ElementSet& diagonal : table) {
    if (!meets_all_once(diagonal, rows) || !meets_all_once(diagonal, columns)) continue;
    std::array<int, order> placed = diagonal.numbers;
    do {
      if (placed.front() > placed.back()) continue;
      Square square;
      for (std::size_t r = 0; r < order; ++r) {
        const ElementSet& row = rows[holding(rows, placed[r])];
        for (std::size_t c = 0; c < order; ++c) {
          const ElementSet& column = columns[holding(columns, placed[c])];
          const std::uint64_t shared = row.numbers_mask & column.numbers_mask;
          square.cells[r * order + c] = static_cast<std::int8_t>(std::countr_zero(shared));
        }
      }
      int sum = 0;
      int square_sum = 0;
      for (int r = 1; r <= order; ++r) {
        const int v = square.at(r, order + 1 - r);
        sum += v;
        square_sum += v * v;
      }
      if (sum == element_sum && square_sum == element_square_sum) accept(square);
    } while (std::next_permutation(placed.begin(), placed.end()));
  }
}

// The row search, the column search below each row partition and the diagonal stage below each
// pair. `partition(rows)` is called with each row partition before its column search,
// `square(rows, square)` with each square the diagonal stage accepts.
template <class Partition, class Accepted>
void partition_search(const std::vector<ElementSet>& table, Partition&& partition,
                      Accepted&& square) {
  const std::size_t count = table.size();
  SetTable rows{};
  SetTable columns{};
  std::array<std::size_t, order> row_numbers{};
  // The column search: c1 from r1 + 1, each later one above the one before it, none with a
  // number of the columns before it, each meeting every row set once; its own used numbers.
  const auto column_search = [&](const auto& self, std::size_t k, std::size_t from,
                                 std::uint64_t used) -> void {
    if (k == order) {
      diagonal_stage(rows, columns, table, [&](const Square& found) { square(rows, found); });
      return;
    }
    for (std::size_t c = from; c < count; ++c) {
      const ElementSet& set = table[c];
      if ((set.numbers_mask & used) != 0) continue;
      if (!std::all_of(rows.begin(), rows.end(),
                       [&](const ElementSet& row) { return meets_once(set, row); })) {
        continue;
      }
      columns[k] = set;
      self(self, k + 1, c + 1, used | set.numbers_mask);
    }
  };
  // The row search: r1 < r2 < ... < r6, none with a number of the rows before it.
  const auto row_search = [&](const auto& self, std::size_t k, std::size_t from,
                              std::uint64_t used) -> void {
    if (k == order) {
      partition(rows);
      column_search(column_search, 0, row_numbers[0] + 1, 0);
      return;
    }
    for (std::size_t r = from; r < count; ++r) {
      const ElementSet& set = table[r];
      if ((set.numbers_mask & used) != 0) continue;
      rows[k] = set;
      row_numbers[k] = r;
      self(self, k + 1, r + 1, used | set.numbers_mask);
    }
  };
  row_search(row_search, 0, 0, 0);
}

}  // namespace sq6
