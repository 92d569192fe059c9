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
    for (std::size_t k = 0; k < count_; ++k) {
      numbers |= sets_[k] & shifted_down(rests_reversed_[k], 63 - sum);
    }
    return numbers;
  }

 private:
  std::uint64_t remaining_ = 0;
  std::array<std::uint64_t, 252> sets_{};            // at most 10 choose 5
  std::array<std::uint64_t, 252> rests_reversed_{};  // the other five of each, reversed
  std::size_t count_ = 0;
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
