// What a cube search hands to its visitor when a cube is complete: the numbers of the two
// layers it searched, 4 and 3; the other two follow from the kind of cube.
#pragma once

#include <array>
#include <cstdint>

#include "frame/search/search.hpp"

namespace cube4 {

using frame::search::Flow;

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

// Two counts in a row of one value are as one while the first does not close the value: the
// programs add a value's counts up and print from the sum only (the multiples of 10,000 it
// passes, and the value's count once it closes).
constexpr bool fold_value_counts(ValueCount& last, const ValueCount& next) {
  if (next.value != last.value || last.closes_value) return false;
  last.count += next.count;
  last.closes_value = next.closes_value;
  return true;
}

inline constexpr frame::search::Counted<ValueCount> cubes_by_value{
    .noun = "cubes",
    .objects = [](const ValueCount& found) { return found.count; },
    .fold = fold_value_counts,
};

// The visitor of a count: only adds.
struct CubeCounter {
  std::int64_t count = 0;
  void operator()(const auto&) { ++count; }
  void add(std::int64_t cubes) { count += cubes; }
};

// The visitor of one work item's count: adds, and passes on the question whether the run that
// `sink` feeds must stop, which the searches ask at their outer levels.
template <class Sink>
struct ItemCubeCounter {
  const Sink& sink;
  std::int64_t count = 0;
  void operator()(const auto&) { ++count; }
  void add(std::int64_t cubes) { count += cubes; }
  bool stop_requested() const { return frame::search::stop_requested(sink); }
};

}  // namespace cube4
