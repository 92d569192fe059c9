// All 5 x 5 magic squares by the number in the centre, from line sets: every line of a magic
// square holds five numbers summing to 65, one of the 1394 elements. Numbers are zero-based here
// (v stands for v + 1, so a line sums to 60) and a set of them is a 25-bit mask, number v at bit
// 24 - v, so that disjointness is one AND. Five disjoint elements make the rows, five more that
// meet every row in exactly one number make the columns, and a square is fixed by them and the
// order of the numbers on its main diagonal; the anti-diagonal must be an element as well.
// This search shares nothing with the cell-by-cell one: it is a second way to the same counts.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "frame/search/search.hpp"

namespace sq5::sets {

using Mask = std::uint32_t;

inline constexpr int numbers = 25;
inline constexpr int line_sum = 60;  // five zero-based numbers of a line
inline constexpr Mask full_set = (Mask{1} << numbers) - 1;
inline constexpr int last_centre = 12;  // zero-based: the centres 1 to 13

// The mask of the number v.
constexpr Mask bit_of(int v) {
  return (Mask{1} << (numbers - 1)) >> v;
}

// The number of the highest of the 25 bits set in x (0 for bit 24).
constexpr int bit_number(Mask x) {
  return std::countl_zero(x) - (32 - numbers);
}

// x and y share exactly one number.
constexpr bool single_bit(Mask x, Mask y) {
  const Mask both = x & y;
  return both != 0 && (both & (both - 1)) == 0;
}

// The highest of the 25 bits set in x, alone.
constexpr Mask highest_bit(Mask x) {
  return bit_of(bit_number(x));
}

struct Element {
  std::array<int, 5> numbers;  // ascending
  Mask mask;
};

inline constexpr int most_elements = 1400;

// The element table of the set method in its own numbering: the numbers 0..24 (each number of
// the square less 1, so that five of them sum to 60) and their sets as masks, indexed from 0;
// the line searches' `sq5::ElementTable` holds the numbers 1..25 and counts its entries from 1.
struct ZeroBasedTable {
  std::array<Element, most_elements> entries;
  int size;
};

// Every set of five numbers summing to 60, in lexicographic order of the ascending members, so
// that the masks decrease strictly with the index.
inline ZeroBasedTable make_zero_based_table() {
  ZeroBasedTable table{};
  for (int a = 0; a <= 10; ++a) {
    for (int b = a + 1; b <= 13; ++b) {
      for (int c = b + 1; c <= 18; ++c) {
        for (int d = c + 1; d <= 23; ++d) {
          for (int e = d + 1; e <= 24; ++e) {
            if (a + b + c + d + e != line_sum) continue;
            const Mask mask = bit_of(a) | bit_of(b) | bit_of(c) | bit_of(d) | bit_of(e);
            table.entries[table.size++] = {{a, b, c, d, e}, mask};
            break;  // no larger e can match
          }
        }
      }
    }
  }
  return table;
}

// What one work item found.
struct CentreCount {
  int centre;  // zero-based
  std::int64_t squares;
};

// Two counts of one centre in a row are one count: the program adds a centre's counts up and
// prints only the running count's multiples of 10,000 and its end.
constexpr bool fold_centre_counts(CentreCount& last, const CentreCount& next) {
  if (next.centre != last.centre) return false;
  last.squares += next.squares;
  return true;
}

inline constexpr frame::search::Counted<CentreCount> counts_by_centre{
    .noun = "squares",
    .objects = [](const CentreCount& count) { return count.squares; },
    .fold = fold_centre_counts,
};

// The search of the zero-based centres `first` to `last`, one work item per centre and middle
// row (R1), reporting one count per item.
//
// A square is its five row sets R1 (the middle row) to R5, its five column sets C1 (the middle
// column) to C5, and the order of the numbers on its main diagonal; the other squares of its
// class are left out by taking C1 after R1 in the table (transposition), the outer rows and
// columns as unordered sets, D1 at (1, 1) or (2, 2) (half-turns) and the anti-diagonal's mask not
// above the main diagonal's (the reflection that exchanges the diagonals).
//
// The squares are counted, not listed, in bulk below the middle column. Number the rows so that
// the diagonals D (main) and A (anti) hold the numbers d(i) and a(i) of row i. Then column i
// holds d(i) and a(6 - i): the outer rows pair up as {1, 5} and {2, 4}, and the column through
// d(r) of one row of a pair holds a(r') of the other (a pin of two numbers). Conversely, given
// the rows and C1 as sets, two diagonal sets D and A through the centre that meet C1 and each
// other only there, and one of the three ways to pair the four outer rows, every choice of the
// four outer columns as sets that each hold one pin gives squares: the orders of D that keep the
// pairing put D1 and its partner at (1, 1) and (5, 5) or at (2, 2) and (4, 4), with the other
// pair in either order, which is four of the twelve orders, and the anti-diagonal is A in all
// four. Taking {D, A} once as an unordered pair counts each square once, since the anti-diagonal
// must not exceed the main diagonal; exchanging D and A leaves the pins as they are.
class SetSearch {
 public:
  struct Item {
    int centre;
    int middle_row;  // index into the element table
    friend bool operator==(const Item&, const Item&) = default;
  };
  using Found = CentreCount;
  static constexpr frame::search::Counted<Found> counted = counts_by_centre;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  explicit SetSearch(int first = 0, int last = last_centre) : first_(first), last_(last) {
    const ZeroBasedTable table = make_zero_based_table();
    for (int k = 0; k < table.size; ++k) line_masks_.push_back(table.entries[k].mask);
  }

  std::vector<Item> items() const {
    std::vector<Item> items;
    for (int z = first_; z <= last_; ++z) {
      for (int k = 0; k < static_cast<int>(line_masks_.size()); ++k) {
        if ((line_masks_[k] & bit_of(z)) != 0) items.push_back({z, k});
      }
    }
    return items;
  }

  template <class Sink>
  frame::search::Flow run(const Item& item, Sink& sink) const;

 private:
  // The squares whose rows are `rows` (R1 the middle row, through the zero-based centre `z`).
  static std::int64_t count_columns_and_diagonals(int z, const std::array<Mask, 5>& rows);

  // The lines whose smallest number is that of `top`.
  std::span<const Mask> lines_from(Mask top) const {
    const auto first =
        std::lower_bound(line_masks_.begin(), line_masks_.end(), top | (top - 1), std::greater<>());
    const auto last = std::lower_bound(first, line_masks_.end(), top - 1, std::greater<>());
    return {first, last};
  }

  int first_;
  int last_;
  std::vector<Mask> line_masks_;  // the element table's masks, descending
};

template <class Sink>
frame::search::Flow SetSearch::run(const Item& item, Sink& sink) const {
  const Mask r1 = line_masks_[static_cast<std::size_t>(item.middle_row)];
  CentreCount found{item.centre, 0};
  // 1. The outer rows R2 > R3 > R4 > R5 (masks; in the table R5 comes last), each unordered set
  // of four once: the largest of them holds the smallest number not yet placed, and so on down,
  // so each is sought among the elements whose smallest number that is. A run that must stop
  // leaves the item before the next R3.
  const Mask rest1 = full_set & ~r1;
  for (const Mask r2 : lines_from(highest_bit(rest1))) {
    if ((r2 & ~rest1) != 0) continue;
    const Mask rest2 = rest1 & ~r2;
    for (const Mask r3 : lines_from(highest_bit(rest2))) {
      if ((r3 & ~rest2) != 0) continue;
      if (frame::search::stop_requested(sink)) return frame::search::Flow::stop;
      const Mask rest3 = rest2 & ~r3;
      for (const Mask r4 : lines_from(highest_bit(rest3))) {
        if ((r4 & ~rest3) != 0) continue;
        found.squares += count_columns_and_diagonals(item.centre, {r1, r2, r3, r4, rest3 & ~r4});
      }
    }
  }
  return sink(static_cast<const CentreCount&>(found));
}

namespace detail {

// A set of up to 128 of the lines through the centre, by their place in a list.
struct LineSet {
  std::array<std::uint64_t, 2> words{};
  void insert(int k) { words[k >> 6] |= std::uint64_t{1} << (k & 63); }
  friend LineSet operator&(const LineSet& x, const LineSet& y) {
    return {{x.words[0] & y.words[0], x.words[1] & y.words[1]}};
  }
  // The members above `k` alone.
  LineSet above(int k) const {
    LineSet rest = *this;
    for (int w = 0; w < 2; ++w) {
      const int low = k + 1 - 64 * w;  // the first place kept in this word
      if (low >= 64) rest.words[w] = 0;
      if (low > 0 && low < 64) rest.words[w] &= ~std::uint64_t{0} << low;
    }
    return rest;
  }
  template <class Each>
  void for_each(Each each) const {
    for (int w = 0; w < 2; ++w) {
      for (std::uint64_t rest = words[w]; rest != 0; rest &= rest - 1) {
        each(64 * w + std::countr_zero(rest));
      }
    }
  }
};

// A line through the centre that meets every row once: its mask and its number in each row.
struct Transversal {
  Mask mask;
  std::array<int, 5> in_row;  // in_row[0] is the centre
};

// The three ways to pair the four outer rows (places 1 to 4 in the row list).
inline constexpr std::array<std::array<int, 4>, 3> row_pairings{{
    {1, 2, 3, 4},
    {1, 3, 2, 4},
    {1, 4, 2, 3},
}};

// The two outer columns through the pins of the paired rows p and q, {d(p), a(q)} and
// {d(q), a(p)}, take one free number of row s and one of row t each, and one number of the
// middle row each, forced by the sum. For each of the four ways to share out the free numbers of
// rows s and t, the middle-row numbers that fit (two distinct ones of `middle_free`), as a mask.
inline int middle_numbers(const Transversal& d, const Transversal& a,
                          const std::array<Mask, 5>& free, int p, int q, int s, int t,
                          Mask middle_free, std::array<Mask, 4>& fits) {
  const std::array<Mask, 2> from_s{free[s] & (0 - free[s]), free[s] & (free[s] - 1)};
  const std::array<Mask, 2> from_t{free[t] & (0 - free[t]), free[t] & (free[t] - 1)};
  const int pin_pq = d.in_row[p] + a.in_row[q];
  const int pin_qp = d.in_row[q] + a.in_row[p];
  int count = 0;
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const int u = line_sum - pin_pq - bit_number(from_s[i]) - bit_number(from_t[j]);
      const int v = line_sum - pin_qp - bit_number(from_s[1 - i]) - bit_number(from_t[1 - j]);
      if (u < 0 || u >= numbers || v < 0 || v >= numbers || u == v) continue;
      const Mask both = bit_of(u) | bit_of(v);
      if ((both & ~middle_free) == 0) fits[count++] = both;
    }
  }
  return count;
}

// Whether `sum` is one of the sums of two middle-row numbers marked in `pair_sums`.
constexpr bool is_middle_pair_sum(std::uint64_t pair_sums, int sum) {
  return sum >= 0 && sum < 64 && ((pair_sums >> sum) & 1) != 0;
}

// The ways to complete the outer columns C2 to C5 from the rows, the middle column `c` and the
// two diagonals `d` and `a`: each column holds one pin, for each pairing of the outer rows.
inline int outer_columns(const std::array<Mask, 5>& rows, const Transversal& c,
                         const Transversal& d, const Transversal& a,
                         std::uint64_t middle_pair_sums) {
  const Mask middle_free = rows[0] & ~c.mask;
  std::array<Mask, 5> free{};  // in each outer row, the two numbers on none of the three lines
  std::array<int, 5> on_diagonals{};
  for (int r = 1; r < 5; ++r) {
    free[r] = rows[r] & ~(c.mask | d.mask | a.mask);
    on_diagonals[r] = d.in_row[r] + a.in_row[r];
  }
  int ways = 0;
  for (const auto& [p, q, s, t] : row_pairings) {
    // The middle-row numbers of the two columns through the pins of rows p and q sum to what
    // rows s and t leave them (their free numbers and the pins), those of the other two
    // columns likewise: each sum must be that of two free middle-row numbers.
    const int sum_pq = on_diagonals[s] + on_diagonals[t] + c.in_row[s] + c.in_row[t] -
                       on_diagonals[p] - on_diagonals[q];
    const int sum_st = on_diagonals[p] + on_diagonals[q] + c.in_row[p] + c.in_row[q] -
                       on_diagonals[s] - on_diagonals[t];
    if (!is_middle_pair_sum(middle_pair_sums, sum_pq) ||
        !is_middle_pair_sum(middle_pair_sums, sum_st)) {
      continue;
    }
    std::array<Mask, 4> by_pq;
    const int count_pq = middle_numbers(d, a, free, p, q, s, t, middle_free, by_pq);
    if (count_pq == 0) continue;
    std::array<Mask, 4> by_st;
    const int count_st = middle_numbers(d, a, free, s, t, p, q, middle_free, by_st);
    for (int i = 0; i < count_pq; ++i) {
      for (int j = 0; j < count_st; ++j) ways += (by_pq[i] | by_st[j]) == middle_free ? 1 : 0;
    }
  }
  return ways;
}

}  // namespace detail

inline std::int64_t SetSearch::count_columns_and_diagonals(int z, const std::array<Mask, 5>& rows) {
  using detail::LineSet;
  using detail::Transversal;
  const Mask m = bit_of(z);
  // 2. The lines through the centre that meet every row once: the centre, a number of each of
  // R2, R3 and R4, and the number of R5 that the sum forces. The middle column and both
  // diagonals are among them.
  std::array<Transversal, 125> through;
  int count = 0;
  for (Mask x2 = rows[1]; x2 != 0; x2 &= x2 - 1) {
    const int v2 = bit_number(x2 & (0 - x2));
    for (Mask x3 = rows[2]; x3 != 0; x3 &= x3 - 1) {
      const int v3 = bit_number(x3 & (0 - x3));
      for (Mask x4 = rows[3]; x4 != 0; x4 &= x4 - 1) {
        const int v4 = bit_number(x4 & (0 - x4));
        const int v5 = line_sum - z - v2 - v3 - v4;
        if (v5 < 0 || v5 >= numbers || (rows[4] & bit_of(v5)) == 0) continue;
        through[count++] = {m | bit_of(v2) | bit_of(v3) | bit_of(v4) | bit_of(v5),
                            {z, v2, v3, v4, v5}};
      }
    }
  }
  // Which of them meet only in the centre.
  std::array<LineSet, 125> apart;
  for (int i = 0; i < count; ++i) apart[i] = LineSet{};
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if ((through[i].mask & through[j].mask) != m) continue;
      apart[i].insert(j);
      apart[j].insert(i);
    }
  }
  // The sums of two distinct numbers of the middle row other than the centre.
  std::uint64_t middle_pair_sums = 0;
  const Mask middle_free = rows[0] & ~m;
  for (Mask x = middle_free; x != 0; x &= x - 1) {
    for (Mask y = x & (x - 1); y != 0; y &= y - 1) {
      middle_pair_sums |= std::uint64_t{1} << (bit_number(x & (0 - x)) + bit_number(y & (0 - y)));
    }
  }
  // 3. The middle column C1 after R1 in the table (a smaller mask), and the two diagonals as an
  // unordered pair, all three meeting pairwise only in the centre; then the outer columns.
  std::int64_t ways = 0;
  for (int i = 0; i < count; ++i) {
    if (through[i].mask >= rows[0]) continue;
    apart[i].for_each([&](int j) {
      (apart[i] & apart[j]).above(j).for_each([&](int k) {
        ways += detail::outer_columns(rows, through[i], through[j], through[k], middle_pair_sums);
      });
    });
  }
  return 4 * ways;
}

static_assert(frame::search::Search<SetSearch>);

}  // namespace sq5::sets
