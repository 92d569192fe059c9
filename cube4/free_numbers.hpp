// The free numbers 1..64 of a cube search as the frame's free set, with what the cube searches
// ask of it: candidate ranges, the shifted views by the sign of a candidate's move, and the
// sets closed under complements that a side of the symmetric search takes at once.
#pragma once

#include <bit>
#include <cstdint>

#include "frame/free_set.hpp"

namespace cube4 {

using Mask = std::uint64_t;

inline constexpr int largest = 64;
inline constexpr int magic_constant = 130;
// A number and its complement sum to this.
inline constexpr int complement_sum = 65;

// The candidates lo..hi (clipped to 1..64) as a mask, bit x - 1 for candidate x.
constexpr Mask candidates(int lo, int hi) {
  if (lo < 1) lo = 1;
  if (hi > largest) hi = largest;
  if (lo > hi) return 0;
  const Mask upto_hi = hi == largest ? ~Mask{0} : (Mask{1} << hi) - 1;
  return upto_hi & ~((Mask{1} << (lo - 1)) - 1);
}

using frame::shifted_down;

// The candidates that a part of a work item leaves to one of its chosen cells: the one number
// x, or every number when x is 0.
constexpr Mask only(int x) {
  return x == 0 ? ~Mask{0} : Mask{1} << (x - 1);
}

// Bit v - 1 of `mask()` and bit 64 - v of `mirror()` while v is free.
using FreeNumbers = frame::FreeSet<1, largest>;

inline constexpr FreeNumbers all_free = FreeNumbers::range(1, largest);

// The candidates x for which `sign` x + k is free (sign is 1 or -1).
constexpr Mask free_at(const FreeNumbers& free, int sign, int k) {
  return sign > 0 ? free.moved(k) : free.completing(k);
}

// Takes or releases a set of numbers closed under complements (x with 65 - x), whose bits read
// the same in both masks.
constexpr void take_closed(FreeNumbers& free, Mask numbers) {
  free.take(numbers, numbers);
}
constexpr void release_closed(FreeNumbers& free, Mask numbers) {
  free.release(numbers, numbers);
}

// Takes the smallest candidate out of `mask` (not empty) and returns it: the searches' loops over
// their candidates, `while (mask != 0) { const int x = pop_lowest(mask); ... }`.
constexpr int pop_lowest(Mask& mask) {
  const int x = std::countr_zero(mask) + 1;
  mask &= mask - 1;
  return x;
}

}  // namespace cube4
