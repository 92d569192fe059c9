// The Windows programs (the .exe files of the cross build) under Wine, against the same golden
// transcripts the Linux programs meet: every case in CP932, the encoding of redirected output,
// and in UTF-8 by MAGIC_ENCODING=utf-8, except the cases typed in CP932, which run in CP932 only,
// each on 2 threads. The long searches' whole runs are left out: under Wine they take many
// minutes each (the long-search tests take their beginnings). One whole search that lists its
// squares, sq5sym-all, against this build's run of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::Encoding;
using frame::test_support::TranscriptCase;
using frame::test_support::without_seconds_lines;

const std::filesystem::path windows_programs = WINDOWS_PROGRAM_DIR;
const std::string wine = WINE;

std::vector<TranscriptCase> every_case() {
  std::vector<TranscriptCase> cases;
  for (const char* folder : {"odd", "even", "sq4", "sq5", "sq5sym", "sq6", "cube4", "cubes"}) {
    for (auto& found : frame::test_support::transcript_cases(std::filesystem::path(SOURCE_DIR) /
                                                             folder / "tests" / "golden")) {
      if (!frame::program_entry(found.program).long_search()) cases.push_back(std::move(found));
    }
  }
  return cases;
}

std::string quoted(const std::string& text) {
  std::string result = "'";
  for (const char ch : text) result += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return result + "'";
}

class WindowsGoldenTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(WindowsGoldenTest, TheExeUnderWinePrintsTheGoldenTranscript) {
  const TranscriptCase& test_case = GetParam();
  const auto exe = windows_programs / (test_case.program + ".exe");
  ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
  const std::string input = std::filesystem::exists(test_case.input)
                                ? frame::test_support::read_file(test_case.input)
                                : std::string();
  const std::string expected = frame::test_support::read_file(test_case.expected);
  std::vector<Encoding> encodings{Encoding::cp932};
  if (test_case.encoding() == Encoding::utf8) encodings.push_back(Encoding::utf8);
  for (const Encoding encoding : encodings) {
    const std::string setting =
        encoding == Encoding::utf8 ? "MAGIC_ENCODING=utf-8" : "MAGIC_ENCODING=cp932";
    const auto run =
        frame::test_support::run_command("WINEDEBUG=-all MAGIC_THREADS=2 " + setting + " " +
                                             quoted(wine) + " " + quoted(exe.string()),
                                         input);
    EXPECT_TRUE(frame::test_support::same_transcript(expected, run.output, encoding))
        << test_case.program << " / " << test_case.name << " in "
        << (encoding == Encoding::utf8 ? "UTF-8" : "CP932") << "; standard error: " << run.error;
  }
}

TEST(WindowsSearchTest, Sq5symAllOnTwoThreadsListsWhatThisBuildLists) {
  const auto exe = windows_programs / "sq5sym-all.exe";
  const auto expected = frame::test_support::run_in_memory_with_threads(
      frame::program_entry("sq5sym-all").run, 1, "1\n");
  ASSERT_GT(expected.size(), 1'000'000U);
  const auto run =
      frame::test_support::run_command("WINEDEBUG=-all MAGIC_THREADS=2 MAGIC_ENCODING=utf-8 " +
                                           quoted(wine) + " " + quoted(exe.string()),
                                       "1\n");
  EXPECT_EQ(run.exit_status, 0) << run.error;
  EXPECT_TRUE(frame::test_support::same_transcript(
      without_seconds_lines(expected), without_seconds_lines(run.output), Encoding::utf8));
}

// A reader that goes away ends a search silently, with the status a POSIX shell gives a tool
// that SIGPIPE ended; its exit status goes to standard error, the only thing written there.
TEST(WindowsSearchTest, AClosedPipeEndsTheSearchSilently) {
  const auto exe = windows_programs / "sq5sym-all.exe";
  const auto run = frame::test_support::run_command(
      "{ WINEDEBUG=-all MAGIC_THREADS=2 " + quoted(wine) + " " + quoted(exe.string()) +
          "; echo \"status $?\" >&2; } | head -c 1000",
      "1\n");
  EXPECT_EQ(run.output.size(), 1000U);
  EXPECT_EQ(run.error, "status 141\n");
}

INSTANTIATE_TEST_SUITE_P(Golden, WindowsGoldenTest, ::testing::ValuesIn(every_case()),
                         frame::test_support::case_label);

}  // namespace
