// The count of squares of the long searches, shown as a chain of five base-10,000 counters s,
// s2, s3, s4, s5 (the count is s + 10^4 s2 + 10^8 s3 + 10^12 s4 + 10^16 s5); the chain and its
// carries are derived from the 64-bit count.
#pragma once

#include <cstdint>

namespace sq6 {

inline constexpr std::int64_t counter_base = 10'000;

struct CounterChain {
  int s;
  int s2;
  int s3;
  int s4;
  int s5;
};

// The five counters after `count` squares.
constexpr CounterChain counter_chain(std::int64_t count) {
  const auto digit = [&](int place) {
    std::int64_t value = count;
    for (int k = 0; k < place; ++k) value /= counter_base;
    return place == 4 ? static_cast<int>(value) : static_cast<int>(value % counter_base);
  };
  return {digit(0), digit(1), digit(2), digit(3), digit(4)};
}

// What the square numbered `count` carries into: the value each higher counter shows on the
// line its carry prints, or 0 where it prints none. A counter shows 10000 on its line when it
// is about to carry into the next, as the progress line with s2 = 10000 before the s3 line.
struct Carries {
  int s2 = 0;
  int s3 = 0;
  int s4 = 0;
  int s5 = 0;
};

constexpr Carries carries(std::int64_t count) {
  Carries shown;
  std::int64_t place = counter_base;
  const auto shown_at = [&](bool last) {
    if (count <= 0 || count % place != 0) return 0;
    const std::int64_t carried = count / place;
    return last ? static_cast<int>(carried) : static_cast<int>((carried - 1) % counter_base + 1);
  };
  shown.s2 = shown_at(false);
  place *= counter_base;
  shown.s3 = shown_at(false);
  place *= counter_base;
  shown.s4 = shown_at(false);
  place *= counter_base;
  shown.s5 = shown_at(true);
  return shown;
}

}  // namespace sq6
