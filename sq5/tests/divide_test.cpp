// Per work item ("divide"): below items spread over the whole item list of each cell-by-cell
// search, the engine meets the same squares in the same order as the list run plainly, step by
// step, below the same numbers of the first free steps. A pruning fault that shows only late in
// a search, far from its first squares, fails here.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/search/search.hpp"
#include "sq5/cell_search.hpp"
#include "sq5/centre_search.hpp"
#include "sq5/reference/plain_steps.hpp"
#include "sq5/square.hpp"
#include "sq5/tests/support.hpp"
#include "sq5/type_lists.hpp"

namespace {

using frame::search::Flow;
using sq5::Square;
using sq5::test_support::spread;
using sq5::test_support::squares_below;

struct ListCase {
  const char* name;
  // The number of items of the search, and the squares below item i from the engine and from
  // the plain list.
  std::function<std::size_t()> item_count;
  std::function<std::vector<Square>(std::size_t)> engine;
  std::function<std::vector<Square>(std::size_t)> plain;
  std::size_t samples;
};

void PrintTo(const ListCase& list_case, std::ostream* out) {
  *out << list_case.name;
}

// The items of the engine with `extra_steps` more free steps than the program's own, so that
// the items of the lists whose own items are few and large are many and small.
template <const sq5::StepList& list, int extra_steps>
ListCase list_case(const char* name, std::size_t samples) {
  using Search = sq5::CellSearch<list, extra_steps>;
  auto items = []() -> const std::vector<typename Search::Item>& {
    static const std::vector<typename Search::Item> all = Search().items();
    return all;
  };
  return {name, [items] { return items().size(); },
          [items](std::size_t i) { return squares_below(Search(), items()[i]); },
          [items](std::size_t i) {
            const auto& item = items()[i];
            return squares_below(sq5::PlainSteps<list>(1, {item.begin(), item.end()}), 0);
          },
          samples};
}

std::string list_label(const ::testing::TestParamInfo<ListCase>& info) {
  return info.param.name;
}

class DivideTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(DivideTest, EachSampledItemMeetsTheSquaresOfThePlainListBelowItInItsOrder) {
  const ListCase& list = GetParam();
  const std::size_t count = list.item_count();
  ASSERT_GT(count, list.samples);
  std::int64_t squares = 0;
  for (const std::size_t i : spread(count, list.samples)) {
    const std::vector<Square> plain = list.plain(i);
    EXPECT_EQ(list.engine(i), plain) << "item " << i << " of " << count;
    squares += static_cast<std::int64_t>(plain.size());
  }
  // The sample reaches squares, not only empty items.
  EXPECT_GT(squares, 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, DivideTest,
                         ::testing::Values(list_case<sq5::type_a, 1>("A", 300),
                                           list_case<sq5::type_b, 0>("B", 100),
                                           list_case<sq5::type_c, 2>("C", 300),
                                           list_case<sq5::type_f, 0>("F", 24)),
                         list_label);

// The count of all squares by centre: each sampled item's tally (squares and perfect squares)
// is the count of the list below the centre, run plainly below the item's corners.
TEST(CentreDivideTest, EachSampledItemTalliesThePlainListBelowItsCentre) {
  const sq5::CentreSearch search;
  const std::vector<sq5::CentreSearch::Item> items = search.items();
  std::int64_t squares = 0;
  for (const std::size_t i : spread(items.size(), 40)) {
    const sq5::CentreSearch::Item& item = items[i];
    std::vector<sq5::CentreTally> tallies;
    auto take = [&](const sq5::CentreTally& tally) {
      tallies.push_back(tally);
      return Flow::go_on;
    };
    sq5::CentreSearch(search).run(item, take);
    ASSERT_EQ(tallies.size(), 1U);

    sq5::CentreTally plain{item.centre, 0, 0};
    auto count = [&](const Square& square) {
      ++plain.squares;
      if (sq5::is_perfect(square)) ++plain.perfect;
      return Flow::go_on;
    };
    sq5::PlainSteps<sq5::all_by_centre>(item.centre, {item.corners.begin(), item.corners.end()})
        .run(0, count);
    EXPECT_EQ(tallies[0].centre, item.centre) << "item " << i;
    EXPECT_EQ(tallies[0].squares, plain.squares) << "item " << i;
    EXPECT_EQ(tallies[0].perfect, plain.perfect) << "item " << i;
    squares += plain.squares;
  }
  EXPECT_GT(squares, 0);
}

}  // namespace
