// The step lists of the 5 x 5 cell-by-cell searches: the number 1 stands in the type cell for the
// whole run, and 24 steps fill the other cells, one cell each, in the order of the list. A free
// step tries the free numbers in ascending order, all of them or those above the number of another
// cell; a forced step takes 65 less the other four cells of its line; the last step (or the last
// two) completes the square. A list is data, written so that it reads like its table, and
// `check` finds the mistakes a typed list can hold.
#pragma once

#include <array>
#include <cstdint>

namespace sq5 {

inline constexpr int order = 5;
inline constexpr int largest_number = order * order;
inline constexpr int magic_constant = order * (largest_number + 1) / 2;
inline constexpr int cell_count = order * order;
inline constexpr int line_count = 2 * order + 2;
inline constexpr int step_count = cell_count - 1;

// A cell by 1-based row (from the top) and column (from the left); {0, 0} is no cell.
struct Cell {
  int row;
  int column;
  friend constexpr bool operator==(Cell, Cell) = default;
};

inline constexpr Cell no_cell{0, 0};

constexpr bool on_board(Cell cell) {
  return cell.row >= 1 && cell.row <= order && cell.column >= 1 && cell.column <= order;
}

// Cells numbered row by row from 0, as a square's cells are stored.
constexpr int index_of(Cell cell) {
  return (cell.row - 1) * order + (cell.column - 1);
}

// Rows 1 to 5 are lines 0 to 4, columns 1 to 5 lines 5 to 9, then the main diagonal
// ((1, 1) to (5, 5)) and the anti-diagonal ((1, 5) to (5, 1)).
struct Line {
  int index;
  friend constexpr bool operator==(Line, Line) = default;
};

constexpr Line row(int r) {
  return {r - 1};
}
constexpr Line column(int c) {
  return {order + c - 1};
}
inline constexpr Line main_diagonal{2 * order};
inline constexpr Line anti_diagonal{2 * order + 1};

// The five cells of a line, in order along it.
constexpr std::array<Cell, order> cells_of(Line line) {
  std::array<Cell, order> cells{};
  for (int k = 0; k < order; ++k) {
    const int i = line.index;
    if (i < order) {
      cells[k] = {i + 1, k + 1};
    } else if (i < 2 * order) {
      cells[k] = {k + 1, i - order + 1};
    } else if (i == main_diagonal.index) {
      cells[k] = {k + 1, k + 1};
    } else {
      cells[k] = {k + 1, order - k};
    }
  }
  return cells;
}

constexpr bool contains(Line line, Cell cell) {
  for (const Cell on_line : cells_of(line)) {
    if (on_line == cell) return true;
  }
  return false;
}

enum class Kind {
  free,       // the free numbers (or those above the start cell's number) in ascending order
  forced,     // 65 less the other four cells of the line, if that number is free
  test_only,  // forced, and the square is complete when the number is free
  untested,   // forced and not tested: the one number left, once every other cell is distinct
};

struct Step {
  Cell cell;
  Kind kind;
  Line line;         // the forcing line of a forced step
  Cell start_after;  // a free step's candidates start above this cell's number; no_cell: all
};

constexpr Step free_ascending(Cell cell) {
  return {cell, Kind::free, {-1}, no_cell};
}
constexpr Step free_above(Cell cell, Cell start_after) {
  return {cell, Kind::free, {-1}, start_after};
}
constexpr Step forced(Cell cell, Line line) {
  return {cell, Kind::forced, line, no_cell};
}
constexpr Step test_only(Cell cell, Line line) {
  return {cell, Kind::test_only, line, no_cell};
}
constexpr Step untested(Cell cell, Line line) {
  return {cell, Kind::untested, line, no_cell};
}

struct StepList {
  Cell type_cell;      // holds 1 from the start
  Line untested_line;  // the one line no step forces: it sums to 65 once the others do
  std::array<Step, step_count> steps;
};

// What `check` finds wrong with a list; `none` for a good one.
enum class ListError {
  none,
  type_cell_off_board,
  cell_off_board,
  cell_not_owned_once,           // a cell besides the type cell owned by no step, or by two
  type_cell_owned,               // a step owns the type cell
  forced_cell_off_its_line,      // a forced step's cell is not on its line
  forced_before_its_line,        // a forced step's line has another cell placed after it
  start_cell_not_placed_before,  // a free step starts from a cell not placed before it
  start_cell_on_forced_step,     // a forced step names a start cell
  completing_step_not_last,      // test-only or untested other than at the end of the list
  list_does_not_complete,        // the last step neither tests nor follows a tested step
  untested_line_forces,          // the untested line forces a step
  line_forces_nothing,           // a line other than the untested one forces no step
};

// The position in the list of the step that owns `cell`, -1 for the type cell, or step_count
// when no step owns it.
constexpr int position_of(const StepList& list, Cell cell) {
  if (cell == list.type_cell) return -1;
  for (int i = 0; i < step_count; ++i) {
    if (list.steps[i].cell == cell) return i;
  }
  return step_count;
}

constexpr ListError check(const StepList& list) {
  if (!on_board(list.type_cell)) return ListError::type_cell_off_board;
  std::array<int, cell_count> owners{};
  for (const Step& step : list.steps) {
    if (!on_board(step.cell)) return ListError::cell_off_board;
    if (step.cell == list.type_cell) return ListError::type_cell_owned;
    ++owners[index_of(step.cell)];
  }
  for (int i = 0; i < cell_count; ++i) {
    if (i != index_of(list.type_cell) && owners[i] != 1) return ListError::cell_not_owned_once;
  }
  std::array<bool, line_count> forcing{};
  for (int i = 0; i < step_count; ++i) {
    const Step& step = list.steps[i];
    if (step.kind == Kind::free) {
      if (step.start_after != no_cell && position_of(list, step.start_after) >= i) {
        return ListError::start_cell_not_placed_before;
      }
      continue;
    }
    if (step.start_after != no_cell) return ListError::start_cell_on_forced_step;
    if (step.line.index < 0 || step.line.index >= line_count || !contains(step.line, step.cell)) {
      return ListError::forced_cell_off_its_line;
    }
    for (const Cell other : cells_of(step.line)) {
      if (other != step.cell && position_of(list, other) >= i) {
        return ListError::forced_before_its_line;
      }
    }
    forcing[step.line.index] = true;
    const bool last = i == step_count - 1;
    const bool before_untested = i == step_count - 2 && list.steps[i + 1].kind == Kind::untested;
    if (step.kind == Kind::test_only && !last && !before_untested) {
      return ListError::completing_step_not_last;
    }
    if (step.kind == Kind::untested && !last) return ListError::completing_step_not_last;
  }
  const Kind last = list.steps[step_count - 1].kind;
  const bool completes =
      last == Kind::test_only ||
      (last == Kind::untested && list.steps[step_count - 2].kind == Kind::test_only);
  if (!completes) return ListError::list_does_not_complete;
  for (int l = 0; l < line_count; ++l) {
    if (l == list.untested_line.index && forcing[l]) return ListError::untested_line_forces;
    if (l != list.untested_line.index && !forcing[l]) return ListError::line_forces_nothing;
  }
  return ListError::none;
}

}  // namespace sq5
