// The four programs in-process over a few outer values: their titles, progress lines, count
// lines and totals exactly as the expected transcripts spell them. Counts with no independent
// figure to check them against are matched by their field widths.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "cube4/value_runs.hpp"
#include "frame/console.hpp"
#include "frame/test_support.hpp"

namespace {

struct TranscriptCase {
  const char* name;
  std::function<void(frame::Console&)> run;
  std::string expected;
};

void PrintTo(const TranscriptCase& transcript, std::ostream* out) {
  *out << transcript.name;
}

const std::string symmetric_title = "\n  all  4 x 4 x 4  symmetric  magic  cubes  \n";
const std::string symmetric_end =
    "\n 0 seconds \n\n Please  input  any  number  and  push  Enter key  \n";
const std::string pan_end =
    "\n   0 seconds \n\n   Please  input  any  number  and  push  Enter key  \n";

const TranscriptCase transcript_cases[] = {
    // No cube has all eight corners at least 30: the counts are 0, and so is the total.
    {"symmetric_m11_30_to_32",
     [](frame::Console& console) { cube4_symmetric_search::run_values(console, 30, 32, 0); },
     symmetric_title + "\n count=           0    m11= 30" + "\n count=           0    m11= 31" +
         "\n count=           0    m11= 32" + "\n\n Total=           0 " + symmetric_end},
    // m11 = 29 has more than 20,000 cubes: its first two progress lines.
    {"symmetric_m11_29_first_progress_lines",
     [](frame::Console& console) { cube4_symmetric_search::run_values(console, 29, 29, 20'000); },
     symmetric_title + "\n No.       10000    m11= 29\n No.       20000    m11= 29\n{...}\n" +
         " Please  input  any  number  and  push  Enter key  \n"},
    // (4,1,2) = 64 has its partner 1 taken: no count line.
    {"pan_equal_m12_63_to_64",
     [](frame::Console& console) { cube4_pan_equal_sums::run_values(console, 63, 64); },
     "\n  ******    Waite  for  a  month ,  please   ******  \n"
     "\n  count= {cells 1 12}     C= 65    D= 65     m12=63 "
     "\n\n  Total ( 4 x 4 x 4  pan - magic  cubes ) = {cells 1 11}    C= 65    D= 65    \n" +
         pan_end},
    // A C without cubes prints no line; the total is always printed.
    {"symmetric_pan_c_48_to_49",
     [](frame::Console& console) { cube4_symmetric_pan_search::run_values(console, 48, 49); },
     "\n  4 x 4 x 4  symmetric  pan _ magic  cubes \n"
     "\n  symmetric  pan _   {cells 1 6}      C=  49   D=  81   (      0  seconds ) \n"
     "\n\n  total = {cells 1 7}   \n\n"
     "\n 0 seconds \n"
     "\n  Please  input  any  number  and  push  Enter key  \n"},
};

class TranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(TranscriptTest, PrintsTheExpectedLines) {
  const std::string output = frame::test_support::run_in_memory(GetParam().run, "1\n");
  EXPECT_TRUE(frame::test_support::same_transcript(GetParam().expected, output));
}

std::string case_name(const ::testing::TestParamInfo<TranscriptCase>& test_case) {
  return test_case.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TranscriptTest, ::testing::ValuesIn(transcript_cases), case_name);

}  // namespace
