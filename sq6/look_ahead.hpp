// What the levels below an item of the 6 x 6 type searches can still reach, tested before they
// are walked, so that the searches skip only subtrees without a square and meet the others in
// the same order. Rows 5 and 6 but column 1 hold the ten numbers that rows 1 to 4 and column 1
// leave (the remaining numbers): row 5 holds five of them summing to 111 less (5,1), row 6 the
// other five, and each of columns 2 to 6 takes one number of each.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "sq6/board.hpp"
#include "sq6/completions.hpp"
#include "sq6/square.hpp"

namespace sq6 {

// Whether v is one of the numbers of `mask` (bit v for the number v); any int may be asked.
constexpr bool holds(std::uint64_t mask, int v) {
  return v >= 0 && v < 64 && ((mask >> v) & 1U) != 0;
}

// The sets of five remaining numbers that row 5 can take beside (5,1), each as a mask (bit v for
// the number v); row 6 takes the other five.
class RowFiveSets {
 public:
  // The sets of five of `remaining` (ten numbers) that sum to `sum`.
  void list(std::uint64_t remaining, int sum) {
    remaining_ = remaining;
    count_ = 0;
    std::array<int, 10> numbers{};
    std::size_t n = 0;
    for (std::uint64_t rest = remaining; rest != 0 && n < numbers.size(); rest &= rest - 1) {
      numbers[n++] = std::countr_zero(rest);
    }
    for (unsigned pick = 0; pick < (1U << n); ++pick) {
      if (std::popcount(pick) != 5) continue;
      int total = 0;
      std::uint64_t set = 0;
      for (std::size_t k = 0; k < n; ++k) {
        if (((pick >> k) & 1U) == 0) continue;
        total += numbers[k];
        set |= bit(numbers[k]);
      }
      if (total != sum) continue;
      sets_[count_] = set;
      rests_reversed_[count_] = reversed(remaining & ~set);
      ++count_;
    }
  }

  // The sets of `all` that hold every number of `row_5` and none of `row_6`.
  void keep(const RowFiveSets& all, std::uint64_t row_5, std::uint64_t row_6) {
    remaining_ = all.remaining_;
    count_ = 0;
    for (std::size_t k = 0; k < all.count_; ++k) {
      const std::uint64_t set = all.sets_[k];
      if ((set & row_5) != row_5 || (set & row_6) != 0) continue;
      sets_[count_] = set;
      rests_reversed_[count_] = all.rests_reversed_[k];
      ++count_;
    }
  }

  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  std::uint64_t set(std::size_t k) const { return sets_[k]; }
  std::uint64_t remaining() const { return remaining_; }
  // The numbers x of set k for which row 6 holds `sum` less x.
  std::uint64_t with_rest(std::size_t k, int sum) const {
    return sets_[k] & shifted_down(rests_reversed_[k], 63 - sum);
  }

  // The numbers that row 5, or row 6, can take.
  std::uint64_t row_5_numbers() const {
    std::uint64_t numbers = 0;
    for (std::size_t k = 0; k < count_; ++k) numbers |= sets_[k];
    return numbers;
  }
  std::uint64_t row_6_numbers() const {
    std::uint64_t numbers = 0;
    for (std::size_t k = 0; k < count_; ++k) numbers |= remaining_ & ~sets_[k];
    return numbers;
  }

  // The numbers x that some set holds while row 6 takes `sum` less x.
  std::uint64_t row_5_with_row_6_rest(int sum) const {
    std::uint64_t numbers = 0;
    for (std::size_t k = 0; k < count_; ++k) numbers |= with_rest(k, sum);
    return numbers;
  }

 private:
  std::uint64_t remaining_ = 0;
  std::array<std::uint64_t, 252> sets_{};            // at most 10 choose 5
  std::array<std::uint64_t, 252> rests_reversed_{};  // the other five of each, reversed
  std::size_t count_ = 0;
};

// Below level 19, where (3,3) and (4,4) are placed: whether (5,5) = x and (6,6) = the diagonal's
// rest leave a square, tested before they are placed. Rows 1 to 4 have three, three, two and
// two cells left, rows 5 and 6 four each, from the numbers of one set of row 5 and of the row 6
// beside it; columns 3, 5 and 6 must reach 111 (column 4 follows, every row summing to 111):
//   column 5: (1,5) + (6,5) = 111 - (2,5) - x - u, with u = (3,5) + (4,5),
//   column 6: (2,6) + (5,6) = 111 - (1,6) - (6,6) - (row 3's two) - (row 4's two) + u,
//   column 3: (1,3) + (2,3) + (5,3) + (6,3) = 111 - (3,3) - (4,3),
// (1,5) one of row 1's three, (2,6) one of row 2's, (5,6) and (6,5) of rows 5 and 6, and
// (1,3), (2,3), (5,3), (6,3) of what is left of each row. Every way is tried, so the test is
// exact: a number of (5,5) that passes has a square below it.
class BelowTheDiagonal {
 public:
  // Listed once (3,3) and (4,4) are placed; `sets` holds the sets of row 5 left by (5,2) and
  // (6,2).
  template <class Numbers>
  void list(const Board<Numbers>& board, const RowFiveSets& sets) {
    sets_ = &sets;
    row_1_ = {board.at(1, 3), board.at(1, 4), board.at(1, 5)};
    row_2_ = {board.at(2, 3), board.at(2, 4), board.at(2, 6)};
    row_1_reversed_ = bit(63 - row_1_[0]) | bit(63 - row_1_[1]) | bit(63 - row_1_[2]);
    row_2_reversed_ = bit(63 - row_2_[0]) | bit(63 - row_2_[1]) | bit(63 - row_2_[2]);
    in_3_ = {board.at(3, 5), board.at(3, 6)};
    in_4_ = {board.at(4, 5), board.at(4, 6)};
    placed_ = bit(board.at(5, 2)) | bit(board.at(6, 2));
    column_3_ = magic_constant - board.at(3, 3) - board.at(4, 3);
    column_5_ = magic_constant - board.at(2, 5);
    column_6_ = magic_constant - board.at(1, 6) - in_3_[0] - in_3_[1] - in_4_[0] - in_4_[1];
  }

  // The numbers x of `numbers`, free and with the diagonal's rest less x free as well, for
  // which (5,5) = x and (6,6) = diagonal - x leave a square.
  std::uint64_t open_numbers(std::uint64_t numbers, int diagonal) const {
    const std::uint64_t remaining = sets_->remaining() & ~placed_;
    std::uint64_t open = 0;
    for (std::size_t k = 0; k < sets_->size(); ++k) {
      // The numbers of the set whose rest on the diagonal row 6 takes.
      const std::uint64_t set = sets_->set(k);
      std::uint64_t in_set = numbers & ~open & set & sets_->with_rest(k, diagonal);
      for (; in_set != 0; in_set &= in_set - 1) {
        const int x = std::countr_zero(in_set);
        const int y = diagonal - x;
        // The numbers left for rows 5 and 6 beside (5,5) and (6,6).
        const std::uint64_t row_5 = set & remaining & ~bit(x);
        const std::uint64_t row_6 = remaining & ~set & ~bit(y);
        if (open_with(row_5, row_6, column_5_ - x, column_6_ - y)) open |= bit(x);
      }
    }
    return open;
  }

 private:
  // Columns 5 and 6 with (1,5) + (3,5) + (4,5) + (6,5) = `column_5` and (2,6) + (5,6) =
  // `column_6` + (3,5) + (4,5), rows 3 and 4 either way round; then column 3. The four ways
  // are tested at once, and column 3 only where columns 5 and 6 pass.
  bool open_with(std::uint64_t row_5, std::uint64_t row_6, int column_5, int column_6) const {
    std::array<std::uint64_t, 4> in_6_5{};  // (6,5) for each way: (1,5) is then of row 1
    std::array<std::uint64_t, 4> in_5_6{};  // (5,6) for each way: (2,6) is then of row 2
    unsigned ways = 0;
    for (std::size_t w = 0; w < 4; ++w) {
      const int u = in_3_[w / 2] + in_4_[w % 2];
      in_6_5[w] = row_6 & shifted_down(row_1_reversed_, 63 - (column_5 - u));
      in_5_6[w] = row_5 & shifted_down(row_2_reversed_, 63 - (column_6 + u));
      ways |= static_cast<unsigned>(in_6_5[w] != 0 && in_5_6[w] != 0) << w;
    }
    for (; ways != 0; ways &= ways - 1) {
      const auto w = static_cast<std::size_t>(std::countr_zero(ways));
      const int u = in_3_[w / 2] + in_4_[w % 2];
      for (std::uint64_t a = in_6_5[w]; a != 0; a &= a - 1) {
        const int x65 = std::countr_zero(a);
        for (std::uint64_t b = in_5_6[w]; b != 0; b &= b - 1) {
          const int x56 = std::countr_zero(b);
          if (column_3_open(row_5 & ~bit(x56), row_6 & ~bit(x65), column_5 - u - x65,
                            column_6 + u - x56)) {
            return true;
          }
        }
      }
    }
    return false;
  }

  // Column 3 from row 1's two beside (1,5), row 2's two beside (2,6), and the two numbers
  // left in each of rows 5 and 6.
  bool column_3_open(std::uint64_t row_5, std::uint64_t row_6, int x15, int x26) const {
    for (const int x13 : row_1_) {
      if (x13 == x15) continue;
      for (const int x23 : row_2_) {
        if (x23 == x26) continue;
        const int rest = column_3_ - x13 - x23;
        for (std::uint64_t a = row_5; a != 0; a &= a - 1) {
          if (holds(row_6, rest - std::countr_zero(a))) return true;
        }
      }
    }
    return false;
  }

  const RowFiveSets* sets_ = nullptr;
  std::array<int, 3> row_1_{};  // (1,3), (1,4), (1,5)
  std::array<int, 3> row_2_{};  // (2,3), (2,4), (2,6)
  std::uint64_t row_1_reversed_ = 0;
  std::uint64_t row_2_reversed_ = 0;
  std::array<int, 2> in_3_{};  // (3,5), (3,6)
  std::array<int, 2> in_4_{};  // (4,5), (4,6)
  std::uint64_t placed_ = 0;   // (5,2) and (6,2)
  int column_3_ = 0;           // 111 less (3,3) and (4,3)
  int column_5_ = 0;           // 111 less (2,5)
  int column_6_ = 0;           // 111 less (1,6) and rows 3 and 4 in columns 5 and 6
};

// Columns 5 and 6 below level 20: row 1 moves one of (1,3), (1,4), (1,5) into (1,5), row 2 one
// of (2,3), (2,4), (2,6) into (2,6), rows 3 and 4 their two numbers of columns 5 and 6 either
// way round; then (6,5) and (5,6) are forced and must be free. With u = (3,5) + (4,5),
//   (6,5) = 111 - (2,5) - (5,5) - u - (1,5),
//   (5,6) = 111 - (1,6) - (6,6) - (row 3's two) - (row 4's two) + u - (2,6).
// Listed once (5,5) and (6,6) are placed, for each way rows 3 and 4 can turn: the numbers of
// row 1 that leave (6,5) free, and those of row 2 that leave (5,6) free; levels 21 to 24 then
// test their trials against it.
class ColumnsFiveAndSix {
 public:
  template <class Numbers>
  void list(const Board<Numbers>& board) {
    const std::uint64_t row_1 = bit(board.at(1, 3)) | bit(board.at(1, 4)) | bit(board.at(1, 5));
    const std::uint64_t row_2 = bit(board.at(2, 3)) | bit(board.at(2, 4)) | bit(board.at(2, 6));
    in_3_ = board.at(3, 5);
    in_4_ = board.at(4, 5);
    const std::array<int, 2> in_3{board.at(3, 5), board.at(3, 6)};
    const std::array<int, 2> in_4{board.at(4, 5), board.at(4, 6)};
    const int column_5 = magic_constant - board.at(2, 5) - board.at(5, 5);
    const int column_6 =
        magic_constant - board.at(1, 6) - board.at(6, 6) - in_3[0] - in_3[1] - in_4[0] - in_4[1];
    for (std::size_t i = 0; i < 2; ++i) {
      for (std::size_t j = 0; j < 2; ++j) {
        const int u = in_3[i] + in_4[j];
        row_1_[2 * i + j] = board.with_free_rest(row_1, column_5 - u);
        row_2_[2 * i + j] = board.with_free_rest(row_2, column_6 + u);
      }
    }
  }

  // Whether some way is left; a row marked placed keeps the number it has in column 5 or 6.
  template <bool row_1_placed, bool row_2_placed, bool row_3_placed, bool row_4_placed,
            class Numbers>
  bool open(const Board<Numbers>& board) const {
    const std::uint64_t in_1 = row_1_placed ? bit(board.at(1, 5)) : ~std::uint64_t{0};
    const std::uint64_t in_2 = row_2_placed ? bit(board.at(2, 6)) : ~std::uint64_t{0};
    const std::size_t first_i = row_3_placed && board.at(3, 5) != in_3_ ? 1 : 0;
    const std::size_t first_j = row_4_placed && board.at(4, 5) != in_4_ ? 1 : 0;
    // Every way is tested, without a jump on each.
    unsigned open = 0;
    for (std::size_t i = first_i; i < (row_3_placed ? first_i + 1 : 2); ++i) {
      for (std::size_t j = first_j; j < (row_4_placed ? first_j + 1 : 2); ++j) {
        open |= static_cast<unsigned>((row_1_[2 * i + j] & in_1) != 0) &
                static_cast<unsigned>((row_2_[2 * i + j] & in_2) != 0);
      }
    }
    return open != 0;
  }

 private:
  int in_3_ = 0;  // (3,5) and (4,5) as listed
  int in_4_ = 0;
  std::array<std::uint64_t, 4> row_1_{};  // by (3,5) and (4,5) kept (0) or turned (1)
  std::array<std::uint64_t, 4> row_2_{};
};

// Whether the four numbers left can fill (5,3), (5,4), (6,3) and (6,4) with row 5 and column 3
// at 111 (row 6 and column 4 follow) under some order of (1,3), (1,4) and of (2,3), (2,4); a row
// marked placed keeps the numbers it has there. Columns 5 and 6 are complete.
template <bool row_1_placed, bool row_2_placed, class Numbers>
bool column_3_open(const Board<Numbers>& board) {
  const int row_5 =
      magic_constant - board.at(5, 1) - board.at(5, 2) - board.at(5, 5) - board.at(5, 6);
  const int row_6 =
      magic_constant - board.at(6, 1) - board.at(6, 2) - board.at(6, 5) - board.at(6, 6);
  const int column_3 = magic_constant - board.at(3, 3) - board.at(4, 3);
  const std::array<int, 2> in_1{board.at(1, 3), board.at(1, 4)};
  const std::array<int, 2> in_2{board.at(2, 3), board.at(2, 4)};
  // (5,3) = x, (5,4) = row_5 - x, (6,3) = rest - x, (6,4) = row_6 - rest + x.
  const std::uint64_t row_5_free = board.candidates({row_5}, {});
  for (std::size_t i = 0; i < (row_1_placed ? 1U : 2U); ++i) {
    for (std::size_t j = 0; j < (row_2_placed ? 1U : 2U); ++j) {
      const int rest = column_3 - in_1[i] - in_2[j];
      const std::uint64_t open = board.with_free_rest(row_5_free, rest);
      if (board.with_free_move(open, row_6 - rest) != 0) return true;
    }
  }
  return false;
}

}  // namespace sq6
