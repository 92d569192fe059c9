// Levels 9 to 19 of the 6 x 6 type searches, the same below every item of both: cells (5,1) and
// (6,1), the exchange trials along the anti-diagonal of rows 1 to 4 with (5,2) forced by it, then
// along column 2 with (6,2) forced by it, and along the diagonal to (4,4). Rows 5 and 6 are kept
// as the sets of five numbers row 5 can take. A search derives from `InnerLevels<Search,
// Numbers>` and goes on at its own `level_20(sink)`.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "frame/search/search.hpp"
#include "sq6/board.hpp"
#include "sq6/look_ahead.hpp"
#include "sq6/square.hpp"

namespace sq6 {

template <class Search, class Numbers>
class InnerLevels {
 protected:
  using Cell = std::pair<int, int>;

  explicit InnerLevels(Numbers numbers) : board_(std::move(numbers)) {}

  // The item's rows 1 to 4 and column 1 on the board, and the search from level 9 below them.
  template <class Sink>
  Flow run_inner_levels(const Square& item, Sink& sink) {
    board_.set(item);
    // The ten numbers left for rows 5 and 6 but column 1.
    remaining_ = board_.free_numbers();
    return level_9(sink);
  }

  // 9. Cells (5,1), (6,1): unchanged, then exchanged.
  template <class Sink>
  Flow level_9(Sink& sink) {
    return board_.exchange_trial({5, 1}, std::array<Cell, 1>{{{6, 1}}}, [&] {
      // A run that must stop leaves the item here, before each half of it.
      if (frame::search::stop_requested(sink)) return Flow::stop;
      // Row 5 takes five remaining numbers summing to 111 less (5,1).
      row_5_sets_.list(remaining_, magic_constant - board_.at(5, 1));
      if (row_5_sets_.empty()) return Flow::go_on;
      row_5_numbers_ = row_5_sets_.row_5_numbers();
      return level_10(sink);
    });
  }

  // 10. Cell (1,6): exchange trial with (1,2), (1,3), (1,4), (1,5).
  template <class Sink>
  Flow level_10(Sink& sink) {
    return board_.exchange_trial({1, 6}, std::array<Cell, 4>{{{1, 2}, {1, 3}, {1, 4}, {1, 5}}},
                                 [&] { return level_11(sink); });
  }

  // 11. Cell (2,5): exchange trial with (2,2), (2,3), (2,4), (2,6).
  template <class Sink>
  Flow level_11(Sink& sink) {
    return board_.exchange_trial({2, 5}, std::array<Cell, 4>{{{2, 2}, {2, 3}, {2, 4}, {2, 6}}},
                                 [&] { return level_12(sink); });
  }

  // 12. Cell (3,4): exchange trial with (3,2), (3,3), (3,5), (3,6).
  template <class Sink>
  Flow level_12(Sink& sink) {
    return board_.exchange_trial({3, 4}, std::array<Cell, 4>{{{3, 2}, {3, 3}, {3, 5}, {3, 6}}},
                                 [&] { return level_13(sink); });
  }

  // 13. Cell (4,3): exchange trial with (4,2), (4,4), (4,5), (4,6); then (5,2) is forced by
  // the anti-diagonal.
  template <class Sink>
  Flow level_13(Sink& sink) {
    return board_.exchange_trial(
        {4, 3}, std::array<Cell, 4>{{{4, 2}, {4, 4}, {4, 5}, {4, 6}}}, [&] {
          const int v = magic_constant - board_.at(1, 6) - board_.at(2, 5) - board_.at(3, 4) -
                        board_.at(4, 3) - board_.at(6, 1);
          // (5,2) is a number of some set of row 5.
          if (!holds(row_5_numbers_, v)) return Flow::go_on;
          return board_.forced(5, 2, v, [&] {
            sets_with_5_2_.keep(row_5_sets_, bit(v), 0);
            row_6_numbers_ = sets_with_5_2_.row_6_numbers();
            return level_14(sink);
          });
        });
  }

  // 14. Cell (1,2): exchange trial with (1,3), (1,4), (1,5).
  template <class Sink>
  Flow level_14(Sink& sink) {
    return board_.exchange_trial({1, 2}, std::array<Cell, 3>{{{1, 3}, {1, 4}, {1, 5}}},
                                 [&] { return level_15(sink); });
  }

  // 15. Cell (2,2): exchange trial with (2,3), (2,4), (2,6).
  template <class Sink>
  Flow level_15(Sink& sink) {
    return board_.exchange_trial({2, 2}, std::array<Cell, 3>{{{2, 3}, {2, 4}, {2, 6}}},
                                 [&] { return level_16(sink); });
  }

  // 16. Cell (3,2): exchange trial with (3,3), (3,5), (3,6).
  template <class Sink>
  Flow level_16(Sink& sink) {
    return board_.exchange_trial({3, 2}, std::array<Cell, 3>{{{3, 3}, {3, 5}, {3, 6}}},
                                 [&] { return level_17(sink); });
  }

  // 17. Cell (4,2): exchange trial with (4,4), (4,5), (4,6); then (6,2) is forced by column 2.
  template <class Sink>
  Flow level_17(Sink& sink) {
    return board_.exchange_trial({4, 2}, std::array<Cell, 3>{{{4, 4}, {4, 5}, {4, 6}}}, [&] {
      const int v = board_.column_rest(2, 6);
      // (6,2) is a number of row 6 beside a set of row 5 that holds (5,2).
      if (!holds(row_6_numbers_, v)) return Flow::go_on;
      return board_.forced(6, 2, v, [&] {
        sets_with_column_2_.keep(sets_with_5_2_, 0, bit(v));
        return level_18(sink);
      });
    });
  }

  // 18. Cell (3,3): exchange trial with (3,5), (3,6).
  template <class Sink>
  Flow level_18(Sink& sink) {
    return board_.exchange_trial({3, 3}, std::array<Cell, 2>{{{3, 5}, {3, 6}}},
                                 [&] { return level_19(sink); });
  }

  // 19. Cell (4,4): exchange trial with (4,5), (4,6).
  template <class Sink>
  Flow level_19(Sink& sink) {
    return board_.exchange_trial({4, 4}, std::array<Cell, 2>{{{4, 5}, {4, 6}}},
                                 [&] { return derived().level_20(sink); });
  }

  Board<Numbers> board_;
  std::uint64_t remaining_ = 0;  // bit v for each number v left for rows 5 and 6
  // The sets row 5 can take (level 9), those that hold (5,2) (level 13), and of those the sets
  // that leave (6,2) to row 6 (level 17).
  RowFiveSets row_5_sets_;
  RowFiveSets sets_with_5_2_;
  RowFiveSets sets_with_column_2_;
  std::uint64_t row_5_numbers_ = 0;  // the numbers of the sets of row 5
  std::uint64_t row_6_numbers_ = 0;  // the numbers row 6 can take beside (5,2)

 private:
  Search& derived() { return static_cast<Search&>(*this); }
};

}  // namespace sq6
