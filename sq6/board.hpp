// What the two 6 x 6 type searches share: the square being filled with its used-number table,
// the exchange trial, the forced cell, and the placing of a completion along a row or column.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "frame/free_set.hpp"
#include "frame/number_table.hpp"
#include "frame/search/search.hpp"
#include "sq6/completions.hpp"
#include "sq6/square.hpp"

namespace sq6 {

using frame::search::Flow;

// The used-number table of the A-type search: numbers 1..36 and no margins, so a forced number
// is tested against the range 2..36 before it is looked up.
class RangeTestedNumbers {
 public:
  bool available(int v) const { return v >= 2 && v <= largest_number && (used_ & bit(v)) == 0; }
  void take(int v) { used_ |= bit(v); }
  void release(int v) { used_ &= ~bit(v); }

 private:
  std::uint64_t used_ = 0;
};

// The used-number table of the D-type search: every number a line can force, 111 less five
// different numbers of 1..36, has a flag, and the margins read as used.
inline constexpr frame::ForcedRange forced_numbers =
    frame::forced_range(order, largest_number, magic_constant);
using MarginedNumbers = frame::NumberTable<forced_numbers.first, forced_numbers.last>;
static_assert(forced_numbers.first == -59 && forced_numbers.last == 96);

template <class Numbers>
class Board {
 public:
  explicit Board(Numbers numbers) : numbers_(numbers), initial_numbers_(numbers) {}

  int at(int r, int c) const { return square_.at(r, c); }
  const Square& square() const { return square_; }
  bool available(int v) const { return numbers_.available(v); }
  // The numbers placed, bit v for the number v; a released cell still shows its number, but
  // the number is no longer placed.
  std::uint64_t placed_numbers() const { return all_free.mask() & ~free_.mask(); }
  // The numbers not placed, bit v for the number v.
  std::uint64_t free_numbers() const { return free_.mask(); }

  // Places a number: it is written to its cell and marked used.
  void place(int r, int c, int v) {
    square_.cells[index(r, c)] = static_cast<std::int8_t>(v);
    take(v);
  }
  // Releases the number of a cell; the cell keeps it until it is written again.
  void release(int r, int c) { give_back(at(r, c)); }

  // The free numbers v for which each of `sums` less v is free, and each v + move of `moves`
  // too, as a bit mask (bit v): the candidates of a cell whose lines force those cells, all
  // tested at once.
  std::uint64_t candidates(std::initializer_list<int> sums,
                           std::initializer_list<int> moves) const {
    std::uint64_t mask = free_.mask();
    for (const int sum : sums) mask &= free_.completing(sum);
    for (const int move : moves) mask &= free_.moved(move);
    return mask;
  }
  // The numbers v of `numbers` for which sum - v is free, and those for which v + move is.
  std::uint64_t with_free_rest(std::uint64_t numbers, int sum) const {
    return numbers & free_.completing(sum);
  }
  std::uint64_t with_free_move(std::uint64_t numbers, int move) const {
    return numbers & free_.moved(move);
  }
  // Writes a number without marking it, for a forced cell that is only tested.
  void write(int r, int c, int v) { square_.cells[index(r, c)] = static_cast<std::int8_t>(v); }

  void exchange(std::pair<int, int> x, std::pair<int, int> y) {
    std::swap(square_.cells[index(x.first, x.second)], square_.cells[index(y.first, y.second)]);
  }

  // A completion along row r from column 2, or along column c in the rows `rows`, in
  // increasing order.
  void place_row(int r, const Completion& completion) {
    for (int k = 0; k < 5; ++k) place(r, k + 2, completion.numbers[static_cast<std::size_t>(k)]);
  }
  void release_row(int r) {
    for (int c = 2; c <= order; ++c) release(r, c);
  }
  void place_column(int c, const std::array<int, 5>& rows, const Completion& completion) {
    for (std::size_t k = 0; k < 5; ++k) place(rows[k], c, completion.numbers[k]);
  }
  void release_column(int c, const std::array<int, 5>& rows) {
    for (const int r : rows) release(r, c);
  }

  // Sets the board to a square whose nonzero cells are placed.
  void set(const Square& square) {
    numbers_ = initial_numbers_;
    free_ = all_free;
    square_ = square;
    for (const std::int8_t v : square_.cells) {
      if (v != 0) take(v);
    }
  }

  // An exchange trial of cell x with the cells ys of its row or column: the levels below run
  // with the row unchanged, then with x exchanged with each y in turn, the exchange undone
  // after each run, whatever it found.
  template <std::size_t k, class Next>
  Flow exchange_trial(std::pair<int, int> x, const std::array<std::pair<int, int>, k>& ys,
                      Next&& next) {
    for (std::size_t t = 0; t <= k; ++t) {
      if (t > 0) exchange(x, ys[t - 1]);
      const Flow flow = next();
      if (t > 0) exchange(x, ys[t - 1]);
      if (flow == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  // A forced cell: the number is tested with one lookup, placed while the levels below run,
  // then released.
  template <class Next>
  Flow forced(int r, int c, int v, Next&& next) {
    if (!numbers_.available(v)) return Flow::go_on;
    place(r, c, v);
    const Flow flow = next();
    give_back(v);
    return flow;
  }

  // What remains of the magic constant after the other cells of a line.
  int row_rest(int r, int skipped_column) const {
    int rest = magic_constant;
    for (int c = 1; c <= order; ++c) rest -= c == skipped_column ? 0 : at(r, c);
    return rest;
  }
  int column_rest(int c, int skipped_row) const {
    int rest = magic_constant;
    for (int r = 1; r <= order; ++r) rest -= r == skipped_row ? 0 : at(r, c);
    return rest;
  }

 private:
  static constexpr std::size_t index(int r, int c) { return static_cast<std::size_t>(cell(r, c)); }

  // Bit v for the number v.
  using FreeNumbers = frame::FreeSet<0, 63>;
  static constexpr FreeNumbers all_free = FreeNumbers::range(1, largest_number);

  void take(int v) {
    numbers_.take(v);
    free_.take(v);
  }
  void give_back(int v) {
    numbers_.release(v);
    free_.release(v);
  }

  Square square_;
  Numbers numbers_;
  Numbers initial_numbers_;
  // The free numbers as bit masks (bit v for the number v) with their mirror image.
  FreeNumbers free_ = all_free;
};

}  // namespace sq6
