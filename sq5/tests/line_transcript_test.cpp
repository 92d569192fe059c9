// The programs that place whole lines, their whole output: the three type searches in-process,
// ended after square 12,345 (the element table, the progress block of square 10,000 with the
// seconds so far, the count as ss = 1 and s = 2345, the end lines, the seconds line and the
// closing prompt in the program's texts), and the pan-magic programs against their expected
// transcripts, in-process and as executables, in both encodings. The table rows between the first
// and the last are elided.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::Encoding;

using RunUntil = void (*)(frame::Console&, frame::Cut);

// This must stay above the table of cases: objects in one source file are initialized in the order
// of their definitions, and the table copies this string while it is being built.
const std::string closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n";

// One program and its whole expected output. In the text, {seconds} stands for a time that varies
// from run to run and {...} for the elided table rows.
struct LineSearchCase {
  const char* name;
  RunUntil run_until;
  std::string expected;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// case.
void PrintTo(const LineSearchCase& transcript, std::ostream* out) {
  *out << transcript.name;
}

// The three programs differ in spacing, blank lines and the order of the end lines: A prints its
// count before the end line, B and F after it. The texts are therefore written out in full and not
// built from shared pieces. Neighbouring literals join first, and the prompt is then added to the
// result.
const LineSearchCase line_search_cases[] = {
    {"A", frame::program_entry("sq5-type-a-line-search").run_until,
     "*******  elements  ******\n"
     "c=  244\n"
     "n= 1394\n"
     "    1    2   13   24   25\n"
     "{...}\n"
     "   11   12   13   14   15\n"
     "\n No.    10000 \n"
     "   1   3  23  20  18\n"
     "  24  16   5   9  11\n"
     "  13  15  19   8  10\n"
     "  25  17  12   7   4\n"
     "   2  14   6  21  22\n"
     "\n"
     "   {seconds} seconds \n"
     " found  ss= 1   s= 2345  magic  squares \n"
     "*****  5x5  A-type  ***  end  *****\n"
     "{seconds} seconds \n" +
         closing_prompt},
    {"B", frame::program_entry("sq5-type-b-line-search").run_until,
     "******  elements  *******\n"
     "c=  244\n"
     "n= 1394\n"
     "    1    2   13   24   25\n"
     "{...}\n"
     "   11   12   13   14   15\n"
     "No.    10000 \n\n"
     "   25    9   11   12    8\n"
     "    1    3   23   21   17\n"
     "   24   15   16    6    4\n"
     "   13   18    5    7   22\n"
     "    2   20   10   19   14\n"
     "\n   {seconds} seconds \n\n"
     "\n *****  5 x 5 _ B type  ***  end  *****\n"
     "\n found  ss= 1   s= 2345  magic squares\n "
     "{seconds} seconds \n" +
         closing_prompt},
    {"F", frame::program_entry("sq5-type-f-line-search").run_until,
     "*********  elements  *********\n"
     "\n"
     "   1   2  13  24  25\n"
     "{...}\n"
     "\n n=  244 \n\n"
     " No.=    10000\n\n"
     "  19  10  15   3  18\n"
     "  14  23   7  17   4\n"
     "   2  13   1  24  25\n"
     "   9   8  20  16  12\n"
     "  21  11  22   5   6\n"
     "\n"
     "   {seconds} seconds \n\n"
     "\n*****  5 x 5   F-type  ***  end  ****** \n\n"
     "found  ss= 1  s = 2345  magic  squares \n\n"
     "{seconds} seconds \n\n" +
         closing_prompt},
};

class LineSearchTranscriptTest : public ::testing::TestWithParam<LineSearchCase> {};

TEST_P(LineSearchTranscriptTest, PrintsItsTexts) {
  const LineSearchCase& transcript = GetParam();
  // The cut lies past square 10,000 and is not a multiple of it, so the output has one progress
  // block and a count with both parts in use: 1 times 10,000 plus 2345.
  const auto run = [&](frame::Console& console) {
    transcript.run_until(console, {frame::Cut::Measure::found, 12'345});
  };
  for (const Encoding encoding : {Encoding::utf8, Encoding::cp932}) {
    // The typed line answers the closing prompt.
    const std::string output = frame::test_support::run_in_memory(run, "1\n", encoding);
    EXPECT_TRUE(frame::test_support::same_transcript(transcript.expected, output, encoding))
        << (encoding == Encoding::cp932 ? "CP932" : "UTF-8");
  }
}

// The label becomes part of the test's name, so it has to be unique among the cases.
std::string line_search_label(const ::testing::TestParamInfo<LineSearchCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Programs, LineSearchTranscriptTest, ::testing::ValuesIn(line_search_cases),
                         line_search_label);

// --- The pan-magic programs, against their expected files -------------------------------

using frame::test_support::TranscriptCase;

// This set both selects the cases below and serves as the list of programs that must have one.
const std::set<std::string> pan_programs{"sq5-pan-compose", "sq5-pan-line-search"};

std::vector<TranscriptCase> pan_cases() {
  std::vector<TranscriptCase> cases;
  // The directory may hold transcripts of further programs, so the cases are filtered by program
  // name.
  for (const TranscriptCase& test_case : frame::test_support::transcript_cases(GOLDEN_DIR)) {
    if (pan_programs.count(test_case.program) != 0) cases.push_back(test_case);
  }
  return cases;
}

class PanTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(PanTranscriptTest, ProgramBodyPrintsTheExpectedTranscriptInBothEncodings) {
  for (const Encoding encoding : {Encoding::utf8, Encoding::cp932}) {
    frame::test_support::check_transcript(GetParam(), encoding);
  }
}

// Unlike the test above, this one starts the built program, so it also covers the choice of
// encoding from the locale: C.UTF-8 gives UTF-8 and C gives CP932. The exit status must be 0 and
// standard error empty.
TEST_P(PanTranscriptTest, ExecutablePrintsTheExpectedTranscriptInTheLocalesEncoding) {
  const TranscriptCase& test_case = GetParam();
  const std::string typed = frame::test_support::read_file(test_case.input);
  const std::string expected = frame::test_support::read_file(test_case.expected);
  for (const auto& [locale, encoding] :
       {std::pair{"C.UTF-8", Encoding::utf8}, std::pair{"C", Encoding::cp932}}) {
    const auto result = frame::test_support::run_process(
        std::string(PROGRAM_DIR) + "/" + test_case.program, typed, locale);
    EXPECT_EQ(result.exit_status, 0) << locale;
    EXPECT_EQ(result.error, "") << locale;
    EXPECT_TRUE(frame::test_support::same_transcript(expected, result.output, encoding)) << locale;
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, PanTranscriptTest, ::testing::ValuesIn(pan_cases()),
                         frame::test_support::case_label);

// A program without a transcript would just add no case to the suite above, and nothing there
// would fail. Reading cases[program] for such a program inserts a zero, which fails here by name.
TEST(PanGoldenTest, EveryPanProgramHasAnExpectedTranscript) {
  std::map<std::string, int> cases;
  for (const TranscriptCase& test_case : pan_cases()) ++cases[test_case.program];
  for (const std::string& program : pan_programs) EXPECT_GT(cases[program], 0) << program;
}

}  // namespace
