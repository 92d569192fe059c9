// Where a work item of the 6 x 6 type searches stands in the outer levels that hand it out
// (levels 1 to 8), read back from the item alone, so that a stream of items can begin right
// after it without walking the items before it. Both searches place two lines through the 1
// from the table of completions (levels 1 and 2), then three times exchange a cell of column 1
// with the cells of column 1 below it (levels 3, 5 and 7) and complete that cell's row from its
// completion list (levels 4, 6 and 8).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "sq6/board.hpp"
#include "sq6/completions.hpp"
#include "sq6/generator.hpp"
#include "sq6/square.hpp"

namespace sq6 {

struct OuterPosition {
  std::array<std::size_t, 2> lines{};     // levels 1 and 2: indices into completions_of_one()
  std::array<std::size_t, 3> exchange{};  // levels 3, 5, 7: 0 unchanged, t the t-th cell below
  std::array<std::size_t, 3> entry{};     // levels 4, 6, 8: indices into the rows' lists
};

using Numbers = std::array<std::int8_t, 5>;

// The numbers of row r from column 2, and of column c in `rows`.
inline Numbers row_numbers(const Square& item, int r) {
  Numbers numbers{};
  for (std::size_t k = 0; k < 5; ++k) {
    numbers[k] = static_cast<std::int8_t>(item.at(r, static_cast<int>(k) + 2));
  }
  return numbers;
}
inline Numbers column_numbers(const Square& item, int c, const std::array<int, 5>& rows) {
  Numbers numbers{};
  for (std::size_t k = 0; k < 5; ++k) numbers[k] = static_cast<std::int8_t>(item.at(rows[k], c));
  return numbers;
}

// The index in `list` of the completion of `numbers`, taken in any order; none when no entry
// holds them.
inline std::optional<std::size_t> index_of(const std::vector<Completion>& list, Numbers numbers) {
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (list[k].numbers == numbers) return k;
  }
  return std::nullopt;
}

// Levels 3 to 8 of `item` into `position`: column 1 holds in `rows` the numbers `column` as
// placed at level 1 or 2, and the exchanges at rows[0], rows[1], rows[2] with the cells below
// them moved them to where the item has them; rows rows[0..2] hold entries of their lists, each
// listed with the numbers `used` before level 3 and the rows above it. False when the item is
// not one these levels hand out.
inline bool find_rows(const Square& item, const std::array<int, 5>& rows, Numbers column,
                      std::uint64_t used, OuterPosition& position) {
  std::vector<Completion> list;
  for (std::size_t k = 0; k < 3; ++k) {
    const int r = rows[k];
    std::size_t below = k;
    while (below < 5 && column[below] != item.at(r, 1)) ++below;
    if (below == 5) return false;
    position.exchange[k] = below - k;
    std::swap(column[k], column[below]);
    list_completions(magic_constant - column[k], used, list);
    const std::optional<std::size_t> entry = index_of(list, row_numbers(item, r));
    if (!entry) return false;
    position.entry[k] = *entry;
    used |= list[*entry].numbers_mask;
  }
  return column[3] == item.at(rows[3], 1) && column[4] == item.at(rows[4], 1);
}

// Starts the loops of the outer levels: while the stream descends to the position of an item
// it begins after, each level starts where the position stands and the last one just after
// it; from then on every level starts at its beginning.
class LevelStarts {
 public:
  LevelStarts() = default;
  explicit LevelStarts(const OuterPosition& after) : after_(after), descending_(true) {}

  // The first trial of a level: where `after` stands on the way down, else the level's first.
  std::size_t line(std::size_t k, std::size_t first) const {
    return descending_ ? after_.lines[k] : first;
  }
  std::size_t exchange(std::size_t k) const { return descending_ ? after_.exchange[k] : 0; }
  std::size_t entry(std::size_t k) const { return descending_ ? after_.entry[k] : 0; }
  // The first trial of the last level, which ends the descent.
  std::size_t last_entry() { return std::exchange(descending_, false) ? after_.entry[2] + 1 : 0; }

 private:
  OuterPosition after_;
  bool descending_ = false;
};

// A line that levels 1 and 2 place through the 1, from the table of completions: a row from
// column 2, or column 1 in the rows of `OuterLevels::column_1_rows`.
struct OuterLine {
  enum class Kind { row, column_1 };
  Kind kind;
  int row = 0;  // of a row
};

// The outer levels of a type search as data: the two lines through the 1 (levels 1 and 2);
// whether the second line's completion must come after the first's, which keeps one square of
// each pair of transposes when they exchange under a transpose; and the rows of column 1 other
// than the 1's, in the order a completion fills them. Levels 3, 5 and 7 exchange the cell of
// column 1 in the first, second and third of these rows with the cells of column 1 below it in
// the list, and levels 4, 6 and 8 complete that row from its completion list.
struct OuterLevels {
  OuterLine first;
  OuterLine second;
  bool second_after_first;
  std::array<int, 5> column_1_rows;
};

// Levels 1 to 8, handing out each state that level 8 reaches: rows and column 1 placed.
template <class Numbers>
Generator<Square> outer_levels(Board<Numbers> board, LevelStarts starts, OuterLevels levels) {
  const std::vector<Completion>& completions = completions_of_one();
  const std::array<int, 5>& rows = levels.column_1_rows;
  const auto place = [&](const OuterLine& line, const Completion& completion) {
    if (line.kind == OuterLine::Kind::row) {
      board.place_row(line.row, completion);
    } else {
      board.place_column(1, rows, completion);
    }
  };
  const auto release = [&](const OuterLine& line) {
    if (line.kind == OuterLine::Kind::row) {
      board.release_row(line.row);
    } else {
      board.release_column(1, rows);
    }
  };
  // The cell of column 1 in rows[k], and the t-th cell of column 1 below it in the list.
  const auto exchange = [&](std::size_t k, std::size_t t) {
    board.exchange({rows[k], 1}, {rows[k + t], 1});
  };
  std::array<std::vector<Completion>, 3> lists;
  const auto list_row = [&](std::size_t k) {
    list_completions(magic_constant - board.at(rows[k], 1), board.placed_numbers(), lists[k]);
  };
  // 1. The first line: completion i.
  for (std::size_t i = starts.line(0, 0); i < completions.size(); ++i) {
    place(levels.first, completions[i]);
    // 2. The second line: completion j with no number of the first (j > i where ordered).
    for (std::size_t j = starts.line(1, levels.second_after_first ? i + 1 : 0);
         j < completions.size(); ++j) {
      if ((completions[j].numbers_mask & completions[i].numbers_mask) != 0) continue;
      place(levels.second, completions[j]);
      // 3. The cell of column 1 in rows[0]: unchanged, then exchanged with each of the four
      // cells below it; the list of its row.
      for (std::size_t t3 = starts.exchange(0); t3 <= 4; ++t3) {
        if (t3 > 0) exchange(0, t3);
        list_row(0);
        // 4. Row rows[0]: each entry of its list.
        for (std::size_t e4 = starts.entry(0); e4 < lists[0].size(); ++e4) {
          board.place_row(rows[0], lists[0][e4]);
          // 5. The cell of column 1 in rows[1], with the three below it; its row's list.
          for (std::size_t t5 = starts.exchange(1); t5 <= 3; ++t5) {
            if (t5 > 0) exchange(1, t5);
            list_row(1);
            // 6. Row rows[1]: each entry of its list.
            for (std::size_t e6 = starts.entry(1); e6 < lists[1].size(); ++e6) {
              board.place_row(rows[1], lists[1][e6]);
              // 7. The cell of column 1 in rows[2], with the two below it; its row's list.
              for (std::size_t t7 = starts.exchange(2); t7 <= 2; ++t7) {
                if (t7 > 0) exchange(2, t7);
                list_row(2);
                // 8. Row rows[2]: each entry of its list.
                for (std::size_t e8 = starts.last_entry(); e8 < lists[2].size(); ++e8) {
                  board.place_row(rows[2], lists[2][e8]);
                  co_yield board.square();
                  board.release_row(rows[2]);
                }
                if (t7 > 0) exchange(2, t7);
              }
              board.release_row(rows[1]);
            }
            if (t5 > 0) exchange(1, t5);
          }
          board.release_row(rows[0]);
        }
        if (t3 > 0) exchange(0, t3);
      }
      release(levels.second);
    }
    release(levels.first);
  }
}

}  // namespace sq6
