// The step engine of the 5 x 5 cell-by-cell searches. It meets the squares of a step list in the
// list's own order, which is the ascending order of the numbers of its free steps taken in list
// order, and does less work per trial:
// - the free numbers are a bit mask, its candidates visited in ascending order, a forced number
//   accepted or rejected by one bit test;
// - a cell whose line has no other cell left unknown is derived at once, before the list reaches
//   it, and a line is tested as soon as its last cell is known;
// - a free step's candidates are filtered in bulk: each cell derived after it whose number moves
//   by one as the candidate does (65 less the candidate and known cells, or a chain of such
//   derivations) must find a free number, all candidates at once by a shift of the free mask
//   (or of its mirror image), and a line completed must reach 65;
// - a line left with two unknown cells must still have a pair of free numbers that completes it,
//   for all candidates at once against the sums of all pairs of free numbers when its rest moves
//   with the candidate.
// Each of these only skips subtrees that cannot complete a square, so the squares met and their
// order are those of the plain list. What to derive and test after each free step is planned
// from the list at compile time, so the search does only sums and bit operations.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "frame/free_set.hpp"
#include "frame/search/search.hpp"
#include "sq5/square.hpp"
#include "sq5/step_list.hpp"

namespace sq5 {

using frame::search::Flow;

namespace plan {

enum class Act {
  only_number,     // filter: the line's other cells are known, so the candidate is the rest
  derive,          // the line's last unknown cell takes the rest, if it is free
  test_sum,        // the line is complete: the rest is 0
  test_free,       // the line's last unknown cell is a free step's: the rest must be free
  test_free_pair,  // the line's two unknown cells need two free numbers summing to the rest
};

// Where a known cell's number comes from while a free step's candidates are filtered: the cell
// itself (known before the step), the candidate, or the derivation of that index in the step.
inline constexpr int from_cell = -1;
inline constexpr int from_candidate = -2;

// One action on one line; its rest is 65 less the line's cells known at that point. As a
// function of the free step's candidate v, the rest is `coefficient` v + a term that does not
// depend on v.
struct Action {
  Act act;
  int line;
  int cell;  // the derived cell
  std::array<int, order> known;
  std::array<int, order> source;
  int known_count;
  int coefficient;
};

inline constexpr int most_actions = 2 * cell_count + 2 * line_count;

struct FreeStep {
  int cell;
  int start_after;  // the cell whose number the candidates start above; -1: from 2
  std::array<Action, line_count> filters;  // only_number
  int filter_count;
  std::array<Action, most_actions> actions;  // after each placement, in this order
  int action_count;
};

struct Plan {
  std::array<FreeStep, step_count> free_steps;
  int free_count;
  // The free steps before the list's first forced step: the main routine.
  int main_routine_free_steps;
};

constexpr int unknown_count(Line line, const std::array<bool, cell_count>& known) {
  int count = 0;
  for (const Cell on_line : cells_of(line)) count += known[index_of(on_line)] ? 0 : 1;
  return count;
}

// The lines through a forced step's cell, its own line first.
constexpr std::array<Line, line_count> lines_by_preference(const Step& step) {
  std::array<Line, line_count> lines{};
  lines[0] = step.line;
  int count = 1;
  for (int l = 0; l < line_count; ++l) {
    if (Line{l} != step.line) lines[count++] = Line{l};
  }
  return lines;
}

// The actions of one free step, as they are planned.
class StepPlanner {
 public:
  constexpr StepPlanner(FreeStep& step, const std::array<bool, cell_count>& known)
      : step_(step), known_(known) {}

  constexpr void add(Act act, Line line, int cell = -1) {
    Action action{act, line.index, cell, {}, {}, 0, 0};
    int coefficient = 0;
    for (const Cell on_line : cells_of(line)) {
      const int at = index_of(on_line);
      if (!known_[at]) continue;
      int source = from_cell;
      if (at == step_.cell) {
        source = from_candidate;
        coefficient -= 1;
      }
      for (int k = 0; k < step_.action_count; ++k) {
        const Action& earlier = step_.actions[k];
        if (earlier.act == Act::derive && earlier.cell == at) {
          source = k;
          coefficient -= earlier.coefficient;
        }
      }
      action.known[action.known_count] = at;
      action.source[action.known_count++] = source;
    }
    action.coefficient = coefficient;
    if (act == Act::only_number) {
      step_.filters[step_.filter_count++] = action;
    } else {
      step_.actions[step_.action_count++] = action;
    }
  }

 private:
  FreeStep& step_;
  const std::array<bool, cell_count>& known_;
};

constexpr Plan make_plan(const StepList& list) {
  Plan plan{};
  std::array<bool, cell_count> known{};
  known[index_of(list.type_cell)] = true;
  std::array<bool, line_count> free_tested{};
  bool forced_met = false;
  for (int i = 0; i < step_count; ++i) {
    const Step& step = list.steps[i];
    if (step.kind != Kind::free) {
      forced_met = true;
      continue;
    }
    if (!forced_met) ++plan.main_routine_free_steps;
    FreeStep& free_step = plan.free_steps[plan.free_count++];
    free_step.cell = index_of(step.cell);
    free_step.start_after = step.start_after == no_cell ? -1 : index_of(step.start_after);
    StepPlanner planner(free_step, known);
    std::array<int, line_count> unknown_before{};
    for (int l = 0; l < line_count; ++l) unknown_before[l] = unknown_count(Line{l}, known);
    for (int l = 0; l < line_count; ++l) {
      if (contains(Line{l}, step.cell) && unknown_before[l] == 1) {
        planner.add(Act::only_number, Line{l});
      }
    }
    known[free_step.cell] = true;
    // Derive the earliest forced cell of the list that some line fixes, test the lines that it
    // completes, and start again, until no line fixes a forced cell.
    for (bool derived = true; derived;) {
      derived = false;
      for (int j = 0; j < step_count && !derived; ++j) {
        const Step& later = list.steps[j];
        if (later.kind == Kind::free || known[index_of(later.cell)]) continue;
        for (const Line line : lines_by_preference(later)) {
          if (!contains(line, later.cell) || unknown_count(line, known) != 1) continue;
          planner.add(Act::derive, line, index_of(later.cell));
          known[index_of(later.cell)] = true;
          for (int l = 0; l < line_count; ++l) {
            if (Line{l} != line && contains(Line{l}, later.cell) &&
                unknown_count(Line{l}, known) == 0) {
              planner.add(Act::test_sum, Line{l});
            }
          }
          derived = true;
          break;
        }
      }
    }
    for (int l = 0; l < line_count; ++l) {
      const int unknown = unknown_count(Line{l}, known);
      if (unknown == 1 && !free_tested[l]) {
        planner.add(Act::test_free, Line{l});
        free_tested[l] = true;
      } else if (unknown == 2 && unknown_before[l] != 2) {
        planner.add(Act::test_free_pair, Line{l});
      }
    }
  }
  return plan;
}

}  // namespace plan

// The free numbers, bit v for the number v (only 2..25 are ever free), with their mirror image.
using FreeNumbers = frame::FreeSet<0, 63>;

// The sums of two distinct free numbers: bit s for the sum s, and the same as a mirror image
// (bit 63 - s), from which the numbers v for which sum - v is such a sum are one shift away.
struct PairSums {
  std::uint64_t set;
  std::uint64_t mirror;

  // The numbers v for which v + offset is a pair's sum.
  constexpr std::uint64_t moved(int offset) const { return frame::shifted_down(set, offset); }
  // The numbers v for which sum - v is a pair's sum.
  constexpr std::uint64_t completing(int sum) const {
    return frame::shifted_down(mirror, 63 - sum);
  }
};

// Only the halves asked for are made; the others are left empty.
template <bool set, bool mirror>
constexpr PairSums pair_sums(const FreeNumbers& free) {
  PairSums sums{0, 0};
  for (std::uint64_t rest = free.mask(); rest != 0;) {
    const int a = std::countr_zero(rest);
    rest &= rest - 1;
    if constexpr (set) sums.set |= rest << a;
    if constexpr (mirror)
      sums.mirror |= (free.mirror() & ((std::uint64_t{1} << (63 - a)) - 1)) >> a;
  }
  return sums;
}

// Two distinct free numbers sum to `sum`.
constexpr bool has_pair(const FreeNumbers& free, int sum) {
  const std::uint64_t halves = (sum & 1) == 0 ? std::uint64_t{1} << ((sum / 2) & 63) : 0;
  return (free.mask() & free.completing(sum) & ~halves) != 0;
}

// The numbers above v.
constexpr std::uint64_t above(int v) {
  return ~((std::uint64_t{2} << v) - 1);
}

// The search of one step list, which must pass `check`. Its work items are the numbers of its
// first free steps: those of the main routine (the steps up to the first forced step) and
// `extra_item_steps` more (or fewer, when negative). The type cell holds 1, or the number given.
template <const StepList& list, int extra_item_steps = 0>
requires(check(list) == ListError::none) class CellSearch {
  static constexpr plan::Plan plan_ = plan::make_plan(list);

 public:
  static constexpr int item_steps = plan_.main_routine_free_steps + extra_item_steps;
  static_assert(item_steps >= 1 && item_steps <= plan_.free_count);

  // The numbers of the first free steps, in list order.
  using Item = std::array<std::int8_t, item_steps>;
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  explicit CellSearch(int type_number = 1)
      : first_free_(FreeNumbers::range(1, largest_number).without(type_number)) {
    square_.cells.fill(0);
    square_.cells[index_of(list.type_cell)] = static_cast<std::int8_t>(type_number);
    only_.fill(~std::uint64_t{0});
  }

  std::vector<Item> items() const {
    CellSearch state = *this;
    std::vector<Item> items;
    auto collect = [&] {
      Item item;
      for (int k = 0; k < item_steps; ++k) {
        item[k] = state.square_.cells[plan_.free_steps[k].cell];
      }
      items.push_back(item);
      return Flow::go_on;
    };
    state.free_step<0, item_steps>(first_free_, collect);
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    for (int k = 0; k < item_steps; ++k) only_[k] = std::uint64_t{1} << item[k];
    Completed<Sink> complete{*this, sink};
    const Flow flow = free_step<0, plan_.free_count>(first_free_, complete);
    only_.fill(~std::uint64_t{0});
    return flow;
  }

 private:
  // What the last step reaches: a completed square, handed to the sink, which also answers the
  // steps' question whether the run must stop. The question is asked out of line: inlined into
  // the steps, its read of the run's stop flag changes how the compiler lays out all the steps
  // below it, at a cost of 2 % more instructions in the F search.
  template <class Sink>
  struct Completed {
    const CellSearch& search;
    Sink& sink;
    Flow operator()() { return sink(static_cast<const Square&>(search.square_)); }
    [[gnu::noinline]] bool stop_requested() const { return frame::search::stop_requested(sink); }
  };

  template <plan::Action action>
  int rest() const {
    return [&]<std::size_t... k>(std::index_sequence<k...>) {
      return (magic_constant - ... - square_.cells[action.known[k]]);
    }
    (std::make_index_sequence<action.known_count>{});
  }

  // The candidates that pass the step's filters: a line whose other cells are all known takes
  // one number, and every derived cell and every tested line whose rest moves with the
  // candidate by +1 or -1 (or not at all) must find a free number, or a zero sum, for it.
  template <int f>
  std::uint64_t filtered(const FreeNumbers& free) const {
    static constexpr plan::FreeStep step = plan_.free_steps[f];
    std::uint64_t candidates = free.mask();
    [&]<std::size_t... k>(std::index_sequence<k...>) {
      ((candidates &= only_number(rest<step.filters[k]>())), ...);
    }
    (std::make_index_sequence<step.filter_count>{});
    // The rest of each action with the candidate taken as 0: the term that does not move.
    std::array<int, step.action_count> term{};
    [&]<std::size_t... k>(std::index_sequence<k...>) {
      ((term[k] = term_of<step.actions[k]>(term),
        candidates &= passing<step.actions[k]>(term[k], free)),
       ...);
    }
    (std::make_index_sequence<step.action_count>{});
    // A line left with two unknown cells needs two free numbers that sum to its rest: the sums
    // of all pairs at once, when some candidate is left to test.
    if constexpr (moving_pairs(step, 1) || moving_pairs(step, -1)) {
      if (candidates != 0) {
        const PairSums sums = pair_sums<moving_pairs(step, 1), moving_pairs(step, -1)>(free);
        [&]<std::size_t... k>(std::index_sequence<k...>) {
          ((candidates &= pair_passing<step.actions[k]>(term[k], sums)), ...);
        }
        (std::make_index_sequence<step.action_count>{});
      }
    }
    return candidates;
  }

  // The step has a line with two unknown cells whose rest has this coefficient.
  static constexpr bool moving_pairs(const plan::FreeStep& step, int coefficient) {
    for (int k = 0; k < step.action_count; ++k) {
      const plan::Action& action = step.actions[k];
      if (action.act == plan::Act::test_free_pair && action.coefficient == coefficient) {
        return true;
      }
    }
    return false;
  }

  // The candidates v for which a line with two unknown cells and the rest coefficient v + term
  // has a pair of free numbers for them.
  template <plan::Action action>
  static std::uint64_t pair_passing(int term, const PairSums& sums) {
    if constexpr (action.act == plan::Act::test_free_pair && action.coefficient == 1) {
      return sums.moved(term);
    } else if constexpr (action.act == plan::Act::test_free_pair && action.coefficient == -1) {
      return sums.completing(term);
    } else {
      return ~std::uint64_t{0};
    }
  }

  static constexpr std::uint64_t only_number(int v) {
    return static_cast<unsigned>(v) < 64 ? std::uint64_t{1} << v : 0;
  }

  template <plan::Action action, std::size_t size>
  int term_of(const std::array<int, size>& term) const {
    return [&]<std::size_t... k>(std::index_sequence<k...>) {
      return (magic_constant - ... -
              (action.source[k] == plan::from_cell        ? square_.cells[action.known[k]]
               : action.source[k] == plan::from_candidate ? 0
                                                          : term[action.source[k]]));
    }
    (std::make_index_sequence<action.known_count>{});
  }

  // The candidates v for which the action can hold, given its rest coefficient v + term.
  template <plan::Action action>
  static std::uint64_t passing(int term, const FreeNumbers& free) {
    constexpr int a = action.coefficient;
    constexpr std::uint64_t all = ~std::uint64_t{0};
    if constexpr (action.act == plan::Act::derive || action.act == plan::Act::test_free) {
      if constexpr (a == 1) return free.moved(term);
      if constexpr (a == -1) return free.completing(term);
      if constexpr (a == 0) return free.contains(term) ? all : 0;
    } else if constexpr (action.act == plan::Act::test_sum) {
      if constexpr (a == -1) return only_number(term);
      if constexpr (a == 1) return only_number(-term);
      if constexpr (a == 0) return term == 0 ? all : 0;
    }
    return all;
  }

  template <plan::Action action>
  bool apply(FreeNumbers& free) {
    const int sum = rest<action>();
    if constexpr (action.act == plan::Act::derive) {
      if (!free.contains(sum)) return false;
      square_.cells[action.cell] = static_cast<std::int8_t>(sum);
      free = free.without(sum);
      return true;
    } else if constexpr (action.act == plan::Act::test_sum) {
      return sum == 0;
    } else if constexpr (action.act == plan::Act::test_free) {
      return free.contains(sum);
    } else {
      return has_pair(free, sum);
    }
  }

  // Free step f and the steps below it, down to free step `last` (exclusive), where `reached`
  // is called with every cell up to there placed.
  template <int f, int last, class Reached>
  Flow free_step(FreeNumbers free, Reached& reached) {
    if constexpr (f == last) {
      return reached();
    } else {
      static constexpr plan::FreeStep step = plan_.free_steps[f];
      std::uint64_t candidates = filtered<f>(free);
      if constexpr (step.start_after >= 0) candidates &= above(square_.cells[step.start_after]);
      if constexpr (f < item_steps) candidates &= only_[f];
      for (; candidates != 0; candidates &= candidates - 1) {
        // A run that must stop leaves the item before the next number of the first step below
        // the item's steps.
        if constexpr (f == item_steps) {
          if (frame::search::stop_requested(reached)) return Flow::stop;
        }
        const int v = std::countr_zero(candidates);
        square_.cells[step.cell] = static_cast<std::int8_t>(v);
        FreeNumbers next = free.without(v);
        const bool holds = [&]<std::size_t... k>(std::index_sequence<k...>) {
          return (apply<step.actions[k]>(next) && ...);
        }
        (std::make_index_sequence<step.action_count>{});
        if (!holds) continue;
        if (free_step<f + 1, last>(next, reached) == Flow::stop) return Flow::stop;
      }
      return Flow::go_on;
    }
  }

  // The numbers free before the first step: all but the type cell's.
  FreeNumbers first_free_;
  Square square_;
  // The one candidate of each item step while an item runs; every number otherwise.
  std::array<std::uint64_t, item_steps> only_;
};

}  // namespace sq5
