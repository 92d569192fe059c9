// The symmetric pan-magic 4 x 4 x 4 cubes counted as they were published: 4728 with 1 at a
// corner and its three neighbours in increasing order, every partner sum together. Counted here
// by a brute force of its own, not by the program's levels: layer 4 cell by cell, each number
// with the three its partner, mirror and mirror's partner then hold, rows and columns of layer 4
// closed by their last cell, each pillar tested as soon as its four layer-4 cells are placed,
// and every finished cube checked whole. It takes minutes, so it runs only with
// MAGIC_FULL_COUNTS set.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// Cells (layer, row, column), each 1 to 4; indices taken cyclically.
int cyclic(int v) {
  return ((v - 1) % 4 + 4) % 4 + 1;
}

class CornerCount {
 public:
  // Cubes with 1 at (4,1,1), and those of them whose neighbours (4,1,2), (4,2,1), (3,1,1) are
  // increasing, for partner sums c (cells of even layer + row + column) and 130 - c.
  void count(int c) {
    c_ = c;
    d_ = 130 - c;
    level(0);
  }
  std::int64_t at_corner = 0;
  std::int64_t increasing = 0;

 private:
  int sum_of(int r, int c) const { return (4 + r + c) % 2 == 0 ? c_ : d_; }
  int other_sum(int r, int c) const { return sum_of(r, c) == c_ ? d_ : c_; }

  // The four numbers a layer-4 cell's number x places, or false when one is not free.
  bool quadruple(int r, int c, int x, std::array<int, 4>& numbers) const {
    numbers = {x, sum_of(r, c) - x, 65 - x, other_sum(r, c) - (65 - x)};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (numbers[i] < 1 || numbers[i] > 64 || used_[static_cast<std::size_t>(numbers[i])]) {
        return false;
      }
      for (std::size_t j = 0; j < i; ++j) {
        if (numbers[i] == numbers[j]) return false;
      }
    }
    return true;
  }

  // Pillar (r, c) from layer 4: its own cell, the mirror of (5 - r, 5 - c) in layer 1, the
  // partner of (r - 2, c - 2) in layer 2, the mirror's partner of (7 - r, 7 - c) in layer 3.
  bool pillar_open_or_whole(int r, int c) const {
    const int pr = cyclic(r - 2), pc = cyclic(c - 2), qr = cyclic(7 - r), qc = cyclic(7 - c);
    if (!placed_[r][c] || !placed_[5 - r][5 - c] || !placed_[pr][pc] || !placed_[qr][qc]) {
      return true;
    }
    return layer4_[r][c] + (65 - layer4_[5 - r][5 - c]) + (sum_of(pr, pc) - layer4_[pr][pc]) +
               (other_sum(qr, qc) - (65 - layer4_[qr][qc])) ==
           130;
  }

  void check_whole() {
    int cube[5][5][5] = {};
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        const int x = layer4_[r][c];
        cube[4][r][c] = x;
        cube[2][cyclic(r + 2)][cyclic(c + 2)] = sum_of(r, c) - x;
        cube[1][5 - r][5 - c] = 65 - x;
        cube[3][cyclic(7 - r)][cyclic(7 - c)] = other_sum(r, c) - (65 - x);
      }
    }
    std::array<bool, 65> seen{};
    for (int l = 1; l <= 4; ++l) {
      for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
          const int v = cube[l][r][c];
          if (v < 1 || v > 64 || seen[static_cast<std::size_t>(v)]) return;
          seen[static_cast<std::size_t>(v)] = true;
          if (v + cube[5 - l][5 - r][5 - c] != 65) return;
          const int partner_sum = (l + r + c) % 2 == 0 ? c_ : d_;
          if (v + cube[cyclic(l + 2)][cyclic(r + 2)][cyclic(c + 2)] != partner_sum) return;
        }
      }
    }
    for (int a = 1; a <= 4; ++a) {
      for (int b = 1; b <= 4; ++b) {
        int row = 0, column = 0, pillar = 0;
        for (int k = 1; k <= 4; ++k) {
          row += cube[a][b][k];
          column += cube[a][k][b];
          pillar += cube[k][a][b];
        }
        if (row != 130 || column != 130 || pillar != 130) return;
      }
    }
    ++at_corner;
    if (cube[4][1][2] < cube[4][2][1] && cube[4][2][1] < cube[3][1][1]) ++increasing;
  }

  // Layer 4 row by row, except that column 1's and column 2's last cells close them before
  // rows 3 and 4 go on; a cell whose row or column has three cells placed takes the fourth.
  static constexpr std::array<std::array<int, 2>, 16> order{{{1, 1},
                                                             {1, 2},
                                                             {1, 3},
                                                             {1, 4},
                                                             {2, 1},
                                                             {2, 2},
                                                             {2, 3},
                                                             {2, 4},
                                                             {3, 1},
                                                             {4, 1},
                                                             {3, 2},
                                                             {4, 2},
                                                             {3, 3},
                                                             {3, 4},
                                                             {4, 3},
                                                             {4, 4}}};

  // The number a line forces on cell `i` of the order; 0 for a chosen cell.
  int forced(std::size_t i) const {
    const auto& s = layer4_;
    switch (i) {
      case 3:
        return 130 - s[1][1] - s[1][2] - s[1][3];
      case 7:
        return 130 - s[2][1] - s[2][2] - s[2][3];
      case 9:
        return 130 - s[1][1] - s[2][1] - s[3][1];
      case 11:
        return 130 - s[1][2] - s[2][2] - s[3][2];
      case 13:
        return 130 - s[3][1] - s[3][2] - s[3][3];
      case 14:
        return 130 - s[1][3] - s[2][3] - s[3][3];
      case 15: {
        const int by_column = 130 - s[1][4] - s[2][4] - s[3][4];
        return by_column == 130 - s[4][1] - s[4][2] - s[4][3] ? by_column : -1;
      }
      default:
        return 0;
    }
  }

  void level(std::size_t i) {
    if (i == order.size()) {
      check_whole();
      return;
    }
    const int r = order[i][0], c = order[i][1];
    int lo = 1, hi = 64;
    if (i == 0) lo = hi = 1;
    if (const int f = forced(i); f != 0) lo = hi = f;
    for (int x = lo; x <= hi; ++x) {
      std::array<int, 4> numbers{};
      if (!quadruple(r, c, x, numbers)) continue;
      for (const int v : numbers) used_[static_cast<std::size_t>(v)] = true;
      layer4_[r][c] = x;
      placed_[r][c] = true;
      bool pillars = true;
      for (int pr = 1; pr <= 4 && pillars; ++pr) {
        for (int pc = 1; pc <= 4 && pillars; ++pc) pillars = pillar_open_or_whole(pr, pc);
      }
      if (pillars) level(i + 1);
      placed_[r][c] = false;
      for (const int v : numbers) used_[static_cast<std::size_t>(v)] = false;
    }
  }

  int c_ = 0;
  int d_ = 0;
  int layer4_[5][5] = {};
  bool placed_[5][5] = {};
  std::array<bool, 65> used_{};
};

TEST(PublishedCountTest, SymmetricPanMagicCubesWithOneAtACornerAre4728) {
  if (std::getenv("MAGIC_FULL_COUNTS") == nullptr) {
    GTEST_SKIP() << "the count runs when MAGIC_FULL_COUNTS is set";
  }
  CornerCount count;
  // 1 in a cell of sum C with its quadruple inside 1..64 needs C from 3 to 64.
  for (int c = 3; c <= 64; ++c) count.count(c);
  EXPECT_EQ(count.increasing, 4728);
  // The six orders of the three neighbours are the six symmetries that keep the corner: each
  // cube with 1 there has exactly one of them increasing.
  EXPECT_EQ(count.at_corner, 6 * count.increasing);
}

}  // namespace
