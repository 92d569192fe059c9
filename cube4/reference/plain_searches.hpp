// The cube searches as their levels read, one nested level per cell: a chosen cell tries
// its range in increasing order against a free-number table with margins, a forced cell takes
// its rule's number, makes its comparison and is tested with one lookup. Nothing more: the
// measure of the searches' filtered levels, and a second reading of the levels that they must
// agree with, subtree by subtree.
#pragma once

#include <array>
#include <cstdint>

#include "cube4/free_numbers.hpp"
#include "frame/number_table.hpp"

namespace cube4::plain {

// The range of a forced number, -59..124; a rule's number beyond it reads as not free as well.
using FreeTable = frame::NumberTable<-59, 124>;

// A level: a chosen cell tries lo..hi, a forced cell takes its rule's number.
enum class Kind { chosen, forced };

// The symmetric cubes: S1..S32, each number with its complement.
class SymmetricLevels {
 public:
  // The cubes below S1 = m11, S2, S3; of those, with S5, S6, S7 as given where not 0.
  std::int64_t count(int m11, int s2, int s3, std::array<int, 3> s5_to_s7 = {}) {
    count_ = 0;
    only_ = s5_to_s7;
    s_[1] = m11;
    s_[2] = s2;
    s_[3] = s3;
    if (!place(m11)) return 0;
    if (place(s2)) {
      if (place(s3)) {
        level<4>();
        release(s3);
      }
      release(s2);
    }
    release(m11);
    return count_;
  }

 private:
  static constexpr Kind kind(int i) {
    switch (i) {
      case 5:
      case 6:
      case 7:
      case 9:
      case 11:
      case 13:
      case 17:
      case 19:
      case 21:
      case 25:
      case 29:
        return Kind::chosen;
      default:
        return Kind::forced;
    }
  }
  int lo(int i) const {
    if (i == 5) return s_[1] + 1;
    if (i == 6) return s_[5] + 1;
    return 1;
  }
  int hi(int i) const {
    if (i == 5) return 64 - s_[1];
    if (i == 6) return 64 - s_[2];
    return 64;
  }
  int rule(int i) const {
    const auto& s = s_;
    switch (i) {
      case 4:
        return s[1] + s[3] - s[2];
      case 8:
        return s[5] + s[7] - s[6];
      case 10:
        return 130 - s[1] - s[9] - s[5];
      case 12:
        return 130 - s[6] - s[11] - s[2];
      case 14:
        return 130 - s[3] - s[13] - s[7];
      case 15:
        return s[9] + s[13] - s[11];
      case 16:
        return s[10] + s[14] - s[12];
      case 18:
        return 130 - s[1] - s[17] - s[6];
      case 20:
        return 130 - s[5] - s[19] - s[2];
      case 22:
        return 130 - s[3] - s[21] - s[8];
      case 23:
        return s[17] + s[21] - s[19];
      case 24:
        return s[18] + s[22] - s[20];
      case 26:
        return 130 - s[9] - s[25] - s[12];
      case 27:
        return 130 - s[17] - s[25] - s[20];
      case 28:
        return 130 - s[18] - s[26] - s[19];
      case 30:
        return 130 - s[21] - s[29] - s[24];
      case 31:
        return 130 - s[13] - s[29] - s[16];
      case 32:
        return 130 - s[22] - s[31] - s[23];
      default:
        return 0;
    }
  }
  bool test(int i, int v) const {
    const auto& s = s_;
    switch (i) {
      case 16:
        return v == 130 - s[8] - s[15] - s[4];
      case 24:
        return v == 130 - s[7] - s[23] - s[4];
      case 28:
        return v == 130 - s[10] - s[27] - s[11];
      case 31:
        return v == s[27] + s[30] - s[26];
      case 32:
        return v == 130 - s[14] - s[30] - s[15] && v == s[25] + s[29] - s[28];
      default:
        return true;
    }
  }

  bool place(int x) {
    if (!free_.available(x)) return false;
    free_.take(x);
    free_.take(65 - x);
    return true;
  }
  void release(int x) {
    free_.release(65 - x);
    free_.release(x);
  }

  template <int i>
  void level() {
    if constexpr (i == 33) {
      ++count_;
    } else if constexpr (kind(i) == Kind::chosen) {
      for (int x = lo(i); x <= hi(i); ++x) {
        if constexpr (i >= 5 && i <= 7) {
          if (only_[i - 5] != 0 && x != only_[i - 5]) continue;
        }
        if (!place(x)) continue;
        s_[i] = x;
        level<i + 1>();
        release(x);
      }
    } else {
      const int v = rule(i);
      if (!test(i, v) || !place(v)) return;
      s_[i] = v;
      level<i + 1>();
      release(v);
    }
  }

  std::array<int, 33> s_{};
  std::array<int, 3> only_{};
  FreeTable free_{1, 64};
  std::int64_t count_ = 0;
};

// The pan-magic cubes with 1 in (4,1,1): layers 4 and 3 in the order of their levels, each
// number x of class T with T - x.
class PanLevels {
 public:
  // The cubes below partner sum C, (4,1,2) = m12 and (4,1,3) = a13; of those, with
  // (4,2,1) = a21, (4,3,1) = a31 and (4,3,2) = a32 where not 0.
  std::int64_t count(int c, int m12, int a13, int a21 = 0, int a31 = 0, int a32 = 0) {
    count_ = 0;
    only_[4] = a21;
    only_[8] = a31;
    only_[10] = a32;
    c_ = c;
    d_ = 130 - c;
    v_[0] = 1;
    if (!place(1, c_)) return 0;
    if (place(m12, d_)) {
      v_[1] = m12;
      if (place(a13, c_)) {
        v_[2] = a13;
        level<3>();
        release(a13, c_);
      }
      release(m12, d_);
    }
    release(1, c_);
    return count_;
  }

 private:
  // The levels after (4,1,1): layer 4, then layer 3, as cell, class (true: C).
  struct Cell {
    int layer, row, column;
  };
  static constexpr std::array<Cell, 31> cells{{
      {4, 1, 2}, {4, 1, 3}, {4, 1, 4}, {4, 2, 1}, {4, 2, 2}, {4, 2, 3}, {4, 2, 4}, {4, 3, 1},
      {4, 4, 1}, {4, 3, 2}, {4, 4, 2}, {4, 3, 3}, {4, 3, 4}, {4, 4, 3}, {4, 4, 4}, {3, 1, 1},
      {3, 3, 3}, {3, 1, 2}, {3, 3, 4}, {3, 1, 3}, {3, 3, 1}, {3, 1, 4}, {3, 3, 2}, {3, 2, 1},
      {3, 4, 3}, {3, 2, 2}, {3, 4, 4}, {3, 2, 3}, {3, 4, 1}, {3, 2, 4}, {3, 4, 2},
  }};
  // Level i places cells[i - 1]; level 0 is (4,1,1).
  static constexpr bool class_c(int i) {
    const Cell cell = i == 0 ? Cell{4, 1, 1} : cells[static_cast<std::size_t>(i - 1)];
    return (cell.layer + cell.row + cell.column) % 2 == 0;
  }
  static constexpr int at(int layer, int row, int column) {
    if (layer == 4 && row == 1 && column == 1) return 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i].layer == layer && cells[i].row == row && cells[i].column == column) {
        return static_cast<int>(i) + 1;
      }
    }
    return -1;
  }
  template <int layer, int row, int column>
  int get() const {
    constexpr int index = at(layer, row, column);
    static_assert(index >= 0);
    return v_[static_cast<std::size_t>(index)];
  }
  static constexpr Kind kind(int i) {
    switch (i) {
      case 1:
      case 2:
      case 4:
      case 5:
      case 6:
      case 8:
      case 10:
      case 12:
      case 16:
      case 18:
      case 20:
      case 24:
      case 26:
      case 28:
        return Kind::chosen;
      default:
        return Kind::forced;
    }
  }
  int lo(int i) const {
    if (i == 4) return get<4, 1, 2>() + 1;
    if (i == 16) return get<4, 2, 1>() + 1;
    return 2;
  }
  int hi(int i) const { return class_c(i) ? c_ - 1 : 64; }
  // The layer-3 cell of pillar (row, column), from its partner pillar.
  template <int row, int column>
  int pillar() const {
    constexpr int partner_row = (row + 1) % 4 + 1;
    constexpr int partner_column = (column + 1) % 4 + 1;
    return get<4, partner_row, partner_column>() + get<3, partner_row, partner_column>() -
           get<4, row, column>();
  }
  int rule(int i) const {
    switch (i) {
      case 3:
        return 130 - 1 - get<4, 1, 2>() - get<4, 1, 3>();
      case 7:
        return 130 - get<4, 2, 1>() - get<4, 2, 2>() - get<4, 2, 3>();
      case 9:
        return 130 - 1 - get<4, 2, 1>() - get<4, 3, 1>();
      case 11:
        return 130 - get<4, 1, 2>() - get<4, 2, 2>() - get<4, 3, 2>();
      case 13:
        return 130 - get<4, 3, 1>() - get<4, 3, 2>() - get<4, 3, 3>();
      case 14:
        return 130 - get<4, 1, 3>() - get<4, 2, 3>() - get<4, 3, 3>();
      case 15:
        return 130 - get<4, 1, 4>() - get<4, 2, 4>() - get<4, 3, 4>();
      case 17:
        return pillar<3, 3>();
      case 19:
        return pillar<3, 4>();
      case 21:
        return pillar<3, 1>();
      case 22:
        return 130 - get<3, 1, 1>() - get<3, 1, 2>() - get<3, 1, 3>();
      case 23:
        return pillar<3, 2>();
      case 25:
        return pillar<4, 3>();
      case 27:
        return pillar<4, 4>();
      case 29:
        return pillar<4, 1>();
      case 30:
        return 130 - get<3, 2, 1>() - get<3, 2, 2>() - get<3, 2, 3>();
      case 31:
        return pillar<4, 2>();
      default:
        return 0;
    }
  }
  bool test(int i, int v) const {
    switch (i) {
      case 3:
        return v > get<4, 1, 2>();
      case 9:
        return v > get<4, 2, 1>();
      case 17:
        return d_ - v > get<3, 1, 1>();
      case 23:
        return v == 130 - get<3, 3, 1>() - get<3, 3, 3>() - get<3, 3, 4>();
      case 30:
        return v == 130 - get<3, 1, 4>() - get<3, 3, 4>() - get<3, 4, 4>();
      case 31:
        return v == 130 - get<3, 4, 1>() - get<3, 4, 3>() - get<3, 4, 4>() &&
               v == 130 - get<3, 1, 2>() - get<3, 2, 2>() - get<3, 3, 2>();
      default:
        return true;
    }
  }

  bool place(int x, int t) {
    if (!free_.available(x) || !free_.available(t - x) || 2 * x == t) return false;
    free_.take(x);
    free_.take(t - x);
    return true;
  }
  void release(int x, int t) {
    free_.release(t - x);
    free_.release(x);
  }

  template <int i>
  void level() {
    if constexpr (i == 32) {
      ++count_;
    } else {
      const int t = class_c(i) ? c_ : d_;
      if constexpr (kind(i) == Kind::chosen) {
        for (int x = lo(i); x <= hi(i); ++x) {
          if (only_[i] != 0 && x != only_[i]) continue;
          if (!place(x, t)) continue;
          v_[i] = x;
          level<i + 1>();
          release(x, t);
        }
      } else {
        const int v = rule(i);
        if (!test(i, v) || !place(v, t)) return;
        v_[i] = v;
        level<i + 1>();
        release(v, t);
      }
    }
  }

  int c_ = 0;
  int d_ = 0;
  std::array<int, 32> only_{};  // a level's one candidate, where not 0
  std::array<int, 32> v_{};
  FreeTable free_{1, 64};
  std::int64_t count_ = 0;
};

// The cubes both symmetric and pan-magic: the 16 cells of layer 4, each number x of class T
// (the other class T') placed with its quadruple x, T - x, 65 - x, T' - (65 - x); a complete
// layer 4 counts when the cube written from the quadruples has all pillars summing to 130 and
// every cell of layer 2 and its mirror in layer 3 summing to 65.
class SymmetricPanLevels {
 public:
  // The cubes below partner sum C, (4,1,1) = a11 and (4,1,2) = a12.
  std::int64_t count(int c, int a11, int a12) {
    count_ = 0;
    c_ = c;
    d_ = 130 - c;
    a_[0] = a11;
    a_[1] = a12;
    if (place(0, a11)) {
      if (place(1, a12)) {
        level<2>();
        release(1, a12);
      }
      release(0, a11);
    }
    return count_;
  }

 private:
  struct Cell {
    int row, column;
  };
  // Level i places cells[i] of layer 4.
  static constexpr std::array<Cell, 16> cells{{{1, 1},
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
  static constexpr int index(int row, int column) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i].row == row && cells[i].column == column) return static_cast<int>(i);
    }
    return -1;
  }
  int at(int row, int column) const { return a_[static_cast<std::size_t>(index(row, column))]; }
  int class_of(int i) const {
    const Cell cell = cells[static_cast<std::size_t>(i)];
    return (4 + cell.row + cell.column) % 2 == 0 ? c_ : d_;
  }
  int other(int t) const { return t == c_ ? d_ : c_; }

  static constexpr Kind kind(int i) {
    switch (i) {
      case 3:
      case 7:
      case 9:
      case 11:
      case 13:
      case 14:
      case 15:
        return Kind::forced;
      default:
        return Kind::chosen;
    }
  }
  int lo(int i) const { return i == 4 ? at(1, 2) + 1 : 1; }
  int hi(int i) const { return class_of(i) == c_ ? c_ - 1 : 64; }
  int rule(int i) const {
    switch (i) {
      case 3:
        return 130 - at(1, 1) - at(1, 2) - at(1, 3);
      case 7:
        return 130 - at(2, 1) - at(2, 2) - at(2, 3);
      case 9:
        return 130 - at(1, 1) - at(2, 1) - at(3, 1);
      case 11:
        return 130 - at(1, 2) - at(2, 2) - at(3, 2);
      case 13:
        return 130 - at(3, 1) - at(3, 2) - at(3, 3);
      case 14:
        return 130 - at(1, 3) - at(2, 3) - at(3, 3);
      case 15:
        return 130 - at(1, 4) - at(2, 4) - at(3, 4);
      default:
        return 0;
    }
  }
  bool test(int i, int v) const {
    switch (i) {
      case 3:
      case 9:
        return 65 - v > at(1, 1);
      case 5:
        return 65 - v > at(2, 1);
      case 15:
        return v > at(1, 1);
      default:
        return true;
    }
  }

  bool place(int i, int x) {
    const int t = class_of(i);
    const int partner = t - x;
    const int mirror = 65 - x;
    const int mirror_partner = other(t) - mirror;
    if (!free_.available(x) || !free_.available(partner) || !free_.available(mirror) ||
        !free_.available(mirror_partner) || 2 * x == t || 2 * mirror == other(t)) {
      return false;
    }
    free_.take(x);
    free_.take(partner);
    free_.take(mirror);
    free_.take(mirror_partner);
    return true;
  }
  void release(int i, int x) {
    const int t = class_of(i);
    free_.release(other(t) - (65 - x));
    free_.release(65 - x);
    free_.release(t - x);
    free_.release(x);
  }

  // The whole cube from the quadruples: (4, r, c) holds x, its partner (2, r + 2, c + 2) holds
  // T - x, its mirror (1, 5 - r, 5 - c) 65 - x, and the mirror's partner (3, 7 - r, 7 - c)
  // T' - (65 - x), indices taken cyclically.
  bool cube_holds() const {
    const auto wrap = [](int i) { return static_cast<std::size_t>((i - 1) % 4 + 1); };
    std::array<std::array<std::array<int, 5>, 5>, 5> cube{};
    for (int i = 0; i < 16; ++i) {
      const auto [r, c] = cells[static_cast<std::size_t>(i)];
      const int x = a_[static_cast<std::size_t>(i)];
      const int t = class_of(i);
      cube[4][wrap(r)][wrap(c)] = x;
      cube[2][wrap(r + 2)][wrap(c + 2)] = t - x;
      cube[1][wrap(5 - r)][wrap(5 - c)] = 65 - x;
      cube[3][wrap(7 - r)][wrap(7 - c)] = other(t) - (65 - x);
    }
    for (std::size_t r = 1; r <= 4; ++r) {
      for (std::size_t c = 1; c <= 4; ++c) {
        if (cube[1][r][c] + cube[2][r][c] + cube[3][r][c] + cube[4][r][c] != 130) return false;
        if (cube[2][r][c] + cube[3][5 - r][5 - c] != 65) return false;
      }
    }
    return true;
  }

  template <int i>
  void level() {
    if constexpr (i == 16) {
      if (cube_holds()) ++count_;
    } else if constexpr (kind(i) == Kind::chosen) {
      for (int x = lo(i); x <= hi(i); ++x) {
        if (!test(i, x) || !place(i, x)) continue;
        a_[i] = x;
        level<i + 1>();
        release(i, x);
      }
    } else {
      const int v = rule(i);
      if (!test(i, v) || !place(i, v)) return;
      a_[i] = v;
      level<i + 1>();
      release(i, v);
    }
  }

  int c_ = 0;
  int d_ = 0;
  std::array<int, 16> a_{};
  FreeTable free_{1, 64};
  std::int64_t count_ = 0;
};

}  // namespace cube4::plain
