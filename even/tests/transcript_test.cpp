/*
 * Runs the even-order programs in memory on a typed order and checks what they print. Three kinds
 * of check work together: stored transcripts are compared through the parameterised fixture, the
 * square at each program's largest order is tested for its magic property, and a sweep of orders
 * from -5 to 200 tests only the layout. The last two take their programs from largest_order and
 * look up the code to run by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::test_support::TranscriptCase;

// The largest orders the programs were made for; from 1000 on, numbers touch their left
// neighbour.
const std::map<std::string, int> largest_order{
    {"even-block-complement", 48},  {"even-quarter-complement", 48}, {"even-zigzag", 48},
    {"even-auxiliary-squares", 48}, {"even-singly-zigzag", 46},      {"even-singly-bordered", 46}};

frame::test_support::RunFunction body_of(const std::string& program) {
  return frame::program_entry(program).run;
}

class EvenTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(EvenTranscriptTest, PrintsTheExpectedTranscript) {
  frame::test_support::check_transcript(GetParam());
}

// These cases register under the prefix Golden/, so the plain tests below can share the suite name
// although they do not use the fixture class.
INSTANTIATE_TEST_SUITE_P(Golden, EvenTranscriptTest,
                         ::testing::ValuesIn(frame::test_support::transcript_cases(GOLDEN_DIR)),
                         frame::test_support::case_label);

TEST(EvenTranscriptTest, LargestOrdersPrintMagicSquares) {
  for (const auto& [program, n] : largest_order) {
    const std::string input = std::to_string(n) + "\n0\n";
    const std::string transcript = frame::test_support::run_in_memory(body_of(program), input);
    const auto square = frame::test_support::square_after(transcript, " 次の魔方陣", n, 4);
    EXPECT_TRUE(frame::test_support::holds_each_number_once(square)) << program;
    EXPECT_TRUE(frame::test_support::is_magic(square)) << program;
    EXPECT_NE(transcript.find("\n " + std::to_string(n) + " 次の魔方陣"), std::string::npos);
  }
}

// Every order, of the program's form or not, prints its heading and N rows (none for N <= 0),
// and no construction steps outside its table (the table would stop the program).
TEST(EvenTranscriptTest, EveryOrderPrintsItsHeadingAndItsRows) {
  for (const auto& [program, largest] : largest_order) {
    for (int n = -5; n <= 200; ++n) {
      const std::string transcript =
          frame::test_support::run_in_memory(body_of(program), std::to_string(n) + "\n0\n");
      char heading[32];
      // A one-digit order is padded to two places: 5 is looked for as a line end, two spaces and
      // the 5, while -5 fills the field by itself.
      std::snprintf(heading, sizeof heading, "%2d 次の魔方陣", n);
      const std::size_t heading_at = transcript.find(std::string("\n ") + heading);
      ASSERT_NE(heading_at, std::string::npos) << program << " " << n;
      // The search starts one past the heading's own leading line end; the 2 steps over the blank
      // line onto the first row.
      const std::size_t rows_at = transcript.find("\n\n", heading_at + 1) + 2;
      const std::size_t rows_end = transcript.find("\n\n  Please", rows_at);
      ASSERT_NE(rows_end, std::string::npos) << program << " " << n;
      const std::string rows = transcript.substr(rows_at, rows_end - rows_at);
      // The last row's line end stays inside the rows because the closing match takes only the two
      // line ends just before the prompt, so N rows count N.
      EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), std::max(n, 0)) << program << n;
      EXPECT_EQ(rows.find("\n\n"), std::string::npos) << program << " " << n;
    }
  }
}

}  // namespace
