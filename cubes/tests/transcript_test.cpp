// Every program's whole transcript against the expected one written from its documented texts
// and rows; rows that are not spelled out are checked by shape here and by the cube properties.
#include <gtest/gtest.h>

#include "cubes/tests/layout_match.hpp"
#include "cubes/tests/programs.hpp"
#include "frame/testing.hpp"

namespace {

using cubes::testing::same_layout;
using frame::testing::TranscriptCase;

class CubesTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(CubesTranscriptTest, PrintsTheDocumentedTexts) {
  const TranscriptCase& test_case = GetParam();
  const auto& programs = cubes::testing::cube_programs();
  const auto program = programs.find(test_case.program);
  ASSERT_NE(program, programs.end()) << "no program named " << test_case.program;
  const std::string input = std::filesystem::exists(test_case.input)
                                ? frame::testing::read_file(test_case.input)
                                : std::string();
  const std::string expected =
      frame::encode(frame::testing::read_file(test_case.expected), test_case.encoding());
  EXPECT_TRUE(same_layout(
      expected, frame::testing::run_in_memory(program->second, input, test_case.encoding())));
}

INSTANTIATE_TEST_SUITE_P(Golden, CubesTranscriptTest,
                         ::testing::ValuesIn(frame::testing::transcript_cases(GOLDEN_DIR)),
                         frame::testing::case_label);

TEST(LayoutMatchTest, RowShapesMatchNumbersOfTheirWidthOnly) {
  EXPECT_TRUE(same_layout("{cells 3 4}\n", "   1  22 333\n"));
  EXPECT_TRUE(same_layout(" {seconds} s {cells 2 2}\n", " 17 s  1 2\n"));
  EXPECT_TRUE(same_layout("{cells 2 4}\n", "12341234\n"));  // numbers filling their fields
  EXPECT_FALSE(same_layout("{cells 3 4}\n", "   1  22\n"));
  EXPECT_FALSE(same_layout("{cells 3 4}\n", "   1  22 333   4\n"));
  EXPECT_FALSE(same_layout("{cells 2 4}\n", "   1 2 3\n"));
  EXPECT_FALSE(same_layout("{cells 2 4}\n", "       1\n"));  // a field of blanks
  EXPECT_FALSE(same_layout("{cells 1 4}\n", "  -1\n"));
  EXPECT_FALSE(same_layout("a\n{cells 1 2}\n", "a\n 1\nb"));
}

}  // namespace
