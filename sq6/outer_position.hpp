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

#include "sq6/completions.hpp"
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

}  // namespace sq6
