/*
 * Streams a formula's square through a buffer of 256 numbers, so memory stays constant whatever
 * the order.
 */
#include "odd/formulas.hpp"

#include <array>
#include <span>

namespace odd {

void print_formula_square(frame::Console& console, int n, Formula formula) {
  std::array<int, 256> cells{};
  for (int i = 1; i <= n; ++i) {
    // The inner loop advances j: 300 columns go out as 256, then 44.
    for (int j = 1; j <= n;) {
      std::size_t count = 0;
      for (; j <= n && count < cells.size(); ++j) cells[count++] = formula(n, i, j);
      console.print_cells(std::span(cells.data(), count), 4);
    }
    console.print("\n");
  }
}

}  // namespace odd
