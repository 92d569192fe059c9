// Every program of the suite, as a process: it runs to its closing prompt with status 0, and its
// output under a non-UTF-8 locale is its UTF-8 output in code page 932, byte for byte. A long
// search is taken up to its first progress block.
#include <gtest/gtest.h>

#include <string>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/testing.hpp"

namespace {

class EveryProgramTest : public ::testing::TestWithParam<frame::ProgramEntry> {};

TEST_P(EveryProgramTest, RunsToItsClosingPromptInBothEncodings) {
  const std::string program = std::string(PROGRAM_DIR) + "/" + std::string(GetParam().name);
  if (GetParam().long_search) {
    // Its first lines, up to its first progress block, and a reader that then goes away.
    const std::string first_lines = "'" + program + "' | head -n 8";
    const auto utf8 = frame::testing::run_command("LC_ALL=C.UTF-8 " + first_lines, "");
    const auto cp932 = frame::testing::run_command("LC_ALL=C " + first_lines, "");
    EXPECT_EQ(utf8.error, "");
    EXPECT_EQ(cp932.error, "");
    EXPECT_NE(utf8.output.find("\n No. "), std::string::npos) << utf8.output;
    EXPECT_EQ(cp932.output, frame::encode(utf8.output, frame::Encoding::cp932));
    return;
  }
  // An order for the programs that read one, then the number for the closing prompt.
  const auto utf8 = frame::testing::run_process(program, "5\n1\n", "C.UTF-8");
  const auto cp932 = frame::testing::run_process(program, "5\n1\n", "C");
  EXPECT_EQ(utf8.exit_status, 0) << utf8.error;
  EXPECT_EQ(cp932.exit_status, 0) << cp932.error;
  EXPECT_EQ(utf8.error, "");
  EXPECT_EQ(cp932.error, "");
  EXPECT_FALSE(utf8.output.empty());
  EXPECT_EQ(cp932.output, frame::encode(utf8.output, frame::Encoding::cp932));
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
