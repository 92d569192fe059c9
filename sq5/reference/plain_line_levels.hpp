// The type searches from line sets run as they read, one nested level per numbered step, from a
// table of levels: a set level tries every element of its table in order, an exchange loop keeps
// its exchanges and tests its condition, a free cell tries 2..25, and each forced cell is 65
// less the other four cells of its line, tested for 2..25 and a free flag. Nothing more: a
// second reading of the three searches that the engine must agree with, item by item, and the
// count of the trials at each level.
//
// A forced cell that is only tested is placed here like any other: it is always among the last
// cells, so nothing below it can read its flag, and marking it makes the test of the next one
// refuse the same number, which is the "different from each other" of those tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "frame/search/search.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/square.hpp"
#include "sq5/step_list.hpp"

namespace sq5::plain_lines {

enum class LevelKind {
  set,       // an element holding the number in `cell`, none of its other members used
  exchange,  // the exchange loop on `cell` with `partners`
  free,      // `cell` takes each unused number of 2..25
};

struct Forced {
  Cell cell;
  Line line;
};

struct Level {
  LevelKind kind;
  Cell cell;
  Line line{};  // a set's line, whose cells other than `cell` receive the other members
  std::array<Cell, 3> partners{};
  int partner_count = 0;
  // A condition after each exchange: the number in `smaller` at most that in `larger`.
  Cell smaller = no_cell;
  Cell larger = no_cell;
  std::array<Forced, 3> forced{};
  int forced_count = 0;
};

constexpr Level set_through(Cell cell, Line line) {
  return {.kind = LevelKind::set, .cell = cell, .line = line};
}

// An exchange loop; forced cells and a condition are added by `forcing` and `while_ascending`.
constexpr Level exchange(Cell cell, std::initializer_list<Cell> partners) {
  Level level{.kind = LevelKind::exchange, .cell = cell};
  for (const Cell partner : partners) level.partners[level.partner_count++] = partner;
  return level;
}

constexpr Level free_cell(Cell cell) {
  return {.kind = LevelKind::free, .cell = cell};
}

constexpr Level forcing(Level level, std::initializer_list<Forced> forced) {
  for (const Forced& f : forced) level.forced[level.forced_count++] = f;
  return level;
}

constexpr Level while_ascending(Level level, Cell smaller, Cell larger) {
  level.smaller = smaller;
  level.larger = larger;
  return level;
}

// A search: where the 1 stands, the two sets through it that make a work item, the table the
// sets are drawn from, and the levels below the item.
struct LineSearchLevels {
  Cell type_cell;
  Line first_line;
  Line second_line;
  std::vector<Level> levels;
};

// For each level below the item, its trials (passes and candidates, before their forced
// cells), and the trials below which at least one square is found.
struct LevelTally {
  std::array<std::int64_t, 18> visited{};
  std::array<std::int64_t, 18> on_path{};
};

// Search A: the 1 at (1, 1); the sets of column 1 and row 1 are the item.
inline const LineSearchLevels& type_a_levels() {
  static const LineSearchLevels levels{
      {1, 1},
      column(1),
      row(1),
      {
          exchange({2, 1}, {{3, 1}, {4, 1}, {5, 1}}),
          set_through({2, 1}, row(2)),
          exchange({4, 1}, {{3, 1}, {5, 1}}),
          set_through({4, 1}, row(4)),
          exchange({3, 1}, {{5, 1}}),
          exchange({1, 5}, {{1, 2}, {1, 3}, {1, 4}}),
          exchange({2, 4}, {{2, 2}, {2, 3}, {2, 5}}),
          forcing(exchange({4, 2}, {{4, 3}, {4, 4}, {4, 5}}), {{{3, 3}, anti_diagonal}}),
          exchange({2, 2}, {{2, 3}, {2, 5}}),
          forcing(exchange({4, 4}, {{4, 3}, {4, 5}}), {{{5, 5}, main_diagonal}}),
          exchange({2, 3}, {{2, 5}}),
          forcing(exchange({4, 3}, {{4, 5}}), {{{3, 5}, column(5)}}),
          forcing(exchange({1, 3}, {{1, 2}, {1, 4}}), {{{5, 3}, column(3)}}),
          forcing(free_cell({3, 2}), {{{3, 4}, row(3)}}),
          forcing(exchange({1, 2}, {{1, 4}}), {{{5, 2}, column(2)}, {{5, 4}, column(4)}}),
      }};
  return levels;
}

// Search B: the 1 at (2, 1); the sets of column 1 and row 2 are the item.
inline const LineSearchLevels& type_b_levels() {
  static const LineSearchLevels levels{
      {2, 1},
      column(1),
      row(2),
      {
          exchange({1, 1}, {{3, 1}, {4, 1}, {5, 1}}),
          set_through({1, 1}, row(1)),
          exchange({4, 1}, {{3, 1}, {5, 1}}),
          set_through({4, 1}, row(4)),
          exchange({3, 1}, {{5, 1}}),
          exchange({2, 4}, {{2, 2}, {2, 3}, {2, 5}}),
          exchange({1, 5}, {{1, 2}, {1, 3}, {1, 4}}),
          forcing(exchange({4, 2}, {{4, 3}, {4, 4}, {4, 5}}), {{{3, 3}, anti_diagonal}}),
          exchange({2, 2}, {{2, 3}, {2, 5}}),
          forcing(exchange({4, 4}, {{4, 3}, {4, 5}}), {{{5, 5}, main_diagonal}}),
          exchange({2, 3}, {{2, 5}}),
          forcing(exchange({4, 3}, {{4, 5}}), {{{3, 5}, column(5)}}),
          forcing(exchange({1, 3}, {{1, 2}, {1, 4}}), {{{5, 3}, column(3)}}),
          exchange({1, 2}, {{1, 4}}),
          forcing(free_cell({3, 2}), {{{3, 4}, row(3)}, {{5, 2}, column(2)}, {{5, 4}, column(4)}}),
      }};
  return levels;
}

// Search F: the 1 at (3, 3); the sets of row 3 and column 3 are the item.
inline const LineSearchLevels& type_f_levels() {
  static const LineSearchLevels levels{
      {3, 3},
      row(3),
      column(3),
      {
          set_through({3, 3}, main_diagonal),
          set_through({3, 3}, anti_diagonal),
          free_cell({1, 2}),
          exchange({1, 1}, {{2, 2}, {4, 4}, {5, 5}}),
          exchange({1, 3}, {{2, 3}, {4, 3}}),
          forcing(exchange({1, 5}, {{2, 4}, {4, 2}, {5, 1}}), {{{1, 4}, row(1)}}),
          free_cell({2, 1}),
          exchange({3, 1}, {{3, 2}, {3, 4}}),
          forcing(exchange({5, 1}, {{4, 2}, {2, 4}}), {{{4, 1}, column(1)}}),
          exchange({2, 2}, {{4, 4}, {5, 5}}),
          while_ascending(exchange({3, 2}, {{3, 4}, {3, 5}}), {3, 1}, {3, 5}),
          forcing(exchange({4, 2}, {{2, 4}}), {{{5, 2}, column(2)}}),
          while_ascending(exchange({3, 4}, {{3, 5}}), {3, 1}, {3, 5}),
          forcing(exchange({4, 4}, {{5, 5}}), {{{5, 4}, column(4)}}),
          forcing(while_ascending(exchange({2, 3}, {{4, 3}, {5, 3}}), {1, 3}, {5, 3}),
                  {{{2, 5}, row(2)}}),
          forcing(while_ascending(exchange({4, 3}, {{5, 3}}), {1, 3}, {5, 3}), {{{4, 5}, row(4)}}),
      }};
  return levels;
}

// The searches' tables with indices from 1: every element (A and B), the elements with 1 (F).
inline std::span<const Element> all_elements() {
  return element_table().elements;
}

// The work items of a search: pairs (i, j) of sets through the 1 for the first and second line,
// the second sharing no other member with the first. A: i < j, i up to c - 1; B: any i and j;
// F: i < j.
enum class ItemOrder { first_before_second, any };

inline std::vector<std::array<int, 2>> items_of(std::span<const Element> with_one,
                                                ItemOrder order) {
  std::vector<std::array<int, 2>> items;
  const int c = static_cast<int>(with_one.size());
  for (int i = 1; i <= c; ++i) {
    for (int j = order == ItemOrder::any ? 1 : i + 1; j <= c; ++j) {
      bool disjoint = true;
      for (const int v : with_one[static_cast<std::size_t>(j - 1)].members) {
        if (v != 1 && with_one[static_cast<std::size_t>(i - 1)].holds(v)) disjoint = false;
      }
      if (disjoint) items.push_back({i, j});
    }
  }
  return items;
}

// The levels of one search run plainly below its items.
class PlainLineSearch {
 public:
  // `with_one`: the sets the item's indices name; `sets`: those the set levels try, in order.
  PlainLineSearch(const LineSearchLevels& levels, std::span<const Element> with_one,
                  std::span<const Element> sets)
      : levels_(levels), with_one_(with_one), sets_(sets) {}

  // The squares below item (i, j), each handed to `sink` as it is met; their number.
  template <class Sink>
  std::int64_t count(const std::array<int, 2>& item, Sink&& sink, LevelTally* tally = nullptr) {
    grid_ = {};
    used_ = {};
    found_ = 0;
    tally_ = tally;
    place(levels_.type_cell, 1);
    place_set(with_one_[static_cast<std::size_t>(item[0] - 1)], levels_.type_cell,
              levels_.first_line);
    place_set(with_one_[static_cast<std::size_t>(item[1] - 1)], levels_.type_cell,
              levels_.second_line);
    level(0, sink);
    return found_;
  }

 private:
  int& at(Cell cell) { return grid_[static_cast<std::size_t>(index_of(cell))]; }

  void place(Cell cell, int v) {
    at(cell) = v;
    used_[static_cast<std::size_t>(v)] = true;
  }

  bool acceptable(int v) const { return v >= 2 && v <= 25 && !used_[static_cast<std::size_t>(v)]; }

  // The members other than the number in `shared`, ascending, into the other cells of `line`
  // in their order along it.
  void place_set(const Element& element, Cell shared, Line line) {
    std::size_t k = 0;
    const auto cells = cells_of(line);
    for (const int v : element.members) {
      if (v == at(shared)) continue;
      while (cells[k] == shared) ++k;
      place(cells[k++], v);
    }
  }

  void withdraw_set(const Element& element, Cell shared) {
    for (const int v : element.members) {
      if (v != at(shared)) used_[static_cast<std::size_t>(v)] = false;
    }
  }

  template <class Sink>
  void level(std::size_t k, Sink& sink) {
    if (k == levels_.levels.size()) {
      ++found_;
      Square square{};
      for (std::size_t i = 0; i < grid_.size(); ++i) {
        square.cells[i] = static_cast<std::int8_t>(grid_[i]);
      }
      sink(square);
      return;
    }
    const Level& here = levels_.levels[k];
    switch (here.kind) {
      case LevelKind::set:
        for (const Element& element : sets_) {
          bool fits = element.holds(at(here.cell));
          for (const int v : element.members) {
            if (v != at(here.cell) && used_[static_cast<std::size_t>(v)]) fits = false;
          }
          if (!fits) continue;
          place_set(element, here.cell, here.line);
          trial(k, sink);
          withdraw_set(element, here.cell);
        }
        return;
      case LevelKind::free:
        for (int v = 2; v <= 25; ++v) {
          if (!acceptable(v)) continue;
          place(here.cell, v);
          trial(k, sink);
          used_[static_cast<std::size_t>(v)] = false;
        }
        return;
      case LevelKind::exchange: {
        const int before_x = at(here.cell);
        std::array<int, 3> before{};
        for (int t = 0; t < here.partner_count; ++t) {
          before[static_cast<std::size_t>(t)] = at(here.partners[static_cast<std::size_t>(t)]);
        }
        for (int t = 0; t <= here.partner_count; ++t) {
          if (t > 0) {
            std::swap(at(here.cell), at(here.partners[static_cast<std::size_t>(t - 1)]));
            if (here.smaller != no_cell && at(here.smaller) > at(here.larger)) break;
          }
          trial(k, sink);
        }
        at(here.cell) = before_x;
        for (int t = 0; t < here.partner_count; ++t) {
          at(here.partners[static_cast<std::size_t>(t)]) = before[static_cast<std::size_t>(t)];
        }
        return;
      }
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
    const Level& here = levels_.levels[k];
    if (f == here.forced_count) {
      level(k + 1, sink);
      return;
    }
    const Forced& cell = here.forced[static_cast<std::size_t>(f)];
    int v = magic_constant;
    for (const Cell other : cells_of(cell.line)) {
      if (other != cell.cell) v -= at(other);
    }
    if (!acceptable(v)) return;
    place(cell.cell, v);
    forced(k, f + 1, sink);
    used_[static_cast<std::size_t>(v)] = false;
  }

  const LineSearchLevels& levels_;
  std::span<const Element> with_one_;
  std::span<const Element> sets_;
  std::array<int, cell_count> grid_{};
  std::array<bool, largest_number + 1> used_{};
  std::int64_t found_ = 0;
  LevelTally* tally_ = nullptr;
};

}  // namespace sq5::plain_lines
