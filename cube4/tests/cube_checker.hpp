// An independent reading of a 4 x 4 x 4 magic cube, built from the two layers a search fixes
// and the rule that gives the other two, checked line by line from the definitions alone.
#pragma once

#include <array>
#include <string>

#include "cube4/layers.hpp"

namespace cube4::test_support {

// cells[layer][row][column], all from 1; index 0 unused.
using Cube = std::array<std::array<std::array<int, 5>, 5>, 5>;

inline int wrap(int i) {
  return (i - 1 + 8) % 4 + 1;
}

// Layers 2 and 1 hold the complements (65 less) of their mirror cells in layers 3 and 4.
inline Cube symmetric_cube(const Layers& layers) {
  Cube cube{};
  for (int l = 3; l <= 4; ++l) {
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        cube[l][r][c] = layers.at(l, r, c);
        cube[5 - l][5 - r][5 - c] = 65 - layers.at(l, r, c);
      }
    }
  }
  return cube;
}

// Layers 2 and 1 hold the partner numbers: C - x or D - x, by the parity of the cell.
inline Cube pan_cube(const Layers& layers, int c_sum) {
  Cube cube{};
  for (int l = 3; l <= 4; ++l) {
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        const int partner_sum = (l + r + c) % 2 == 0 ? c_sum : 130 - c_sum;
        cube[l][r][c] = layers.at(l, r, c);
        cube[l - 2][wrap(r + 2)][wrap(c + 2)] = partner_sum - layers.at(l, r, c);
      }
    }
  }
  return cube;
}

// What is wrong with the cube as a magic cube of 1..64, "" when nothing: each number once, the
// 48 rows, columns and pillars and the 4 space diagonals at 130.
inline std::string magic_fault(const Cube& cube) {
  std::array<int, 65> seen{};
  for (int l = 1; l <= 4; ++l) {
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        const int v = cube[l][r][c];
        if (v < 1 || v > 64) return "number out of range";
        if (seen[v]++ != 0) return "number twice: " + std::to_string(v);
      }
    }
  }
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      int row = 0;
      int column = 0;
      int pillar = 0;
      for (int k = 1; k <= 4; ++k) {
        row += cube[i][j][k];
        column += cube[i][k][j];
        pillar += cube[k][i][j];
      }
      if (row != 130 || column != 130 || pillar != 130) return "line not at 130";
    }
  }
  int diagonals[4] = {};
  for (int k = 1; k <= 4; ++k) {
    diagonals[0] += cube[k][k][k];
    diagonals[1] += cube[k][k][5 - k];
    diagonals[2] += cube[k][5 - k][k];
    diagonals[3] += cube[k][5 - k][5 - k];
  }
  for (const int sum : diagonals) {
    if (sum != 130) return "space diagonal not at 130";
  }
  return "";
}

inline bool mirror_sums_hold(const Cube& cube) {
  for (int l = 1; l <= 4; ++l) {
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        if (cube[l][r][c] + cube[5 - l][5 - r][5 - c] != 65) return false;
      }
    }
  }
  return true;
}

// Every cell and the cell two steps on in all three directions sum to C or 130 - C by parity,
// and every broken space diagonal sums to 130.
inline bool pan_sums_hold(const Cube& cube, int c_sum) {
  for (int l = 1; l <= 4; ++l) {
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        const int partner_sum = (l + r + c) % 2 == 0 ? c_sum : 130 - c_sum;
        if (cube[l][r][c] + cube[wrap(l + 2)][wrap(r + 2)][wrap(c + 2)] != partner_sum) {
          return false;
        }
        for (const int dr : {-1, 1}) {
          for (const int dc : {-1, 1}) {
            int sum = 0;
            for (int k = 0; k < 4; ++k)
              sum += cube[wrap(l + k)][wrap(r + dr * k)][wrap(c + dc * k)];
            if (sum != 130) return false;
          }
        }
      }
    }
  }
  return true;
}

}  // namespace cube4::test_support
