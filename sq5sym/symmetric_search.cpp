#include "sq5sym/symmetric_search.hpp"

#include <bit>
#include <cstdint>

#include "frame/number_table.hpp"

namespace sq5sym {

namespace {

constexpr frame::ForcedRange forced = frame::forced_range(order, largest_number, magic_constant);

// A set of numbers 1..25: bit v stands for the number v.
using NumberSet = std::uint32_t;

constexpr NumberSet only(int v) {
  return v >= 1 && v <= largest_number ? NumberSet{1} << v : NumberSet{0};
}

constexpr NumberSet numbers_in(Range range) {
  NumberSet numbers = 0;
  for (int v = range.first; v <= range.last; ++v) numbers |= only(v);
  return numbers;
}

// The numbers v for which v + offset lies in `set`.
constexpr NumberSet moved_down(NumberSet set, int offset) {
  if (offset >= 32 || offset <= -32) return 0;
  return offset >= 0 ? set >> offset : set << -offset;
}

// The numbers still free, twice over: a table with margins, so that a forced value is accepted or
// rejected with one lookup, and a set, so that a searched cell visits only the free numbers of
// its range in ascending order. A number and its complement are taken and released together, so
// the free numbers are closed under complements.
class FreeNumbers {
 public:
  bool available(int v) const { return table_.available(v); }

  NumberSet numbers() const { return set_; }

  // The numbers v for which v + offset is free.
  NumberSet with_free_sum(int offset) const { return moved_down(set_, offset); }
  // The numbers v for which sum - v is free: exactly those for which its complement
  // v + 26 - sum is free.
  NumberSet with_free_difference(int sum) const { return moved_down(set_, complement(sum)); }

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
    set_ &= ~only(v);
  }
  void release(int v) {
    table_.release(v);
    set_ |= only(v);
  }

  frame::NumberTable<forced.first, forced.last> table_{1, largest_number};
  NumberSet set_ = numbers_in({1, largest_number});
};

constexpr Cell centre{3, 3};

// The search in two stages: the first row (and through the complements row 5), then the inner
// rows 2 and 3 (and row 4) for every complete first row.
class SymmetricSearch {
 public:
  SymmetricSearch(const Member& member, const SquareSink& sink)
      : member_(member),
        sink_(sink),
        corner_range_(numbers_in(member.corner)),
        other_corner_range_(numbers_in(member.other_corner)),
        others_range_(numbers_in(member.others)) {
    at(centre) = centre_number;
    free_.take_centre();
    if (member_.cell_of_one) place_pair(*member_.cell_of_one, 1);
  }

  void run() { first_row_stage(); }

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
  void choose(Cell cell, NumberSet candidates, Deeper deeper) {
    if (is_fixed(cell)) {
      deeper();
      return;
    }
    for (; candidates != 0; candidates &= candidates - 1) {
      const int v = std::countr_zero(candidates);
      place_pair(cell, v);
      deeper();
      release_pair(v);
    }
  }

  // A forced cell: one lookup rejects a number already placed or outside 1..25. The cell of 1
  // must already hold the forced number.
  template <typename Deeper>
  void force(Cell cell, int v, Deeper deeper) {
    if (is_fixed(cell)) {
      if (at(cell) == v) deeper();
      return;
    }
    if (!free_.available(v)) return;
    place_pair(cell, v);
    deeper();
    release_pair(v);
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

  void first_row_stage() {
    // 1. (1, 1).
    choose({1, 1}, free_.numbers() & corner_range_, [&] {
      // 2. (1, 5), only beside (1, 1) in the member's order.
      choose({1, 5}, free_.numbers() & other_corner_range_ & ordered_beside(at(1, 1)), [&] {
        // 3, 4. (1, 2) and (1, 3).
        choose({1, 2}, free_.numbers() & others_range_, [&] {
          choose({1, 3}, free_.numbers() & others_range_, [&] {
            // 5. (1, 4), forced by row 1; the row is complete.
            const int forced_14 = magic_constant - at(1, 1) - at(1, 5) - at(1, 2) - at(1, 3);
            force({1, 4}, forced_14, [&] { inner_rows_stage(); });
          });
        });
      });
    });
  }

  void inner_rows_stage() {
    // 6. (2, 1) to (2, 4), in this nesting order; (2, 4) only where it completes the square.
    choose({2, 1}, free_.numbers() & others_range_, [&] {
      choose({2, 2}, free_.numbers() & others_range_, [&] {
        choose({2, 3}, free_.numbers() & others_range_, [&] {
          choose({2, 4}, free_.numbers() & others_range_ & completing_row_2(), [&] {
            // 7. (2, 5), forced by row 2.
            const int forced_25 = magic_constant - at(2, 1) - at(2, 2) - at(2, 3) - at(2, 4);
            force({2, 5}, forced_25, [&] {
              // 8, 9. (3, 1) and (3, 2), forced by columns 1 and 2: each choice of rows 1 and
              // 2 makes at most one square.
              const int forced_31 = magic_constant - at(1, 1) - at(2, 1) - at(4, 1) - at(5, 1);
              force({3, 1}, forced_31, [&] {
                const int forced_32 = magic_constant - at(1, 2) - at(2, 2) - at(4, 2) - at(5, 2);
                // 10. Rows 1, 2 and columns 1, 2 are at the magic constant by the forcing; row 3,
                // column 3, the diagonals and the lines through rows and columns 4 and 5 by
                // the complements.
                force({3, 2}, forced_32, [&] { sink_(square_); });
              });
            });
          });
        });
      });
    });
  }

  const Member& member_;
  const SquareSink& sink_;
  // The member's candidate ranges.
  const NumberSet corner_range_;
  const NumberSet other_corner_range_;
  const NumberSet others_range_;
  Square square_{};
  FreeNumbers free_;
};

}  // namespace

void search(const Member& member, const SquareSink& sink) {
  SymmetricSearch(member, sink).run();
}

}  // namespace sq5sym
