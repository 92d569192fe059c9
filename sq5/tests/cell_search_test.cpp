// The step engine on the four type lists, in-process: the first square and the square of the
// first progress block given in each program's description, the same squares in the same order as
// the list run plainly, the properties of every square met, and work items that cut the search
// without changing it.
#include "sq5/cell_search.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "frame/testing.hpp"
#include "sq5/centre_search.hpp"
#include "sq5/plain_steps.hpp"
#include "sq5/set_search.hpp"
#include "sq5/type_line_searches.hpp"
#include "sq5/type_lists.hpp"

namespace sq5 {

// A square in failure messages, row by row.
void PrintTo(const Square& square, std::ostream* out) {
  for (int r = 1; r <= 5; ++r) {
    *out << (r == 1 ? "" : " /");
    for (int c = 1; c <= 5; ++c) *out << ' ' << square.at(r, c);
  }
}

}  // namespace sq5

namespace {

using frame::search::Flow;
using sq5::Cell;
using sq5::Square;

using Rows = std::array<std::array<int, 5>, 5>;

Square square_of(const Rows& rows) {
  Square square{};
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      square.cells[sq5::index_of({r, c})] = static_cast<std::int8_t>(rows[r - 1][c - 1]);
    }
  }
  return square;
}

// The first `count` squares a search meets, serially.
template <class Search>
std::vector<Square> first_squares(std::size_t count) {
  std::vector<Square> squares;
  auto take = [&](const Square& square) {
    squares.push_back(square);
    return squares.size() == count ? Flow::stop : Flow::go_on;
  };
  frame::search::run_serial(Search(), take);
  return squares;
}

struct TypeCase {
  const char* name;
  std::function<std::vector<Square>(std::size_t)> engine;
  std::function<std::vector<Square>(std::size_t)> plain;
  Cell type_cell;
  Rows first;           // running number 1
  Rows progress_block;  // running number 10000
  // Ordering conditions: the first cell of each pair holds the smaller number.
  std::vector<std::pair<Cell, Cell>> ascending;
};

void PrintTo(const TypeCase& type_case, std::ostream* out) {
  *out << type_case.name;
}

template <const sq5::StepList& list>
TypeCase type_case(const char* name, Rows first, Rows progress_block,
                   std::vector<std::pair<Cell, Cell>> ascending) {
  return {name,
          first_squares<sq5::CellSearch<list>>,
          first_squares<sq5::PlainSteps<list>>,
          list.type_cell,
          first,
          progress_block,
          std::move(ascending)};
}

const TypeCase type_cases[] = {
    type_case<sq5::type_a>("A",
                           {{{1, 19, 17, 21, 7},
                             {20, 13, 6, 3, 23},
                             {10, 8, 24, 5, 18},
                             {12, 9, 4, 25, 15},
                             {22, 16, 14, 11, 2}}},
                           {{{1, 25, 20, 9, 10},
                             {21, 15, 4, 7, 18},
                             {14, 6, 23, 3, 19},
                             {12, 8, 5, 24, 16},
                             {17, 11, 13, 22, 2}}},
                           {{{1, 5}, {5, 1}}}),
    type_case<sq5::type_b>("B",
                           {{{2, 16, 13, 20, 14},
                             {1, 17, 15, 7, 25},
                             {23, 6, 19, 5, 12},
                             {18, 4, 8, 24, 11},
                             {21, 22, 10, 9, 3}}},
                           {{{2, 12, 15, 17, 19},
                             {1, 25, 11, 5, 23},
                             {22, 6, 21, 9, 7},
                             {24, 4, 10, 14, 13},
                             {16, 18, 8, 20, 3}}},
                           {}),
    type_case<sq5::type_c>("C",
                           {{{2, 17, 10, 16, 20},
                             {24, 15, 8, 4, 14},
                             {1, 9, 23, 11, 21},
                             {25, 5, 6, 22, 7},
                             {13, 19, 18, 12, 3}}},
                           {{{2, 19, 21, 8, 15},
                             {24, 7, 5, 6, 23},
                             {1, 18, 20, 17, 9},
                             {25, 11, 3, 22, 4},
                             {13, 10, 16, 12, 14}}},
                           {{{1, 1}, {5, 1}}}),
    type_case<sq5::type_f>("F",
                           {{{2, 8, 22, 16, 17},
                             {9, 24, 15, 6, 11},
                             {19, 10, 1, 14, 21},
                             {12, 18, 7, 25, 3},
                             {23, 5, 20, 4, 13}}},
                           {{{2, 12, 21, 8, 22},
                             {19, 23, 9, 10, 4},
                             {16, 17, 1, 18, 13},
                             {3, 7, 20, 24, 11},
                             {25, 6, 14, 5, 15}}},
                           {{{1, 1}, {1, 5}}, {{1, 5}, {5, 1}}, {{1, 1}, {5, 5}}}),
};

std::string type_label(const ::testing::TestParamInfo<TypeCase>& info) {
  return info.param.name;
}

class CellSearchTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(CellSearchTest, MeetsItsFirstSquareAndFirstProgressBlock) {
  const auto squares = GetParam().engine(10'000);
  ASSERT_EQ(squares.size(), 10'000U);
  EXPECT_EQ(squares.front(), square_of(GetParam().first));
  EXPECT_EQ(squares.back(), square_of(GetParam().progress_block));
}

// The engine's pruning skips only what cannot complete a square: the squares and their order
// are those of the list run as it reads.
TEST_P(CellSearchTest, MeetsTheSquaresOfThePlainListInItsOrder) {
  const std::size_t count = 12'000;
  const auto plain = GetParam().plain(count);
  ASSERT_EQ(plain.size(), count);
  EXPECT_EQ(GetParam().engine(count), plain);
}

TEST_P(CellSearchTest, EverySquareIsMagicWithOneInTheTypeCellAndInItsOrdering) {
  const TypeCase& type = GetParam();
  for (const Square& square : type.engine(20'000)) {
    frame::test_support::Square rows(5);
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 5; ++c) rows[r - 1].push_back(square.at(r, c));
    }
    ASSERT_TRUE(frame::test_support::holds_each_number_once(rows))
        << ::testing::PrintToString(square);
    ASSERT_TRUE(frame::test_support::is_magic(rows)) << ::testing::PrintToString(square);
    ASSERT_EQ(square.at(type.type_cell.row, type.type_cell.column), 1);
    for (const auto& [smaller, larger] : type.ascending) {
      ASSERT_LT(square.at(smaller.row, smaller.column), square.at(larger.row, larger.column))
          << ::testing::PrintToString(square);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, CellSearchTest, ::testing::ValuesIn(type_cases), type_label);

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
  Search state = search;
  for (const auto& item : items) {
    auto take = [&](const Square& square) {
      EXPECT_EQ((Search::Item{square.cells[0], square.cells[24], square.cells[6]}), item);
      by_items.push_back(square);
      return by_items.size() == serial.size() ? Flow::stop : Flow::go_on;
    };
    if (state.run(item, take) == Flow::stop) break;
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
