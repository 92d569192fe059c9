// Every program of the suite, as a process: it runs to its closing prompt with status 0, and its
// output under a non-UTF-8 locale is its UTF-8 output in code page 932, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/testing.hpp"

namespace {

// The transcript with each seconds figure written as "{seconds}": the two runs of a program may
// end in different seconds.
std::string seconds_set_aside(std::string_view transcript) {
  constexpr std::string_view unit = " seconds";
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = transcript.find(unit); at != std::string_view::npos;
       at = transcript.find(unit, at + unit.size())) {
    std::size_t figure = at;
    while (figure > copied && transcript[figure - 1] >= '0' && transcript[figure - 1] <= '9') {
      --figure;
    }
    if (figure == at) continue;
    result.append(transcript.substr(copied, figure - copied)).append("{seconds}");
    copied = at;
  }
  result.append(transcript.substr(copied));
  return result;
}

class EveryProgramTest : public ::testing::TestWithParam<frame::ProgramEntry> {};

TEST_P(EveryProgramTest, RunsToItsClosingPromptInBothEncodings) {
  const std::string program = std::string(PROGRAM_DIR) + "/" + std::string(GetParam().name);
  // An order for the programs that read one, then the number for the closing prompt.
  const auto utf8 = frame::testing::run_process(program, "5\n1\n", "C.UTF-8");
  const auto cp932 = frame::testing::run_process(program, "5\n1\n", "C");
  EXPECT_EQ(utf8.exit_status, 0) << utf8.error;
  EXPECT_EQ(cp932.exit_status, 0) << cp932.error;
  EXPECT_EQ(utf8.error, "");
  EXPECT_EQ(cp932.error, "");
  EXPECT_FALSE(utf8.output.empty());
  EXPECT_TRUE(frame::testing::same_transcript(
      frame::encode(seconds_set_aside(utf8.output), frame::Encoding::cp932), cp932.output));
}

INSTANTIATE_TEST_SUITE_P(Table, EveryProgramTest, ::testing::ValuesIn(frame::program_table()),
                         [](const ::testing::TestParamInfo<frame::ProgramEntry>& entry) {
                           std::string name(entry.param.name);
                           for (char& ch : name) {
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

}  // namespace
