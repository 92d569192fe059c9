// Divide: the count below work items, and below parts of them, from the searches as the
// programs run them (counting in bulk) against the plain levels. Items are taken at even steps
// across each search's whole item list, so that every region of the search is met, and a part of
// each, small enough for the plain levels to count in a moment.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "cube4/reference/plain_searches.hpp"
#include "cube4/tests/search_runs.hpp"

namespace {

using cube4::test_support::count;
using cube4::test_support::ItemSink;
using cube4::test_support::run_item;
using cube4::test_support::Tally;
using cube4::test_support::visit;

// The parts (S5, S6, S7) of a symmetric item whose eight corner cells S1 to S8 hold eight
// different pairs of numbers in 1..64: S4 = S1 + S3 - S2 and S8 = S5 + S7 - S6 by the corner
// pillars, S5 < S6 < 65 - S2 and S1 < S5 < 65 - S1 for the order of the corners.
std::vector<std::array<int, 3>> symmetric_parts(const cube4::SymmetricSearch::Item& item) {
  std::vector<std::array<int, 3>> parts;
  const auto pair = [](int x) { return x <= 32 ? x - 1 : 64 - x; };  // 0..31
  for (int s5 = item.m11 + 1; s5 <= 64 - item.m11; ++s5) {
    for (int s6 = s5 + 1; s6 <= 64 - item.s2; ++s6) {
      for (int s7 = 1; s7 <= 64; ++s7) {
        const std::array<int, 8> corners{item.m11, item.s2, item.s3, item.m11 + item.s3 - item.s2,
                                         s5,       s6,      s7,      s5 + s7 - s6};
        unsigned pairs = 0;
        bool distinct = true;
        for (const int x : corners) {
          if (x < 1 || x > 64 || (pairs >> pair(x) & 1U) != 0) distinct = false;
          if (distinct) pairs |= 1U << pair(x);
        }
        if (distinct) parts.push_back({s5, s6, s7});
      }
    }
  }
  return parts;
}

TEST(DivideTest, SymmetricSearchCountsWhatThePlainLevelsCountBelowPartsOfItemsAcrossItsList) {
  cube4::SymmetricSearch search;
  const auto items = search.items();
  cube4::plain::SymmetricLevels plain;
  std::int64_t cubes = 0;
  int parts_with_cubes = 0;
  int parts_tried = 0;
  // Every 1000th item, and in each the parts at five even steps through its list of parts.
  for (std::size_t i = 0; i < items.size(); i += 1000) {
    const auto& item = items[i];
    const auto parts = symmetric_parts(item);
    for (std::size_t j = parts.size() / 6; j < parts.size(); j += parts.size() / 6 + 1) {
      const auto [s5, s6, s7] = parts[j];
      // Counted in bulk, as the program counts, and cube by cube.
      const std::int64_t counted = count(search, item, {s5, s6, s7});
      Tally tally;
      visit(search, item, tally, {}, {s5, s6, s7});
      const std::int64_t expected = plain.count(item.m11, item.s2, item.s3, {s5, s6, s7});
      EXPECT_EQ(counted, expected)
          << item.m11 << " " << item.s2 << " " << item.s3 << " " << s5 << " " << s6 << " " << s7;
      EXPECT_EQ(tally.cubes, expected);
      cubes += counted;
      parts_with_cubes += counted > 0 ? 1 : 0;
      ++parts_tried;
    }
  }
  // A sample that meets cubes in many places.
  EXPECT_GT(parts_tried, 150);
  EXPECT_GT(parts_with_cubes, parts_tried / 10);
  EXPECT_GT(cubes, 400);
}

// Layers 2 and 3 swapped: S3 becomes 65 - S4 and S7 becomes 65 - S8, the rest of the corners
// stay. The plain levels count as many cubes on both sides, part by part, across the item list.
TEST(DivideTest, SymmetricPartsAndTheirLayerSwappedMirrorsHaveTheSameCubes) {
  cube4::SymmetricSearch search;
  const auto items = search.items();
  cube4::plain::SymmetricLevels plain;
  std::int64_t cubes = 0;
  int parts_tried = 0;
  for (std::size_t i = 500; i < items.size(); i += 1000) {
    const auto& item = items[i];
    const int s4 = item.m11 + item.s3 - item.s2;
    EXPECT_EQ(cube4::SymmetricSearch::mirror_s3(item), 65 - s4);
    const auto parts = symmetric_parts(item);
    for (std::size_t j = parts.size() / 4; j < parts.size(); j += parts.size() / 4 + 1) {
      const auto [s5, s6, s7] = parts[j];
      const int s8 = s5 + s7 - s6;
      const std::int64_t expected = plain.count(item.m11, item.s2, item.s3, {s5, s6, s7});
      EXPECT_EQ(plain.count(item.m11, item.s2, 65 - s4, {s5, s6, 65 - s8}), expected)
          << item.m11 << " " << item.s2 << " " << item.s3 << " " << s5 << " " << s6 << " " << s7;
      cubes += expected;
      ++parts_tried;
    }
  }
  EXPECT_GT(parts_tried, 100);
  EXPECT_GT(cubes, 200);
}

// A run counts one item of each mirror pair and gives the other its count: what it reports for
// each item of m11 = 29, S2 = 33 (most of them with cubes) is what a search of its own counts.
TEST(DivideTest, SymmetricSearchRunReportsEachItemsOwnCountWhenItsMirrorWasCounted) {
  cube4::SymmetricSearch run(29, 29);
  int with_cubes = 0;
  for (const auto& item : run.items()) {
    if (item.s2 != 33) continue;
    ItemSink sink;
    cube4::SymmetricSearch copy = run;  // as the runner copies it for each item
    run_item(copy, item, sink);
    cube4::SymmetricSearch alone(29, 29);
    EXPECT_EQ(sink.count, count(alone, item)) << item.s3;
    with_cubes += sink.count > 0 ? 1 : 0;
  }
  EXPECT_GT(with_cubes, 20);
}

TEST(DivideTest, SymmetricSearchCountsWhatThePlainLevelsCountBelowEveryItemOfTheLargestValues) {
  // m11 = 30 to 32: no cube has all eight corners at least 30, yet their items are searched.
  cube4::SymmetricSearch search(30, 32);
  cube4::plain::SymmetricLevels plain;
  int items = 0;
  for (const auto& item : search.items()) {
    ItemSink sink;
    run_item(search, item, sink);
    EXPECT_EQ(sink.count, item.s2 == 0 ? 0 : plain.count(item.m11, item.s2, item.s3))
        << item.m11 << " " << item.s2 << " " << item.s3;
    ++items;
  }
  EXPECT_EQ(items, 4 * 64 + 2 * 64 + 1);
}

// Both pan-magic searches: every `step`th item, and in each `per_item` parts drawn at random
// (with a fixed seed): (4,2,1) above (4,1,2), and with `deep`, (4,3,1) of class C below C and
// (4,3,2) as well.
void expect_pan_parts_agree(const cube4::PanSearch& whole, std::size_t step, int per_item,
                            bool deep, int min_cubes) {
  SCOPED_TRACE(step);
  cube4::PanSearch search = whole;
  const auto items = whole.items();
  cube4::plain::PanLevels plain;
  std::minstd_rand random(20261217);
  const auto draw = [&](int lo, int hi) {
    return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1));
  };
  std::int64_t cubes = 0;
  for (std::size_t i = step / 2; i < items.size(); i += step) {
    const auto& item = items[i];
    if (item.m12 == 64) continue;  // no (4,2,1) above it
    for (int n = 0; n < per_item; ++n) {
      const int a21 = draw(item.m12 + 1, 64);
      const int a31 = deep ? draw(2, item.c - 1) : 0;
      const int a32 = deep ? draw(2, 64) : 0;
      Tally tally;
      visit(search, item, tally, {}, {a21, a31, a32});
      EXPECT_EQ(tally.cubes, plain.count(item.c, item.m12, item.a13, a21, a31, a32))
          << item.c << " " << item.m12 << " " << item.a13 << " " << a21 << " " << a31 << " " << a32;
      cubes += tally.cubes;
    }
  }
  // A sample that meets cubes.
  EXPECT_GE(cubes, min_cubes);
}

TEST(DivideTest, PanSearchWithEqualSumsCountsWhatThePlainLevelsCountBelowPartsOfItems) {
  expect_pan_parts_agree(cube4::PanSearch::equal_sums(), 21, 30, true, 100);
}

TEST(DivideTest, PanSearchWithUnequalSumsCountsWhatThePlainLevelsCountBelowPartsOfItems) {
  // The whole list, and more closely the values of C that have cubes.
  expect_pan_parts_agree(cube4::PanSearch::unequal_sums(), 199, 5, true, 0);
  expect_pan_parts_agree(cube4::PanSearch::unequal_sums(49, 49), 29, 4, false, 1);
}

TEST(DivideTest, SymmetricPanSearchCountsWhatThePlainLevelsCountBelowItemsAcrossItsList) {
  cube4::SymmetricPanSearch search;
  const auto items = search.items();
  cube4::plain::SymmetricPanLevels plain;
  std::int64_t cubes = 0;
  // Every 1009th item, and every item of (4,1,1) = 1 for C = 33, which hold cubes.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    if (i % 1009 != 0 && !(item.c == 33 && item.a11 == 1)) continue;
    ItemSink sink;
    run_item(search, item, sink);
    EXPECT_EQ(sink.count, plain.count(item.c, item.a11, item.a12))
        << item.c << " " << item.a11 << " " << item.a12;
    cubes += sink.count;
  }
  EXPECT_GT(cubes, 100);
}

}  // namespace
