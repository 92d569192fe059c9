// The 6 x 6 D-type search: 1 in row 2, column 1, every such square counted. Column 1 and row 2
// come from the completion table, rows 1, 3 and 4 from the row completion lists; the other
// cells come from exchanges within the rows and from forced cells, level by level as numbered
// below. Levels 1 to 8 hand out the work items (the top four rows and column 1); levels 9 to
// 27 run below each of them. Below level 8 a trial is skipped where the lines still open leave
// no square below it (look_ahead.hpp): rows 5 and 6 split the remaining numbers, (5,5) is
// given only the numbers below which the diagonal and columns 3, 5 and 6 can still be completed
// from one such split, and the levels after it keep columns 5, 6 and 3 open. The squares come in
// the same order.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "frame/search/search.hpp"
#include "sq6/board.hpp"
#include "sq6/completions.hpp"
#include "sq6/generator.hpp"
#include "sq6/inner_levels.hpp"
#include "sq6/look_ahead.hpp"
#include "sq6/outer_position.hpp"
#include "sq6/square.hpp"

namespace sq6 {

class DTypeSearch : InnerLevels<DTypeSearch, MarginedNumbers> {
 public:
  using Item = Square;  // rows 1 to 4 and column 1 as level 8 leaves them
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  DTypeSearch() : InnerLevels(MarginedNumbers(1, largest_number)) { board_.place(2, 1, 1); }

  Generator<Item> item_stream() const { return outer_levels(board_, LevelStarts(), levels); }

  // The items after `last`, which must be one of the items of this search: each outer level
  // starts where `last` stands, so that the first item comes at once.
  Generator<Item> item_stream_after(const Item& last) const {
    const std::optional<OuterPosition> position = position_of(last);
    if (!position) throw std::invalid_argument("not an item of the D-type search");
    return outer_levels(board_, LevelStarts(*position), levels);
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    return run_inner_levels(item, sink);
  }

 private:
  friend InnerLevels<DTypeSearch, MarginedNumbers>;

  static constexpr std::array<int, 5> column_1_rows{1, 3, 4, 5, 6};

  // Levels 1 to 8: column 1 around the 1, then row 2 (not ordered against column 1: no symmetry
  // keeps the cell of the 1 in place), then rows 1, 3, 4.
  static constexpr OuterLevels levels{
      .first = {OuterLine::Kind::column_1},
      .second = {OuterLine::Kind::row, 2},
      .second_after_first = false,
      .column_1_rows = column_1_rows,
  };

  // Where `item` stands in levels 1 to 8; none when they never hand it out.
  static std::optional<OuterPosition> position_of(const Item& item) {
    const std::vector<Completion>& completions = completions_of_one();
    const std::optional<std::size_t> i =
        index_of(completions, column_numbers(item, 1, column_1_rows));
    const std::optional<std::size_t> j = index_of(completions, row_numbers(item, 2));
    if (item.at(2, 1) != 1 || !i || !j) return {};
    const std::uint64_t column_1 = completions[*i].numbers_mask;
    const std::uint64_t row_2 = completions[*j].numbers_mask;
    if ((column_1 & row_2) != 0) return {};
    OuterPosition position;
    position.lines = {*i, *j};
    if (!find_rows(item, column_1_rows, completions[*i].numbers, bit(1) | column_1 | row_2,
                   position)) {
      return {};
    }
    return position;
  }

  // 20. Cell (5,5): each number of the remaining list not yet used; then (6,6) is forced by
  // the main diagonal.
  template <class Sink>
  Flow level_20(Sink& sink) {
    const int diagonal =
        magic_constant - board_.at(1, 1) - board_.at(2, 2) - board_.at(3, 3) - board_.at(4, 4);
    // The numbers not used whose (6,6) is not used either, in increasing order; of those, the
    // numbers below which columns 3, 5 and 6 still reach 111 with rows 5 and 6 from one set.
    below_the_diagonal_.list(board_, sets_with_column_2_);
    for (std::uint64_t numbers =
             below_the_diagonal_.open_numbers(board_.candidates({diagonal}, {}), diagonal);
         numbers != 0; numbers &= numbers - 1) {
      const int v = std::countr_zero(numbers);
      board_.place(5, 5, v);
      const Flow flow = board_.forced(6, 6, diagonal - v, [&] {
        // Columns 5 and 6 as rows 1 to 4 turn, for the levels below.
        columns_5_and_6_.list(board_);
        return level_21(sink);
      });
      board_.release(5, 5);
      if (flow == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  // 21. Cell (2,6): exchange trial with (2,3), (2,4).
  template <class Sink>
  Flow level_21(Sink& sink) {
    return board_.exchange_trial({2, 6}, std::array<Cell, 2>{{{2, 3}, {2, 4}}}, [&] {
      return columns_5_and_6_.open<false, true, false, false>(board_) ? level_22(sink)
                                                                      : Flow::go_on;
    });
  }

  // 22. Cells (3,5), (3,6): unchanged, then exchanged.
  template <class Sink>
  Flow level_22(Sink& sink) {
    return board_.exchange_trial({3, 5}, std::array<Cell, 1>{{{3, 6}}}, [&] {
      return columns_5_and_6_.open<false, true, true, false>(board_) ? level_23(sink) : Flow::go_on;
    });
  }

  // 23. Cells (4,5), (4,6): unchanged, then exchanged; then (5,6) is forced by column 6.
  template <class Sink>
  Flow level_23(Sink& sink) {
    return board_.exchange_trial({4, 5}, std::array<Cell, 1>{{{4, 6}}}, [&] {
      if (!columns_5_and_6_.open<false, true, true, true>(board_)) return Flow::go_on;
      return board_.forced(5, 6, board_.column_rest(6, 5), [&] { return level_24(sink); });
    });
  }

  // 24. Cell (1,5): exchange trial with (1,3), (1,4); then (6,5) is forced by column 5.
  template <class Sink>
  Flow level_24(Sink& sink) {
    return board_.exchange_trial({1, 5}, std::array<Cell, 2>{{{1, 3}, {1, 4}}}, [&] {
      if (!columns_5_and_6_.open<true, true, true, true>(board_)) return Flow::go_on;
      return board_.forced(6, 5, board_.column_rest(5, 6), [&] {
        return column_3_open<false, false>(board_) ? level_25(sink) : Flow::go_on;
      });
    });
  }

  // 25. Cells (1,3), (1,4): unchanged, then exchanged.
  template <class Sink>
  Flow level_25(Sink& sink) {
    return board_.exchange_trial({1, 3}, std::array<Cell, 1>{{{1, 4}}}, [&] {
      return column_3_open<true, false>(board_) ? level_26(sink) : Flow::go_on;
    });
  }

  // 26. Cells (2,3), (2,4): unchanged, then exchanged.
  template <class Sink>
  Flow level_26(Sink& sink) {
    return board_.exchange_trial({2, 3}, std::array<Cell, 1>{{{2, 4}}},
                                 [&] { return level_27(sink); });
  }

  // 27. Cell (5,3): each number of the remaining list not yet used; (6,3) is forced by column
  // 3; (5,4) and (6,4), forced by rows 5 and 6, need only be free (they cannot be equal, since
  // every row sums to 111). Column 4 then sums to 111 as well.
  template <class Sink>
  Flow level_27(Sink& sink) {
    const int column_3 = board_.column_rest(3, 5) + board_.at(6, 3);
    const int row_5 = board_.row_rest(5, 3) + board_.at(5, 4);
    const int row_6 = board_.row_rest(6, 3) + board_.at(6, 4);
    // The numbers of the remaining list not used whose (6,3), (5,4) and (6,4) are not used
    // either, in increasing order; the tests below still see that they are different.
    for (std::uint64_t numbers =
             remaining_ & board_.candidates({column_3, row_5}, {row_6 - column_3});
         numbers != 0; numbers &= numbers - 1) {
      const int v = std::countr_zero(numbers);
      board_.place(5, 3, v);
      const Flow flow = board_.forced(6, 3, board_.column_rest(3, 6), [&] {
        const int row_5_rest = board_.row_rest(5, 4);
        const int row_6_rest = board_.row_rest(6, 4);
        if (!board_.available(row_5_rest) || !board_.available(row_6_rest)) return Flow::go_on;
        board_.write(5, 4, row_5_rest);
        board_.write(6, 4, row_6_rest);
        return sink(board_.square());
      });
      board_.release(5, 3);
      if (flow == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  BelowTheDiagonal below_the_diagonal_;  // listed at level 20
  ColumnsFiveAndSix columns_5_and_6_;    // listed at level 20 for each (5,5)
};

static_assert(frame::search::StreamedSearch<DTypeSearch>);

}  // namespace sq6
