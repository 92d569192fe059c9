// The table a construction writes into, and the printing of the square it holds. A table may
// be larger than its square: the cells beyond row and column N hold what a construction places
// past the square, and are never printed.
#pragma once

#include <utility>

#include "frame/console.hpp"
#include "frame/grid.hpp"

namespace even {

// Swaps the numbers of two cells.
inline void exchange(frame::Grid& table, int r1, int c1, int r2, int c2) {
  std::swap(table(r1, c1), table(r2, c2));
}

// Rows 1..N of the square of order N, columns 1..N, each cell in "%4d", each row ended by "\n".
inline void print_square(frame::Console& console, const frame::Grid& table, int n) {
  for (int r = 1; r <= n; ++r) {
    console.print_cells(table.row(r).first(static_cast<std::size_t>(n)), 4);
    console.print("\n");
  }
}

}  // namespace even
