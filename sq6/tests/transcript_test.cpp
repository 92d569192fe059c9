// The programs in-process against their texts, in both encodings: the two type searches up to
// their fifth progress block (the first with the square given in the program's description, the
// others by shape),
// ended there as if the search had found no more; the partitions program whole, from its
// expected file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

using RunUntil = void (*)(frame::Console&, frame::Cut);

constexpr char closing_prompt[] = "\n Please  input  any  number  and  push  Enter key  \n";
// Six rows of six cells, each three characters wide, the shape of the squares written out below.
// It must stay above transcript_cases: both are initialized at run time in the order of
// definition, and the table's initializer already reads this string through later_blocks.
const std::string any_square =
    "{cells 6 3}\n{cells 6 3}\n{cells 6 3}\n{cells 6 3}\n{cells 6 3}\n"
    "{cells 6 3}\n";

// Progress blocks 2 to 5, with the seconds line after each square.
std::string later_blocks(const std::string& seconds_line) {
  std::string blocks;
  for (int block = 2; block <= 5; ++block) {
    // The block number is followed by four literal zeros, so block 2 gives "no.=     20000". The
    // padding suits one-digit block numbers only.
    blocks += "no.=     " + std::to_string(block) + "0000\n\n" + any_square + "\n" + seconds_line;
  }
  return blocks;
}

struct TranscriptCase {
  // Becomes part of the gtest test name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  RunUntil run_until;
  // The count of found squares at which the run is cut. A progress block comes every 10,000
  // squares, so 1 ends before the first block and 50'000 ends right on the fifth.
  std::int64_t last_square;
  std::string expected;
};

// gtest finds this by argument-dependent lookup, so a failure shows the case's name instead of a
// dump of the struct's bytes.
void PrintTo(const TranscriptCase& transcript, std::ostream* out) {
  *out << transcript.name;
}

// The counters line follows from last_square: 1 leaves s=1 and the rest 0, while 50'000 carries
// fully into s2=5 with s=0. Each leading literal is wrapped in std::string because two literals
// cannot be joined with +.
const TranscriptCase transcript_cases[] = {
    {"A_first_square", frame::program_entry("sq6-a-type-search").run_until, 1,
     std::string("**********  elements  **********\n"
                 "no.=    1      1  2  3 34 35 36\n"
                 "{...}\n"
                 "no.= 4739      1 20 21 22 23 24\n"
                 "\n"
                 "s5=    0 s4=    0 s3=    0 s2=    0 s=    1\n"
                 "****  6x6 A-type  ***  end  ****\n"
                 "0 seconds \n") +
         closing_prompt},
    {"A_five_blocks", frame::program_entry("sq6-a-type-search").run_until, 50'000,
     std::string("**********  elements  **********\n"
                 "no.=    1      1  2  3 34 35 36\n"
                 "{...}\n"
                 "no.= 4739      1 20 21 22 23 24\n"
                 "\n"
                 "no.=     10000\n"
                 "\n"
                 "  1  2  3 35 34 36\n"
                 "  4 30 28 15  5 29\n"
                 " 10 26 25  6 27 17\n"
                 " 31 20 18 24 11  7\n"
                 " 33 14 21  8 22 13\n"
                 " 32 19 16 23 12  9\n"
                 "\n"
                 " 0 seconds \n"
                 "\n") +
         later_blocks(" 0 seconds \n\n") +
         "s5=    0 s4=    0 s3=    0 s2=    5 s=    0\n"
         "****  6x6 A-type  ***  end  ****\n"
         "0 seconds \n" +
         closing_prompt},
    {"D_five_blocks", frame::program_entry("sq6-d-type-search").run_until, 50'000,
     std::string("no.=    1      2  3 34 35 36\n"
                 "{...}\n"
                 "no.= 4739     20 21 22 23 24\n"
                 "no.=     10000\n"
                 "\n"
                 "  2 30 17 29 28  5\n"
                 "  1 33 31  4 10 32\n"
                 "  3  6 25 27 26 24\n"
                 " 34  7 19 20 22  9\n"
                 " 35 14 11 15 13 23\n"
                 " 36 21  8 16 12 18\n"
                 "\n"
                 "         0 seconds \n"
                 "\n") +
         later_blocks("         0 seconds \n\n") +
         "s5=   0 s4=   0 s3=   0 s2=   5 s=   0\n"
         "*****  6x6D -type  ***  end  *****\n"
         "0 seconds \n" +
         closing_prompt},
};

class TypeSearchTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(TypeSearchTranscriptTest, PrintsItsTexts) {
  const TranscriptCase& transcript = GetParam();
  // Binds the case's cut, leaving a callable that needs only the console.
  const auto run = [&](frame::Console& console) {
    transcript.run_until(console, {frame::Cut::Measure::found, transcript.last_square});
  };
  for (const frame::Encoding encoding : {frame::Encoding::utf8, frame::Encoding::cp932}) {
    // EXPECT rather than ASSERT lets the cp932 run go ahead after a utf8 mismatch. The input "1\n"
    // is the number and Enter that the closing prompt asks for.
    EXPECT_TRUE(frame::test_support::same_transcript(
        transcript.expected, frame::test_support::run_in_memory(run, "1\n", encoding), encoding));
  }
}

std::string program_label(const ::testing::TestParamInfo<TranscriptCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Programs, TypeSearchTranscriptTest, ::testing::ValuesIn(transcript_cases),
                         program_label);

// A separate fixture is needed because its parameter is the test_support TranscriptCase, not the
// struct of the same name above.
class PartitionsTranscriptTest
    : public ::testing::TestWithParam<frame::test_support::TranscriptCase> {};

TEST_P(PartitionsTranscriptTest, ProgramBodyPrintsTheExpectedTranscriptInBothEncodings) {
  for (const frame::Encoding encoding : {frame::Encoding::utf8, frame::Encoding::cp932}) {
    frame::test_support::check_transcript(GetParam(), encoding);
  }
}

// The qualified transcript_cases is a function given GOLDEN_DIR, unrelated to the array above.
INSTANTIATE_TEST_SUITE_P(Golden, PartitionsTranscriptTest,
                         ::testing::ValuesIn(frame::test_support::transcript_cases(GOLDEN_DIR)),
                         frame::test_support::case_label);

}  // namespace
