// A square table addressed by 1-based row and column, sized to the order.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frame/console.hpp"

namespace frame {

// Rows and columns run from 0 to N: row 0 and column 0 are part of the table but hold nothing
// of the square, as in a table of fixed capacity whose square starts at index 1.
class Grid {
 public:
  explicit Grid(int order)
      : order_(order < 0 ? 0 : order),
        stride_(order_ + 1),
        cells_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(stride_), 0) {}

  int order() const { return order_; }

  bool in_table(int r, int c) const { return r >= 0 && r <= order_ && c >= 0 && c <= order_; }

  int& operator()(int r, int c) { return cells_[index(r, c)]; }
  int operator()(int r, int c) const { return cells_[index(r, c)]; }

  // The N cells of row r, columns 1 to N.
  std::span<const int> row(int r) const {
    return {cells_.data() + index(r, 1), static_cast<std::size_t>(order_)};
  }

 private:
  std::size_t index(int r, int c) const {
    if (!in_table(r, c)) std::abort();  // a construction stepped outside its table
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(stride_) +
           static_cast<std::size_t>(c);
  }

  int order_;
  int stride_;
  std::vector<int> cells_;
};

// Rows 1..N, each cell right-aligned in `width` characters, each row ended by "\n".
inline void print_grid(Console& console, const Grid& grid, int width) {
  for (int r = 1; r <= grid.order(); ++r) {
    console.print_cells(grid.row(r), width);
    console.print("\n");
  }
}

}  // namespace frame
