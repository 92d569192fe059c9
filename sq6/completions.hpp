// Sets of five numbers that complete a line: the element table of the type searches (the five
// numbers beside the 1) and the completion lists of their rows.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "frame/free_set.hpp"
#include "sq6/square.hpp"

namespace sq6 {

struct Completion {
  std::array<std::int8_t, 5> numbers;  // increasing
  std::uint64_t numbers_mask;          // bit v for each number v
};

constexpr std::uint64_t bit(int v) {
  return std::uint64_t{1} << v;
}

using frame::shifted_down;

// The mask with bit 63 - v for each bit v of `mask`: shifted, it gives the numbers s - v.
constexpr std::uint64_t reversed(std::uint64_t mask) {
  std::uint64_t result = 0;
  for (; mask != 0; mask &= mask - 1) result |= bit(63 - std::countr_zero(mask));
  return result;
}

// Every increasing set of five numbers of 2..36, none of them in `used` (bit v for the number
// v), summing to `sum`, in lexicographic order. The list is cleared first and grows as needed.
inline void list_completions(int sum, std::uint64_t used, std::vector<Completion>& list) {
  list.clear();
  const auto free = [&](int v) { return (used & bit(v)) == 0; };
  for (int a = 2; 5 * a + 10 <= sum; ++a) {
    if (!free(a)) continue;
    for (int b = a + 1; a + 4 * b + 6 <= sum; ++b) {
      if (!free(b)) continue;
      for (int c = b + 1; a + b + 3 * c + 3 <= sum; ++c) {
        if (!free(c)) continue;
        for (int d = c + 1; a + b + c + 2 * d + 1 <= sum; ++d) {
          if (!free(d)) continue;
          const int e = sum - a - b - c - d;
          if (e > largest_number || !free(e)) continue;
          list.push_back({{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b),
                           static_cast<std::int8_t>(c), static_cast<std::int8_t>(d),
                           static_cast<std::int8_t>(e)},
                          bit(a) | bit(b) | bit(c) | bit(d) | bit(e)});
        }
      }
    }
  }
}

// The 4739 sets of five numbers of 2..36 that sum to 110: with the 1, the lines through the
// cell that holds it.
inline const std::vector<Completion>& completions_of_one() {
  static const std::vector<Completion> table = [] {
    std::vector<Completion> list;
    list_completions(magic_constant - 1, 0, list);
    return list;
  }();
  return table;
}

}  // namespace sq6
