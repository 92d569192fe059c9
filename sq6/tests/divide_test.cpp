// Divide: the squares below work items of the two 6 x 6 type searches, from each search as the
// programs run it against the plain levels, square by square in the same order. The items are
// taken at even steps through the first items of the stream and at even steps through the
// whole table of lines through the 1 (the outermost level), each completed down to an item by
// a second reading of levels 3 to 8; every square met is checked on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/test_support.hpp"
#include "sq6/a_type_search.hpp"
#include "sq6/completions.hpp"
#include "sq6/d_type_search.hpp"
#include "sq6/reference/plain_levels.hpp"
#include "sq6/tests/search_runs.hpp"

namespace {

using sq6::Flow;
using sq6::Square;

// Where a search keeps its two lines through the 1: the cells of column 1 besides the 1, in
// their order, the row of the 1, and whether the first line (level 1) is that row.
struct Block {
  std::array<int, 5> column_rows;
  int one_row;
  bool first_is_row;
  bool second_after_first;  // level 2 takes only lines after the first in the table
};

constexpr Block a_block{{2, 3, 4, 5, 6}, 1, true, true};
constexpr Block d_block{{1, 3, 4, 5, 6}, 2, false, false};

// An item as levels 1 to 8 read: lines `first` and `second` of the table through the 1, then
// three times a cell of column 1 exchanged with the cell `below` places under it and its row
// completed with entry `entry` (taken modulo the list's length) of its list; none when a list
// is empty.
std::optional<Square> item_of(const Block& block, std::size_t first, std::size_t second,
                              std::minstd_rand& random) {
  const auto& table = sq6::completions_of_one();
  const sq6::Completion& row = table[block.first_is_row ? first : second];
  const sq6::Completion& column = table[block.first_is_row ? second : first];
  Square square;
  square.cells[sq6::cell(block.one_row, 1)] = 1;
  for (int k = 0; k < 5; ++k) {
    square.cells[sq6::cell(block.one_row, k + 2)] = row.numbers[k];
    square.cells[sq6::cell(block.column_rows[k], 1)] = column.numbers[k];
  }
  std::uint64_t used = 0;
  for (const std::int8_t v : square.cells) used |= v != 0 ? sq6::bit(v) : 0;
  std::vector<sq6::Completion> list;
  for (std::size_t k = 0; k < 3; ++k) {
    const int r = block.column_rows[k];
    const std::size_t below = k + random() % (5 - k);
    std::swap(square.cells[sq6::cell(r, 1)], square.cells[sq6::cell(block.column_rows[below], 1)]);
    sq6::list_completions(111 - square.at(r, 1), used, list);
    if (list.empty()) return std::nullopt;
    const sq6::Completion& entry = list[random() % list.size()];
    for (int c = 2; c <= 6; ++c) square.cells[sq6::cell(r, c)] = entry.numbers[c - 2];
    used |= entry.numbers_mask;
  }
  return square;
}

// The items of a search: every `step`th of its first `count`, and one below each of `points`
// lines spread evenly through the table, with a second line drawn from those that go with it.
template <class Search>
std::vector<Square> sampled_items(const Block& block, std::size_t count, std::size_t step,
                                  std::size_t points) {
  std::vector<Square> items;
  auto stream = Search().item_stream();
  Square item;
  for (std::size_t k = 0; k < count && stream.next(item); ++k) {
    if (k % step == 0) items.push_back(item);
  }
  const auto& table = sq6::completions_of_one();
  std::minstd_rand random(20261217);
  for (std::size_t point = 0; point < points; ++point) {
    const std::size_t first = point * table.size() / points;
    std::vector<std::size_t> seconds;
    for (std::size_t j = block.second_after_first ? first + 1 : 0; j < table.size(); ++j) {
      if ((table[j].numbers_mask & table[first].numbers_mask) == 0) seconds.push_back(j);
    }
    if (seconds.empty()) continue;
    const auto below = item_of(block, first, seconds[random() % seconds.size()], random);
    if (below) items.push_back(*below);
  }
  return items;
}

frame::test_support::Square rows_of(const Square& square) {
  frame::test_support::Square rows(6, std::vector<long long>(6));
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) rows[r - 1][c - 1] = square.at(r, c);
  }
  return rows;
}

// The numbers of row r, or of column 1, in increasing order.
std::vector<int> sorted_row(const Square& square, int r) {
  std::vector<int> numbers;
  for (int c = 1; c <= 6; ++c) numbers.push_back(square.at(r, c));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}
std::vector<int> sorted_column_1(const Square& square) {
  std::vector<int> numbers;
  for (int r = 1; r <= 6; ++r) numbers.push_back(square.at(r, 1));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// A square below `item`: magic, each of 1..36 once, the 1 where the item has it, and rows 1 to
// 4 and column 1 with the item's numbers (the levels below only reorder them).
bool square_below(const Square& square, const Square& item, const Block& block) {
  const auto rows = rows_of(square);
  if (!frame::test_support::is_magic(rows) || !frame::test_support::holds_each_number_once(rows)) {
    return false;
  }
  if (square.at(block.one_row, 1) != 1) return false;
  for (int r = 1; r <= 4; ++r) {
    if (sorted_row(square, r) != sorted_row(item, r)) return false;
  }
  return sorted_column_1(square) == sorted_column_1(item);
}

struct DivideCase {
  const char* name;
  Block block;
  const sq6::plain::Levels& levels;
  std::vector<Square> (*items)(const Block&, std::size_t, std::size_t, std::size_t);
  std::vector<Square> (*engine)(const Square&);
  bool (*is_item)(const Square&);
};

// The squares below an item as the search's `run` meets them.
template <class Search>
std::vector<Square> engine_squares(const Square& item) {
  Search search;
  sq6::test_support::SquareList list;
  EXPECT_EQ(sq6::test_support::run_item(search, item, list), Flow::go_on);
  return list.squares;
}

// Whether the search's stream can go on after `item`: only its own items are accepted.
template <class Search>
bool is_item(const Square& item) {
  try {
    Search().item_stream_after(item);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

const DivideCase divide_cases[] = {
    {"A", a_block, sq6::plain::a_type_levels, sampled_items<sq6::ATypeSearch>,
     engine_squares<sq6::ATypeSearch>, is_item<sq6::ATypeSearch>},
    {"D", d_block, sq6::plain::d_type_levels, sampled_items<sq6::DTypeSearch>,
     engine_squares<sq6::DTypeSearch>, is_item<sq6::DTypeSearch>},
};

TEST(DivideTest, EachSearchMeetsTheSquaresOfThePlainLevelsBelowItemsAcrossItsList) {
  for (const DivideCase& c : divide_cases) {
    const std::vector<Square> items = c.items(c.block, 400'000, 50'000, 16);
    ASSERT_GE(items.size(), 20U) << c.name;
    sq6::plain::PlainLevels plain(c.levels);
    std::int64_t squares = 0;
    int items_with_squares = 0;
    for (std::size_t n = 0; n < items.size(); ++n) {
      const Square& item = items[n];
      ASSERT_TRUE(c.is_item(item)) << c.name << " item " << n;
      std::vector<Square> expected;
      plain.count(item, [&](const Square& square) { expected.push_back(square); });
      const std::vector<Square> found = c.engine(item);
      ASSERT_EQ(found.size(), expected.size()) << c.name << " item " << n;
      for (std::size_t k = 0; k < found.size(); ++k) {
        ASSERT_EQ(found[k].cells, expected[k].cells) << c.name << " item " << n << " square " << k;
        ASSERT_TRUE(square_below(found[k], item, c.block))
            << c.name << " item " << n << " square " << k;
      }
      squares += static_cast<std::int64_t>(found.size());
      items_with_squares += found.empty() ? 0 : 1;
    }
    // A sample that meets squares in many places.
    EXPECT_GE(items_with_squares, 12) << c.name;
    EXPECT_GE(squares, 2'000) << c.name;
  }
}

}  // namespace
