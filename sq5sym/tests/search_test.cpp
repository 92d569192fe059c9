// The symmetric search, in-process: the totals and squares given in each program's description, the
// properties of every square it lists, the order of its listing, and the four members checked
// against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/test_support.hpp"
#include "sq5sym/symmetric_search.hpp"

namespace {

using sq5sym::Cell;
using sq5sym::Member;
using sq5sym::Square;

std::vector<Square> listing(const Member& member) {
  std::vector<Square> squares;
  auto collect = [&](const Square& square) {
    squares.push_back(square);
    return frame::search::Flow::go_on;
  };
  frame::search::run_serial(sq5sym::SymmetricSquares(member), collect);
  return squares;
}

int cell(const Square& square, int row, int column) {
  return square[row - 1][column - 1];
}

frame::test_support::Square as_rows(const Square& square) {
  frame::test_support::Square rows;
  for (const auto& row : square) rows.emplace_back(row.begin(), row.end());
  return rows;
}

// One representative of the class of a square under rotations and reflections.
Square representative(const Square& square) {
  return frame::test_support::class_representative(square);
}

struct MemberCase {
  const char* name;
  const Member* member;
  int total;
  // (running number, square); running number 0 stands for the last square
  std::vector<std::pair<int, Square>> given;
};

void PrintTo(const MemberCase& member_case, std::ostream* out) {
  *out << member_case.name;
}

const std::vector<MemberCase> member_cases{
    {"all",
     &sq5sym::all_squares,
     48544,
     {{1,
       {{{1, 17, 22, 23, 2},
         {5, 20, 18, 12, 10},
         {19, 11, 13, 15, 7},
         {16, 14, 8, 6, 21},
         {24, 3, 4, 9, 25}}}},
      {0,
       {{{11, 24, 17, 1, 12},
         {22, 3, 5, 19, 16},
         {8, 6, 13, 20, 18},
         {10, 7, 21, 23, 4},
         {14, 25, 9, 2, 15}}}}}},
    {"type_a",
     &sq5sym::type_a,
     7792,
     {{1,
       {{{1, 17, 22, 23, 2},
         {5, 20, 18, 12, 10},
         {19, 11, 13, 15, 7},
         {16, 14, 8, 6, 21},
         {24, 3, 4, 9, 25}}}},
      {2,
       {{{1, 17, 22, 23, 2},
         {5, 20, 18, 15, 7},
         {16, 14, 13, 12, 10},
         {19, 11, 8, 6, 21},
         {24, 3, 4, 9, 25}}}}}},
    {"type_b",
     &sq5sym::type_b,
     15584,
     {{1,
       {{{3, 17, 20, 21, 4},
         {1, 19, 18, 16, 11},
         {24, 14, 13, 12, 2},
         {15, 10, 8, 7, 25},
         {22, 5, 6, 9, 23}}}}}},
    {"type_c",
     &sq5sym::type_c,
     8688,
     {{1,
       {{{2, 17, 22, 21, 3},
         {19, 12, 18, 10, 6},
         {1, 15, 13, 11, 25},
         {20, 16, 8, 14, 7},
         {23, 5, 4, 9, 24}}}}}},
};

std::string member_label(const ::testing::TestParamInfo<MemberCase>& info) {
  return info.param.name;
}

class SymmetricSearchTest : public ::testing::TestWithParam<MemberCase> {};

TEST_P(SymmetricSearchTest, ListsItsTotalAndTheGivenSquares) {
  const MemberCase& member_case = GetParam();
  const auto squares = listing(*member_case.member);
  ASSERT_EQ(squares.size(), static_cast<std::size_t>(member_case.total));
  for (const auto& [running_number, square] : member_case.given) {
    const Square& listed = running_number == 0 ? squares.back() : squares[running_number - 1];
    EXPECT_EQ(listed, square) << "No. " << running_number;
  }
}

// Every square is magic and symmetric, holds 1 where its type says, and no two of a listing
// belong to the same class of rotations and reflections.
TEST_P(SymmetricSearchTest, EverySquareIsSymmetricMagicAndOfItsOwnClass) {
  const Member& member = *GetParam().member;
  std::set<Square> classes;
  for (const Square& square : listing(member)) {
    ASSERT_TRUE(frame::test_support::holds_each_number_once(as_rows(square)));
    ASSERT_TRUE(frame::test_support::is_magic(as_rows(square)));
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 5; ++c) ASSERT_EQ(cell(square, r, c) + cell(square, 6 - r, 6 - c), 26);
    }
    ASSERT_EQ(cell(square, 3, 3), 13);
    if (member.cell_of_one) {
      ASSERT_EQ(cell(square, member.cell_of_one->row, member.cell_of_one->column), 1);
    }
    if (std::string(GetParam().name) == "type_c") {
      ASSERT_LT(cell(square, 1, 1), cell(square, 5, 1));
    }
    ASSERT_TRUE(classes.insert(representative(square)).second) << "two squares of one class";
  }
}

// The squares follow the lexicographic order of the searched cells in their nesting order.
TEST_P(SymmetricSearchTest, ListsInTheOrderOfTheSearchedCells) {
  const Member& member = *GetParam().member;
  const Cell searched[] = {{1, 1}, {1, 5}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};
  std::optional<std::vector<int>> previous;
  for (const Square& square : listing(member)) {
    std::vector<int> key;
    for (const Cell at : searched) {
      if (member.cell_of_one != at) key.push_back(cell(square, at.row, at.column));
    }
    if (previous) {
      ASSERT_LT(*previous, key);
    }
    previous = key;
  }
}

INSTANTIATE_TEST_SUITE_P(Members, SymmetricSearchTest, ::testing::ValuesIn(member_cases),
                         member_label);

// Each type lists exactly one square of every class of the full listing whose 1 lies in the
// orbit of the type's cell under rotations and reflections.
TEST(SymmetricTypesTest, EachTypeIsTheFullListingWithOneInItsOrbit) {
  const auto all_squares = listing(sq5sym::all_squares);
  for (const Member* type : {&sq5sym::type_a, &sq5sym::type_b, &sq5sym::type_c}) {
    const Cell home = *type->cell_of_one;
    std::set<Square> expected;
    for (const Square& square : all_squares) {
      const auto all = frame::test_support::images(square);
      if (std::any_of(all.begin(), all.end(), [&](const Square& image) {
            return cell(image, home.row, home.column) == 1;
          })) {
        expected.insert(representative(square));
      }
    }
    const auto squares = listing(*type);
    std::set<Square> listed;
    for (const Square& square : squares) listed.insert(representative(square));
    EXPECT_EQ(listed.size(), squares.size()) << "row " << home.row << " column " << home.column;
    EXPECT_TRUE(listed == expected)
        << "row " << home.row << " column " << home.column << ": " << listed.size()
        << " classes listed, " << expected.size() << " expected";
  }
}

}  // namespace
