// Each program's whole transcript: the documented texts around every square its search lists,
// byte for byte in both encodings, from the program body in memory and from the built
// executable.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/console.hpp"
#include "frame/testing.hpp"
#include "sq4/tests/listings.hpp"

namespace sq4_all {
void run(frame::Console&);
}
namespace sq4_all_margin_table {
void run(frame::Console&);
}
namespace sq4_type_a {
void run(frame::Console&);
}
namespace sq4_type_b {
void run(frame::Console&);
}
namespace sq4_type_a6 {
void run(frame::Console&);
}
namespace sq4_corner_column {
void run(frame::Console&);
}

namespace {

using frame::Encoding;
using frame::testing::same_transcript;
using sq4::testing::Listing;

const std::string program_dir = PROGRAM_DIR;

struct ProgramTexts {
  std::string program;
  frame::testing::RunFunction run;
  Listing (*listing)();
  const char* square_heading;
  const char* row;
  const char* end_line;  // empty where the program has none
  const char* seconds_line;
  const char* closing_prompt;
};

const std::vector<ProgramTexts> programs{
    {"sq4-all", sq4_all::run, sq4::testing::all_listing, "\n No. %4d\n\n", "%3d  %3d  %3d  %3d\n",
     "\n ***  4x4  all magic squares  ***  END  *** \n\n", " %d seconds \n",
     "\n Please  input  any  number  and  push  Enter key  \n"},
    {"sq4-all-margin-table", sq4_all_margin_table::run, sq4::testing::all_listing, "\n No. %3d\n\n",
     " %3d %3d %3d %3d\n", "", "\n  %d seconds \n",
     "\n  Please  input  any  number  and  push  Enter key  \n"},
    {"sq4-type-a", sq4_type_a::run, sq4::testing::type_a_listing, "\n No. %4d\n\n",
     "%3d  %3d  %3d  %3d\n", "\n *******   4x4  A_type   END   ******* \n\n", " %d seconds \n",
     "\n Please  input  any  number  and  push  Enter key  \n"},
    {"sq4-type-b", sq4_type_b::run, sq4::testing::type_b_listing, "\n No. %4d\n\n",
     "%3d  %3d  %3d  %3d\n", "\n *******  4 x 4  B_type  *****  END  ******* \n\n",
     " %d seconds \n", "\n Please  input  any  number  and  push  Enter key  \n"},
    {"sq4-type-a6", sq4_type_a6::run, sq4::testing::type_a6_listing, "\n No. %4d\n\n",
     " %2d  %2d  %2d  %2d \n", "\n *******  (A-6)_type   END   ******* \n\n", " %d seconds \n",
     "\n Please  input  any  number  and  push  Enter key  \n"},
    // The two-line closing prompt, with no line end after the number read.
    {"sq4-corner-column", sq4_corner_column::run, sq4::testing::corner_column_listing,
     "\n No. %4d\n\n", " %2d  %2d  %2d  %2d \n", "\n *******  END  ******* \n\n", " %d seconds \n",
     "\n Please  input  any  number  and  push  Enter key  \n\n　任意の数 Ｎ＝　＞＞＞ "},
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string formatted(const char* format, int a, int b = 0, int c = 0, int d = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}
#pragma GCC diagnostic pop

// The transcript the documented texts give for the listing; `seconds` stands in the seconds
// line as it is printed.
std::string expected_transcript(const ProgramTexts& texts, const std::string& seconds) {
  std::string transcript;
  int running_number = 0;
  for (const sq4::Square& s : texts.listing()) {
    transcript += formatted(texts.square_heading, ++running_number);
    for (int r = 1; r <= 4; ++r)
      transcript += formatted(texts.row, s(r, 1), s(r, 2), s(r, 3), s(r, 4));
  }
  transcript += texts.end_line;
  std::string seconds_line = texts.seconds_line;
  seconds_line.replace(seconds_line.find("%d"), 2, seconds);
  return transcript + seconds_line + texts.closing_prompt;
}

// A run within one second of the fake clock shows 0 seconds.
TEST(Sq4TranscriptTest, ProgramBodiesPrintTheDocumentedTexts) {
  for (const ProgramTexts& texts : programs) {
    const std::string expected = expected_transcript(texts, "0");
    for (const Encoding encoding : {Encoding::utf8, Encoding::cp932}) {
      EXPECT_TRUE(same_transcript(frame::encode(expected, encoding),
                                  frame::testing::run_in_memory(texts.run, "5\n", encoding)))
          << texts.program << (encoding == Encoding::cp932 ? " in CP932" : " in UTF-8");
    }
  }
}

TEST(Sq4TranscriptTest, ExecutablesPrintTheDocumentedTextsInTheLocalesEncoding) {
  for (const ProgramTexts& texts : programs) {
    const std::string expected = expected_transcript(texts, "{seconds}");
    for (const auto& [locale, encoding] :
         {std::pair{"C.UTF-8", Encoding::utf8}, std::pair{"C", Encoding::cp932}}) {
      const auto result =
          frame::testing::run_process(program_dir + "/" + texts.program, "5\n", locale);
      EXPECT_EQ(result.exit_status, 0) << texts.program << " " << locale;
      EXPECT_TRUE(same_transcript(frame::encode(expected, encoding), result.output))
          << texts.program << " " << locale;
    }
  }
}

}  // namespace
