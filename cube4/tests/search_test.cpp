// The cube searches against an independent checker of every cube they meet, and against the
// plain levels, subtree by subtree: the same count below every item tried.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "cube4/reference/plain_searches.hpp"
#include "cube4/tests/cube_checker.hpp"
#include "cube4/tests/search_runs.hpp"

namespace {

using cube4::test_support::Check;
using cube4::test_support::Cube;
using cube4::test_support::ItemSink;
using cube4::test_support::run_item;
using cube4::test_support::Tally;
using cube4::test_support::visit;

// What is wrong with a cube of the symmetric search, "" when nothing.
std::string symmetric_fault(const cube4::Layers& layers) {
  const Cube cube = cube4::test_support::symmetric_cube(layers);
  // Comes first so that the order tests below compare distinct numbers in range.
  if (const std::string fault = cube4::test_support::magic_fault(cube); !fault.empty())
    return fault;
  if (!cube4::test_support::mirror_sums_hold(cube)) return "mirror sums";
  // One of each class: (4,1,1) the smallest corner, its three neighbours along the edges in
  // increasing order of row, column and pillar.
  const int m11 = cube[4][1][1];
  for (const int l : {1, 4}) {
    for (const int r : {1, 4}) {
      for (const int c : {1, 4}) {
        if ((l != 4 || r != 1 || c != 1) && cube[l][r][c] <= m11) return "corner below m11";
      }
    }
  }
  if (!(cube[4][1][4] < cube[4][4][1] && cube[4][4][1] < cube[1][1][1])) return "edge order";
  return "";
}

// (4,1,1) has an even layer + row + column, so its partner sum is c_sum: with c_sum = 49, the 1
// there puts 48 in (2,3,3).
std::string pan_fault(const cube4::Layers& layers, int c_sum) {
  const Cube cube = cube4::test_support::pan_cube(layers, c_sum);
  if (const std::string fault = cube4::test_support::magic_fault(cube); !fault.empty())
    return fault;
  // Partners sit two steps apart on a broken diagonal and its neighbouring cells differ in parity,
  // so a diagonal is one pair of each sum, such as 49 + 81 = 130.
  if (!cube4::test_support::pan_sums_hold(cube, c_sum)) return "partner sums";
  if (cube[4][1][1] != 1) return "1 not in (4,1,1)";
  // Lines wrap round, so the 1 has two neighbours on each axis, at 2 and 4 (layers 3 and 1 for the
  // pillar). The smaller must come first on each axis, and the three smaller ones must increase,
  // which picks one of 2 x 2 x 2 x 6 = 48 arrangements.
  if (!(cube[4][1][2] < cube[4][1][4] && cube[4][2][1] < cube[4][4][1] &&
        cube[3][1][1] < cube[1][1][1] && cube[4][1][2] < cube[4][2][1] &&
        cube[4][2][1] < cube[3][1][1])) {
    return "neighbour order";
  }
  return "";
}

std::string symmetric_pan_fault(const cube4::Layers& layers, int c_sum) {
  const Cube cube = cube4::test_support::pan_cube(layers, c_sum);
  if (const std::string fault = cube4::test_support::magic_fault(cube); !fault.empty())
    return fault;
  if (!cube4::test_support::pan_sums_hold(cube, c_sum)) return "partner sums";
  // pan_cube fills layers 1 and 2 from partner sums alone, so the mirror sums really test the
  // layers the search fixed.
  if (!cube4::test_support::mirror_sums_hold(cube)) return "mirror sums";
  const int a11 = cube[4][1][1];
  // 65 less a cell is its mirror, which rests on the mirror test above: 65 - cube[4][1][4] is
  // cube[1][4][1]. So (4,1,1) must be the smallest of the four corners with even layer + row +
  // column, and (4,2,1) must lie between (4,1,2) and (1,3,3).
  if (!(65 - cube[4][1][4] > a11 && 65 - cube[4][2][2] > cube[4][2][1] &&
        65 - cube[4][4][1] > a11 && cube[4][4][4] > a11 && cube[4][2][1] > cube[4][1][2])) {
    return "order";
  }
  return "";
}

TEST(SymmetricSearchTest, EveryCubeOfTheFirstSubtreesOfM11_29IsASymmetricMagicCubeOfItsClass) {
  cube4::SymmetricSearch search;
  Tally tally;
  // Both subtrees add to one tally, so the bound below is on their sum.
  for (const int s3 : {1, 2}) visit(search, {29, 30, s3, false}, tally, symmetric_fault);
  EXPECT_GT(tally.cubes, 10'000);
  EXPECT_EQ(tally.faults, 0) << tally.first_fault;
}

TEST(SymmetricSearchTest, MeetsTheCubesOfThePlainLevelsBelowOneSubtree) {
  cube4::SymmetricSearch search;
  Tally tally;
  visit(search, {29, 33, 8, false}, tally, symmetric_fault);
  EXPECT_GT(tally.cubes, 0);
  cube4::plain::SymmetricLevels plain;
  EXPECT_EQ(tally.cubes, plain.count(29, 33, 8));
  // The bulk count uses the search that has just visited the item, so the visit must leave it fit
  // for another walk.
  EXPECT_EQ(cube4::test_support::count(search, {29, 33, 8, false}), tally.cubes);
  EXPECT_EQ(tally.faults, 0) << tally.first_fault;
}

TEST(PanSearchTest, MeetsTheCubesOfThePlainLevelsBelowEachItem) {
  struct Value {
    int c, m12;
  };
  for (const Value value : {Value{65, 56}, Value{49, 56}, Value{33, 56}}) {
    auto search = cube4::PanSearch::equal_sums();
    const Check check = [&](const cube4::Layers& layers) { return pan_fault(layers, value.c); };
    Tally tally;
    cube4::plain::PanLevels plain;
    // (4,1,3) has partner sum C and 1 is already placed, so its number runs from 2 to C - 1: for C
    // = 33, 2 to 32.
    for (int a13 = 2; a13 < value.c; ++a13) {
      // The tally runs on through the loop, so the difference is this item's own count.
      const std::int64_t before = tally.cubes;
      visit(search, {0, value.c, value.m12, a13, false}, tally, check);
      EXPECT_EQ(tally.cubes - before, plain.count(value.c, value.m12, a13))
          << value.c << " " << value.m12 << " " << a13;
    }
    EXPECT_GT(tally.cubes, 0) << value.c;
    EXPECT_EQ(tally.faults, 0) << tally.first_fault;
  }
}

TEST(SymmetricPanSearchTest, EveryCubeIsSymmetricAndPanMagic) {
  // C = 49: 3116 cubes, as many as C = 63, in a sixth of the time.
  for (const int c_sum : {49}) {
    cube4::SymmetricPanSearch search(c_sum, c_sum);
    const Check check = [&](const cube4::Layers& layers) {
      return symmetric_pan_fault(layers, c_sum);
    };
    Tally tally;
    for (const auto& item : search.items()) visit(search, item, tally, check);
    EXPECT_GT(tally.cubes, 0);
    EXPECT_EQ(tally.faults, 0) << tally.first_fault;
  }
}

TEST(ValueCountTest, TwoCountsFoldWhereTheyShareAValueThatTheFirstLeavesOpen) {
  using cube4::ValueCount;
  struct Case {
    ValueCount last;
    ValueCount next;
    bool folds;
    ValueCount after;  // `last` after the call
  };
  // A fold adds the counts and takes over the second's closing flag, even when both counts are 0:
  // 3 and 4 give 7, closed if the second closes.
  const Case cases[] = {
      {{29, 3, false}, {29, 4, false}, true, {29, 7, false}},
      {{29, 3, false}, {29, 4, true}, true, {29, 7, true}},
      {{29, 0, false}, {29, 0, true}, true, {29, 0, true}},
      {{29, 3, true}, {29, 4, false}, false, {29, 3, true}},  // 29's count line is printed
      {{29, 3, false}, {30, 4, false}, false, {29, 3, false}},
      {{29, 3, true}, {30, 4, true}, false, {29, 3, true}},
  };
  const auto fields = [](const ValueCount& found) {
    return std::tuple(found.value, found.count, found.closes_value);
  };
  for (const Case& c : cases) {
    // fold writes into its first argument, so each case works on a copy, which a refused fold must
    // leave as it was.
    ValueCount last = c.last;
    EXPECT_EQ(cube4::cubes_by_value.fold(last, c.next), c.folds) << c.last.count;
    EXPECT_EQ(fields(last), fields(c.after)) << c.last.count;
    EXPECT_EQ(cube4::cubes_by_value.objects(c.next), c.next.count);
  }
  EXPECT_EQ(cube4::cubes_by_value.noun, "cubes");
}

TEST(CubeSearchStopTest, AnItemOfARunToldToStopEndsAtOnceWithoutItsCount) {
  struct Case {
    const char* name;
    std::function<frame::search::Flow(ItemSink&)> run;  // an item with cubes
  };
  const Case cases[] = {
      {"symmetric",
       [](ItemSink& sink) {
         cube4::SymmetricSearch search;
         return run_item(search, {29, 33, 8, false}, sink);
       }},
      {"pan",
       [](ItemSink& sink) {
         auto search = cube4::PanSearch::equal_sums();
         return run_item(search, {65, 65, 56, 12, false}, sink);
       }},
      {"symmetric pan",
       [](ItemSink& sink) {
         cube4::SymmetricPanSearch search(63, 63);
         return run_item(search, {63, 1, 16, false}, sink);
       }},
  };
  for (const Case& c : cases) {
    // Told before the item begins, and after it has begun.
    for (const int go_on_answers : {0, 1}) {
      // The sink lets the run go on this many times, then stops it: with 1, the first question
      // gives 1 > 1, false, and the second 2 > 1, true.
      ItemSink sink{go_on_answers};
      EXPECT_EQ(c.run(sink), frame::search::Flow::stop) << c.name << " " << go_on_answers;
      EXPECT_EQ(sink.counts, 0) << c.name << " " << go_on_answers;
      // Just one question past the last go-on answer: the run must not ask again once it is told
      // to stop.
      EXPECT_EQ(sink.asked, go_on_answers + 1) << c.name;
    }
  }
}

}  // namespace
