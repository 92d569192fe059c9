// The squares each search lists, checked by small checkers of their own: totals, first and last
// squares, magic lines with each number once, no two squares of a listing related by a rotation
// or reflection, the fixed numbers and ordering conditions, the order of the trials, and how the
// type listings share out all the squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/test_support.hpp"
#include "sq4/tests/listings.hpp"

namespace {

using frame::test_support::holds_each_number_once;
using frame::test_support::is_magic;
using sq4::Square;
using sq4::test_support::Listing;
using sq4::test_support::rows_of;

struct Cell {
  int r;
  int c;
};

struct Fixed {
  Cell cell;
  int number;
};

// One representative per class of squares related by rotation or reflection.
frame::test_support::Square class_of(const Square& square) {
  return frame::test_support::class_representative(rows_of(square));
}

std::set<frame::test_support::Square> classes(const Listing& listing) {
  std::set<frame::test_support::Square> result;
  for (const Square& square : listing) result.insert(class_of(square));
  return result;
}

struct ListingCase {
  std::string program;
  Listing (*listing)();
  std::size_t total;
  frame::test_support::Square first;
  frame::test_support::Square last;
  std::vector<Fixed> fixed;
  std::vector<std::pair<Cell, Cell>> smaller_than;  // the first cell holds the smaller number
  std::vector<Cell> tried_cells;                    // outermost trial first
};

const std::vector<ListingCase>& cases() {
  static const std::vector<ListingCase> table{
      {"sq4-all",
       sq4::test_support::all_listing,
       880,
       {{1, 14, 15, 4}, {12, 7, 6, 9}, {8, 11, 10, 5}, {13, 2, 3, 16}},
       {{7, 16, 2, 9}, {11, 4, 14, 5}, {6, 1, 15, 12}, {10, 13, 3, 8}},
       {},
       {{{1, 1}, {1, 4}}, {{1, 4}, {4, 1}}, {{1, 1}, {4, 4}}},
       {{1, 1}, {1, 4}, {4, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 1}}},
      {"sq4-all-margin-table",
       sq4::test_support::all_margin_table_listing,
       880,
       {{1, 14, 15, 4}, {12, 7, 6, 9}, {8, 11, 10, 5}, {13, 2, 3, 16}},
       {{7, 16, 2, 9}, {11, 4, 14, 5}, {6, 1, 15, 12}, {10, 13, 3, 8}},
       {},
       {{{1, 1}, {1, 4}}, {{1, 4}, {4, 1}}, {{1, 1}, {4, 4}}},
       {{1, 1}, {1, 4}, {4, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 1}}},
      {"sq4-type-a",
       sq4::test_support::type_a_listing,
       208,
       {{4, 5, 9, 16}, {15, 10, 6, 3}, {14, 11, 7, 2}, {1, 8, 12, 13}},
       {{14, 11, 5, 4}, {7, 2, 16, 9}, {12, 13, 3, 6}, {1, 8, 10, 15}},
       {{{4, 1}, 1}},
       {{{1, 1}, {4, 4}}},
       {{1, 1}, {4, 4}, {1, 2}, {2, 2}, {2, 3}, {2, 1}}},
      {"sq4-type-b",
       sq4::test_support::type_b_listing,
       464,
       {{2, 11, 14, 7}, {15, 10, 3, 6}, {1, 8, 13, 12}, {16, 5, 4, 9}},
       {{16, 9, 7, 2}, {12, 3, 13, 6}, {1, 14, 4, 15}, {5, 8, 10, 11}},
       {{{3, 1}, 1}},
       {},
       {{1, 1}, {4, 4}, {1, 4}, {1, 2}, {2, 2}, {2, 3}}},
      {"sq4-type-a6",
       sq4::test_support::type_a6_listing,
       12,
       {{4, 5, 9, 16}, {14, 11, 7, 2}, {15, 10, 6, 3}, {1, 8, 12, 13}},
       {{7, 9, 2, 16}, {14, 4, 11, 5}, {12, 6, 13, 3}, {1, 15, 8, 10}},
       {{{1, 4}, 16}, {{4, 1}, 1}},
       {{{1, 1}, {4, 4}}},
       {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}}},
      {"sq4-corner-column",
       sq4::test_support::corner_column_listing,
       88,
       {{16, 4, 5, 9}, {2, 7, 14, 11}, {15, 10, 3, 6}, {1, 13, 12, 8}},
       {{16, 5, 4, 9}, {15, 3, 10, 6}, {2, 14, 7, 11}, {1, 12, 13, 8}},
       {{{1, 1}, 16}, {{4, 1}, 1}},
       {},
       {{2, 1}, {1, 4}, {1, 2}, {2, 2}, {2, 3}}},
  };
  return table;
}

TEST(Sq4ListingTest, TotalsAndFirstAndLastSquares) {
  for (const ListingCase& listing_case : cases()) {
    const Listing listing = listing_case.listing();
    ASSERT_EQ(listing.size(), listing_case.total) << listing_case.program;
    EXPECT_EQ(rows_of(listing.front()), listing_case.first) << listing_case.program;
    EXPECT_EQ(rows_of(listing.back()), listing_case.last) << listing_case.program;
  }
}

TEST(Sq4ListingTest, EverySquareHasAllTenLinesAt34AndEachNumberOnce) {
  for (const ListingCase& listing_case : cases()) {
    for (const Square& square : listing_case.listing()) {
      ASSERT_TRUE(is_magic(rows_of(square))) << listing_case.program;
      ASSERT_TRUE(holds_each_number_once(rows_of(square))) << listing_case.program;
    }
  }
}

TEST(Sq4ListingTest, NoTwoSquaresAreRotationsOrReflectionsOfEachOther) {
  for (const ListingCase& listing_case : cases()) {
    const Listing listing = listing_case.listing();
    EXPECT_EQ(classes(listing).size(), listing.size()) << listing_case.program;
  }
}

// Each search keeps its fixed numbers in their cells and its ordering conditions, and lists the
// squares in increasing order of the numbers in the cells it tries, outermost first.
TEST(Sq4ListingTest, FixedNumbersOrderingConditionsAndTrialOrder) {
  for (const ListingCase& listing_case : cases()) {
    const Listing listing = listing_case.listing();
    std::vector<std::vector<int>> tried;
    for (const Square& square : listing) {
      for (const auto& [cell, number] : listing_case.fixed) {
        ASSERT_EQ(square(cell.r, cell.c), number) << listing_case.program;
      }
      for (const auto& [smaller, larger] : listing_case.smaller_than) {
        ASSERT_LT(square(smaller.r, smaller.c), square(larger.r, larger.c)) << listing_case.program;
      }
      std::vector<int> values;
      for (const Cell& cell : listing_case.tried_cells) values.push_back(square(cell.r, cell.c));
      tried.push_back(values);
    }
    EXPECT_TRUE(std::adjacent_find(tried.begin(), tried.end(), std::greater_equal<>()) ==
                tried.end())
        << listing_case.program;
  }
}

// The A type (1 in a corner), the B type (1 on an edge cell) and the squares of sq4-all with 1 in
// a centre cell are the three kinds of 4 x 4 magic squares: together they are every class once.
TEST(Sq4ListingTest, TypesAAndBAndTheCentreSquaresMakeUpAllSquares) {
  const Listing all = sq4::test_support::all_listing();
  Listing centre;
  std::copy_if(all.begin(), all.end(), std::back_inserter(centre), [](const Square& square) {
    return square(2, 2) == 1 || square(2, 3) == 1 || square(3, 2) == 1 || square(3, 3) == 1;
  });
  EXPECT_EQ(centre.size(), 208U);

  std::set<frame::test_support::Square> together;
  std::size_t count = 0;
  for (const Listing& part :
       {sq4::test_support::type_a_listing(), sq4::test_support::type_b_listing(), centre}) {
    const auto part_classes = classes(part);
    count += part_classes.size();
    together.insert(part_classes.begin(), part_classes.end());
  }
  EXPECT_EQ(count, 880U);
  EXPECT_EQ(together, classes(all));
}

TEST(Sq4ListingTest, MarginTableListsTheSameSquaresInTheSameOrder) {
  EXPECT_EQ(sq4::test_support::all_margin_table_listing(), sq4::test_support::all_listing());
}

}  // namespace
