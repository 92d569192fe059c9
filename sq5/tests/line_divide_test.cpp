// Per work item ("divide"): the type searches from line sets list the same items as their levels
// read plainly, and below items spread over the whole item list the engine meets the same
// squares, in the same order, as the plain levels. A look-ahead that wrongly drops a branch far
// from the first squares fails here.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "frame/search/search.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/reference/plain_line_levels.hpp"
#include "sq5/square.hpp"
#include "sq5/tests/support.hpp"
#include "sq5/type_line_searches.hpp"

namespace {

using sq5::Square;
using sq5::test_support::spread;
using Item = std::array<int, 2>;

struct SearchCase {
  const char* name;
  std::function<std::vector<Item>()> engine_items;
  std::function<std::vector<Square>(const Item&)> engine;
  const sq5::plain_lines::LineSearchLevels& (*levels)();
  sq5::plain_lines::ItemOrder order;
  bool centre_table;  // the F search draws every set from the 244 elements through the 1
  std::size_t samples;
};

void PrintTo(const SearchCase& search_case, std::ostream* out) {
  *out << search_case.name;
}

std::span<const sq5::Element> with_one(const SearchCase& search_case) {
  if (search_case.centre_table) return sq5::centre_elements();
  const sq5::ElementTable& table = sq5::element_table();
  return std::span(table.elements).first(static_cast<std::size_t>(table.with_one));
}

std::span<const sq5::Element> sets(const SearchCase& search_case) {
  if (search_case.centre_table) return sq5::centre_elements();
  return sq5::plain_lines::all_elements();
}

template <class Search>
SearchCase search_case(const char* name, const sq5::plain_lines::LineSearchLevels& (*levels)(),
                       sq5::plain_lines::ItemOrder order, bool centre_table, std::size_t samples) {
  return {name,
          [] { return Search().items(); },
          [](const Item& item) { return sq5::test_support::squares_below(Search(), item); },
          levels,
          order,
          centre_table,
          samples};
}

std::string case_label(const ::testing::TestParamInfo<SearchCase>& info) {
  return info.param.name;
}

class LineDivideTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(LineDivideTest, ListsTheItemsOfThePlainLevels) {
  const SearchCase& search = GetParam();
  EXPECT_EQ(search.engine_items(), sq5::plain_lines::items_of(with_one(search), search.order));
}

TEST_P(LineDivideTest, EachSampledItemMeetsTheSquaresOfThePlainLevelsBelowItInTheirOrder) {
  const SearchCase& search = GetParam();
  const std::vector<Item> items = search.engine_items();
  ASSERT_GT(items.size(), search.samples);
  std::int64_t squares = 0;
  for (const std::size_t i : spread(items.size(), search.samples)) {
    std::vector<Square> plain;
    sq5::plain_lines::LevelTally tally;
    sq5::plain_lines::PlainLineSearch levels(search.levels(), with_one(search), sets(search));
    const std::int64_t count = levels.count(
        items[i], [&](const Square& square) { plain.push_back(square); }, &tally);
    ASSERT_EQ(count, static_cast<std::int64_t>(plain.size()));
    EXPECT_EQ(search.engine(items[i]), plain) << "item " << i << " of " << items.size();
    squares += count;
  }
  // The sample reaches squares, not only empty items.
  EXPECT_GT(squares, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, LineDivideTest,
    ::testing::Values(
        search_case<sq5::TypeALineSearch>("A", sq5::plain_lines::type_a_levels,
                                          sq5::plain_lines::ItemOrder::first_before_second, false,
                                          8),
        search_case<sq5::TypeBLineSearch>("B", sq5::plain_lines::type_b_levels,
                                          sq5::plain_lines::ItemOrder::any, false, 4),
        search_case<sq5::TypeFLineSearch>("F", sq5::plain_lines::type_f_levels,
                                          sq5::plain_lines::ItemOrder::first_before_second, true,
                                          12)),
    case_label);

// The plain levels' count of trials: each level's trials on a path to a square are among its
// trials, and every square ends exactly one trial of the last level.
TEST(PlainLineLevelsTest, TalliesTrialsAndThoseOnAPathToASquare) {
  const std::vector<Item> items = sq5::TypeFLineSearch().items();
  sq5::plain_lines::PlainLineSearch levels(sq5::plain_lines::type_f_levels(),
                                           sq5::centre_elements(), sq5::centre_elements());
  sq5::plain_lines::LevelTally tally;
  std::int64_t squares = 0;
  for (std::size_t i = 0; i < 3; ++i)
    squares += levels.count(
        items[i], [](const Square&) {}, &tally);
  ASSERT_GT(squares, 0);
  const std::size_t last = sq5::plain_lines::type_f_levels().levels.size() - 1;
  EXPECT_EQ(tally.on_path[last], squares);
  for (std::size_t k = 0; k <= last; ++k) {
    EXPECT_LE(tally.on_path[k], tally.visited[k]) << k;
    EXPECT_GT(tally.on_path[k], 0) << k;
  }
}

}  // namespace
