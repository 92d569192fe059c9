// All 5 x 5 magic squares by the number in the centre, from line sets: every line of a magic
// square holds five numbers summing to 65, one of the 1394 elements. Numbers are zero-based here
// (v stands for v + 1, so a line sums to 60) and a set of them is a 25-bit mask, number v at bit
// 24 - v, so that disjointness is one AND. Five disjoint elements make the rows, five more that
// meet every row in exactly one number make the columns, and a square is fixed by them and the
// order of the numbers on its main diagonal; the anti-diagonal is the one line left to test.
// This search shares nothing with the cell-by-cell one: it is a second way to the same counts.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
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

struct ElementTable {
  std::array<Element, most_elements> entries;
  int size;
};

// Every set of five numbers summing to 60, in lexicographic order of the ascending members, so
// that the masks decrease strictly with the index.
inline ElementTable make_element_table() {
  ElementTable table{};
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

// The twelve orders of the diagonal numbers D0 (the centre) and D1 < D2 < D3 < D4 on the cells
// (1, 1) to (5, 5) in which D1 stands at (1, 1) or (2, 2): the other twelve are their half-turns.
inline constexpr std::array<std::array<int, 5>, 12> diagonal_orders{{
    {1, 2, 0, 3, 4},
    {1, 2, 0, 4, 3},
    {1, 3, 0, 2, 4},
    {1, 3, 0, 4, 2},
    {1, 4, 0, 2, 3},
    {1, 4, 0, 3, 2},
    {2, 1, 0, 3, 4},
    {2, 1, 0, 4, 3},
    {3, 1, 0, 2, 4},
    {3, 1, 0, 4, 2},
    {4, 1, 0, 2, 3},
    {4, 1, 0, 3, 2},
}};

// A square as the sets give it: cell (i, j) holds the number where row i meets column j.
struct Lines {
  std::array<Mask, 5> rows;     // rows 1 to 5
  std::array<Mask, 5> columns;  // columns 1 to 5
};

// A cut of the search: only the squares whose main diagonal is one of these two sets and whose
// rows and columns meet each of them once. Among them are all squares whose two diagonals are
// these two sets, which the cell-by-cell search can pick out too.
struct DiagonalPair {
  Mask first;
  Mask second;
};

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
class SetSearch {
 public:
  struct Item {
    int centre;
    int middle_row;  // index into the element table
    friend bool operator==(const Item&, const Item&) = default;
  };
  using Found = CentreCount;
  static constexpr frame::search::Counted<Found> counted = counts_by_centre;

  explicit SetSearch(int first = 0, int last = last_centre,
                     std::optional<DiagonalPair> diagonals = std::nullopt)
      : first_(first), last_(last), diagonals_(diagonals) {
    const ElementTable table = make_element_table();
    for (int k = 0; k < table.size; ++k) {
      if (may_be_line(table.entries[k].mask)) lines_.push_back({table.entries[k].mask, k});
    }
    for (const Line& line : lines_) line_masks_.push_back(line.mask);
  }

  std::vector<Item> items() const {
    std::vector<Item> items;
    for (int z = first_; z <= last_; ++z) {
      for (const Line& line : lines_) {
        if ((line.mask & bit_of(z)) != 0) items.push_back({z, line.index});
      }
    }
    return items;
  }

  // Calls `visit(lines, main_diagonal_order)` for each square of the item, in the order met;
  // stops early when `visit` is told that its run must stop.
  template <class Visit>
  frame::search::Flow each_square(const Item& item, Visit& visit) const;

  template <class Sink>
  frame::search::Flow run(const Item& item, Sink& sink) const {
    Count<Sink> count{sink, {item.centre, 0}};
    if (each_square(item, count) == frame::search::Flow::stop) return frame::search::Flow::stop;
    return sink(static_cast<const CentreCount&>(count.found));
  }

 private:
  // The squares of one item counted, with the question whether the run must stop passed on to
  // the sink the count goes to.
  template <class Sink>
  struct Count {
    const Sink& sink;
    CentreCount found;
    void operator()(const Lines&, const std::array<int, 5>&) { ++found.squares; }
    bool stop_requested() const { return frame::search::stop_requested(sink); }
  };

  struct Line {
    Mask mask;
    int index;  // in the element table
  };

  // Any element may be a row or a column; with a diagonal pair, only one that meets both
  // diagonals once.
  bool may_be_line(Mask mask) const {
    return !diagonals_ ||
           (single_bit(mask, diagonals_->first) && single_bit(mask, diagonals_->second));
  }

  // The lines whose smallest number is that of `top`.
  std::span<const Mask> lines_from(Mask top) const {
    const auto first =
        std::lower_bound(line_masks_.begin(), line_masks_.end(), top | (top - 1), std::greater<>());
    const auto last = std::lower_bound(first, line_masks_.end(), top - 1, std::greater<>());
    return {first, last};
  }

  template <class Visit>
  void columns_and_diagonals(int z, const std::array<Mask, 5>& rows, Visit& visit) const;

  template <class Visit>
  static void count_diagonal_orders(int z, const std::array<Mask, 5>& rows,
                                    const std::array<Mask, 5>& columns, Mask diagonal,
                                    Visit& visit);

  int first_;
  int last_;
  std::optional<DiagonalPair> diagonals_;
  std::vector<Line> lines_;       // the elements that may be a row or a column
  std::vector<Mask> line_masks_;  // their masks, descending
};

template <class Visit>
frame::search::Flow SetSearch::each_square(const Item& item, Visit& visit) const {
  Mask r1 = 0;
  for (const Line& line : lines_) {
    if (line.index == item.middle_row) r1 = line.mask;
  }
  if (r1 == 0) return frame::search::Flow::go_on;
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
      if (frame::search::stop_requested(visit)) return frame::search::Flow::stop;
      const Mask rest3 = rest2 & ~r3;
      for (const Mask r4 : lines_from(highest_bit(rest3))) {
        if ((r4 & ~rest3) != 0) continue;
        const Mask r5 = rest3 & ~r4;
        if (!may_be_line(r5)) continue;
        columns_and_diagonals(item.centre, {r1, r2, r3, r4, r5}, visit);
      }
    }
  }
  return frame::search::Flow::go_on;
}

template <class Visit>
void SetSearch::columns_and_diagonals(int z, const std::array<Mask, 5>& rows, Visit& visit) const {
  const Mask m = bit_of(z);
  // 2. The transversals: the elements with one number in each row, each number chosen from its
  // row and the last one forced by the sum; in descending order of their masks, so that those
  // with the same smallest number stand together.
  std::array<std::array<int, 5>, 5> members{};
  for (int r = 0; r < 5; ++r) {
    Mask rest = rows[r];
    for (int k = 0; k < 5; ++k) {
      members[r][k] = bit_number(rest);
      rest &= ~bit_of(members[r][k]);
    }
  }
  std::array<Mask, 3125> transversals;
  int transversal_count = 0;
  for (const int a : members[0]) {
    for (const int b : members[1]) {
      for (const int c : members[2]) {
        for (const int d : members[3]) {
          const int e = line_sum - a - b - c - d;
          if (e < 0 || e >= numbers || (rows[4] & bit_of(e)) == 0) continue;
          transversals[transversal_count++] =
              bit_of(a) | bit_of(b) | bit_of(c) | bit_of(d) | bit_of(e);
        }
      }
    }
  }
  const auto all = std::span(transversals).first(transversal_count);
  std::sort(all.begin(), all.end(), std::greater<>());
  // The transversals whose smallest number is that of `top`.
  const auto from = [&](Mask top) {
    const auto first = std::lower_bound(all.begin(), all.end(), top | (top - 1), std::greater<>());
    const auto last = std::lower_bound(first, all.end(), top - 1, std::greater<>());
    return std::span(first, last);
  };
  // 3. The middle column C1 holds the centre and comes after R1 in the table (a smaller mask):
  // one of each pair of transposed squares. The other columns C2 > C3 > C4 > C5 as the rows.
  for (const Mask c1 : all) {
    if ((c1 & m) == 0 || c1 >= rows[0] || !may_be_line(c1)) continue;
    const Mask rest1 = full_set & ~c1;
    for (const Mask c2 : from(highest_bit(rest1))) {
      if ((c2 & ~rest1) != 0 || !may_be_line(c2)) continue;
      const Mask rest2 = rest1 & ~c2;
      for (const Mask c3 : from(highest_bit(rest2))) {
        if ((c3 & ~rest2) != 0 || !may_be_line(c3)) continue;
        const Mask rest3 = rest2 & ~c3;
        for (const Mask c4 : from(highest_bit(rest3))) {
          if ((c4 & ~rest3) != 0 || !may_be_line(c4)) continue;
          const Mask c5 = rest3 & ~c4;
          if (!may_be_line(c5)) continue;
          const std::array<Mask, 5> columns{c1, c2, c3, c4, c5};
          // 4. The main diagonal: an element through the centre that meets every row and every
          // column once, in each of the twelve orders; the anti-diagonal must reach 60 and its
          // mask must not exceed the main diagonal's, one of each pair of mirror images.
          for (const Mask diagonal : all) {
            if ((diagonal & m) == 0) continue;
            if (!single_bit(diagonal, c1) || !single_bit(diagonal, c2) ||
                !single_bit(diagonal, c3) || !single_bit(diagonal, c4) ||
                !single_bit(diagonal, c5)) {
              continue;
            }
            if (diagonals_ && diagonal != diagonals_->first && diagonal != diagonals_->second) {
              continue;
            }
            count_diagonal_orders(z, rows, columns, diagonal, visit);
          }
        }
      }
    }
  }
}

template <class Visit>
void SetSearch::count_diagonal_orders(int z, const std::array<Mask, 5>& rows,
                                      const std::array<Mask, 5>& columns, Mask diagonal,
                                      Visit& visit) {
  // D0 is the centre, D1 < D2 < D3 < D4 the others; the row and the column of each.
  std::array<Mask, 5> row_of{};
  std::array<Mask, 5> column_of{};
  std::array<int, 5> d{z, 0, 0, 0, 0};
  Mask rest = diagonal & ~bit_of(z);
  for (int k = 1; k < 5; ++k) {
    d[k] = bit_number(rest);
    rest &= ~bit_of(d[k]);
  }
  for (int k = 0; k < 5; ++k) {
    for (int r = 0; r < 5; ++r) {
      if ((rows[r] & bit_of(d[k])) != 0) row_of[k] = rows[r];
      if ((columns[r] & bit_of(d[k])) != 0) column_of[k] = columns[r];
    }
  }
  for (const std::array<int, 5>& order : diagonal_orders) {
    // The rows and columns through (1, 1) to (5, 5).
    Lines lines{};
    for (int i = 0; i < 5; ++i) {
      lines.rows[i] = row_of[order[i]];
      lines.columns[i] = column_of[order[i]];
    }
    // The anti-diagonal (1, 5), (2, 4), (3, 3), (4, 2), (5, 1).
    const Mask a15 = lines.columns[4] & lines.rows[0];
    const Mask a24 = lines.columns[3] & lines.rows[1];
    const Mask a42 = lines.columns[1] & lines.rows[3];
    const Mask a51 = lines.columns[0] & lines.rows[4];
    const Mask anti_diagonal = a15 | a24 | bit_of(z) | a42 | a51;
    if (anti_diagonal > diagonal) continue;
    if (bit_number(a15) + bit_number(a24) + z + bit_number(a42) + bit_number(a51) != line_sum) {
      continue;
    }
    visit(static_cast<const Lines&>(lines), order);
  }
}

static_assert(frame::search::Search<SetSearch>);

}  // namespace sq5::sets
