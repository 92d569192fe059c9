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
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::Encoding;
using frame::test_support::TranscriptCase;

const std::string program_dir = PROGRAM_DIR;

class Sq4TranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(Sq4TranscriptTest, ProgramBodyPrintsTheExpectedTranscriptInBothEncodings) {
  for (const Encoding encoding : {Encoding::utf8, Encoding::cp932}) {
    frame::test_support::check_transcript(GetParam(), encoding);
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
  for (const frame::ProgramEntry& program : frame::program_table()) {
    if (program.name.starts_with("sq4-")) {
      EXPECT_GT(cases[std::string(program.name)], 0) << program.name;
    }
  }
}

}  // namespace
