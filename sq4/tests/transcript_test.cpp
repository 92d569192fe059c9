// Each program's transcript against the expected file: the first squares, the last running
// number with its square, the end line, the seconds line and the closing prompt as the program's
// texts spell them,
// the squares between elided. Every case runs in both encodings: in memory with the fake clock,
// and as the built executable under a UTF-8 locale and the C locale.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "frame/console.hpp"
#include "frame/testing.hpp"

namespace sq4_all {
void run(frame::Console&);
}
namespace sq4_all_margin_table {
void run(frame::Console&);
}
namespace sq4_type_a {
void run(frame::Console&);
}
namespace sq4_type_b {
void run(frame::Console&);
}
namespace sq4_type_a6 {
void run(frame::Console&);
}
namespace sq4_corner_column {
void run(frame::Console&);
}

namespace {

using frame::Encoding;
using frame::test_support::TranscriptCase;

const std::string program_dir = PROGRAM_DIR;

const std::map<std::string, frame::test_support::RunFunction> programs{
    {"sq4-all", sq4_all::run},         {"sq4-all-margin-table", sq4_all_margin_table::run},
    {"sq4-type-a", sq4_type_a::run},   {"sq4-type-b", sq4_type_b::run},
    {"sq4-type-a6", sq4_type_a6::run}, {"sq4-corner-column", sq4_corner_column::run},
};

class Sq4TranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(Sq4TranscriptTest, ProgramBodyPrintsTheExpectedTranscriptInBothEncodings) {
  for (const Encoding encoding : {Encoding::utf8, Encoding::cp932}) {
    frame::test_support::check_transcript(GetParam(), programs, encoding);
  }
}

TEST_P(Sq4TranscriptTest, ExecutablePrintsTheExpectedTranscriptInTheLocalesEncoding) {
  const TranscriptCase& test_case = GetParam();
  const std::string typed = frame::test_support::read_file(test_case.input);
  const std::string expected = frame::test_support::read_file(test_case.expected);
  for (const auto& [locale, encoding] :
       {std::pair{"C.UTF-8", Encoding::utf8}, std::pair{"C", Encoding::cp932}}) {
    const auto result =
        frame::test_support::run_process(program_dir + "/" + test_case.program, typed, locale);
    EXPECT_EQ(result.exit_status, 0) << locale;
    EXPECT_EQ(result.error, "") << locale;
    EXPECT_TRUE(frame::test_support::same_transcript(expected, result.output, encoding)) << locale;
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, Sq4TranscriptTest,
                         ::testing::ValuesIn(frame::test_support::transcript_cases(GOLDEN_DIR)),
                         frame::test_support::case_label);

TEST(Sq4GoldenTest, EveryProgramHasAnExpectedTranscript) {
  std::map<std::string, int> cases;
  for (const TranscriptCase& test_case : frame::test_support::transcript_cases(GOLDEN_DIR)) {
    ++cases[test_case.program];
  }
  for (const auto& program : programs) EXPECT_GT(cases[program.first], 0) << program.first;
}

}  // namespace
