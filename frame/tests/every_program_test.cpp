// Every program of the suite, as a process: it runs to its closing prompt with status 0, and its
// output under a non-UTF-8 locale, read back from code page 932, is its UTF-8 output but for the
// seconds the two runs took. A long search is taken up to its first progress block.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

// `text` as a sed pattern that matches it literally.
std::string as_sed_pattern(std::string_view text) {
  std::string pattern;
  for (const char ch : text) {
    if (std::string_view("\\/.[]*^$").find(ch) != std::string_view::npos) pattern += '\\';
    pattern += ch;
  }
  return pattern;
}

class EveryProgramTest : public ::testing::TestWithParam<frame::ProgramEntry> {};

TEST_P(EveryProgramTest, RunsToItsClosingPromptInBothEncodings) {
  const std::string program = std::string(PROGRAM_DIR) + "/" + std::string(GetParam().name);
  if (GetParam().silent_after > 0) {
    // A search that prints its title or warning, then nothing for minutes or hours: those lines,
    // and a run stopped from outside after a few seconds.
    const std::string title =
        "timeout 5 '" + program + "' | head -n " + std::to_string(GetParam().silent_after);
    const auto utf8 = frame::test_support::run_command("LC_ALL=C.UTF-8 " + title, "");
    const auto cp932 = frame::test_support::run_command("LC_ALL=C " + title, "");
    EXPECT_EQ(utf8.error, "");
    EXPECT_EQ(cp932.error, "");
    EXPECT_EQ(std::count(utf8.output.begin(), utf8.output.end(), '\n'), GetParam().silent_after)
        << utf8.output;
    EXPECT_EQ(frame::test_support::decoded(cp932.output, frame::Encoding::cp932), utf8.output);
    return;
  }
  if (GetParam().long_search()) {
    // Its first lines, up to the line that shows the search under way and the lines after it,
    // then a reader that goes away (and a time limit, should the search never show it). sed -u
    // takes each line as it comes: awk (mawk) would wait for a full block of input, which a
    // search that prints nothing for minutes after its heading never sends.
    std::string quit = "q";
    for (int line = 0; line < GetParam().lines_after_mark; ++line) quit = "n;" + quit;
    const std::string first_lines = "timeout 300 '" + program + "' | sed -u '/" +
                                    as_sed_pattern(GetParam().first_mark) + "/{" + quit + "}'";
    const auto utf8 = frame::test_support::run_command("LC_ALL=C.UTF-8 " + first_lines, "");
    const auto cp932 = frame::test_support::run_command("LC_ALL=C " + first_lines, "");
    EXPECT_EQ(utf8.error, "");
    EXPECT_EQ(cp932.error, "");
    EXPECT_NE(utf8.output.find(GetParam().first_mark), std::string::npos) << utf8.output;
    EXPECT_EQ(frame::test_support::decoded(cp932.output, frame::Encoding::cp932), utf8.output);
    return;
  }
  // An order for the programs that read one, then the number for the closing prompt.
  const auto utf8 = frame::test_support::run_process(program, "5\n1\n", "C.UTF-8");
  const auto cp932 = frame::test_support::run_process(program, "5\n1\n", "C");
  EXPECT_EQ(utf8.exit_status, 0) << utf8.error;
  EXPECT_EQ(cp932.exit_status, 0) << cp932.error;
  EXPECT_EQ(utf8.error, "");
  EXPECT_EQ(cp932.error, "");
  EXPECT_FALSE(utf8.output.empty());
  // Compared line by line: a listing's output is megabytes, too long for a full diff.
  EXPECT_TRUE(frame::test_support::same_transcript(
      frame::test_support::without_seconds_lines(utf8.output),
      frame::test_support::without_seconds_lines(cp932.output), frame::Encoding::cp932));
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
