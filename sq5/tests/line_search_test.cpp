// The searches that place whole lines, in-process: the element tables, the two kinds of exchange
// loop, and the pan-magic squares of both programs (the type searches are in type_search_test).
#include "sq5/line_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "frame/search/search.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/pan.hpp"
#include "sq5/tests/support.hpp"

namespace {

using frame::search::Flow;
using sq5::Square;
using sq5::test_support::rows_of;
using sq5::test_support::square_of;
using Members = std::array<int, 5>;

// --- Tables -------------------------------------------------------------------------------

TEST(ElementTableTest, HoldsTheSetsWithOneFirstThenTheOthersInLexicographicOrder) {
  // The table is read from 1: table[1] is the first set and table[size()] the last, so the loops
  // here run k from 1 to size() inclusive.
  const sq5::ElementTable& table = sq5::element_table();
  EXPECT_EQ(table.with_one, 244);
  ASSERT_EQ(table.size(), 1394);
  EXPECT_EQ(table[1].members, (Members{1, 2, 13, 24, 25}));
  EXPECT_EQ(table[1394].members, (Members{11, 12, 13, 14, 15}));
  for (int k = 1; k <= table.size(); ++k) {
    const Members& m = table[k].members;
    int sum = 0;
    // Strictly rising members make the five numbers distinct, and they make the test of m[0] below
    // enough to tell whether a set holds 1.
    for (std::size_t i = 0; i < 5; ++i) {
      sum += m[i];
      if (i > 0) {
        ASSERT_LT(m[i - 1], m[i]) << k;
      }
      ASSERT_TRUE(table[k].holds(m[i]));
    }
    // The numbers 1 to 25 add up to 325, so each of five rows must add up to 65.
    ASSERT_EQ(sum, 65) << k;
    // The equality works both ways: no set with 1 stands after 244, and none without it stands
    // before 245.
    ASSERT_EQ(m[0] == 1, k <= 244) << k;
    // Strict order between neighbours also rules out a set listed twice.
    if (k > 1) {
      ASSERT_LT(table[k - 1].members, m) << k;
    }
  }
}

TEST(ElementTableTest, IndexListsTheSetsWithoutOneThroughEachNumber) {
  const sq5::ElementTable& table = sq5::element_table();
  std::size_t longest = 0;
  // The index leaves out the first 244 sets, which are the ones with 1, so the entry for 1 has
  // nothing to list.
  EXPECT_TRUE(table.index[1].empty());
  for (int v = 2; v <= 25; ++v) {
    std::vector<int> expected;
    // Starting at 245 skips the sets with 1. As k rises, each expected list rises too, and the
    // comparison below therefore checks the order of an index list as well as its content.
    for (int k = 245; k <= table.size(); ++k) {
      if (table[k].holds(v)) expected.push_back(k);
    }
    EXPECT_EQ(table.index[static_cast<std::size_t>(v)], expected) << v;
    longest = std::max(longest, expected.size());
  }
  EXPECT_EQ(longest, 261U);
}

TEST(ElementTableTest, CentreTableHoldsThe244SetsWithOneInOrder) {
  const auto& table = sq5::centre_elements();
  ASSERT_EQ(table.size(), 244U);
  const sq5::ElementTable& all = sq5::element_table();
  // This table counts from 0 and the full one from 1, so entry 0 here is set 1 there and entry 243
  // is set 244.
  for (std::size_t k = 0; k < table.size(); ++k) {
    EXPECT_EQ(table[k].members, all[static_cast<int>(k) + 1].members) << k + 1;
  }
}

TEST(ElementTableTest, PanTableHoldsThe1150SetsWithoutOne) {
  const auto& table = sq5::elements_without_one();
  ASSERT_EQ(table.size(), 1150U);
  EXPECT_EQ(table.front().members, (Members{2, 3, 11, 24, 25}));
  EXPECT_EQ(table.back().members, (Members{11, 12, 13, 14, 15}));
  const sq5::ElementTable& all = sq5::element_table();
  // Entry 0 corresponds to set 245 of the full table and entry 1149 to set 1394, its last.
  for (std::size_t k = 0; k < table.size(); ++k) {
    ASSERT_EQ(table[k].members, all[static_cast<int>(k) + 245].members) << k + 1;
  }
}

// --- Exchange loops -----------------------------------------------------------------------

// What cell 0 and the whole line hold in each pass of a loop on cell 0 with partners 1, 2, 3.
struct Passes {
  // One entry for each pass, the first taken before any exchange.
  std::vector<int> at_x;
  std::vector<std::array<int, 4>> lines;
};

// The exchanges add up. Pass 1 exchanges cells 0 and 1, giving 11 10 12 13; pass 2 exchanges cells
// 0 and 2 of that line, giving 12 10 11 13; pass 3 does the same with cell 3, giving 13 10 11 12.
// Cell 0 still gets each number once, in partner order.
TEST(ExchangeLoopTest, KeptExchangesBringEachPartnersNumberToTheCellThenRestoreTheLine) {
  std::array<int, 4> line{10, 11, 12, 13};
  Passes passes;
  const Flow flow = sq5::keep_exchanges(line, 0, std::array{1, 2, 3}, [&] {
    passes.at_x.push_back(line[0]);
    passes.lines.push_back(line);
    return Flow::go_on;
  });
  EXPECT_EQ(flow, Flow::go_on);
  EXPECT_EQ(passes.at_x, (std::vector<int>{10, 11, 12, 13}));
  // Pass t does not undo pass t - 1.
  EXPECT_EQ(passes.lines[2], (std::array<int, 4>{12, 10, 11, 13}));
  EXPECT_EQ(passes.lines[3], (std::array<int, 4>{13, 10, 11, 12}));
  EXPECT_EQ(line, (std::array<int, 4>{10, 11, 12, 13}));
}

// The condition is read after the exchange and before the body. In pass 2 cell 0 holds 12, so the
// body does not see it. The loop ends there instead of skipping one pass: 13 would meet the
// condition but is not reached.
TEST(ExchangeLoopTest, AFailedConditionEndsTheLoopAndTheLineIsRestored) {
  std::array<int, 4> line{10, 11, 12, 13};
  std::vector<int> at_x;
  sq5::keep_exchanges_while(
      line, 0, std::array{1, 2, 3}, [&] { return line[0] != 12; },
      [&] {
        at_x.push_back(line[0]);
        return Flow::go_on;
      });
  EXPECT_EQ(at_x, (std::vector<int>{10, 11}));
  EXPECT_EQ(line, (std::array<int, 4>{10, 11, 12, 13}));
}

// Here each pass starts from the first arrangement, so pass 2 gives 12 11 10 13 where kept
// exchanges give 12 10 11 13. Cell 0 goes through the same numbers in both kinds; the partners
// differ from pass 2 on, so putting one kind in place of the other changes the order in which
// squares are met.
TEST(ExchangeLoopTest, PassLoopsExchangeBackAfterEveryPass) {
  std::array<int, 4> line{10, 11, 12, 13};
  Passes passes;
  sq5::pass_exchanges(line, 0, std::array{1, 2, 3}, [&] {
    passes.lines.push_back(line);
    return Flow::go_on;
  });
  EXPECT_EQ(passes.lines,
            (std::vector<std::array<int, 4>>{
                {10, 11, 12, 13}, {11, 10, 12, 13}, {12, 11, 10, 13}, {13, 11, 12, 10}}));
  EXPECT_EQ(line, (std::array<int, 4>{10, 11, 12, 13}));
}

// The cells of each pass computed from the loop's first arrangement are those the loop itself
// reaches, and a loop limited to the numbers wanted in its cell runs just those passes.
TEST(ExchangeLoopTest, PassesAreComputedAsTheLoopReachesThemAndCanBeLimitedToWantedNumbers) {
  std::array<int, 4> line{10, 11, 12, 13};
  std::vector<std::array<int, 4>> reached;
  sq5::keep_exchanges(line, 0, std::array{1, 2, 3}, [&] {
    reached.push_back(line);
    return Flow::go_on;
  });
  ASSERT_EQ(reached.size(), 4U);
  // The array given to pass_of starts with the loop's own cell, followed by its partners. For t =
  // 3 the number 13 moves to the front and 10, 11, 12 each move one place back.
  for (std::size_t t = 0; t < reached.size(); ++t) {
    EXPECT_EQ(sq5::pass_of(std::array{10, 11, 12, 13}, t), reached[t]) << t;
  }
  EXPECT_EQ(sq5::pass_of(std::array{20, 21}, 1), (std::array<int, 2>{21, 20}));
  std::vector<std::array<int, 4>> limited;
  // The mask wants 11 and 13, so passes 1 and 3 run. Pass 3 must still show 13 10 11 12, the line
  // it would have after pass 2, although the body is not called for that pass.
  sq5::keep_exchanges_bringing(line, 0, std::array{1, 2, 3}, sq5::bit(11) | sq5::bit(13), [&] {
    limited.push_back(line);
    return Flow::go_on;
  });
  EXPECT_EQ(limited, (std::vector<std::array<int, 4>>{reached[1], reached[3]}));
  EXPECT_EQ(line, (std::array<int, 4>{10, 11, 12, 13}));
}

// The body stops in its second call. The loop must hand the stop to its caller, so that enclosing
// loops can end too, and must put the line back even then.
TEST(ExchangeLoopTest, AStopEndsEveryLoopAtOnce) {
  std::array<int, 4> line{10, 11, 12, 13};
  int passes = 0;
  const Flow flow = sq5::keep_exchanges(line, 0, std::array{1, 2, 3},
                                        [&] { return ++passes == 2 ? Flow::stop : Flow::go_on; });
  EXPECT_EQ(flow, Flow::stop);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(line, (std::array<int, 4>{10, 11, 12, 13}));
}

// --- Pan-magic squares --------------------------------------------------------------------

TEST(PanComposeTest, ComposesThe144SquaresOneOfEachClass) {
  const auto squares = sq5::composed_pan_squares();
  ASSERT_EQ(squares.size(), 144U);
  EXPECT_EQ(squares.front(), square_of({{{23, 1, 14, 5, 17},
                                         {10, 7, 18, 21, 4},
                                         {16, 24, 0, 12, 8},
                                         {2, 13, 6, 19, 20},
                                         {9, 15, 22, 3, 11}}}));
  EXPECT_EQ(squares.back(), square_of({{{12, 4, 21, 5, 18},
                                        {20, 8, 17, 14, 1},
                                        {19, 11, 0, 23, 7},
                                        {3, 22, 9, 16, 10},
                                        {6, 15, 13, 2, 24}}}));
  std::set<frame::test_support::Square> classes;
  for (const Square& square : squares) {
    // 0..24 once each and every line at 60: 1..25 and 65 once every number is increased by 1.
    ASSERT_TRUE(frame::test_support::holds_each_number_once(rows_of(square, 1)))
        << ::testing::PrintToString(square);
    ASSERT_TRUE(frame::test_support::is_panmagic(rows_of(square, 1)))
        << ::testing::PrintToString(square);
    // A pan-magic square stays pan-magic when its rows or columns are shifted round, so holding 0
    // in the centre picks one of 25 shifted forms.
    ASSERT_EQ(square.at(3, 3), 0);
    classes.insert(frame::test_support::class_representative(rows_of(square)));
  }
  EXPECT_EQ(classes.size(), 144U);
}

TEST(PanLineSearchTest, Lists144PanMagicSquaresIn120Classes) {
  std::vector<Square> listed;
  // The callback also receives squares with ordered false; only those with ordered true belong to
  // the list.
  sq5::pan_line_search([&](const Square& square, bool ordered) {
    if (ordered) listed.push_back(square);
  });
  ASSERT_EQ(listed.size(), 144U);
  EXPECT_EQ(listed.front(), square_of({{{19, 2, 13, 6, 25},
                                        {11, 10, 24, 17, 3},
                                        {22, 18, 1, 15, 9},
                                        {5, 14, 7, 23, 16},
                                        {8, 21, 20, 4, 12}}}));
  EXPECT_EQ(listed.back(), square_of({{{17, 3, 10, 21, 14},
                                       {6, 24, 12, 18, 5},
                                       {13, 20, 1, 9, 22},
                                       {4, 7, 23, 15, 16},
                                       {25, 11, 19, 2, 8}}}));
  std::set<std::array<std::int8_t, 25>> distinct;
  std::map<frame::test_support::Square, int> classes;
  for (const Square& square : listed) {
    ASSERT_TRUE(frame::test_support::holds_each_number_once(rows_of(square)))
        << ::testing::PrintToString(square);
    ASSERT_TRUE(frame::test_support::is_panmagic(rows_of(square)))
        << ::testing::PrintToString(square);
    distinct.insert(square.cells);
    ++classes[frame::test_support::class_representative(rows_of(square))];
  }
  EXPECT_EQ(distinct.size(), 144U);
  EXPECT_EQ(classes.size(), 120U);
  // With 144 squares in 120 classes, 24 classes of two account for 48 squares, and the other 96
  // classes hold one each.
  EXPECT_EQ(
      std::count_if(classes.begin(), classes.end(), [](const auto& c) { return c.second == 2; }),
      24);
}

// Every arrangement of two rows that passes the value tests, listed or not, is an image under a
// rotation or reflection of a composed square with every number increased by 1.
TEST(PanLineSearchTest, EverySquareThatPassesTheValueTestsIsAComposedOneTurnedOrReflected) {
  std::set<frame::test_support::Square> composed;
  for (const Square& square : sq5::composed_pan_squares()) {
    // Composed squares hold 0 to 24 and the search gives 1 to 25, so the images are taken with 1
    // added.
    for (const auto& image : frame::test_support::images(rows_of(square, 1)))
      composed.insert(image);
  }
  // This is 144 squares times 8 rotations and reflections, so no two images coincide.
  ASSERT_EQ(composed.size(), 1152U);
  std::set<frame::test_support::Square> passed;
  // The ordered flag is ignored here, so the squares left out of the list are tested too.
  sq5::pan_line_search([&](const Square& square, bool) {
    EXPECT_EQ(composed.count(rows_of(square)), 1U) << ::testing::PrintToString(square);
    passed.insert(rows_of(square));
  });
  // More than the 144 listed squares must arrive, or the test would say nothing about the unlisted
  // ones.
  EXPECT_GT(passed.size(), 144U);
}

}  // namespace
