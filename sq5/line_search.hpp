// The pieces of the 5 x 5 searches that place whole lines: the board with its used-number flags,
// an element placed into a line and withdrawn, a forced cell, and the two kinds of exchange loop
// that vary the order of numbers already in the grid.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "frame/search/search.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/square.hpp"

namespace sq5 {

using frame::search::Flow;

// The 25 cells and one flag per number 1..25, set while the number is placed. No margins: a
// forced value is tested for the range 2..25 explicitly.
class LineBoard {
 public:
  int operator[](int at) const { return cells_[static_cast<std::size_t>(at)]; }
  int& operator[](int at) { return cells_[static_cast<std::size_t>(at)]; }

  std::uint32_t used() const { return used_; }
  // The numbers of 2..25 not placed, a bit each.
  std::uint32_t unused() const { return two_to_25 & ~used_; }
  bool is_used(int v) const { return (used_ & bit(v)) != 0; }
  bool acceptable(int v) const { return v >= 2 && v <= 25 && !is_used(v); }
  void take(int v) { used_ |= bit(v); }
  void release(int v) { used_ &= ~bit(v); }

  // Only the type cell's 1 placed, every other cell empty.
  void reset_with_one_at(int at) {
    cells_ = {};
    used_ = 0;
    cells_[static_cast<std::size_t>(at)] = 1;
    take(1);
  }

  static constexpr std::uint32_t two_to_25 = ((std::uint32_t{1} << 26) - 1) & ~std::uint32_t{3};

  Square square() const {
    Square square{};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      square.cells[i] = static_cast<std::int8_t>(cells_[i]);
    }
    return square;
  }

 private:
  std::array<int, 25> cells_{};
  std::uint32_t used_ = 0;
};

// Places the four members of `element` other than `shared` (the number already in the line's
// fifth cell), ascending, into `cells` in their order along the line, runs `next` and withdraws
// them.
template <class Next>
Flow with_element(LineBoard& board, const Element& element, int shared,
                  const std::array<int, 4>& cells, Next&& next) {
  std::size_t k = 0;
  for (const int v : element.members) {
    if (v == shared) continue;
    board[cells[k++]] = v;
    board.take(v);
  }
  const Flow flow = next();
  for (const int v : element.members) {
    if (v != shared) board.release(v);
  }
  return flow;
}

// The forced value `v` in cell `at`, if it is in 2..25 and free: placed while `next` runs. A
// value that fails drops the branch, and the loop around it goes on.
template <class Next>
Flow with_forced(LineBoard& board, int at, int v, Next&& next) {
  if (!board.acceptable(v)) return Flow::go_on;
  board[at] = v;
  board.take(v);
  const Flow flow = next();
  board.release(v);
  return flow;
}

// A free cell: the numbers 2..25 not placed, ascending, each placed while `next` runs.
template <class Next>
Flow with_each_free(LineBoard& board, int at, Next&& next) {
  for (std::uint32_t free = board.unused(); free != 0; free &= free - 1) {
    const int v = std::countr_zero(free);
    board[at] = v;
    board.take(v);
    const Flow flow = next();
    board.release(v);
    if (flow == Flow::stop) return flow;
  }
  return Flow::go_on;
}

// The exchange loop that keeps its exchanges: pass 0 leaves the cells as they are, pass t
// exchanges cell `x` with partner t without undoing the pass before, so that `x` holds in turn
// what `x` and each partner held when the loop began; `next` runs in every pass. A pass t of at
// least 1 whose `condition` fails right after its exchange ends the loop. After the loop the
// cells are put back as they were.
template <class Cells, std::size_t N, class Condition, class Next>
Flow keep_exchanges_while(Cells& cells, int x, const std::array<int, N>& partners,
                          Condition&& condition, Next&& next) {
  const auto before_x = cells[x];
  std::array<std::remove_cvref_t<decltype(cells[x])>, N> before{};
  for (std::size_t t = 0; t < N; ++t) before[t] = cells[partners[t]];
  Flow flow = next();
  for (std::size_t t = 0; t < N && flow == Flow::go_on; ++t) {
    std::swap(cells[x], cells[partners[t]]);
    if (!condition()) break;
    flow = next();
  }
  cells[x] = before_x;
  for (std::size_t t = 0; t < N; ++t) cells[partners[t]] = before[t];
  return flow;
}

// The exchange loop that keeps its exchanges, with `next` run only in the passes that bring a
// number of `wanted` (a bit each) into `x`.
template <class Cells, std::size_t N, class Next>
Flow keep_exchanges_bringing(Cells& cells, int x, const std::array<int, N>& partners,
                             std::uint32_t wanted, Next&& next) {
  return keep_exchanges_while(
      cells, x, partners, [] { return true; },
      [&] { return (wanted >> cells[x] & 1U) == 0 ? Flow::go_on : next(); });
}

template <class Cells, std::size_t N, class Next>
Flow keep_exchanges(Cells& cells, int x, const std::array<int, N>& partners, Next&& next) {
  return keep_exchanges_while(
      cells, x, partners, [] { return true; }, next);
}

// The exchange pass loop: pass 0 leaves the cells as they are, pass t exchanges cell `x` with
// partner t, runs `next` and exchanges them back, so that every pass starts from the same
// arrangement.
template <class Cells, std::size_t N, class Next>
Flow pass_exchanges(Cells& cells, int x, const std::array<int, N>& partners, Next&& next) {
  Flow flow = next();
  for (std::size_t t = 0; t < N && flow == Flow::go_on; ++t) {
    std::swap(cells[x], cells[partners[t]]);
    flow = next();
    std::swap(cells[x], cells[partners[t]]);
  }
  return flow;
}

}  // namespace sq5
