/*
 * Checks the odd-order programs in two ways. Golden cases found under GOLDEN_DIR go one by one
 * through check_transcript. Larger orders need no stored output: the expected text is the stored
 * order-0 transcript with a new heading number and a computed square spliced in. That square comes
 * from the other method, formula for a walk program and walk for a formula program, so the two
 * implementations check each other. The panmagic program is tested by the properties of its square
 * instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "frame/grid.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"
#include "odd/formulas.hpp"
#include "odd/walks.hpp"

namespace {

using frame::test_support::TranscriptCase;

frame::test_support::RunFunction body_of(const std::string& program) {
  return frame::program_entry(program).run;
}

// Only the TEST_P case uses this fixture. The plain TEST cases share its name but run on
// ::testing::Test, and the Golden prefix keeps the two suites apart.
class OddTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(OddTranscriptTest, PrintsTheExpectedTranscript) {
  frame::test_support::check_transcript(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Golden, OddTranscriptTest,
                         ::testing::ValuesIn(frame::test_support::transcript_cases(GOLDEN_DIR)),
                         frame::test_support::case_label);

// Rows and columns count from 1, as the formulas expect. The width of 4 is a minimum: at order 101
// the largest number, 10201, takes five characters.
std::string rows_of(odd::Formula formula, int n) {
  std::string rows;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      char field[16];
      std::snprintf(field, sizeof field, "%4d", formula(n, i, j));
      rows += field;
    }
    rows += "\n";
  }
  return rows;
}

// The transcript of order N: the expected order-0 transcript with N in the heading and the
// rows of the square after it.
std::string expected_transcript(const std::string& program, int n, const std::string& rows) {
  const std::string empty =
      frame::test_support::read_file(std::string(GOLDEN_DIR) + "/" + program + "/end-of-input.out");
  // The match starts at the two-character number field, so heading + 2 is the first byte after it.
  const std::size_t heading = empty.find(" 0 次の魔方陣");
  // The square begins right after the blank line that follows the heading.
  const std::size_t rows_at = empty.find("\n\n", heading) + 2;
  char order[8];
  // Order 7 gives " 7", the same width as the replaced " 0", while 101 gives three characters and
  // lengthens the heading.
  std::snprintf(order, sizeof order, "%2d", n);
  return empty.substr(0, heading) + order + empty.substr(heading + 2, rows_at - heading - 2) +
         rows + empty.substr(rows_at);
}

// Each walk prints the square its formula twin computes, and each formula program the square
// of its walk, byte for byte; from order 10 on, numbers of four digits touch their neighbour.
TEST(OddTranscriptTest, LargerOrdersPrintTheirTwinsSquareInBothEncodings) {
  using frame::Encoding;
  const std::map<std::string, odd::Formula> twin_formula{
      {"odd-diagonal-walk", odd::diagonal_formula},
      {"odd-diagonal-walk-modular", odd::diagonal_formula},
      {"odd-below-centre-walk", odd::below_centre_formula},
      {"odd-knight-walk", odd::knight_formula}};
  const std::map<std::string, odd::Walk> twin_walk{
      {"odd-diagonal-formula", odd::diagonal_walk},
      {"odd-below-centre-formula", odd::below_centre_walk},
      {"odd-knight-formula", odd::knight_walk}};
  for (const int n : {7, 49, 101}) {
    const std::string typed = std::to_string(n) + "\n0\n";
    for (const Encoding encoding : {Encoding::utf8, Encoding::cp932}) {
      for (const auto& [program, formula] : twin_formula) {
        EXPECT_TRUE(frame::test_support::same_transcript(
            expected_transcript(program, n, rows_of(formula, n)),
            frame::test_support::run_in_memory(body_of(program), typed, encoding), encoding))
            << program << " N=" << n;
      }
      for (const auto& [program, walk] : twin_walk) {
        // A fresh grid for each run, because the walks take a nonzero cell as occupied.
        frame::Grid grid(n);
        walk(grid);
        std::string rows;
        for (int r = 1; r <= n; ++r) {
          for (const int v : grid.row(r)) {
            char field[16];
            std::snprintf(field, sizeof field, "%4d", v);
            rows += field;
          }
          rows += "\n";
        }
        EXPECT_TRUE(frame::test_support::same_transcript(
            expected_transcript(program, n, rows),
            frame::test_support::run_in_memory(body_of(program), typed, encoding), encoding))
            << program << " N=" << n;
      }
    }
  }
}

TEST(OddTranscriptTest, PanMagicFormulaPrintsAPanMagicSquare) {
  for (const int n : {7, 49}) {
    const std::string output = frame::test_support::run_in_memory(body_of("odd-panmagic-formula"),
                                                                  std::to_string(n) + "\n0\n");
    const auto square = frame::test_support::square_after(output, "次の魔方陣", n, 4);
    EXPECT_TRUE(frame::test_support::holds_each_number_once(square)) << n;
    EXPECT_TRUE(frame::test_support::is_panmagic(square)) << n;
  }
}

}  // namespace
