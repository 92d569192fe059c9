// The pan-magic 5 x 5 squares: every row, column and diagonal, broken or not, at the same sum.
// Two ways to them: composed from two tables of digits in a fixed pattern (numbers 0..24), and
// found from their first two rows, which fix the rest by the pan-magic row rule (numbers 1..25).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "sq5/line_search.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/square.hpp"

namespace sq5 {

// The digit pattern: cell (r, c) holds low digit a[low[r][c]] plus high digit b[high[r][c]].
// Each row of either table is the row above shifted cyclically, by three places to the left in
// the low table and by two in the high one, so that every index occurs once in every line,
// broken diagonals included, and every pair of indices in exactly one cell.
inline constexpr std::array<std::array<int, 5>, 5> low_digit_pattern{{
    {3, 1, 4, 0, 2},
    {0, 2, 3, 1, 4},
    {1, 4, 0, 2, 3},
    {2, 3, 1, 4, 0},
    {4, 0, 2, 3, 1},
}};
inline constexpr std::array<std::array<int, 5>, 5> high_digit_pattern{{
    {4, 0, 2, 1, 3},
    {2, 1, 3, 4, 0},
    {3, 4, 0, 2, 1},
    {0, 2, 1, 3, 4},
    {1, 3, 4, 0, 2},
}};

// The 144 squares of 0..24 with 0 in the centre and 5 where b1 stands, one of each class of
// rotations and reflections: the low digits a1..a4 and the high digits b2..b4 in every order,
// a0 = 0, b0 = 0 and b1 = 5 fixed, in the order of the nested loops on a1, a2, a3, a4, b2, b3, b4.
inline std::vector<Square> composed_pan_squares() {
  std::vector<Square> squares;
  std::array<bool, 21> taken{};  // digits 1..4 and 10..20 share one table
  std::array<int, 5> a{0, 0, 0, 0, 0};
  std::array<int, 5> b{0, 5, 0, 0, 0};
  const auto compose = [&] {
    Square square{};
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 5; ++c) {
        const int v = a[static_cast<std::size_t>(low_digit_pattern[r][c])] +
                      b[static_cast<std::size_t>(high_digit_pattern[r][c])];
        square.cells[static_cast<std::size_t>(r * 5 + c)] = static_cast<std::int8_t>(v);
      }
    }
    squares.push_back(square);
  };
  for (a[1] = 1; a[1] <= 4; ++a[1]) {
    taken[a[1]] = true;
    for (a[2] = 1; a[2] <= 4; ++a[2]) {
      if (taken[a[2]]) continue;
      taken[a[2]] = true;
      for (a[3] = 1; a[3] <= 4; ++a[3]) {
        if (taken[a[3]]) continue;
        taken[a[3]] = true;
        for (a[4] = 1; a[4] <= 4; ++a[4]) {
          if (taken[a[4]]) continue;
          taken[a[4]] = true;
          for (b[2] = 10; b[2] <= 20; b[2] += 5) {
            taken[b[2]] = true;
            for (b[3] = 10; b[3] <= 20; b[3] += 5) {
              if (taken[b[3]]) continue;
              taken[b[3]] = true;
              for (b[4] = 10; b[4] <= 20; b[4] += 5) {
                if (!taken[b[4]]) compose();
              }
              taken[b[3]] = false;
            }
            taken[b[2]] = false;
          }
          taken[a[4]] = false;
        }
        taken[a[3]] = false;
      }
      taken[a[2]] = false;
    }
    taken[a[1]] = false;
  }
  return squares;
}

// The arrangements of a line of five, as the positions (0..4, in the ascending order of the
// line's set) that land in its cells, in the order the exchange pass loops visit them.
using Arrangement = std::array<int, 5>;

// Row 1: pass loops on cells 1, 2, 3 and 4 of the row (partners: the cells to the right; the
// first loop leaves out cell 5, so the largest member never reaches cell 1), a pass on cell 2
// going on only while cell 2 holds a smaller member than cell 4 at that moment.
inline std::vector<Arrangement> first_row_arrangements() {
  std::vector<Arrangement> arrangements;
  Arrangement at{0, 1, 2, 3, 4};
  pass_exchanges(at, 0, std::array{1, 2, 3}, [&] {
    return pass_exchanges(at, 1, std::array{2, 3, 4}, [&] {
      if (at[1] > at[3]) return Flow::go_on;
      return pass_exchanges(at, 2, std::array{3, 4}, [&] {
        return pass_exchanges(at, 3, std::array{4}, [&] {
          arrangements.push_back(at);
          return Flow::go_on;
        });
      });
    });
  });
  return arrangements;
}

// Row 2: pass loops on cells 1 to 4, every cell to the right a partner: all 120 orders.
inline std::vector<Arrangement> second_row_arrangements() {
  std::vector<Arrangement> arrangements;
  Arrangement at{0, 1, 2, 3, 4};
  pass_exchanges(at, 0, std::array{1, 2, 3, 4}, [&] {
    return pass_exchanges(at, 1, std::array{2, 3, 4}, [&] {
      return pass_exchanges(at, 2, std::array{3, 4}, [&] {
        return pass_exchanges(at, 3, std::array{4}, [&] {
          arrangements.push_back(at);
          return Flow::go_on;
        });
      });
    });
  });
  return arrangements;
}

// Rows 3 to 5 from rows 1 and 2 and the centre 1 by the pan-magic row rule, X(r - 1, c) +
// X(r + 1, c) = X(r, c + 2) + X(r, c + 3), cyclically: each of the fourteen values must be in
// 2..25 and not yet placed; the first thirteen are marked as they pass, (4, 5) is only tested.
// `used` holds rows 1 and 2 and the 1.
inline bool derive_pan_rows(std::array<int, 25>& x, std::uint32_t used) {
  const auto put = [&](int r, int c, int v) {
    if (v < 2 || v > 25 || (used & bit(v)) != 0) return false;
    used |= bit(v);
    x[static_cast<std::size_t>(index_of({r, c}))] = v;
    return true;
  };
  const auto v = [&](int r, int c) { return x[static_cast<std::size_t>(index_of({r, c}))]; };
  return put(3, 1, v(2, 3) + v(2, 4) - v(1, 1)) && put(3, 2, v(2, 4) + v(2, 5) - v(1, 2)) &&
         put(3, 4, v(2, 1) + v(2, 2) - v(1, 4)) && put(3, 5, v(2, 2) + v(2, 3) - v(1, 5)) &&
         put(5, 1, v(1, 3) + v(1, 4) - v(2, 1)) && put(5, 2, v(1, 4) + v(1, 5) - v(2, 2)) &&
         put(5, 3, v(1, 5) + v(1, 1) - v(2, 3)) && put(5, 4, v(1, 1) + v(1, 2) - v(2, 4)) &&
         put(5, 5, v(1, 2) + v(1, 3) - v(2, 5)) && put(4, 1, v(3, 3) + v(3, 4) - v(2, 1)) &&
         put(4, 2, v(3, 4) + v(3, 5) - v(2, 2)) && put(4, 3, v(3, 5) + v(3, 1) - v(2, 3)) &&
         put(4, 4, v(3, 1) + v(3, 2) - v(2, 4)) && put(4, 5, v(3, 2) + v(3, 3) - v(2, 5));
}

// The search for the pan-magic squares of 1..25 with 1 in the centre: row 1 and row 2 each a set
// of the table (row 2 disjoint from row 1), in the arrangements of the pass loops, row 2's
// innermost; an arrangement whose (2, 1) + (2, 5) - (1, 3) is not the centre's 1 is dropped at
// once, the others complete the square by the row rule. `report(square, ordered)` receives
// every square whose derived values pass, `ordered` telling whether (1, 2) is smaller than each
// of (2, 1), (2, 5), (4, 1), (4, 5), (5, 1), (5, 5), the squares the program lists.
//
// Only the arrangements of row 2 whose ends sum to 1 + (1, 3) are visited, in their loop order:
// the others fail the centre test, the first thing each pass computes.
template <class Report>
void pan_line_search(Report&& report) {
  const std::vector<Element>& table = elements_without_one();
  const std::vector<Arrangement> first_rows = first_row_arrangements();
  const std::vector<Arrangement> second_rows = second_row_arrangements();
  // The arrangements of row 2 by the positions at its two ends, in loop order.
  std::array<std::array<std::vector<int>, 5>, 5> by_ends{};
  for (int k = 0; k < static_cast<int>(second_rows.size()); ++k) {
    const Arrangement& row = second_rows[static_cast<std::size_t>(k)];
    by_ends[static_cast<std::size_t>(row[0])][static_cast<std::size_t>(row[4])].push_back(k);
  }
  // For each set, the sums of two of its members, as bits.
  std::vector<std::uint64_t> pair_sums(table.size());
  for (std::size_t k = 0; k < table.size(); ++k) {
    const auto& m = table[k].members;
    for (std::size_t p = 0; p < 5; ++p) {
      for (std::size_t q = p + 1; q < 5; ++q) pair_sums[k] |= std::uint64_t{1} << (m[p] + m[q]);
    }
  }
  std::array<int, 25> x{};
  x[static_cast<std::size_t>(index_of({3, 3}))] = 1;
  std::vector<int> wanted;
  for (const Element& first : table) {
    // The sums 1 + (1, 3) that the arrangements of row 1 ask of the ends of row 2.
    std::uint64_t end_sums = 0;
    for (const Arrangement& row_1 : first_rows) {
      end_sums |= std::uint64_t{1} << (1 + first.members[static_cast<std::size_t>(row_1[2])]);
    }
    for (std::size_t j = 0; j < table.size(); ++j) {
      const Element& second = table[j];
      if ((first.mask & second.mask) != 0 || (pair_sums[j] & end_sums) == 0) continue;
      const std::uint32_t used = first.mask | second.mask | bit(1);
      const auto& s = second.members;
      for (const Arrangement& row_1 : first_rows) {
        const int end_sum = 1 + first.members[static_cast<std::size_t>(row_1[2])];
        if ((pair_sums[j] >> end_sum & 1U) == 0) continue;
        wanted.clear();
        for (std::size_t p = 0; p < 5; ++p) {
          for (std::size_t q = 0; q < 5; ++q) {
            if (p != q && s[p] + s[q] == end_sum) {
              wanted.insert(wanted.end(), by_ends[p][q].begin(), by_ends[p][q].end());
            }
          }
        }
        if (wanted.empty()) continue;
        std::sort(wanted.begin(), wanted.end());
        for (int c = 0; c < 5; ++c) {
          x[static_cast<std::size_t>(c)] = first.members[static_cast<std::size_t>(row_1[c])];
        }
        for (const int k : wanted) {
          const Arrangement& row_2 = second_rows[static_cast<std::size_t>(k)];
          for (int c = 0; c < 5; ++c) {
            x[static_cast<std::size_t>(5 + c)] = s[static_cast<std::size_t>(row_2[c])];
          }
          if (!derive_pan_rows(x, used)) continue;
          Square square{};
          for (std::size_t i = 0; i < x.size(); ++i) {
            square.cells[i] = static_cast<std::int8_t>(x[i]);
          }
          const int v12 = square.at(1, 2);
          const bool ordered = v12 < square.at(2, 1) && v12 < square.at(2, 5) &&
                               v12 < square.at(4, 1) && v12 < square.at(4, 5) &&
                               v12 < square.at(5, 1) && v12 < square.at(5, 5);
          report(square, ordered);
        }
      }
    }
  }
}

}  // namespace sq5
