// Digits of auxiliary cubes given by generation coefficients: the digit of cell (x, y, z) for a
// coefficient triple (p, q, r) is (p x + q y + r z) mod N.
#pragma once

namespace cubes {

struct Coefficients {
  int p;  // of column x
  int q;  // of row y
  int r;  // of layer z
};

// For positive coordinates and coefficients, 0..N-1.
constexpr int generation_digit(Coefficients coefficients, int order, int x, int y, int z) {
  return (coefficients.p * x + coefficients.q * y + coefficients.r * z) % order;
}

}  // namespace cubes
