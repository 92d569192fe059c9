// The 6 x 6 A-type search: 1 in the top-left corner, one square of each pair of transposes.
// Rows 1 to 4 and column 1 come from the element table and the row completion lists; the other
// cells come from exchanges within the rows and from forced cells, level by level as numbered
// below. Levels 1 to 8 hand out the work items (the top four rows and column 1); levels 9 to
// 27 run below each of them. Below level 8 a trial is skipped where the lines still open leave
// no square below it (look_ahead.hpp): rows 5 and 6 split the remaining numbers, the diagonal
// and columns 5, 6 and 3 need free forced numbers. The squares come in the same order.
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

class ATypeSearch : InnerLevels<ATypeSearch, RangeTestedNumbers> {
 public:
  using Item = Square;  // rows 1 to 4 and column 1 as level 8 leaves them
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  ATypeSearch() : InnerLevels(RangeTestedNumbers()) { board_.place(1, 1, 1); }

  Generator<Item> item_stream() const { return outer_levels(board_, LevelStarts(), levels); }

  // The items after `last`, which must be one of the items of this search: each outer level
  // starts where `last` stands, so that the first item comes at once.
  Generator<Item> item_stream_after(const Item& last) const {
    const std::optional<OuterPosition> position = position_of(last);
    if (!position) throw std::invalid_argument("not an item of the A-type search");
    return outer_levels(board_, LevelStarts(*position), levels);
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    return run_inner_levels(item, sink);
  }

 private:
  friend InnerLevels<ATypeSearch, RangeTestedNumbers>;

  static constexpr std::array<int, 5> column_1_rows{2, 3, 4, 5, 6};

  // Levels 1 to 8: row 1, then column 1 below the 1 from a later completion (one square of each
  // pair of transposes, which exchange the row-1 and column-1 completions), then rows 2, 3, 4.
  static constexpr OuterLevels levels{
      .first = {OuterLine::Kind::row, 1},
      .second = {OuterLine::Kind::column_1},
      .second_after_first = true,
      .column_1_rows = column_1_rows,
  };

  // Where `item` stands in levels 1 to 8; none when they never hand it out.
  static std::optional<OuterPosition> position_of(const Item& item) {
    const std::vector<Completion>& elements = completions_of_one();
    const std::optional<std::size_t> i = index_of(elements, row_numbers(item, 1));
    const std::optional<std::size_t> j = index_of(elements, column_numbers(item, 1, column_1_rows));
    if (item.at(1, 1) != 1 || !i || !j || *j <= *i) return {};
    const std::uint64_t row_1 = elements[*i].numbers_mask;
    const std::uint64_t column_1 = elements[*j].numbers_mask;
    if ((row_1 & column_1) != 0) return {};
    OuterPosition position;
    position.lines = {*i, *j};
    if (!find_rows(item, column_1_rows, elements[*j].numbers, bit(1) | row_1 | column_1,
                   position)) {
      return {};
    }
    return position;
  }

  // 20. Cell (5,5): every number not yet used, in increasing order; then (6,6) is forced by the
  // main diagonal, 110 less (2,2) to (5,5) with the 1 in (1,1).
  template <class Sink>
  Flow level_20(Sink& sink) {
    const int diagonal = magic_constant - 1 - board_.at(2, 2) - board_.at(3, 3) - board_.at(4, 4);
    // The numbers not used whose (6,6) is not used either, in increasing order;
    // of those, the numbers that a set of row 5 holds while row 6 takes (6,6).
    const std::uint64_t candidates =
        board_.candidates({diagonal}, {}) & sets_with_column_2_.row_5_with_row_6_rest(diagonal);
    for (std::uint64_t numbers = candidates; numbers != 0; numbers &= numbers - 1) {
      const int v = std::countr_zero(numbers);
      board_.place(5, 5, v);
      const Flow flow = board_.forced(6, 6, diagonal - v, [&] {
        // Columns 5 and 6 keep a way to free numbers for (6,5) and (5,6).
        columns_5_and_6_.list(board_);
        return columns_5_and_6_.open<false, false, false, false>(board_) ? level_21(sink)
                                                                         : Flow::go_on;
      });
      board_.release(5, 5);
      if (flow == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  // 21. Cell (1,5): exchange trial with (1,3), (1,4).
  template <class Sink>
  Flow level_21(Sink& sink) {
    return board_.exchange_trial({1, 5}, std::array<Cell, 2>{{{1, 3}, {1, 4}}}, [&] {
      return columns_5_and_6_.open<true, false, false, false>(board_) ? level_22(sink)
                                                                      : Flow::go_on;
    });
  }

  // 22. Cells (3,5), (3,6): unchanged, then exchanged.
  template <class Sink>
  Flow level_22(Sink& sink) {
    return board_.exchange_trial({3, 5}, std::array<Cell, 1>{{{3, 6}}}, [&] {
      return columns_5_and_6_.open<true, false, true, false>(board_) ? level_23(sink) : Flow::go_on;
    });
  }

  // 23. Cells (4,5), (4,6): unchanged, then exchanged; then (6,5) is forced by column 5.
  template <class Sink>
  Flow level_23(Sink& sink) {
    return board_.exchange_trial({4, 5}, std::array<Cell, 1>{{{4, 6}}}, [&] {
      if (!columns_5_and_6_.open<true, false, true, true>(board_)) return Flow::go_on;
      return board_.forced(6, 5, board_.column_rest(5, 6), [&] { return level_24(sink); });
    });
  }

  // 24. Cell (2,6): exchange trial with (2,3), (2,4); then (5,6) is forced by column 6.
  template <class Sink>
  Flow level_24(Sink& sink) {
    return board_.exchange_trial({2, 6}, std::array<Cell, 2>{{{2, 3}, {2, 4}}}, [&] {
      if (!columns_5_and_6_.open<true, true, true, true>(board_)) return Flow::go_on;
      return board_.forced(5, 6, board_.column_rest(6, 5), [&] {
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

  // 27. Cell (5,3): every number of 2..36 not yet used; (6,3) is forced by column 3, (5,4) by
  // row 5 and (6,4), only tested, by row 6. Column 4 then sums to 111 as well.
  template <class Sink>
  Flow level_27(Sink& sink) {
    const int column_3 = board_.column_rest(3, 5) + board_.at(6, 3);
    const int row_5 = board_.row_rest(5, 3) + board_.at(5, 4);
    const int row_6 = board_.row_rest(6, 3) + board_.at(6, 4);
    // The numbers not used whose (6,3), (5,4) and (6,4) are not used either, in increasing
    // order; the tests below still see that the four are different.
    for (std::uint64_t numbers = board_.candidates({column_3, row_5}, {row_6 - column_3});
         numbers != 0; numbers &= numbers - 1) {
      const int v = std::countr_zero(numbers);
      board_.place(5, 3, v);
      const Flow flow = board_.forced(6, 3, board_.column_rest(3, 6), [&] {
        return board_.forced(5, 4, board_.row_rest(5, 4), [&] {
          const int last = board_.row_rest(6, 4);
          if (!board_.available(last)) return Flow::go_on;
          board_.write(6, 4, last);
          return sink(board_.square());
        });
      });
      board_.release(5, 3);
      if (flow == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  ColumnsFiveAndSix columns_5_and_6_;  // listed at level 20
};

static_assert(frame::search::StreamedSearch<ATypeSearch>);

}  // namespace sq6
