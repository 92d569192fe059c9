// The free numbers of a search as a bit set, twice over, so that a chosen cell's candidates are
// filtered all at once: while v is free, bit v - First of `mask()` and bit Last - v of
// `mirror()` are set. A cell whose number moves with the candidate v (v + k) must find a free
// number for the candidates of one shift of the first; one that moves against it (s - v), for
// those of one shift of the second. Numbers outside First..Last have no bit, so they never read
// as free, whatever the rule that gave them.
#pragma once

#include <cstdint>

namespace frame {

// Bit j of the result is bit j + by of `bits`: shifted down by `by` places, or up by -by;
// everything shifted past either end is gone.
constexpr std::uint64_t shifted_down(std::uint64_t bits, int by) {
  if (by >= 64 || by <= -64) return 0;
  return by >= 0 ? bits >> by : bits << -by;
}

template <int First, int Last>
class FreeSet {
  static_assert(First <= Last && Last - First < 64, "a free set holds at most 64 numbers");

 public:
  using Mask = std::uint64_t;
  static constexpr int first = First;
  static constexpr int last = Last;

  // No number free.
  constexpr FreeSet() = default;

  // The numbers lo..hi free (clipped to First..Last).
  static constexpr FreeSet range(int lo, int hi) {
    FreeSet set;
    for (int v = lo < First ? First : lo; v <= hi && v <= Last; ++v) set.release(v);
    return set;
  }

  // The bit of v in `mask()`; v must lie in First..Last.
  static constexpr Mask bit(int v) { return Mask{1} << (v - First); }
  // The number of a bit of `mask()` or of a mask in its layout.
  static constexpr int number_of(int bit_index) { return bit_index + First; }

  // Any int may be asked about; only First..Last can be free.
  constexpr bool contains(int v) const {
    return static_cast<unsigned>(v - First) <= static_cast<unsigned>(Last - First) &&
           ((mask_ >> (v - First)) & 1U) != 0;
  }

  constexpr Mask mask() const { return mask_; }
  constexpr Mask mirror() const { return mirror_; }

  constexpr void take(int v) {
    mask_ &= ~bit(v);
    mirror_ &= ~mirror_bit(v);
  }
  constexpr void release(int v) {
    mask_ |= bit(v);
    mirror_ |= mirror_bit(v);
  }
  constexpr FreeSet without(int v) const {
    FreeSet rest = *this;
    rest.take(v);
    return rest;
  }

  // Takes or releases a set of numbers given in both layouts (`mirrored`: bit Last - v).
  constexpr void take(Mask numbers, Mask mirrored) {
    mask_ &= ~numbers;
    mirror_ &= ~mirrored;
  }
  constexpr void release(Mask numbers, Mask mirrored) {
    mask_ |= numbers;
    mirror_ |= mirrored;
  }
  constexpr FreeSet without(Mask numbers, Mask mirrored) const {
    FreeSet rest = *this;
    rest.take(numbers, mirrored);
    return rest;
  }

  // The numbers v (as bits of `mask()`'s layout) for which v + k is free.
  constexpr Mask moved(int k) const { return shifted_down(mask_, k); }
  // The numbers v for which s - v is free.
  constexpr Mask completing(int s) const { return shifted_down(mirror_, Last + First - s); }

  friend constexpr bool operator==(const FreeSet&, const FreeSet&) = default;

 private:
  static constexpr Mask mirror_bit(int v) { return Mask{1} << (Last - v); }

  Mask mask_ = 0;
  Mask mirror_ = 0;
};

}  // namespace frame
