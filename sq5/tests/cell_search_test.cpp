// The step engine on the four type lists, in-process: the same squares in the same order as the
// list run plainly, work items that cut the search without changing it, and a run told to stop.
#include "sq5/cell_search.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "sq5/centre_search.hpp"
#include "sq5/reference/plain_steps.hpp"
#include "sq5/set_search.hpp"
#include "sq5/tests/support.hpp"
#include "sq5/type_line_searches.hpp"
#include "sq5/type_lists.hpp"

namespace {

using frame::search::Flow;
using sq5::Square;
using sq5::test_support::first_squares;

struct ListCase {
  const char* name;
  std::function<std::vector<Square>(std::size_t)> engine;
  std::function<std::vector<Square>(std::size_t)> plain;
};

void PrintTo(const ListCase& list_case, std::ostream* out) {
  *out << list_case.name;
}

template <const sq5::StepList& list>
ListCase list_case(const char* name) {
  return {name, first_squares<sq5::CellSearch<list>>, first_squares<sq5::PlainSteps<list>>};
}

std::string list_label(const ::testing::TestParamInfo<ListCase>& info) {
  return info.param.name;
}

class CellSearchTest : public ::testing::TestWithParam<ListCase> {};

// The engine's pruning skips only what cannot complete a square: the squares and their order
// are those of the list run as it reads.
TEST_P(CellSearchTest, MeetsTheSquaresOfThePlainListInItsOrder) {
  const std::size_t count = 12'000;
  const auto plain = GetParam().plain(count);
  ASSERT_EQ(plain.size(), count);
  EXPECT_EQ(GetParam().engine(count), plain);
}

INSTANTIATE_TEST_SUITE_P(Types, CellSearchTest,
                         ::testing::Values(list_case<sq5::type_a>("A"), list_case<sq5::type_b>("B"),
                                           list_case<sq5::type_c>("C"),
                                           list_case<sq5::type_f>("F")),
                         list_label);

// The items are the numbers of the main routine's free steps, in the order the search tries
// them; an item's run meets exactly the squares with those numbers, in the serial order.
TEST(CellSearchItemsTest, ItemsAreTheMainRoutineInOrderAndCutTheSearchAtTheirBoundaries) {
  using Search = sq5::CellSearch<sq5::type_f>;
  const Search search;
  const auto items = search.items();
  ASSERT_GT(items.size(), 1000U);
  // (1, 1), (5, 5) and (2, 2): the steps before (4, 4), the first forced step.
  static_assert(std::tuple_size_v<Search::Item> == 3);
  for (std::size_t i = 1; i < items.size(); ++i) ASSERT_LT(items[i - 1], items[i]);
  // With 2 in (1, 1), (5, 5) below 13 leaves (2, 2) and (4, 4) no two free numbers that complete
  // the main diagonal; the first square has 13 in (5, 5) and 24 in (2, 2).
  EXPECT_EQ(items.front(), (Search::Item{2, 13, 24}));

  const auto serial = first_squares<Search>(5'000);
  std::vector<Square> by_items;
  for (const auto& item : items) {
    for (const Square& square : sq5::test_support::squares_below(search, item)) {
      EXPECT_EQ((Search::Item{square.cells[0], square.cells[24], square.cells[6]}), item);
      if (by_items.size() < serial.size()) by_items.push_back(square);
    }
    if (by_items.size() == serial.size()) break;
  }
  EXPECT_EQ(by_items, serial);
}

// A sink whose run is told to stop after it has answered `go_on_answers` questions.
struct StoppingSink {
  int go_on_answers;
  mutable int asked = 0;
  int reports = 0;
  template <class Found>
  Flow operator()(const Found&) {
    ++reports;
    return Flow::go_on;
  }
  bool stop_requested() const { return ++asked > go_on_answers; }
};

// The first item of a search, run into `sink`.
template <class Search>
Flow run_first_item(Search search, StoppingSink& sink) {
  return search.run(search.items().front(), sink);
}

TEST(SearchStopTest, AnItemOfARunToldToStopEndsWithoutAllItsReports) {
  struct Case {
    const char* name;
    std::function<Flow(StoppingSink&)> run_item;
  };
  const Case cases[] = {
      {"F cells",
       [](StoppingSink& sink) { return run_first_item(sq5::CellSearch<sq5::type_f>(), sink); }},
      {"by centre", [](StoppingSink& sink) { return run_first_item(sq5::CentreSearch(), sink); }},
      {"by centre from sets",
       [](StoppingSink& sink) { return run_first_item(sq5::sets::SetSearch(), sink); }},
      {"A lines", [](StoppingSink& sink) { return run_first_item(sq5::TypeALineSearch(), sink); }},
      {"B lines", [](StoppingSink& sink) { return run_first_item(sq5::TypeBLineSearch(), sink); }},
      {"F lines", [](StoppingSink& sink) { return run_first_item(sq5::TypeFLineSearch(), sink); }},
  };
  for (const Case& c : cases) {
    StoppingSink never{1'000'000};
    ASSERT_EQ(c.run_item(never), Flow::go_on) << c.name;
    // Told before the item begins: nothing; told after it has begun: not all of it.
    for (const int go_on_answers : {0, 1}) {
      StoppingSink sink{go_on_answers};
      EXPECT_EQ(c.run_item(sink), Flow::stop) << c.name << " " << go_on_answers;
      EXPECT_EQ(sink.asked, go_on_answers + 1) << c.name;
      if (go_on_answers == 0) {
        EXPECT_EQ(sink.reports, 0) << c.name;
      } else {
        EXPECT_LT(sink.reports, never.reports) << c.name;
      }
    }
  }
}

}  // namespace
