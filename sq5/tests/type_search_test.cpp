// The seven 5 x 5 type searches, cell by cell (A, B, C, F) and from line sets (A, B, F), over one
// table: the first square and the square of the first progress block given in each program's
// description, and the properties of every square met.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sq5/tests/support.hpp"

namespace {

using sq5::Cell;
using sq5::Square;
using sq5::test_support::first_squares;
using sq5::test_support::Rows;
using sq5::test_support::rows_of;
using sq5::test_support::square_of;

struct TypeCase {
  const char* name;
  std::function<std::vector<Square>(std::size_t)> first;
  Cell type_cell;
  Rows first_square;    // running number 1
  Rows progress_block;  // running number 10000
  // Ordering conditions: the first cell of each pair holds the smaller number.
  std::vector<std::pair<Cell, Cell>> ascending;
};

void PrintTo(const TypeCase& type_case, std::ostream* out) {
  *out << type_case.name;
}

const TypeCase type_cases[] = {
    {"ACells",
     first_squares<sq5::CellSearch<sq5::type_a>>,
     {1, 1},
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
     {{{1, 5}, {5, 1}}}},
    {"BCells",
     first_squares<sq5::CellSearch<sq5::type_b>>,
     {2, 1},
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
     {}},
    {"CCells",
     first_squares<sq5::CellSearch<sq5::type_c>>,
     {3, 1},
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
     {{{1, 1}, {5, 1}}}},
    {"FCells",
     first_squares<sq5::CellSearch<sq5::type_f>>,
     {3, 3},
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
     {{{1, 1}, {1, 5}}, {{1, 5}, {5, 1}}, {{1, 1}, {5, 5}}}},
    {"ALines",
     first_squares<sq5::TypeALineSearch>,
     {1, 1},
     {{{1, 16, 22, 23, 3},
       {2, 20, 4, 18, 21},
       {25, 7, 19, 5, 9},
       {24, 12, 6, 8, 15},
       {13, 10, 14, 11, 17}}},
     {{{1, 3, 23, 20, 18},
       {24, 16, 5, 9, 11},
       {13, 15, 19, 8, 10},
       {25, 17, 12, 7, 4},
       {2, 14, 6, 21, 22}}},
     {}},
    {"BLines",
     first_squares<sq5::TypeBLineSearch>,
     {2, 1},
     {{{2, 4, 18, 20, 21},
       {1, 23, 22, 3, 16},
       {13, 17, 9, 15, 11},
       {24, 7, 10, 19, 5},
       {25, 14, 6, 8, 12}}},
     {{{25, 9, 11, 12, 8},
       {1, 3, 23, 21, 17},
       {24, 15, 16, 6, 4},
       {13, 18, 5, 7, 22},
       {2, 20, 10, 19, 14}}},
     {}},
    {"FLines",
     first_squares<sq5::TypeFLineSearch>,
     {3, 3},
     {{{20, 5, 16, 9, 15},
       {12, 19, 3, 17, 14},
       {2, 24, 1, 13, 25},
       {10, 11, 22, 18, 4},
       {21, 6, 23, 8, 7}}},
     {{{19, 10, 15, 3, 18},
       {14, 23, 7, 17, 4},
       {2, 13, 1, 24, 25},
       {9, 8, 20, 16, 12},
       {21, 11, 22, 5, 6}}},
     {{{3, 1}, {3, 5}}, {{1, 3}, {5, 3}}}},
};

std::string type_label(const ::testing::TestParamInfo<TypeCase>& info) {
  return info.param.name;
}

class TypeSearchTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TypeSearchTest, MeetsItsFirstSquareAndFirstProgressBlock) {
  const auto squares = GetParam().first(10'000);
  ASSERT_EQ(squares.size(), 10'000U);
  EXPECT_EQ(squares.front(), square_of(GetParam().first_square));
  EXPECT_EQ(squares.back(), square_of(GetParam().progress_block));
}

// Every square met is magic, holds each number once (a free cell's number is marked used like
// every other, though the line searches never test row 5), has 1 in the type cell, keeps the
// type's ordering, and is met once.
TEST_P(TypeSearchTest, EverySquareMetIsMagicWithOneInTheTypeCellInItsOrderingAndMetOnce) {
  const TypeCase& type = GetParam();
  const auto squares = type.first(30'000);
  ASSERT_EQ(squares.size(), 30'000U);
  std::set<std::array<std::int8_t, 25>> distinct;
  for (const Square& square : squares) {
    ASSERT_TRUE(frame::test_support::holds_each_number_once(rows_of(square)))
        << ::testing::PrintToString(square);
    ASSERT_TRUE(frame::test_support::is_magic(rows_of(square))) << ::testing::PrintToString(square);
    ASSERT_EQ(square.at(type.type_cell.row, type.type_cell.column), 1);
    for (const auto& [smaller, larger] : type.ascending) {
      ASSERT_LT(square.at(smaller.row, smaller.column), square.at(larger.row, larger.column))
          << ::testing::PrintToString(square);
    }
    distinct.insert(square.cells);
  }
  EXPECT_EQ(distinct.size(), squares.size());
}

INSTANTIATE_TEST_SUITE_P(Types, TypeSearchTest, ::testing::ValuesIn(type_cases), type_label);

// The A searches keep one of each pair of mirror images in the main diagonal: never both.
TEST(TypeSearchSymmetryTest, TypeAMeetsNoSquareAndItsMirrorImage) {
  for (const auto& first :
       {first_squares<sq5::CellSearch<sq5::type_a>>, first_squares<sq5::TypeALineSearch>}) {
    std::set<frame::test_support::Square> met;
    for (const Square& square : first(30'000)) {
      const auto rows = rows_of(square);
      ASSERT_EQ(met.count(frame::test_support::transposed(rows)), 0U)
          << ::testing::PrintToString(square);
      met.insert(rows);
    }
  }
}

}  // namespace
