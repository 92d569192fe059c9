// The cube searches on two threads report the same count below every work item, in the same
// order, as on one: what their programs print depends on nothing else.
#include "frame/search/runner.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "cube4/pan_search.hpp"
#include "cube4/symmetric_pan_search.hpp"
#include "cube4/symmetric_search.hpp"

namespace {

using Counts = std::vector<std::tuple<int, std::int64_t, bool>>;

// The counts of the first `items` work items, on `workers` threads.
template <class Search>
Counts first_counts(const Search& search, std::size_t items, int workers) {
  Counts counts;
  auto collect = [&](const cube4::ValueCount& found) {
    counts.emplace_back(found.value, found.count, found.closes_value);
    return counts.size() == items ? frame::search::Flow::stop : frame::search::Flow::go_on;
  };
  frame::search::run(search, collect, nullptr, workers);
  return counts;
}

template <class Search>
void expect_same_counts(const Search& search, std::size_t items) {
  const Counts serial = first_counts(search, items, 1);
  ASSERT_EQ(serial.size(), items);
  std::int64_t cubes = 0;
  for (const auto& [value, count, closes] : serial) cubes += count;
  EXPECT_GT(cubes, 0);
  EXPECT_EQ(first_counts(search, items, 2), serial);
}

TEST(Cube4RunnerTest, PanEqualSumsCountsOnTwoThreadsAreTheSerialOnes) {
  // m12 = 54..57, item by item; the last items of 56 and 57 close their values.
  const auto search = cube4::PanSearch::equal_sums(54, 57);
  expect_same_counts(search, search.items().size());
}

TEST(Cube4RunnerTest, SymmetricPanCountsOnTwoThreadsAreTheSerialOnes) {
  expect_same_counts(cube4::SymmetricPanSearch(33, 33), 640);
}

TEST(Cube4RunnerTest, SymmetricCountsOnTwoThreadsAreTheSerialOnes) {
  // m11 = 31 and 32, then the first items of m11 = 29 below S2 = 30.
  expect_same_counts(cube4::SymmetricSearch(29, 29), 3);
  const cube4::SymmetricSearch last_values(31, 32);
  EXPECT_EQ(first_counts(last_values, last_values.items().size(), 2),
            first_counts(last_values, last_values.items().size(), 1));
}

}  // namespace
