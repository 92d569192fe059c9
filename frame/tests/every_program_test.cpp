// Every program of the suite, as a process: it runs to its closing prompt with status 0, and its
// output under a non-UTF-8 locale is its UTF-8 output in code page 932, byte for byte but for the
// seconds the two runs took. A long search is taken up to its first progress block.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/testing.hpp"

namespace {

// The output with every line that reports seconds taken out: two runs may differ there.
std::string without_seconds_lines(const std::string& output) {
  std::string kept;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    end = end == std::string::npos ? output.size() : end + 1;
    const std::string line = output.substr(start, end - start);
    kept += line.find("seconds") == std::string::npos ? line : "(seconds)\n";
    start = end;
  }
  return kept;
}

// Some line is the running number of a progress block: " No.     10000" or "no.=     10000".
bool has_progress_line(const std::string& output) {
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    std::string_view line(output.data() + start, end - start);
    start = end + 1;
    if (line.starts_with(' ')) line.remove_prefix(1);
    if (!line.starts_with("No. ") && !line.starts_with("no.=")) continue;
    line.remove_prefix(4);
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (line.size() >= 5 && line.ends_with("0000") &&
        std::all_of(line.begin(), line.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
      return true;
    }
  }
  return false;
}

class EveryProgramTest : public ::testing::TestWithParam<frame::ProgramEntry> {};

TEST_P(EveryProgramTest, RunsToItsClosingPromptInBothEncodings) {
  const std::string program = std::string(PROGRAM_DIR) + "/" + std::string(GetParam().name);
  if (GetParam().long_search) {
    // Its first lines, up to its first progress block (a running number ending in 0000 on a
    // line of its own) and the square under it, and a reader that then goes away.
    const std::string first_lines =
        "'" + program + "' | awk '{ print } /^ ?[Nn]o[.][ =] *[0-9]*0000$/ { block = 1 } " +
        "block && ++after > 7 { exit }'";
    const auto utf8 = frame::testing::run_command("LC_ALL=C.UTF-8 " + first_lines, "");
    const auto cp932 = frame::testing::run_command("LC_ALL=C " + first_lines, "");
    EXPECT_EQ(utf8.error, "");
    EXPECT_EQ(cp932.error, "");
    EXPECT_TRUE(has_progress_line(utf8.output)) << utf8.output;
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
  // Compared line by line: a listing's output is megabytes, too long for a full diff.
  EXPECT_TRUE(frame::testing::same_transcript(
      without_seconds_lines(frame::encode(utf8.output, frame::Encoding::cp932)),
      without_seconds_lines(cp932.output)));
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
