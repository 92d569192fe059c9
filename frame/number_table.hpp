// One flag per number over the whole range a forced value can take, so that a single lookup
// tells whether a value may be placed: numbers outside the square's own numbers (the margins)
// and numbers already placed read as not available.
#pragma once

#include <array>
#include <cstdint>

namespace frame {

// The range of a forced value: the magic constant less the N - 1 largest numbers, up to the
// magic constant less the N - 1 smallest, for the numbers 1..largest of a line of `order` cells.
struct ForcedRange {
  int first;
  int last;
};

constexpr ForcedRange forced_range(int order, int largest, int magic_constant) {
  int largest_sum = 0;
  int smallest_sum = 0;
  for (int i = 0; i < order - 1; ++i) {
    largest_sum += largest - i;
    smallest_sum += 1 + i;
  }
  return {magic_constant - largest_sum, magic_constant - smallest_sum};
}

// A used-number table reads "placed" where this one reads "not available"; a free-number table
// reads "free" where this one reads "available": both senses are this one type.
template <int First, int Last>
class NumberTable {
  static_assert(First <= Last);

 public:
  // Numbers smallest..largest start available; every other index is a margin.
  constexpr NumberTable(int smallest, int largest) {
    for (int v = First; v <= Last; ++v) flag(v) = v >= smallest && v <= largest;
  }

  static constexpr int first_index = First;
  static constexpr int last_index = Last;

  // Any int may be asked about: indexes outside First..Last are not available either.
  constexpr bool available(int v) const { return v >= First && v <= Last && flag(v); }

  // Place and release are a matched pair; a number fixed for the whole run is taken once.
  constexpr void take(int v) { flag(v) = false; }
  constexpr void release(int v) { flag(v) = true; }

 private:
  constexpr bool& flag(int v) { return flags_[static_cast<std::size_t>(v - First)]; }
  constexpr bool flag(int v) const { return flags_[static_cast<std::size_t>(v - First)]; }

  std::array<bool, static_cast<std::size_t>(Last - First + 1)> flags_{};
};

}  // namespace frame
