// The count of squares of the long searches, shown as a chain of five base-10,000 counters s,
// s2, s3, s4, s5 (the count is s + 10^4 s2 + 10^8 s3 + 10^12 s4 + 10^16 s5); the chain and its
// carries are derived from the 64-bit count.
#pragma once

#include <cstdint>

#include "frame/search/search.hpp"

namespace sq6 {

using frame::search::progress_period;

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
    for (int k = 0; k < place; ++k) value /= progress_period;
    return place == 4 ? static_cast<int>(value) : static_cast<int>(value % progress_period);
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
  std::int64_t place = progress_period;
  const auto shown_at = [&](bool last) {
    if (count <= 0 || count % place != 0) return 0;
    const std::int64_t carried = count / place;
    return last ? static_cast<int>(carried) : static_cast<int>((carried - 1) % progress_period + 1);
  };
  shown.s2 = shown_at(false);
  place *= progress_period;
  shown.s3 = shown_at(false);
  place *= progress_period;
  shown.s4 = shown_at(false);
  place *= progress_period;
  shown.s5 = shown_at(true);
  return shown;
}

}  // namespace sq6
