// The 5 x 5 type searches that place whole lines from the element tables: A type (1 at (1, 1)),
// B type (1 at (2, 1)) and F type (1 at (3, 3)). Each places two to four lines as sets, varies
// the order inside them with exchange loops and forces the remaining cells by line sums; the
// levels below are numbered as the searches are described, outermost first.
//
// A free cell's number is marked used while the deeper levels run, like every other number
// placed: otherwise a forced cell could repeat it, and since row 5 (and in the F search column 5)
// is never tested, a square holding a number twice would be counted.
//
// The squares are met in the order of the levels as described; the searches only skip, ahead of
// time, the passes and candidates below which no square lies: a forced number that no
// arrangement still open can bring to 65 with the numbers left ends its branch before the loops
// that would arrange the rest.
//
// The work items are the two outermost sets, in the order they are tried.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "frame/search/search.hpp"
#include "sq5/line_search.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/square.hpp"

namespace sq5 {

// The four cells of a line besides the one a set shares with the lines placed before it.
using FourCells = std::array<int, 4>;

// Once column 1 and rows 1, 2 and 4 of the A or B search are placed, eight numbers are left for
// rows 3 and 5. Every square below puts in row 3 four of them that bring it to 65 (the other four
// then bring row 5 to 65): a split. The splits are bits of a mask; a number forced into row 3
// keeps only the splits that hold it in row 3, one forced into row 5 only those that do not, and
// a branch left with no split holds no square. Four of eight distinct numbers share a sum at most
// eight ways.
class RowSplits {
 public:
  using Mask = std::uint64_t;

  RowSplits() = default;
  // The splits of the numbers in `left` (a bit per number) whose row 3 sums to `row_3_sum`.
  RowSplits(std::uint32_t left, int row_3_sum) : left_(left) {
    std::array<int, 8> v{};
    std::size_t n = 0;
    for (; left != 0 && n < v.size(); left &= left - 1) v[n++] = std::countr_zero(left);
    // The three smallest of the four, then the fourth, which the sum fixes: a number left
    // above the third.
    for (std::size_t a = 0; a < n; ++a) {
      for (std::size_t b = a + 1; b < n; ++b) {
        for (std::size_t c = b + 1; c < n; ++c) {
          const int d = row_3_sum - v[a] - v[b] - v[c];
          if (d <= v[c] || d > largest_number || (left_ >> d & 1U) == 0) continue;
          const Mask split = Mask{1} << count_;
          std::uint32_t row_3 = 0;
          for (const int member : {v[a], v[b], v[c], d}) {
            in_row_3_[static_cast<std::size_t>(member)] |= split;
            row_3 |= bit(member);
          }
          row_3_[count_++] = row_3;
        }
      }
    }
  }

  Mask all() const { return (Mask{1} << count_) - 1; }
  // Of the splits in `alive`, those that hold `v` in row 3, or in row 5.
  Mask in_row_3(Mask alive, int v) const { return alive & in_row_3_[static_cast<std::size_t>(v)]; }
  Mask in_row_5(Mask alive, int v) const { return alive & ~in_row_3_[static_cast<std::size_t>(v)]; }
  // The numbers of split `split` (its bit's index) in row 3, and in row 5.
  std::uint32_t row_3_of(std::size_t split) const { return row_3_[split]; }
  std::uint32_t row_5_of(std::size_t split) const { return left_ & ~row_3_[split]; }
  // The numbers that a split of `alive` holds in row r (3 or 5), a bit each.
  template <int r>
  std::uint32_t row_numbers(Mask alive) const {
    std::uint32_t numbers = 0;
    for (; alive != 0; alive &= alive - 1) {
      const std::uint32_t row_3 = row_3_[static_cast<std::size_t>(std::countr_zero(alive))];
      numbers |= r == 3 ? row_3 : left_ & ~row_3;
    }
    return numbers;
  }

 private:
  std::uint32_t left_ = 0;
  std::size_t count_ = 0;
  std::array<std::uint32_t, 8> row_3_{};
  std::array<Mask, 26> in_row_3_{};
};

// The sums v + w of a number v in `numbers` (a bit each) and a sum w in `sums` (a bit each), those
// below 64.
constexpr std::uint64_t sums_with(std::uint64_t sums, std::uint32_t numbers) {
  std::uint64_t with = 0;
  for (; numbers != 0; numbers &= numbers - 1) with |= sums << std::countr_zero(numbers);
  return with;
}

constexpr bool holds_sum(std::uint64_t sums, int s) {
  return s >= 0 && s < 64 && (sums >> s & 1U) != 0;
}

// The numbers v of `numbers` (a bit each) for which `total` - v is one of `sums`.
constexpr std::uint32_t reaching(std::uint32_t numbers, std::uint64_t sums, int total) {
  std::uint32_t kept = 0;
  for (; numbers != 0; numbers &= numbers - 1) {
    const int v = std::countr_zero(numbers);
    if (holds_sum(sums, total - v)) kept |= bit(v);
  }
  return kept;
}

// The numbers in the cells of a kept exchange loop in its pass t, from `before`, what the
// exchanged cell and its partners held when the loop began: the cell holds before[t], partner p
// (from 1) before[p - 1] up to partner t and before[p] after it.
template <std::size_t M>
constexpr std::array<int, M> pass_of(const std::array<int, M>& before, std::size_t t) {
  std::array<int, M> now{};
  now[0] = before[t];
  for (std::size_t p = 1; p < M; ++p) now[p] = p <= t ? before[p - 1] : before[p];
  return now;
}

// Whether `v` is in 2..25 and not among the numbers `used` (a bit each).
constexpr bool free_in(std::uint32_t used, int v) {
  return v >= 2 && v <= largest_number && (used >> v & 1U) == 0;
}

template <std::size_t M>
constexpr std::uint32_t numbers_of(const std::array<int, M>& numbers) {
  std::uint32_t mask = 0;
  for (const int v : numbers) mask |= bit(v);
  return mask;
}

// Rows 1, 2 and 4 and the forced cells of the A and B searches as steps 8 to 15 leave them.
struct RowCells {
  int v15;
  int v24;
  std::array<int, 3> r1b;  // (1, 3), (1, 2), (1, 4)
  std::array<int, 3> r2b;  // (2, 2), (2, 3), (2, 5)
  std::array<int, 2> r2c;  // (2, 3), (2, 5)
  std::array<int, 4> r4;   // (4, 2), (4, 3), (4, 4), (4, 5)
  std::array<int, 3> r4b;  // (4, 4), (4, 3), (4, 5)
  std::array<int, 2> r4c;  // (4, 3), (4, 5)
  int centre;
  int v55;
  int v35;
  int v53;
};

// The cells of rows 1, 2 and 4 as steps 8 to 10 take them: the exchanged cell, then its
// partners.
inline constexpr std::array<int, 4> row_1_cells{index_of({1, 5}), index_of({1, 2}),
                                                index_of({1, 3}), index_of({1, 4})};
inline constexpr std::array<int, 4> row_2_cells{index_of({2, 4}), index_of({2, 2}),
                                                index_of({2, 3}), index_of({2, 5})};
inline constexpr std::array<int, 4> row_4_cells{index_of({4, 2}), index_of({4, 3}),
                                                index_of({4, 4}), index_of({4, 5})};

// The square of the A or B search: column 1 and (1, 1) from the board, the rest from the cells
// and numbers of steps 8 to 17.
inline Square square_of(LineBoard& board, const RowCells& cells, const std::array<int, 2>& r1c,
                        int v32, int v34, int v52, int v54) {
  const std::array<std::pair<int, int>, 20> placed{{
      {index_of({1, 5}), cells.v15},    {index_of({1, 3}), cells.r1b[0]},
      {index_of({1, 2}), r1c[0]},       {index_of({1, 4}), r1c[1]},
      {index_of({2, 4}), cells.v24},    {index_of({2, 2}), cells.r2b[0]},
      {index_of({2, 3}), cells.r2c[0]}, {index_of({2, 5}), cells.r2c[1]},
      {index_of({3, 2}), v32},          {index_of({3, 3}), cells.centre},
      {index_of({3, 4}), v34},          {index_of({3, 5}), cells.v35},
      {index_of({4, 2}), cells.r4[0]},  {index_of({4, 4}), cells.r4b[0]},
      {index_of({4, 3}), cells.r4c[0]}, {index_of({4, 5}), cells.r4c[1]},
      {index_of({5, 2}), v52},          {index_of({5, 3}), cells.v53},
      {index_of({5, 4}), v54},          {index_of({5, 5}), cells.v55},
  }};
  for (const auto& [at, v] : placed) board[at] = v;
  return board.square();
}

// Steps 10 to 15 of the A and B searches, which differ only before them (rows 1 and 2 taken in
// the other order) and after them: with rows 1 and 2 placed (`r1` and `r2`, as steps 8 and 9
// leave them) and row 4's numbers before its loop, every way through to the forced (5, 3) is
// handed to `next` with the cells, the splits still alive and the numbers used. The main
// diagonal reads (1, 1) from the board (1 in the A search).
template <class Next>
Flow steps_10_to_15(const LineBoard& board, const RowSplits& splits, const std::array<int, 4>& r1,
                    const std::array<int, 4>& r2, const std::array<int, 4>& before_4, Next&& next) {
  using Mask = RowSplits::Mask;
  // Column 1, read once: `next` writes the board.
  const int v11 = board[index_of({1, 1})];
  const int v21 = board[index_of({2, 1})];
  const int v41 = board[index_of({4, 1})];
  const int v51 = board[index_of({5, 1})];
  const std::uint32_t used = board.used();
  // 10. Exchange loop on (4, 2), partners (4, 3), (4, 4), (4, 5); the centre forced by the
  // anti-diagonal.
  for (std::size_t t10 = 0; t10 < 4; ++t10) {
    const auto r4 = pass_of(before_4, t10);  // (4, 2), (4, 3), (4, 4), (4, 5)
    const int centre = 65 - v51 - r1[0] - r2[0] - r4[0];
    if (!free_in(used, centre)) continue;
    const Mask with_c = splits.in_row_3(splits.all(), centre);
    if (with_c == 0) continue;
    const std::uint32_t used_c = used | bit(centre);
    // The main diagonal needs (2, 2) + (4, 4) + (5, 5) = 65 - (1, 1) - centre, (5, 5) a number
    // of row 5.
    const std::uint64_t with_corner = sums_with(splits.row_numbers<5>(with_c) & ~used_c,
                                                numbers_of(std::array{r4[1], r4[2], r4[3]}));
    // Columns 3 and 5 with rows 2 and 4 need (3, 5) + (5, 3) + (1, 3) = (2, 1) + (4, 1)
    // + (2, 2) + (2, 4) + (4, 2) + (4, 4) - (1, 5) - (5, 5) - centre, (3, 5) in row 3 and
    // (5, 3) in row 5 of one split, (1, 3) one of row 1's three left: for each split, the
    // sums it allows (those below 64: a larger one is never refused).
    std::array<std::uint64_t, 8> with_1_3{};
    for (Mask rest = with_c; rest != 0; rest &= rest - 1) {
      const auto split = static_cast<std::size_t>(std::countr_zero(rest));
      with_1_3[split] =
          sums_with(sums_with(splits.row_3_of(split) & ~used_c, splits.row_5_of(split)),
                    numbers_of(std::array{r1[1], r1[2], r1[3]}));
    }
    const int columns_3_and_5 = v21 + v41 + r2[0] + r4[0] - r1[0] - centre;
    // 11. Exchange loop on (2, 2), partners (2, 3), (2, 5).
    for (std::size_t t11 = 0; t11 < 3; ++t11) {
      const auto r2b = pass_of(std::array{r2[1], r2[2], r2[3]}, t11);  // (2, 2), (2, 3), (2, 5)
      if (!holds_sum(with_corner, 65 - v11 - centre - r2b[0])) continue;
      // 12. Exchange loop on (4, 4), partners (4, 3), (4, 5); (5, 5) forced by the main
      // diagonal.
      for (std::size_t t12 = 0; t12 < 3; ++t12) {
        const auto r4b = pass_of(std::array{r4[2], r4[1], r4[3]}, t12);  // (4, 4), (4, 3), (4, 5)
        const int v55 = 65 - v11 - r2b[0] - centre - r4b[0];
        if (!free_in(used_c, v55)) continue;
        Mask with_55 = splits.in_row_5(with_c, v55);
        const int lower_3 = columns_3_and_5 + r2b[0] + r4b[0] - v55;
        for (Mask rest = with_55; rest != 0; rest &= rest - 1) {
          const auto split = static_cast<std::size_t>(std::countr_zero(rest));
          if (lower_3 < 64 && !holds_sum(with_1_3[split], lower_3)) {
            with_55 &= ~(Mask{1} << split);
          }
        }
        if (with_55 == 0) continue;
        const std::uint32_t used_55 = used_c | bit(v55);
        // Column 5 needs (2, 5) + (4, 5) + (3, 5) = 65 - (1, 5) - (5, 5), (3, 5) in row 3.
        const std::uint64_t column_5_sums = sums_with(splits.row_numbers<3>(with_55) & ~used_55,
                                                      numbers_of(std::array{r4b[1], r4b[2]}));
        // 13. Exchange loop on (2, 3), partner (2, 5).
        for (std::size_t t13 = 0; t13 < 2; ++t13) {
          const auto r2c = pass_of(std::array{r2b[1], r2b[2]}, t13);  // (2, 3), (2, 5)
          if (!holds_sum(column_5_sums, 65 - r1[0] - v55 - r2c[1])) continue;
          // 14. Exchange loop on (4, 3), partner (4, 5); (3, 5) forced by column 5.
          for (std::size_t t14 = 0; t14 < 2; ++t14) {
            const auto r4c = pass_of(std::array{r4b[1], r4b[2]}, t14);  // (4, 3), (4, 5)
            const int v35 = 65 - r1[0] - r2c[1] - r4c[1] - v55;
            if (!free_in(used_55, v35)) continue;
            const Mask with_35 = splits.in_row_3(with_55, v35);
            if (with_35 == 0) continue;
            const std::uint32_t used_35 = used_55 | bit(v35);
            // 15. Exchange loop on (1, 3), partners (1, 2), (1, 4); (5, 3) forced by column 3.
            for (std::size_t t15 = 0; t15 < 3; ++t15) {
              const auto r1b =
                  pass_of(std::array{r1[2], r1[1], r1[3]}, t15);  // (1, 3), (1, 2), (1, 4)
              const int v53 = 65 - r1b[0] - r2c[0] - centre - r4c[0];
              if (!free_in(used_35, v53)) continue;
              const Mask with_53 = splits.in_row_5(with_35, v53);
              if (with_53 == 0) continue;
              const std::uint32_t used_53 = used_35 | bit(v53);
              const RowCells cells{r1[0], r2[0], r1b,    r2b, r2c, r4,
                                   r4b,   r4c,   centre, v55, v35, v53};
              if (next(cells, with_53, used_53) == Flow::stop) return Flow::stop;
            }
          }
        }
      }
    }
  }
  return Flow::go_on;
}

class TypeALineSearch {
 public:
  using Item = std::array<int, 2>;  // the column-1 set, the row-1 set
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  // Column 1's set comes before row 1's in the table: one of each pair of squares that are
  // mirror images in the main diagonal.
  std::vector<Item> items() const {
    std::vector<Item> items;
    for (int i = 1; i <= table_->with_one - 1; ++i) {
      for (int j = i + 1; j <= table_->with_one; ++j) {
        if (((*table_)[i].mask & (*table_)[j].mask) == bit(1)) items.push_back({i, j});
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    board_.reset_with_one_at(index_of({1, 1}));
    // 1. Column set: the other four members into (2, 1)..(5, 1).
    return with_element(board_, (*table_)[item[0]], 1, column_1, [&] {
      // 2. Row-1 set, none of its four members used: (1, 2)..(1, 5).
      return with_element(board_, (*table_)[item[1]], 1, row_1, [&] { return level_3(sink); });
    });
  }

 private:
  static constexpr FourCells column_1{index_of({2, 1}), index_of({3, 1}), index_of({4, 1}),
                                      index_of({5, 1})};
  static constexpr FourCells row_1{index_of({1, 2}), index_of({1, 3}), index_of({1, 4}),
                                   index_of({1, 5})};
  static constexpr FourCells row_2{index_of({2, 2}), index_of({2, 3}), index_of({2, 4}),
                                   index_of({2, 5})};
  static constexpr FourCells row_4{index_of({4, 2}), index_of({4, 3}), index_of({4, 4}),
                                   index_of({4, 5})};

  using Mask = RowSplits::Mask;
  using Cells = RowCells;

  LineBoard& b() { return board_; }
  int at(int r, int c) const { return board_[index_of({r, c})]; }

  // A set without 1 through the number at (r, 1), the only member used, into `cells`.
  template <class Next>
  Flow each_row_set_through(int r, const FourCells& cells, Next&& next) {
    const int v = at(r, 1);
    for (const int k : table_->index[static_cast<std::size_t>(v)]) {
      const Element& element = (*table_)[k];
      if ((element.mask & board_.used()) != bit(v)) continue;
      if (with_element(board_, element, v, cells, next) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  template <class Sink>
  Flow level_3(Sink& sink) {
    // 3. Exchange loop on (2, 1), partners (3, 1), (4, 1), (5, 1).
    return keep_exchanges(b(), index_of({2, 1}),
                          std::array{index_of({3, 1}), index_of({4, 1}), index_of({5, 1})}, [&] {
                            // 4. Row-2 set through the number at (2, 1).
                            return each_row_set_through(2, row_2, [&] { return level_5(sink); });
                          });
  }

  template <class Sink>
  Flow level_5(Sink& sink) {
    // A run that must stop leaves the item here, before each row-2 set's subtree.
    if (frame::search::stop_requested(sink)) return Flow::stop;
    // 5. Exchange loop on (4, 1), partners (3, 1), (5, 1).
    return keep_exchanges(b(), index_of({4, 1}), std::array{index_of({3, 1}), index_of({5, 1})},
                          [&] {
                            // 6. Row-4 set through the number at (4, 1).
                            return each_row_set_through(4, row_4, [&] { return level_7(sink); });
                          });
  }

  template <class Sink>
  Flow level_7(Sink& sink) {
    // 7. Exchange loop on (3, 1), partner (5, 1); column 1 is settled, and with it the splits of
    // the numbers left between rows 3 and 5.
    return keep_exchanges(b(), index_of({3, 1}), std::array{index_of({5, 1})}, [&] {
      splits_ = RowSplits(board_.unused(), 65 - at(3, 1));
      if (splits_.all() == 0) return Flow::go_on;
      return rows_3_and_5(sink);
    });
  }

  // Steps 8 to 17 arrange rows 1, 2 and 4 and force rows 3 and 5. Each exchange loop runs on
  // copies of its cells' numbers (`pass_of`), and the board is written only for a square. A
  // forced number must be in 2..25, not placed and, in row 3 or row 5, in that row in a split
  // left; the passes of steps 8 and 9 that leave the anti-diagonal no such centre are skipped.
  template <class Sink>
  Flow rows_3_and_5(Sink& sink) {
    // Each row's numbers as its first loop finds them: the exchanged cell, then its partners.
    const std::array<int, 4> before_1{at(1, 5), at(1, 2), at(1, 3), at(1, 4)};
    const std::array<int, 4> before_2{at(2, 4), at(2, 2), at(2, 3), at(2, 5)};
    const std::array<int, 4> before_4{at(4, 2), at(4, 3), at(4, 4), at(4, 5)};
    const std::uint64_t with_centre =
        sums_with(splits_.row_numbers<3>(splits_.all()), numbers_of(before_4));
    const std::uint64_t with_row_2 = sums_with(with_centre, numbers_of(before_2));
    const int anti = 65 - at(5, 1);
    const Flow flow = [&] {
      // 8. Exchange loop on (1, 5), partners (1, 2), (1, 3), (1, 4).
      for (std::size_t t8 = 0; t8 < 4; ++t8) {
        const auto r1 = pass_of(before_1, t8);  // (1, 5), (1, 2), (1, 3), (1, 4)
        if (!holds_sum(with_row_2, anti - r1[0])) continue;
        // 9. Exchange loop on (2, 4), partners (2, 2), (2, 3), (2, 5).
        for (std::size_t t9 = 0; t9 < 4; ++t9) {
          const auto r2 = pass_of(before_2, t9);  // (2, 4), (2, 2), (2, 3), (2, 5)
          if (!holds_sum(with_centre, anti - r1[0] - r2[0])) continue;
          if (level_10(sink, r1, r2, before_4) == Flow::stop) return Flow::stop;
        }
      }
      return Flow::go_on;
    }();
    for (std::size_t k = 0; k < 4; ++k) {
      board_[row_1_cells[k]] = before_1[k];
      board_[row_2_cells[k]] = before_2[k];
      board_[row_4_cells[k]] = before_4[k];
    }
    return flow;
  }

  template <class Sink>
  Flow level_10(Sink& sink, const std::array<int, 4>& r1, const std::array<int, 4>& r2,
                const std::array<int, 4>& before_4) {
    return steps_10_to_15(board_, splits_, r1, r2, before_4,
                          [&](const Cells& cells, Mask alive, std::uint32_t used) {
                            return level_16(sink, cells, alive, used);
                          });
  }

  template <class Sink>
  Flow level_16(Sink& sink, const Cells& cells, Mask alive, std::uint32_t used) {
    // 16. (3, 2) free, marked used, among the numbers a split holds in row 3; (3, 4) forced by
    // row 3.
    const int row_3 = 65 - at(3, 1) - cells.centre - cells.v35;
    for (std::uint32_t free = splits_.row_numbers<3>(alive) & ~used; free != 0; free &= free - 1) {
      const int v32 = std::countr_zero(free);
      const int v34 = row_3 - v32;
      const std::uint32_t used_32 = used | bit(v32);
      if (!free_in(used_32, v34)) continue;
      const std::uint32_t used_34 = used_32 | bit(v34);
      // 17. Exchange loop on (1, 2), partner (1, 4); (5, 2) and (5, 4) forced by columns 2 and
      // 4, tested only, then the square is complete.
      for (std::size_t t17 = 0; t17 < 2; ++t17) {
        const auto r1c = pass_of(std::array{cells.r1b[1], cells.r1b[2]}, t17);  // (1, 2), (1, 4)
        const int v52 = 65 - r1c[0] - cells.r2b[0] - v32 - cells.r4[0];
        const int v54 = 65 - r1c[1] - cells.v24 - v34 - cells.r4b[0];
        if (!free_in(used_34, v52) || !free_in(used_34, v54) || v52 == v54) continue;
        if (sink(square_of(board_, cells, r1c, v32, v34, v52, v54)) == Flow::stop) {
          return Flow::stop;
        }
      }
    }
    return Flow::go_on;
  }

  const ElementTable* table_ = &element_table();
  LineBoard board_;
  RowSplits splits_;
};

class TypeBLineSearch {
 public:
  using Item = std::array<int, 2>;  // the column-1 set, the row-2 set
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  std::vector<Item> items() const {
    std::vector<Item> items;
    for (int i = 1; i <= table_->with_one; ++i) {
      for (int j = 1; j <= table_->with_one; ++j) {
        if (((*table_)[i].mask & (*table_)[j].mask) == bit(1)) items.push_back({i, j});
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    board_.reset_with_one_at(index_of({2, 1}));
    // 1. Column set: the other four members into (1, 1), (3, 1), (4, 1), (5, 1).
    return with_element(board_, (*table_)[item[0]], 1, column_1, [&] {
      // 2. Row-2 set, none of its four members used: (2, 2)..(2, 5).
      return with_element(board_, (*table_)[item[1]], 1, row_2, [&] { return level_3(sink); });
    });
  }

 private:
  static constexpr FourCells column_1{index_of({1, 1}), index_of({3, 1}), index_of({4, 1}),
                                      index_of({5, 1})};
  static constexpr FourCells row_1{index_of({1, 2}), index_of({1, 3}), index_of({1, 4}),
                                   index_of({1, 5})};
  static constexpr FourCells row_2{index_of({2, 2}), index_of({2, 3}), index_of({2, 4}),
                                   index_of({2, 5})};
  static constexpr FourCells row_4{index_of({4, 2}), index_of({4, 3}), index_of({4, 4}),
                                   index_of({4, 5})};

  using Mask = RowSplits::Mask;
  using Cells = RowCells;

  LineBoard& b() { return board_; }
  int at(int r, int c) const { return board_[index_of({r, c})]; }

  template <class Next>
  Flow each_row_set_through(int r, const FourCells& cells, Next&& next) {
    const int v = at(r, 1);
    for (const int k : table_->index[static_cast<std::size_t>(v)]) {
      const Element& element = (*table_)[k];
      if ((element.mask & board_.used()) != bit(v)) continue;
      if (with_element(board_, element, v, cells, next) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  template <class Sink>
  Flow level_3(Sink& sink) {
    // 3. Exchange loop on (1, 1), partners (3, 1), (4, 1), (5, 1).
    return keep_exchanges(b(), index_of({1, 1}),
                          std::array{index_of({3, 1}), index_of({4, 1}), index_of({5, 1})}, [&] {
                            // 4. Row-1 set through the number at (1, 1).
                            return each_row_set_through(1, row_1, [&] { return level_5(sink); });
                          });
  }

  template <class Sink>
  Flow level_5(Sink& sink) {
    // A run that must stop leaves the item here, before each row-1 set's subtree.
    if (frame::search::stop_requested(sink)) return Flow::stop;
    // 5. Exchange loop on (4, 1), partners (3, 1), (5, 1).
    return keep_exchanges(b(), index_of({4, 1}), std::array{index_of({3, 1}), index_of({5, 1})},
                          [&] {
                            // 6. Row-4 set through the number at (4, 1).
                            return each_row_set_through(4, row_4, [&] { return level_7(sink); });
                          });
  }

  template <class Sink>
  Flow level_7(Sink& sink) {
    // 7. Exchange loop on (3, 1), partner (5, 1); column 1 is settled, and with it the splits of
    // the numbers left between rows 3 and 5.
    return keep_exchanges(b(), index_of({3, 1}), std::array{index_of({5, 1})}, [&] {
      splits_ = RowSplits(board_.unused(), 65 - at(3, 1));
      if (splits_.all() == 0) return Flow::go_on;
      return rows_3_and_5(sink);
    });
  }

  // Steps 8 to 17 arrange rows 1, 2 and 4 and force rows 3 and 5. Each exchange loop runs on
  // copies of its cells' numbers (`pass_of`), and the board is written only for a square. A
  // forced number must be in 2..25, not placed and, in row 3 or row 5, in that row in a split
  // left; the passes of steps 8 and 9 that leave the anti-diagonal no such centre are skipped.
  template <class Sink>
  Flow rows_3_and_5(Sink& sink) {
    // Each row's numbers as its first loop finds them: the exchanged cell, then its partners.
    const std::array<int, 4> before_1{at(1, 5), at(1, 2), at(1, 3), at(1, 4)};
    const std::array<int, 4> before_2{at(2, 4), at(2, 2), at(2, 3), at(2, 5)};
    const std::array<int, 4> before_4{at(4, 2), at(4, 3), at(4, 4), at(4, 5)};
    const std::uint64_t with_centre =
        sums_with(splits_.row_numbers<3>(splits_.all()), numbers_of(before_4));
    const std::uint64_t with_row_1 = sums_with(with_centre, numbers_of(before_1));
    const int anti = 65 - at(5, 1);
    const Flow flow = [&] {
      // 8. Exchange loop on (2, 4), partners (2, 2), (2, 3), (2, 5).
      for (std::size_t t8 = 0; t8 < 4; ++t8) {
        const auto r2 = pass_of(before_2, t8);  // (2, 4), (2, 2), (2, 3), (2, 5)
        if (!holds_sum(with_row_1, anti - r2[0])) continue;
        // 9. Exchange loop on (1, 5), partners (1, 2), (1, 3), (1, 4).
        for (std::size_t t9 = 0; t9 < 4; ++t9) {
          const auto r1 = pass_of(before_1, t9);  // (1, 5), (1, 2), (1, 3), (1, 4)
          if (!holds_sum(with_centre, anti - r2[0] - r1[0])) continue;
          if (level_10(sink, r1, r2, before_4) == Flow::stop) return Flow::stop;
        }
      }
      return Flow::go_on;
    }();
    for (std::size_t k = 0; k < 4; ++k) {
      board_[row_1_cells[k]] = before_1[k];
      board_[row_2_cells[k]] = before_2[k];
      board_[row_4_cells[k]] = before_4[k];
    }
    return flow;
  }

  template <class Sink>
  Flow level_10(Sink& sink, const std::array<int, 4>& r1, const std::array<int, 4>& r2,
                const std::array<int, 4>& before_4) {
    return steps_10_to_15(board_, splits_, r1, r2, before_4,
                          [&](const Cells& cells, Mask alive, std::uint32_t used) {
                            return level_16(sink, cells, alive, used);
                          });
  }

  template <class Sink>
  Flow level_16(Sink& sink, const Cells& cells, Mask alive, std::uint32_t used) {
    const int row_3 = 65 - at(3, 1) - cells.centre - cells.v35;
    const std::uint32_t row_3_left = splits_.row_numbers<3>(alive) & ~used;
    // 16. Exchange loop on (1, 2), partner (1, 4).
    for (std::size_t t16 = 0; t16 < 2; ++t16) {
      const auto r1c = pass_of(std::array{cells.r1b[1], cells.r1b[2]}, t16);  // (1, 2), (1, 4)
      // 17. (3, 2) free, marked used, among the numbers a split holds in row 3; (3, 4) by row 3,
      // (5, 2) by column 2 and (5, 4) by column 4, tested only and pairwise different, then the
      // square is complete.
      for (std::uint32_t free = row_3_left; free != 0; free &= free - 1) {
        const int v32 = std::countr_zero(free);
        const std::uint32_t used_32 = used | bit(v32);
        const int v34 = row_3 - v32;
        const int v52 = 65 - r1c[0] - cells.r2b[0] - v32 - cells.r4[0];
        const int v54 = 65 - r1c[1] - cells.v24 - v34 - cells.r4b[0];
        if (!free_in(used_32, v34) || !free_in(used_32, v52) || !free_in(used_32, v54) ||
            v34 == v52 || v34 == v54 || v52 == v54) {
          continue;
        }
        if (sink(square_of(board_, cells, r1c, v32, v34, v52, v54)) == Flow::stop) {
          return Flow::stop;
        }
      }
    }
    return Flow::go_on;
  }

  const ElementTable* table_ = &element_table();
  LineBoard board_;
  RowSplits splits_;
};

// The numbers left for the last cells of some lines, each of which a line forces: whether a line
// whose other cells still to be arranged can take the sums `sums` (a bit each) reaches one of
// them, that is whether `total` - v is one of the sums for a number v left.
class Ends {
 public:
  explicit Ends(std::uint32_t left) {
    for (; left != 0; left &= left - 1)
      reversed_ |= std::uint64_t{1} << (32 - std::countr_zero(left));
  }
  bool reach(std::uint64_t sums, int total) const {
    if (total < 0) return false;
    const std::uint64_t differences =
        total >= 32 ? reversed_ << (total - 32) : reversed_ >> (32 - total);
    return (differences & sums) != 0;
  }

 private:
  std::uint64_t reversed_ = 0;  // bit 32 - v for each number v left
};

class TypeFLineSearch {
 public:
  using Item = std::array<int, 2>;  // the row-3 set, the column-3 set
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  // Row 3's set before column 3's: one of each pair exchanged by the diagonal reflections and
  // the quarter turns.
  std::vector<Item> items() const {
    std::vector<Item> items;
    const int n = static_cast<int>(table_->size());
    for (int i = 1; i <= n - 1; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        if ((element(i).mask & element(j).mask) == bit(1)) items.push_back({i, j});
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    board_.reset_with_one_at(index_of({3, 3}));
    // 1. Row-3 set: (3, 1), (3, 2), (3, 4), (3, 5).
    return with_element(board_, element(item[0]), 1, row_3, [&] {
      // 2. Column-3 set, disjoint from what is placed: (1, 3), (2, 3), (4, 3), (5, 3).
      return with_element(board_, element(item[1]), 1, column_3, [&] { return level_3(sink); });
    });
  }

 private:
  static constexpr FourCells row_3{index_of({3, 1}), index_of({3, 2}), index_of({3, 4}),
                                   index_of({3, 5})};
  static constexpr FourCells column_3{index_of({1, 3}), index_of({2, 3}), index_of({4, 3}),
                                      index_of({5, 3})};
  static constexpr FourCells main_diagonal{index_of({1, 1}), index_of({2, 2}), index_of({4, 4}),
                                           index_of({5, 5})};
  static constexpr FourCells anti_diagonal{index_of({1, 5}), index_of({2, 4}), index_of({4, 2}),
                                           index_of({5, 1})};

  const Element& element(int k) const { return (*table_)[static_cast<std::size_t>(k - 1)]; }
  LineBoard& b() { return board_; }
  int at(int r, int c) const { return board_[index_of({r, c})]; }

  // Every set of the table that shares only the 1 with what is placed, in table order.
  template <class Next>
  Flow each_disjoint_set(const FourCells& cells, Next&& next) {
    for (const Element& candidate : *table_) {
      if ((candidate.mask & board_.used()) != bit(1)) continue;
      if (with_element(board_, candidate, 1, cells, next) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  // The numbers in `cells`, a bit each.
  std::uint32_t numbers_in(std::initializer_list<int> cells) const {
    std::uint32_t numbers = 0;
    for (const int cell : cells) numbers |= bit(board_[cell]);
    return numbers;
  }

  // (3, 1) < (3, 5), tested after each exchange that may move (3, 5).
  bool row_3_ascends() const { return at(3, 1) <= at(3, 5); }
  // (1, 3) < (5, 3).
  bool column_3_ascends() const { return at(1, 3) <= at(5, 3); }

  template <class Sink>
  Flow level_3(Sink& sink) {
    // 3. Main-diagonal set.
    return each_disjoint_set(main_diagonal, [&] {
      // 4. Anti-diagonal set; a run that must stop leaves the item before each one's subtree.
      return each_disjoint_set(anti_diagonal, [&] {
        if (frame::search::stop_requested(sink)) return Flow::stop;
        // 5. (1, 2) free, marked used.
        return with_each_free(b(), index_of({1, 2}), [&] {
          // 6. Exchange loop on (1, 1), partners (2, 2), (4, 4), (5, 5).
          return keep_exchanges(
              b(), index_of({1, 1}),
              std::array{index_of({2, 2}), index_of({4, 4}), index_of({5, 5})}, [&] {
                // 7. Exchange loop on (1, 3), partners (2, 3), (4, 3); the
                // largest of column 3's set stays at (5, 3).
                return keep_exchanges(b(), index_of({1, 3}),
                                      std::array{index_of({2, 3}), index_of({4, 3})},
                                      [&] { return level_8(sink); });
              });
        });
      });
    });
  }

  template <class Sink>
  Flow level_8(Sink& sink) {
    // 8. Exchange loop on (1, 5), partners (2, 4), (4, 2), (5, 1); (1, 4) forced by row 1.
    return keep_exchanges(
        b(), index_of({1, 5}), std::array{index_of({2, 4}), index_of({4, 2}), index_of({5, 1})},
        [&] {
          const int v14 = 65 - at(1, 1) - at(1, 2) - at(1, 3) - at(1, 5);
          return with_forced(b(), index_of({1, 4}), v14, [&] {
            // Column 1 needs (2, 1) + (3, 1) + (4, 1) + (5, 1) = 65 - (1, 1): (3, 1) one of
            // the three smaller numbers of row 3, (5, 1) one of the anti-diagonal's three
            // left, (2, 1) and (4, 1) numbers not placed. The candidates of step 9 and the
            // passes of step 10 that leave no such sum are skipped.
            const std::uint32_t row_3_left =
                numbers_in({index_of({3, 1}), index_of({3, 2}), index_of({3, 4})});
            const std::uint32_t anti =
                numbers_in({index_of({5, 1}), index_of({4, 2}), index_of({2, 4})});
            const std::uint64_t with_31_51 =
                sums_with(sums_with(board_.unused(), row_3_left), anti);
            const int column_1 = 65 - at(1, 1);
            // 9. (2, 1) free, marked used.
            return with_each_free(b(), index_of({2, 1}), [&] {
              if (!holds_sum(with_31_51, column_1 - at(2, 1))) return Flow::go_on;
              const std::uint64_t with_51 = sums_with(board_.unused(), anti);
              // 10. Exchange loop on (3, 1), partners (3, 2), (3, 4); the largest of row 3's
              // set stays at (3, 5).
              return keep_exchanges(b(), index_of({3, 1}),
                                    std::array{index_of({3, 2}), index_of({3, 4})}, [&] {
                                      if (!holds_sum(with_51, column_1 - at(2, 1) - at(3, 1))) {
                                        return Flow::go_on;
                                      }
                                      return level_11(sink);
                                    });
            });
          });
        });
  }

  template <class Sink>
  Flow level_11(Sink& sink) {
    // 11. Exchange loop on (5, 1), partners (4, 2), (2, 4); (4, 1) forced by column 1.
    const int column_1 = 65 - at(1, 1) - at(2, 1) - at(3, 1);
    return keep_exchanges_bringing(
        b(), index_of({5, 1}), std::array{index_of({4, 2}), index_of({2, 4})},
        reaching(numbers_in({index_of({5, 1}), index_of({4, 2}), index_of({2, 4})}),
                 board_.unused(), column_1),
        [&] {
          const int v41 = column_1 - at(5, 1);
          return with_forced(b(), index_of({4, 1}), v41, [&] {
            // The four numbers left go to (5, 2), (5, 4), (2, 5) and (4, 5), one forced by each of
            // columns 2 and 4 and rows 2 and 4, whose other cells still to be arranged take one
            // number each of the diagonal's three left, the anti-diagonal's two left and those of
            // row 3 or column 3 besides (3, 1) and (1, 3). A line that can reach no number left
            // ends the branch.
            const Ends ends(board_.unused());
            const std::uint32_t diagonal =
                numbers_in({index_of({2, 2}), index_of({4, 4}), index_of({5, 5})});
            const std::uint32_t anti = numbers_in({index_of({4, 2}), index_of({2, 4})});
            const std::uint32_t row_3_left =
                numbers_in({index_of({3, 2}), index_of({3, 4}), index_of({3, 5})});
            const std::uint32_t column_3_left =
                numbers_in({index_of({2, 3}), index_of({4, 3}), index_of({5, 3})});
            const std::uint64_t with_row_3 = sums_with(anti, row_3_left);
            const std::uint64_t with_column_3 = sums_with(anti, column_3_left);
            const int column_2 = 65 - at(1, 2);
            const int column_4 = 65 - at(1, 4);
            const int row_2 = 65 - at(2, 1);
            const int row_4 = 65 - at(4, 1);
            if (!ends.reach(sums_with(with_row_3, diagonal), column_2) ||
                !ends.reach(sums_with(with_row_3, diagonal), column_4) ||
                !ends.reach(sums_with(with_column_3, diagonal), row_2) ||
                !ends.reach(sums_with(with_column_3, diagonal), row_4)) {
              return Flow::go_on;
            }
            // 12. Exchange loop on (2, 2), partners (4, 4), (5, 5); the passes that leave one of
            // the four lines no number are skipped.
            return keep_exchanges(b(), index_of({2, 2}),
                                  std::array{index_of({4, 4}), index_of({5, 5})}, [&] {
                                    const int d = at(2, 2);
                                    const std::uint32_t others = diagonal & ~bit(d);
                                    if (!ends.reach(with_row_3, column_2 - d) ||
                                        !ends.reach(with_column_3, row_2 - d) ||
                                        !ends.reach(sums_with(with_row_3, others), column_4) ||
                                        !ends.reach(sums_with(with_column_3, others), row_4)) {
                                      return Flow::go_on;
                                    }
                                    return level_13(sink);
                                  });
          });
        });
  }

  template <class Sink>
  Flow level_13(Sink& sink) {
    // 13. Exchange loop on (3, 2), partners (3, 4), (3, 5), while (3, 1) <= (3, 5).
    return keep_exchanges_while(
        b(), index_of({3, 2}), std::array{index_of({3, 4}), index_of({3, 5})},
        [&] { return row_3_ascends(); },
        [&] {
          // 14. Exchange loop on (4, 2), partner (2, 4); (5, 2) forced by column 2.
          return keep_exchanges(b(), index_of({4, 2}), std::array{index_of({2, 4})}, [&] {
            const int v52 = 65 - at(1, 2) - at(2, 2) - at(3, 2) - at(4, 2);
            return with_forced(b(), index_of({5, 2}), v52, [&] {
              // With both diagonals' cells of rows 2 and 4 settled but for the order of (4, 4)
              // and (5, 5), rows 2 and 4 and column 4 must each still reach a number left.
              const Ends ends(board_.unused());
              const std::uint32_t column_3_left =
                  numbers_in({index_of({2, 3}), index_of({4, 3}), index_of({5, 3})});
              const std::uint32_t corners = numbers_in({index_of({4, 4}), index_of({5, 5})});
              const std::uint32_t row_3_left = numbers_in({index_of({3, 4}), index_of({3, 5})});
              if (!ends.reach(column_3_left, 65 - at(2, 1) - at(2, 2) - at(2, 4)) ||
                  !ends.reach(sums_with(column_3_left, corners), 65 - at(4, 1) - at(4, 2)) ||
                  !ends.reach(sums_with(row_3_left, corners), 65 - at(1, 4) - at(2, 4))) {
                return Flow::go_on;
              }
              // 15. Exchange loop on (3, 4), partner (3, 5), while (3, 1) <= (3, 5).
              return keep_exchanges_while(
                  b(), index_of({3, 4}), std::array{index_of({3, 5})},
                  [&] { return row_3_ascends(); }, [&] { return level_16(sink); });
            });
          });
        });
  }

  template <class Sink>
  Flow level_16(Sink& sink) {
    // 16. Exchange loop on (4, 4), partner (5, 5); (5, 4) forced by column 4.
    return keep_exchanges(b(), index_of({4, 4}), std::array{index_of({5, 5})}, [&] {
      const int v54 = 65 - at(1, 4) - at(2, 4) - at(3, 4) - at(4, 4);
      return with_forced(b(), index_of({5, 4}), v54, [&] {
        // 17. Exchange loop on (2, 3), partners (4, 3), (5, 3), while (1, 3) <= (5, 3); (2, 5)
        // forced by row 2.
        return keep_exchanges_while(
            b(), index_of({2, 3}), std::array{index_of({4, 3}), index_of({5, 3})},
            [&] { return column_3_ascends(); },
            [&] {
              const int v25 = 65 - at(2, 1) - at(2, 2) - at(2, 3) - at(2, 4);
              return with_forced(b(), index_of({2, 5}), v25, [&] { return level_18(sink); });
            });
      });
    });
  }

  template <class Sink>
  Flow level_18(Sink& sink) {
    // 18. Exchange loop on (4, 3), partner (5, 3), while (1, 3) <= (5, 3); (4, 5) forced by
    // row 4, tested only, then the square is complete.
    return keep_exchanges_while(
        b(), index_of({4, 3}), std::array{index_of({5, 3})}, [&] { return column_3_ascends(); },
        [&] {
          const int v45 = 65 - at(4, 1) - at(4, 2) - at(4, 3) - at(4, 4);
          if (!board_.acceptable(v45)) return Flow::go_on;
          board_[index_of({4, 5})] = v45;
          return sink(board_.square());
        });
  }

  const std::vector<Element>* table_ = &centre_elements();
  LineBoard board_;
};

static_assert(frame::search::Search<TypeALineSearch>);
static_assert(frame::search::Search<TypeBLineSearch>);
static_assert(frame::search::Search<TypeFLineSearch>);

}  // namespace sq5
