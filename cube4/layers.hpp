// What a cube search hands to its visitor when a cube is complete: the numbers of the two
// layers it searched, 4 and 3; the other two follow from the kind of cube.
#pragma once

#include <array>
#include <cstdint>

namespace cube4 {

struct Layers {
  // at(layer, row, column) for layer 4 or 3, rows and columns 1..4.
  std::array<int, 32> cells{};
  constexpr int& at(int layer, int row, int column) {
    return cells[static_cast<std::size_t>((4 - layer) * 16 + (row - 1) * 4 + (column - 1))];
  }
  constexpr int at(int layer, int row, int column) const {
    return cells[static_cast<std::size_t>((4 - layer) * 16 + (row - 1) * 4 + (column - 1))];
  }
};

// What one work item found: the cubes counted below one outer value, and whether the item is
// the last of that value, after which the program prints the value's count.
struct ValueCount {
  int value;
  std::int64_t count;
  bool closes_value;
};

// The visitor of a count: only adds.
struct CubeCounter {
  std::int64_t count = 0;
  void operator()(const auto&) { ++count; }
};

}  // namespace cube4
