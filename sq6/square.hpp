// The 6 x 6 square of the searches: 36 cells addressed 1-based by row and column.
#pragma once

#include <array>
#include <cstdint>

namespace sq6 {

inline constexpr int order = 6;
inline constexpr int largest_number = order * order;
inline constexpr int magic_constant = order * (order * order + 1) / 2;

// The index of cell (r, c) in a square's cells.
constexpr int cell(int r, int c) {
  return (r - 1) * order + (c - 1);
}

struct Square {
  std::array<std::int8_t, order * order> cells{};

  constexpr int at(int r, int c) const { return cells[static_cast<unsigned>(cell(r, c))]; }
};

}  // namespace sq6
