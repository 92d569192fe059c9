// The symmetric magic squares of order 5: every pair of cells that mirror each other through the
// centre holds a number and its complement (their sum is 26), so the centre holds 13. One search
// lists them; its members differ in the cell that holds 1 before the search starts, in their
// candidate ranges and in the condition that keeps one square of each class of rotations and
// reflections.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "frame/free_set.hpp"
#include "frame/number_table.hpp"
#include "frame/search/search.hpp"

namespace sq5sym {

inline constexpr int order = 5;
inline constexpr int largest_number = order * order;
inline constexpr int magic_constant = order * (largest_number + 1) / 2;
inline constexpr int centre_number = (largest_number + 1) / 2;

// A number and its complement, in cells that mirror each other, make this sum.
inline constexpr int pair_sum = largest_number + 1;

constexpr int complement(int v) {
  return pair_sum - v;
}

// A cell by 1-based row (from the top) and column (from the left).
struct Cell {
  int row;
  int column;
  friend constexpr bool operator==(Cell, Cell) = default;
};

// The point reflection of a cell through the centre.
constexpr Cell mirror(Cell cell) {
  return {order + 1 - cell.row, order + 1 - cell.column};
}

// Rows 1 to 5 from the top, each holding columns 1 to 5.
using Square = std::array<std::array<int, order>, order>;

// Candidates from `first` to `last`, tried in ascending order.
struct Range {
  int first;
  int last;
};

// What keeps one square of each class of the eight rotations and reflections, besides the
// member's ranges and its cell of 1.
enum class Ordering {
  // (1, 1) < (1, 5), both below 13: the smallest corner number stands top-left and the smaller
  // of the two others top-right.
  corners_ascending,
  // The ranges alone suffice.
  none,
  // (1, 1) < (5, 1): the reflection that exchanges rows 1 and 5 leaves (3, 1) in place.
  left_corners_ascending,
};

// One member of the search. Rows 4 and 5 and cells (3, 4), (3, 5) are never searched: they
// receive the complements of the cells they mirror.
struct Member {
  std::optional<Cell> cell_of_one;  // holds 1 (and its mirror 25) from the start; none: any cell
  Range corner;                     // (1, 1), the first searched cell
  Range other_corner;               // (1, 5), the second
  Range others;                     // (1, 2), (1, 3), then (2, 1) to (2, 4)
  Ordering ordering;
};

// Every symmetric square, one of each class.
inline constexpr Member all_squares{
    .cell_of_one = std::nullopt,
    .corner = {1, 12},
    .other_corner = {1, 12},
    .others = {1, 25},
    .ordering = Ordering::corners_ascending,
};

// The A type: 1 in the top-left corner. Only the reflection about the main diagonal keeps that
// corner in place; it exchanges (1, 5) with (5, 1) = 26 - (1, 5), hence (1, 5) below 13.
inline constexpr Member type_a{
    .cell_of_one = Cell{1, 1},
    .corner = {1, 1},
    .other_corner = {2, 12},
    .others = {2, 24},
    .ordering = Ordering::none,
};

// The B type: 1 in (2, 1), which no rotation or reflection but the identity keeps in place.
inline constexpr Member type_b{
    .cell_of_one = Cell{2, 1},
    .corner = {2, 24},
    .other_corner = {2, 24},
    .others = {2, 24},
    .ordering = Ordering::none,
};

// The C type: 1 in (3, 1), the middle of the left edge.
inline constexpr Member type_c{
    .cell_of_one = Cell{3, 1},
    .corner = {2, 24},
    .other_corner = {2, 24},
    .others = {2, 24},
    .ordering = Ordering::left_corners_ascending,
};

using frame::search::Flow;

namespace detail {

constexpr frame::ForcedRange forced = frame::forced_range(order, largest_number, magic_constant);

// The free numbers as a bit set: bit v stands for the number v.
using FreeSet = frame::FreeSet<0, 63>;
// A set of numbers 1..25 in the free set's layout.
using NumberSet = FreeSet::Mask;

constexpr NumberSet only(int v) {
  return v >= 1 && v <= largest_number ? NumberSet{1} << v : NumberSet{0};
}

constexpr NumberSet numbers_in(Range range) {
  NumberSet numbers = 0;
  for (int v = range.first; v <= range.last; ++v) numbers |= only(v);
  return numbers;
}

// The numbers still free, twice over: a table with margins, so that a forced value is accepted or
// rejected with one lookup, and a set, so that a searched cell visits only the free numbers of
// its range in ascending order. A number and its complement are taken and released together, so
// the free numbers are closed under complements.
class FreeNumbers {
 public:
  bool available(int v) const { return table_.available(v); }

  NumberSet numbers() const { return set_.mask(); }

  // The numbers v for which v + offset is free.
  NumberSet with_free_sum(int offset) const { return set_.moved(offset); }
  // The numbers v for which sum - v is free: exactly those for which its complement
  // v + 26 - sum is free.
  NumberSet with_free_difference(int sum) const { return set_.moved(complement(sum)); }

  void take_pair(int v) {
    take(v);
    take(complement(v));
  }
  void release_pair(int v) {
    release(v);
    release(complement(v));
  }

  // The centre number is its own complement and the only number taken alone.
  void take_centre() { take(centre_number); }

 private:
  void take(int v) {
    table_.take(v);
    set_.take(v);
  }
  void release(int v) {
    table_.release(v);
    set_.release(v);
  }

  frame::NumberTable<forced.first, forced.last> table_{1, largest_number};
  FreeSet set_ = FreeSet::range(1, largest_number);
};

}  // namespace detail

inline constexpr Cell centre{3, 3};

using detail::FreeNumbers;
using detail::numbers_in;
using detail::NumberSet;
using detail::only;

// The search in two stages: the first row (and through the complements row 5), then the inner
// rows 2 and 3 (and row 4) for every complete first row. Its work items are the complete first
// rows; it lists the member's squares in the lexicographic order of the searched cells (1, 1),
// (1, 5), (1, 2), (1, 3), (2, 1), (2, 2), (2, 3), (2, 4), leaving out the cell of 1.
class SymmetricSquares {
 public:
  // Row 1, columns 1 to 5.
  using Item = std::array<int, order>;
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  explicit SymmetricSquares(const Member& member)
      : member_(member),
        corner_range_(numbers_in(member.corner)),
        other_corner_range_(numbers_in(member.other_corner)),
        others_range_(numbers_in(member.others)) {
    at(centre) = centre_number;
    free_.take_centre();
    if (member_.cell_of_one) place_pair(*member_.cell_of_one, 1);
  }

  std::vector<Item> items() const {
    SymmetricSquares state = *this;
    std::vector<Item> rows;
    state.first_row_stage([&] {
      rows.push_back(state.square_[0]);
      return Flow::go_on;
    });
    return rows;
  }

  template <class Sink>
  Flow run(const Item& first_row, Sink& sink) {
    for (int column = 1; column <= order; ++column) {
      if (!is_fixed({1, column})) place_pair({1, column}, first_row[column - 1]);
    }
    const Flow flow = inner_rows_stage(sink);
    for (int column = 1; column <= order; ++column) {
      if (!is_fixed({1, column})) release_pair(first_row[column - 1]);
    }
    return flow;
  }

 private:
  int& at(Cell cell) { return square_[cell.row - 1][cell.column - 1]; }
  int at(int row, int column) { return at(Cell{row, column}); }

  bool is_fixed(Cell cell) const { return member_.cell_of_one == cell; }

  // A number never goes in alone: its complement goes into the mirror cell with it.
  void place_pair(Cell cell, int v) {
    at(cell) = v;
    at(mirror(cell)) = complement(v);
    free_.take_pair(v);
  }
  void release_pair(int v) { free_.release_pair(v); }

  // The numbers that (1, 5) may take beside `corner` in (1, 1) under the member's ordering.
  NumberSet ordered_beside(int corner) const {
    NumberSet ordered = 0;
    for (int v = 1; v <= largest_number; ++v) {
      switch (member_.ordering) {
        case Ordering::corners_ascending:
          if (corner < v) ordered |= only(v);
          break;
        case Ordering::left_corners_ascending:
          if (corner < complement(v)) ordered |= only(v);
          break;
        case Ordering::none:
          ordered |= only(v);
          break;
      }
    }
    return ordered;
  }

  // The numbers v for which sum - v may stand in `cell`: a free number, or the number of the
  // cell of 1.
  NumberSet fitting_difference(Cell cell, int sum) {
    return is_fixed(cell) ? only(sum - at(cell)) : free_.with_free_difference(sum);
  }
  // The numbers v for which v + offset may stand in `cell`.
  NumberSet fitting_sum(Cell cell, int offset) {
    return is_fixed(cell) ? only(at(cell) - offset) : free_.with_free_sum(offset);
  }

  // A searched cell: each number of `candidates`, free numbers all, in ascending order (every
  // deeper level leaves the free numbers as it found them). The cell of 1 keeps its number.
  template <typename Deeper>
  Flow choose(Cell cell, NumberSet candidates, Deeper deeper) {
    if (is_fixed(cell)) return deeper();
    for (; candidates != 0; candidates &= candidates - 1) {
      const int v = std::countr_zero(candidates);
      place_pair(cell, v);
      const Flow flow = deeper();
      release_pair(v);
      if (flow == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  // A forced cell: one lookup rejects a number already placed or outside 1..25. The cell of 1
  // must already hold the forced number.
  template <typename Deeper>
  Flow force(Cell cell, int v, Deeper deeper) {
    if (is_fixed(cell)) return at(cell) == v ? deeper() : Flow::go_on;
    if (!free_.available(v)) return Flow::go_on;
    place_pair(cell, v);
    const Flow flow = deeper();
    release_pair(v);
    return flow;
  }

  // The candidates of (2, 4) for which the three cells it forces could all take their numbers:
  // (2, 5) by row 2, then (3, 1) and (3, 2) by columns 1 and 2. Each forced number moves by one
  // as the candidate v does.
  NumberSet completing_row_2() {
    // (2, 5) = row_2_rest - v.
    const int row_2_rest = magic_constant - at(2, 1) - at(2, 2) - at(2, 3);
    // (4, 1) is the complement of (2, 5), so (3, 1) = column_1_rest - v.
    const int column_1_rest =
        magic_constant - at(1, 1) - at(2, 1) - at(5, 1) - complement(row_2_rest);
    // (4, 2) is the complement of v, so (3, 2) = v + column_2_excess.
    const int column_2_excess = magic_constant - at(1, 2) - at(2, 2) - at(5, 2) - pair_sum;
    return fitting_difference({2, 5}, row_2_rest) & fitting_difference({3, 1}, column_1_rest) &
           fitting_sum({3, 2}, column_2_excess);
  }

  // The candidates of (2, 3) that leave (2, 4) at least one number for which the cells it forces
  // could take theirs (as in `completing_row_2`, with the free numbers before (2, 3) is placed).
  // For each number v of (2, 4), (3, 2) = v + column_2_excess must fit; then (2, 5) and (3, 1)
  // both move by one as the candidate of (2, 3) does.
  NumberSet completable_row_2() {
    const int column_2_excess = magic_constant - at(1, 2) - at(2, 2) - at(5, 2) - pair_sum;
    // (2, 5) = row_2_rest - (2, 3) - (2, 4).
    const int row_2_rest = magic_constant - at(2, 1) - at(2, 2);
    // (3, 1) = column_1_rest - (2, 3) - (2, 4), through (4, 1), the complement of (2, 5).
    const int column_1_rest =
        2 * magic_constant - pair_sum - at(1, 1) - 2 * at(2, 1) - at(5, 1) - at(2, 2);
    NumberSet completable = 0;
    for (NumberSet fours = free_.numbers() & others_range_ & fitting_sum({3, 2}, column_2_excess);
         fours != 0; fours &= fours - 1) {
      const int v = std::countr_zero(fours);
      completable |= fitting_difference({2, 5}, row_2_rest - v) &
                     fitting_difference({3, 1}, column_1_rest - v) & ~only(v);
    }
    return completable;
  }

  template <class RowDone>
  Flow first_row_stage(RowDone row_done) {
    // 1. (1, 1).
    return choose({1, 1}, free_.numbers() & corner_range_, [&] {
      // 2. (1, 5), only beside (1, 1) in the member's order.
      return choose({1, 5}, free_.numbers() & other_corner_range_ & ordered_beside(at(1, 1)), [&] {
        // 3, 4. (1, 2) and (1, 3).
        return choose({1, 2}, free_.numbers() & others_range_, [&] {
          return choose({1, 3}, free_.numbers() & others_range_, [&] {
            // 5. (1, 4), forced by row 1; the row is complete.
            const int forced_14 = magic_constant - at(1, 1) - at(1, 5) - at(1, 2) - at(1, 3);
            return force({1, 4}, forced_14, row_done);
          });
        });
      });
    });
  }

  template <class Sink>
  Flow inner_rows_stage(Sink& sink) {
    // 6. (2, 1) to (2, 4), in this nesting order; (2, 4) only where it completes the square.
    return choose({2, 1}, free_.numbers() & others_range_, [&] {
      return choose({2, 2}, free_.numbers() & others_range_, [&] {
        return choose({2, 3}, free_.numbers() & others_range_ & completable_row_2(), [&] {
          return choose({2, 4}, free_.numbers() & others_range_ & completing_row_2(), [&] {
            // 7. (2, 5), forced by row 2.
            const int forced_25 = magic_constant - at(2, 1) - at(2, 2) - at(2, 3) - at(2, 4);
            return force({2, 5}, forced_25, [&] {
              // 8, 9. (3, 1) and (3, 2), forced by columns 1 and 2: each choice of rows 1 and
              // 2 makes at most one square.
              const int forced_31 = magic_constant - at(1, 1) - at(2, 1) - at(4, 1) - at(5, 1);
              return force({3, 1}, forced_31, [&] {
                const int forced_32 = magic_constant - at(1, 2) - at(2, 2) - at(4, 2) - at(5, 2);
                // 10. Rows 1, 2 and columns 1, 2 are at the magic constant by the forcing; row 3,
                // column 3, the diagonals and the lines through rows and columns 4 and 5 by
                // the complements.
                return force({3, 2}, forced_32, [&] { return sink(square_); });
              });
            });
          });
        });
      });
    });
  }

  Member member_;
  // The member's candidate ranges.
  NumberSet corner_range_;
  NumberSet other_corner_range_;
  NumberSet others_range_;
  Square square_{};
  FreeNumbers free_;
};

static_assert(frame::search::Search<SymmetricSquares>);

}  // namespace sq5sym
