// Levels 9 to 27 of the 6 x 6 type searches as their lists read, one nested level per row of
// the list: a cell exchanged in turn with the cells of its row (or column), or given every
// number that the free-number table shows free, in increasing order; then the cells that the
// level's lines force, each computed from its line and tested with one lookup. Nothing more:
// a second reading of the levels that the searches must agree with, item by item, and the
// measure of how many of their nodes lead to a square.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "sq6/square.hpp"

namespace sq6::plain {

using Cell = std::pair<int, int>;

enum class LineKind { row, column, diagonal, anti_diagonal };

// A forced cell and the line whose other five cells fix it.
struct Forced {
  Cell cell;
  LineKind line;
};

// One level: `cell` exchanged with the first `exchanges` cells of `with`, or (with no exchanges)
// given each free number; then the first `forced_count` cells of `forced`, in order.
struct Level {
  Cell cell;
  int exchanges = 0;
  std::array<Cell, 4> with{};
  int forced_count = 0;
  std::array<Forced, 3> forced{};
};

using Levels = std::array<Level, 19>;  // levels 9 to 27

constexpr Level exchange(Cell cell, std::array<Cell, 4> with, int exchanges) {
  return {cell, exchanges, with, 0, {}};
}
constexpr Level exchange(Cell cell, std::array<Cell, 4> with, int exchanges, Forced forced) {
  return {cell, exchanges, with, 1, {forced}};
}
constexpr Level free_number(Cell cell, std::array<Forced, 3> forced, int forced_count) {
  return {cell, 0, {}, forced_count, forced};
}

// Levels 9 to 19, the same for both types.
constexpr Level level_9 = exchange({5, 1}, {{{6, 1}}}, 1);
constexpr Level level_10 = exchange({1, 6}, {{{1, 2}, {1, 3}, {1, 4}, {1, 5}}}, 4);
constexpr Level level_11 = exchange({2, 5}, {{{2, 2}, {2, 3}, {2, 4}, {2, 6}}}, 4);
constexpr Level level_12 = exchange({3, 4}, {{{3, 2}, {3, 3}, {3, 5}, {3, 6}}}, 4);
constexpr Level level_13 =
    exchange({4, 3}, {{{4, 2}, {4, 4}, {4, 5}, {4, 6}}}, 4, {{5, 2}, LineKind::anti_diagonal});
constexpr Level level_14 = exchange({1, 2}, {{{1, 3}, {1, 4}, {1, 5}}}, 3);
constexpr Level level_15 = exchange({2, 2}, {{{2, 3}, {2, 4}, {2, 6}}}, 3);
constexpr Level level_16 = exchange({3, 2}, {{{3, 3}, {3, 5}, {3, 6}}}, 3);
constexpr Level level_17 =
    exchange({4, 2}, {{{4, 4}, {4, 5}, {4, 6}}}, 3, {{6, 2}, LineKind::column});
constexpr Level level_18 = exchange({3, 3}, {{{3, 5}, {3, 6}}}, 2);
constexpr Level level_19 = exchange({4, 4}, {{{4, 5}, {4, 6}}}, 2);
constexpr Level level_20 = free_number({5, 5}, {{{{6, 6}, LineKind::diagonal}}}, 1);
constexpr Level level_25 = exchange({1, 3}, {{{1, 4}}}, 1);
constexpr Level level_26 = exchange({2, 3}, {{{2, 4}}}, 1);
constexpr Level level_27 = free_number(
    {5, 3}, {{{{6, 3}, LineKind::column}, {{5, 4}, LineKind::row}, {{6, 4}, LineKind::row}}}, 3);

// The A type: levels 21 to 24 complete columns 5 and 6 from row 1 down.
inline constexpr Levels a_type_levels{
    level_9,
    level_10,
    level_11,
    level_12,
    level_13,
    level_14,
    level_15,
    level_16,
    level_17,
    level_18,
    level_19,
    level_20,
    exchange({1, 5}, {{{1, 3}, {1, 4}}}, 2),
    exchange({3, 5}, {{{3, 6}}}, 1),
    exchange({4, 5}, {{{4, 6}}}, 1, {{6, 5}, LineKind::column}),
    exchange({2, 6}, {{{2, 3}, {2, 4}}}, 2, {{5, 6}, LineKind::column}),
    level_25,
    level_26,
    level_27,
};

// The D type: levels 21 to 24 complete column 6 before column 5.
inline constexpr Levels d_type_levels{
    level_9,
    level_10,
    level_11,
    level_12,
    level_13,
    level_14,
    level_15,
    level_16,
    level_17,
    level_18,
    level_19,
    level_20,
    exchange({2, 6}, {{{2, 3}, {2, 4}}}, 2),
    exchange({3, 5}, {{{3, 6}}}, 1),
    exchange({4, 5}, {{{4, 6}}}, 1, {{5, 6}, LineKind::column}),
    exchange({1, 5}, {{{1, 3}, {1, 4}}}, 2, {{6, 5}, LineKind::column}),
    level_25,
    level_26,
    level_27,
};

// For each level 9 to 27, its trials, and the trials below which at least one square is found.
struct LevelTally {
  std::array<std::int64_t, 19> visited{};
  std::array<std::int64_t, 19> on_path{};
};

class PlainLevels {
 public:
  explicit PlainLevels(const Levels& levels) : levels_(levels) {}

  // The squares below `item` (rows 1 to 4 and column 1 filled, every other cell 0), each handed
  // to `sink` as it is met; their number.
  template <class Sink>
  std::int64_t count(const Square& item, Sink&& sink, LevelTally* tally = nullptr) {
    free_.fill(false);
    for (int v = 1; v <= largest_number; ++v) free_[index(v)] = true;
    for (int r = 1; r <= order; ++r) {
      for (int c = 1; c <= order; ++c) {
        grid_[r][c] = item.at(r, c);
        if (grid_[r][c] != 0) free_[index(grid_[r][c])] = false;
      }
    }
    found_ = 0;
    tally_ = tally;
    level(0, sink);
    return found_;
  }

 private:
  // The free-number table over every value a line can force, 111 less five different numbers
  // of 1..36: -59 to 96, the margins never free.
  static constexpr int lowest = -59;
  static constexpr int highest = 96;
  static constexpr std::size_t index(int v) { return static_cast<std::size_t>(v - lowest); }
  bool free(int v) const { return v >= lowest && v <= highest && free_[index(v)]; }

  int& at(Cell cell) { return grid_[cell.first][cell.second]; }

  void place(Cell cell, int v) {
    at(cell) = v;
    free_[index(v)] = false;
  }
  void release(Cell cell) {
    free_[index(at(cell))] = true;
    at(cell) = 0;
  }

  // The magic constant less the other five cells of the forced cell's line.
  int rest_of(const Forced& forced) {
    const auto [fr, fc] = forced.cell;
    int rest = magic_constant;
    for (int k = 1; k <= order; ++k) {
      Cell cell{};
      switch (forced.line) {
        case LineKind::row:
          cell = {fr, k};
          break;
        case LineKind::column:
          cell = {k, fc};
          break;
        case LineKind::diagonal:
          cell = {k, k};
          break;
        case LineKind::anti_diagonal:
          cell = {k, order + 1 - k};
          break;
      }
      if (cell != forced.cell) rest -= at(cell);
    }
    return rest;
  }

  template <class Sink>
  void level(std::size_t k, Sink& sink) {
    if (k == levels_.size()) {
      ++found_;
      Square square;
      for (int r = 1; r <= order; ++r) {
        for (int c = 1; c <= order; ++c) {
          square.cells[static_cast<std::size_t>(cell(r, c))] =
              static_cast<std::int8_t>(grid_[r][c]);
        }
      }
      sink(square);
      return;
    }
    const Level& here = levels_[k];
    if (here.exchanges == 0) {
      for (int v = 1; v <= largest_number; ++v) {
        if (!free(v)) continue;
        place(here.cell, v);
        trial(k, sink);
        release(here.cell);
      }
      return;
    }
    for (int t = 0; t <= here.exchanges; ++t) {
      const Cell other = t > 0 ? here.with[static_cast<std::size_t>(t - 1)] : here.cell;
      std::swap(at(here.cell), at(other));
      trial(k, sink);
      std::swap(at(here.cell), at(other));
    }
  }

  // One trial of level k: its forced cells, then the levels below.
  template <class Sink>
  void trial(std::size_t k, Sink& sink) {
    const std::int64_t before = found_;
    forced(k, 0, sink);
    if (tally_ != nullptr) {
      ++tally_->visited[k];
      if (found_ > before) ++tally_->on_path[k];
    }
  }

  template <class Sink>
  void forced(std::size_t k, int f, Sink& sink) {
    const Level& here = levels_[k];
    if (f == here.forced_count) {
      level(k + 1, sink);
      return;
    }
    const Forced& cell = here.forced[static_cast<std::size_t>(f)];
    const int v = rest_of(cell);
    if (!free(v)) return;
    place(cell.cell, v);
    forced(k, f + 1, sink);
    release(cell.cell);
  }

  const Levels& levels_;
  std::array<std::array<int, order + 1>, order + 1> grid_{};
  std::array<bool, static_cast<std::size_t>(highest - lowest + 1)> free_{};
  std::int64_t found_ = 0;
  LevelTally* tally_ = nullptr;
};

}  // namespace sq6::plain
