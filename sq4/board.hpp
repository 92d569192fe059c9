// The 4 x 4 square under search: its sixteen cells, the table of numbers placed so far, and the
// placements a search makes, each one removed again when the trial that made it ends.
#pragma once

#include <array>
#include <cstddef>

#include "frame/number_table.hpp"

namespace sq4 {

inline constexpr int order = 4;
inline constexpr int largest_number = order * order;
inline constexpr int magic_constant = order * (largest_number + 1) / 2;

// Sixteen cells S(r, c), r and c from 1 to 4, row 1 first; 0 where nothing is placed.
class Square {
 public:
  int operator()(int r, int c) const { return cells_[index(r, c)]; }
  int& operator()(int r, int c) { return cells_[index(r, c)]; }
  bool operator==(const Square&) const = default;

 private:
  static std::size_t index(int r, int c) {
    return static_cast<std::size_t>((r - 1) * order + c - 1);
  }

  std::array<int, largest_number> cells_{};
};

// A used-number table over 0..16 with no margins: a forced value is first tested against the
// search's own range of numbers, and only then is its flag read.
class RangeTestedNumbers {
 public:
  constexpr RangeTestedNumbers(int smallest, int largest)
      : smallest_(smallest), largest_(largest) {}

  bool free(int v) const { return unplaced_.available(v); }
  bool admits(int v) const { return v >= smallest_ && v <= largest_ && unplaced_.available(v); }
  void take(int v) { unplaced_.take(v); }
  void release(int v) { unplaced_.release(v); }

 private:
  frame::NumberTable<0, largest_number> unplaced_{0, largest_number};
  int smallest_;
  int largest_;
};

// A free-number table over every value a forced cell can take (34 less three distinct numbers
// of 1..16): the margins never read as free, so one lookup admits or rejects a forced value.
class MarginNumbers {
  static constexpr frame::ForcedRange range =
      frame::forced_range(order, largest_number, magic_constant);

 public:
  bool free(int v) const { return free_.available(v); }
  bool admits(int v) const { return free_.available(v); }
  void take(int v) { free_.take(v); }
  void release(int v) { free_.release(v); }

 private:
  frame::NumberTable<range.first, range.last> free_{1, largest_number};
};

template <class Numbers>
class Board;

// The cells of a work item (the outer steps of a search), placed for as long as this object
// lives.
template <class Numbers>
class [[nodiscard]] ItemPlacement {
 public:
  ItemPlacement(const ItemPlacement&) = delete;
  ItemPlacement& operator=(const ItemPlacement&) = delete;
  ~ItemPlacement() {
    for (int r = 1; r <= order; ++r) {
      for (int c = 1; c <= order; ++c) {
        if (placed_(r, c) != 0) board_.remove(r, c);
      }
    }
  }

 private:
  friend class Board<Numbers>;

  // Places every cell of `item` that the board leaves empty.
  ItemPlacement(Board<Numbers>& board, const Square& item) : board_(board) {
    for (int r = 1; r <= order; ++r) {
      for (int c = 1; c <= order; ++c) {
        if (item(r, c) == 0 || board_(r, c) != 0) continue;
        board_.place(r, c, item(r, c));
        placed_(r, c) = item(r, c);
      }
    }
  }

  Board<Numbers>& board_;
  Square placed_;
};

// A number placed in a cell for as long as this object lives, or nothing when the number was
// not accepted; it is removed when the trial that placed it ends.
template <class Numbers>
class [[nodiscard]] Placement {
 public:
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;
  ~Placement() {
    if (placed_) board_.remove(r_, c_);
  }

  explicit operator bool() const { return placed_; }

 private:
  friend class Board<Numbers>;

  // Only the board makes placements, after its table has accepted the number or not.
  Placement(Board<Numbers>& board, int r, int c, int v, bool accepted)
      : board_(board), r_(r), c_(c), placed_(accepted) {
    if (placed_) board_.place(r_, c_, v);
  }

  Board<Numbers>& board_;
  int r_;
  int c_;
  bool placed_;
};

// The state of one search: the cells and the table of the numbers placed in them.
template <class Numbers>
class Board {
 public:
  explicit Board(Numbers numbers) : numbers_(numbers) {}

  int operator()(int r, int c) const { return square_(r, c); }

  // A number that stands in its cell for the whole search.
  void fix(int r, int c, int v) { place(r, c, v); }

  // A candidate of a loop: skipped when already placed.
  Placement<Numbers> candidate(int r, int c, int v) { return {*this, r, c, v, numbers_.free(v)}; }

  // A forced value: accepted only within the search's numbers and when not yet placed.
  Placement<Numbers> forced(int r, int c, int v) { return {*this, r, c, v, numbers_.admits(v)}; }

  // The last forced cell of a search is only tested: nothing follows it.
  bool admits(int v) const { return numbers_.admits(v); }

  // The cells placed so far: the work item of the steps taken.
  const Square& placed() const { return square_; }

  // The cells of a work item, placed for as long as the result lives.
  ItemPlacement<Numbers> place_item(const Square& item) { return {*this, item}; }

  // The square with the tested last cell written in.
  Square completed(int r, int c, int v) const {
    Square square = square_;
    square(r, c) = v;
    return square;
  }

 private:
  friend class Placement<Numbers>;
  friend class ItemPlacement<Numbers>;

  void place(int r, int c, int v) {
    square_(r, c) = v;
    numbers_.take(v);
  }
  void remove(int r, int c) {
    numbers_.release(square_(r, c));
    square_(r, c) = 0;
  }

  Square square_;
  Numbers numbers_;
};

}  // namespace sq4
