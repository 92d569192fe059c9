// The free numbers 1..64 of a cube search as two bit masks, so that a chosen cell's candidates
// can be filtered all at once: bit v - 1 of `up` and bit 64 - v of `down` are set while v is
// free. A number that moves with the candidate x (x + k) is free for the candidates picked by a
// shift of `up`, one that moves against it (k - x) by a shift of `down`. Numbers outside 1..64
// have no bit, so they never read as free, whatever the rule that gave them.
#pragma once

#include <bit>
#include <cstdint>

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

// Bit j of the result is bit j + by of `mask` (0 beyond the mask's ends).
constexpr Mask shifted(Mask mask, int by) {
  if (by >= 64 || by <= -64) return 0;
  return by >= 0 ? mask >> by : mask << -by;
}

// The candidates that a part of a work item leaves to one of its chosen cells: the one number
// x, or every number when x is 0.
constexpr Mask only(int x) {
  return x == 0 ? ~Mask{0} : Mask{1} << (x - 1);
}

class FreeNumbers {
 public:
  // 1..64 all free.
  constexpr FreeNumbers() = default;

  constexpr bool free(int v) const { return v >= 1 && v <= largest && ((up_ >> (v - 1)) & 1U); }
  constexpr void take(int v) {
    up_ &= ~(Mask{1} << (v - 1));
    down_ &= ~(Mask{1} << (largest - v));
  }
  constexpr void release(int v) {
    up_ |= Mask{1} << (v - 1);
    down_ |= Mask{1} << (largest - v);
  }

  // Takes or releases a set of numbers closed under complements (x with 65 - x), whose bits
  // read the same in both masks.
  constexpr void take_closed(Mask numbers) {
    up_ &= ~numbers;
    down_ &= ~numbers;
  }
  constexpr void release_closed(Mask numbers) {
    up_ |= numbers;
    down_ |= numbers;
  }

  // Takes or releases a set of numbers given by its bits in both masks (`down`: bit 64 - v).
  constexpr void take_all(Mask up, Mask down) {
    up_ &= ~up;
    down_ &= ~down;
  }
  constexpr void release_all(Mask up, Mask down) {
    up_ |= up;
    down_ |= down;
  }
  // The free numbers less a set given by its bits in both masks.
  constexpr FreeNumbers without(Mask up, Mask down) const {
    FreeNumbers rest = *this;
    rest.take_all(up, down);
    return rest;
  }
  constexpr Mask down_mask() const { return down_; }

  // The candidates x for which `sign` x + k is free (sign is 1 or -1).
  constexpr Mask free_at(int sign, int k) const {
    return sign > 0 ? shifted(up_, k) : shifted(down_, complement_sum - k);
  }
  constexpr Mask mask() const { return up_; }

 private:
  Mask up_ = ~Mask{0};
  Mask down_ = ~Mask{0};
};

// Calls `visit(x)` for each candidate of `mask` in increasing order; stops when it returns false.
template <class Visit>
constexpr bool each_candidate(Mask mask, Visit&& visit) {
  while (mask != 0) {
    const int x = std::countr_zero(mask) + 1;
    mask &= mask - 1;
    if (!visit(x)) return false;
  }
  return true;
}

}  // namespace cube4
