// Closed formulas for the number in row i, column j of an odd-order square: N * high + low + 1,
// with both digits residues modulo N of linear expressions in i and j.
#pragma once

#include <cstdint>

namespace odd {

using Formula = int (*)(int n, int i, int j);

// The residue in 0..N-1 of x: the remainder, plus N where it is negative.
inline std::int64_t residue(std::int64_t x, std::int64_t n) {
  const std::int64_t remainder = x % n;
  return remainder < 0 ? remainder + n : remainder;
}

inline int compose(std::int64_t n, std::int64_t high, std::int64_t low) {
  return static_cast<int>(n * high + low + 1);
}

// The square of the diagonal walk.
inline int diagonal_formula(int n, int i, int j) {
  const std::int64_t e = (n - 1) / 2;
  return compose(n, residue(j - i + e, n), residue(2 * j - i - 1, n));
}

// The square of the knight walk: the diagonal formula with its digits swapped.
inline int knight_formula(int n, int i, int j) {
  const std::int64_t e = (n - 1) / 2;
  return compose(n, residue(2 * j - i - 1, n), residue(j - i + e, n));
}

// The square of the below-centre walk; each product is halved before the terms are added.
inline int below_centre_formula(int n, int i, int j) {
  const std::int64_t big_n = n;
  const std::int64_t e = (big_n - 1) / 2;
  const std::int64_t high = (big_n - 1) * j / 2 + (big_n + 1) * i / 2 + e;
  const std::int64_t low = (big_n + 1) * j / 2 + (big_n + 1) * i / 2 - 1;
  return compose(n, high % big_n, low % big_n);
}

// A pan-magic square for odd N not divisible by 3.
inline int panmagic_formula(int n, int i, int j) {
  const std::int64_t big_n = n;
  return compose(n, (j + 2 * std::int64_t{i}) % big_n, (i + 2 * std::int64_t{j}) % big_n);
}

}  // namespace odd

#include "frame/console.hpp"

namespace odd {

// Rows 1..N, each number computed just before it is printed as "%4d".
void print_formula_square(frame::Console& console, int n, Formula formula);

}  // namespace odd
