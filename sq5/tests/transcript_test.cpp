// The four programs in-process, their runs ended early after a given square: the title, the
// progress block of square 10,000 (and the seconds so far in the A type), the end line, the total
// and the closing prompt exactly as the program's texts spell them; a square that is not a 10,000th
// prints nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

using RunUntil = void (*)(frame::Console&, frame::Cut);

constexpr char closing_prompt[] = "\n Please  input  any  number  and  push  Enter key  \n";

struct TranscriptCase {
  const char* name;
  RunUntil run_until;
  // The count of squares found at which the run is cut, and so also the number in the expected
  // total line.
  std::int64_t last_square;
  // The whole output in one string, used for both encodings.
  std::string expected;
};

// Without this overload, found through the namespace of TranscriptCase, googletest would show a
// failing parameter as raw bytes.
void PrintTo(const TranscriptCase& transcript, std::ostream* out) {
  *out << transcript.name;
}

// These strings must stay above the table: objects at namespace scope in one source file are
// initialized from top to bottom, and the table's initializer reads them.
const std::string a_title = "\n***    5 x 5  A_type  magic  squares    ***\n";
const std::string a_end = "\n ***    5 x 5   A_type   ***   END   *** \n";
const std::string f_title = "\n***  5 x 5  F_type  magic  squares  ***\n";

// Spacing is part of each text: the A total is padded to ten characters (five blanks before 10000,
// nine before 1), and only C's rows end in a blank. The squares of the 10,000 cases are the
// progress_block rows of the cell searches in type_search_test.cpp, so a change in search order
// touches both tables. A_first_square stops at 1, so its title is followed directly by the end
// line.
const TranscriptCase transcript_cases[] = {
    {"A", frame::program_entry("sq5-type-a-cell-search").run_until, 10'000,
     a_title +
         "\n No.     10000\n\n"
         "   1  25  20   9  10\n"
         "  21  15   4   7  18\n"
         "  14   6  23   3  19\n"
         "  12   8   5  24  16\n"
         "  17  11  13  22   2\n"
         "\n"
         "     0  seconds \n" +
         a_end + "\n        Total =     10000 \n\n" + "\n     0  seconds \n" + closing_prompt},
    {"A_first_square", frame::program_entry("sq5-type-a-cell-search").run_until, 1,
     a_title + a_end + "\n        Total =         1 \n\n" + "\n     0  seconds \n" +
         closing_prompt},
    {"B", frame::program_entry("sq5-type-b-cell-search").run_until, 10'000,
     std::string("\n No.     10000\n\n") +
         "   2  12  15  17  19\n"
         "   1  25  11   5  23\n"
         "  22   6  21   9   7\n"
         "  24   4  10  14  13\n"
         "  16  18   8  20   3\n"
         "\n"
         "\n ***    5 x 5   B_type   ***   END   *** \n" +
         "\n  found      10000  magic  squares \n\n" + "0 seconds \n" + closing_prompt},
    {"C", frame::program_entry("sq5-type-c-cell-search").run_until, 10'000,
     std::string("\n No.     10000\n\n") +
         "   2  19  21   8  15 \n"
         "  24   7   5   6  23 \n"
         "   1  18  20  17   9 \n"
         "  25  11   3  22   4 \n"
         "  13  10  16  12  14 \n"
         "\n"
         "\n ***    5 x 5   C_type   ***   END   *** \n" +
         "\n  found      10000  magic  squares \n\n" + "\n 0 seconds \n" + closing_prompt},
    {"F", frame::program_entry("sq5-type-f-cell-search").run_until, 10'000,
     f_title +
         "\n No.     10000\n\n"
         "   2  12  21   8  22\n"
         "  19  23   9  10   4\n"
         "  16  17   1  18  13\n"
         "   3   7  20  24  11\n"
         "  25   6  14   5  15\n"
         "\n"
         "\n ***    5 x 5   F_type   ***   END   *** \n" +
         "\n found     10000  magic  squares \n\n" + "\n 0 seconds \n" + closing_prompt},
};

class TypeSearchTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(TypeSearchTranscriptTest, PrintsItsTexts) {
  const TranscriptCase& transcript = GetParam();
  // Binds the case's cut, leaving a callable that needs only the console, which is the form
  // run_in_memory is given.
  const auto run = [&](frame::Console& console) {
    transcript.run_until(console, {frame::Cut::Measure::found, transcript.last_square});
  };
  // The program runs afresh for each encoding, and EXPECT_TRUE lets the cp932 run go ahead even
  // when the utf8 one has failed. The input line "1" answers the closing prompt, which asks for a
  // number.
  for (const frame::Encoding encoding : {frame::Encoding::utf8, frame::Encoding::cp932}) {
    EXPECT_TRUE(frame::test_support::same_transcript(
        transcript.expected, frame::test_support::run_in_memory(run, "1\n", encoding), encoding));
  }
}

// Becomes the last part of the test's name, as in
// Programs/TypeSearchTranscriptTest.PrintsItsTexts/A_first_square. Googletest accepts only
// letters, digits and underscores here and needs each name to be unique, so a new case must keep
// to both.
std::string program_label(const ::testing::TestParamInfo<TranscriptCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Programs, TypeSearchTranscriptTest, ::testing::ValuesIn(transcript_cases),
                         program_label);

}  // namespace
