// A 5 x 5 square as the cell-by-cell searches report it: its 25 numbers, row by row, one byte
// each, so that the squares a parallel run holds back stay small.
#pragma once

#include <array>
#include <cstdint>

#include "sq5/step_list.hpp"

namespace sq5 {

struct Square {
  std::array<std::int8_t, cell_count> cells;

  constexpr int at(int r, int c) const { return cells[index_of({r, c})]; }

  friend constexpr bool operator==(const Square&, const Square&) = default;
};

}  // namespace sq5
