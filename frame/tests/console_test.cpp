#include "frame/console.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/test_support.hpp"

namespace {

using frame::Console;
using frame::Encoding;
using frame::test_support::run_in_memory;

// Reads integers until a read fails; returns the values read.
std::vector<long long> values_read(const std::string& input) {
  std::vector<long long> values;
  run_in_memory(
      [&](Console& console) {
        for (int reads = 0; reads < 10; ++reads) {
          const auto value = console.read_integer();
          if (!value) return;
          values.push_back(*value);
        }
      },
      input);
  return values;
}

struct ReadCase {
  const char* typed;
  std::vector<long long> values;
};

class ReadIntegerTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadIntegerTest, FollowsScanfDecimalRules) {
  EXPECT_EQ(values_read(GetParam().typed), GetParam().values) << "typed: " << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ReadIntegerTest,
    ::testing::Values(ReadCase{"", {}},                      // end of input at once
                      ReadCase{"\n\n   \n  7\n", {7}},       // empty lines are skipped
                      ReadCase{"12 -3\t+4\n", {12, -3, 4}},  // signs, any white space
                      ReadCase{"abc 5\n", {}},               // a non-number stays unread
                      ReadCase{"9x 5\n", {9}},  // the read stops at the first non-digit
                      ReadCase{"- 5\n", {}},    // a lone sign is not a number
                      ReadCase{"99999999999\n", {99999999999}},
                      ReadCase{"-99999999999999999999999\n", {-9223372036854775807}}));

TEST(ConsoleTest, ANonNumberIsLeftForTheNextReadWhichFailsAtOnce) {
  std::vector<bool> got;
  run_in_memory(
      [&](Console& console) {
        got.push_back(console.read_integer().has_value());
        got.push_back(console.read_integer().has_value());
      },
      "seven\n8\n");
  EXPECT_EQ(got, (std::vector<bool>{false, false}));
}

TEST(ConsoleTest, ReadOrderPrintsThePromptAndGivesZeroForANonNumber) {
  long long order = -1;
  const std::string output = run_in_memory(
      [&](Console& console) { order = console.read_order("奇数 Ｎ＝＞＞＞ "); }, "letters\n");
  EXPECT_EQ(output, "奇数 Ｎ＝＞＞＞ ");
  EXPECT_EQ(order, 0);
}

TEST(ConsoleTest, ClosingPromptWaitsPastEmptyLinesForANumber) {
  std::optional<long long> after;
  const std::string output = run_in_memory(
      [&](Console& console) {
        console.closing_prompt("\n first \n\n", "second ", true);
        after = console.read_integer();
      },
      "\n\n\n5\n6\n");
  EXPECT_EQ(output, "\n first \n\nsecond \n");
  EXPECT_EQ(after, 6);  // the closing read took 5, past the empty lines
}

TEST(ConsoleTest, OneLineClosingPromptPrintsNothingAfterTheRead) {
  EXPECT_EQ(run_in_memory([](Console& console) { console.closing_prompt("\n Please \n"); }, ""),
            "\n Please \n");
}

TEST(ConsoleTest, SecondsLineShowsThePlainDifferenceOfTheReadings) {
  const auto seconds_run = [](Console& console) {
    console.start_clock();
    console.print_seconds(" %d seconds \n");
  };
  EXPECT_EQ(run_in_memory(seconds_run, "", Encoding::utf8, 0), " 0 seconds \n");
  EXPECT_EQ(run_in_memory(seconds_run, "", Encoding::utf8, 7), " 7 seconds \n");
}

TEST(ConsoleTest, CellsAreRightAlignedLikePrintf) {
  const std::vector<int> values{0, 7, -3, 42, 999, 1000, 123456, -2147483647 - 1};
  for (const int width : {0, 2, 3, 4, 5}) {
    std::string expected;
    for (const int v : values) {
      char field[32];
      std::snprintf(field, sizeof field, "%*d", width, v);
      expected += field;
    }
    EXPECT_EQ(run_in_memory([&](Console& console) { console.print_cells(values, width); }, ""),
              expected)
        << "width " << width;
  }
}

// What snprintf makes of a format that is not a literal.
std::string printf_text(const char* format, int a, int b, int c) {
  std::string text(512, '\0');
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int length = std::snprintf(text.data(), text.size(), format, a, b, c);
#pragma GCC diagnostic pop
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Formats of three numbers as the programs write them, and a few they do not, which must still
// come out as printf prints them.
const frame::Format<int, int, int> three_number_formats[] = {
    " %3d %3d %3d \n", "%d|%-4d|%5d",   "%%%d%% %2d %10d", "%05d %d %+d",
    "% d %+5d %3.2d",  "%-99d %99d %d", "%100d %d %d",
};

TEST(ConsoleTest, NumbersArePrintedAsPrintfPrintsThem) {
  const int values[][3] = {
      {0, 7, -3}, {42, 999, 1000}, {123456, -2147483647 - 1, 2147483647}, {-1, 25, 5}};
  for (const auto& format : three_number_formats) {
    for (const auto& v : values) {
      const std::string expected = printf_text(format.text().c_str(), v[0], v[1], v[2]);
      EXPECT_EQ(
          run_in_memory([&](Console& console) { console.print(format, v[0], v[1], v[2]); }, ""),
          expected)
          << format.text().c_str() << " with " << v[0] << ", " << v[1] << ", " << v[2];
    }
  }
}

TEST(EncodingTest, FullWidthFormsBecomeTheirCodePage932Bytes) {
  EXPECT_EQ(frame::encode("Ｎ＝＞　", Encoding::cp932), "\x82\x6D\x81\x81\x81\x84\x81\x40");
  EXPECT_EQ(frame::encode("奇数", Encoding::cp932), "\x8A\xEF\x90\x94");
  EXPECT_EQ(frame::encode("Ｎ＝＞　", Encoding::utf8), "Ｎ＝＞　");
}

TEST(EncodingTest, PrintedTextsAndFormatsAreConverted) {
  const std::string output = run_in_memory(
      [](Console& console) {
        console.print_text("第");
        console.print(" %2d 面\n", 3);
      },
      "", Encoding::cp932);
  EXPECT_EQ(output, frame::encode("第  3 面\n", Encoding::cp932));
  EXPECT_NE(output, "第  3 面\n");
}

// Output in CP932 is read back with the code page's own bytes for 奇 (8A EF), 数 (90 94),
// Ｎ (82 6D) and ＝ (81 81) before it is compared with the expected text in UTF-8.
TEST(TranscriptCompareTest, Cp932OutputIsDecodedBeforeTheComparison) {
  using frame::test_support::same_transcript;
  EXPECT_EQ(frame::test_support::decoded("\x82\x6D\x81\x81 5\n", Encoding::cp932), "Ｎ＝ 5\n");
  EXPECT_TRUE(same_transcript("奇数 {seconds} s\nＮ＝\n",
                              "\x8A\xEF\x90\x94 12 s\n\x82\x6D\x81\x81\n", Encoding::cp932));
  EXPECT_TRUE(same_transcript("a 1\n", "a 1\n", Encoding::cp932));
  // Output left in UTF-8, another character (90 95), bytes that are not CP932.
  EXPECT_FALSE(same_transcript("奇数\n", "奇数\n", Encoding::cp932));
  EXPECT_FALSE(same_transcript("奇数\n", "\x8A\xEF\x90\x95\n", Encoding::cp932));
  EXPECT_FALSE(same_transcript("奇数\n", "\x8A\xEF\x90\n", Encoding::cp932));
  EXPECT_TRUE(same_transcript("奇数\n", "奇数\n", Encoding::utf8));
}

TEST(TranscriptCompareTest, SecondsPlaceholderMatchesDigitsOnly) {
  using frame::test_support::same_transcript;
  EXPECT_TRUE(same_transcript("a\n {seconds} seconds \n", "a\n 12 seconds \n"));
  EXPECT_FALSE(same_transcript("a\n {seconds} seconds \n", "a\n  seconds \n"));
  EXPECT_FALSE(same_transcript("a\n {seconds} seconds \n", "a\n 1x seconds \n"));
  EXPECT_FALSE(same_transcript("a\nb\n", "a\nb\nc"));
}

TEST(TranscriptCompareTest, CellsPlaceholderMatchesNumbersOfTheirWidthOnly) {
  using frame::test_support::same_transcript;
  EXPECT_TRUE(same_transcript("{cells 3 4}\n", "   1  22 333\n"));
  EXPECT_TRUE(same_transcript(" {seconds} s {cells 2 2}\n", " 17 s  1 2\n"));
  EXPECT_TRUE(same_transcript("{cells 2 4}\n", "12341234\n"));  // numbers filling their fields
  EXPECT_FALSE(same_transcript("{cells 3 4}\n", "   1  22\n"));
  EXPECT_FALSE(same_transcript("{cells 3 4}\n", "   1  22 333   4\n"));
  EXPECT_FALSE(same_transcript("{cells 2 4}\n", "   1 2 3\n"));
  EXPECT_FALSE(same_transcript("{cells 2 4}\n", "       1\n"));  // a field of blanks
  EXPECT_FALSE(same_transcript("{cells 1 4}\n", "  -1\n"));
  EXPECT_FALSE(same_transcript("a\n{cells 1 2}\n", "a\n 1\nb"));
}

// "{...}" stands for the lines between a head that begins the transcript and an end that ends
// it; groups of lines between two elisions are found in order.
TEST(TranscriptCompareTest, ElisionKeepsTheHeadAndTheEndStrict) {
  using frame::test_support::same_transcript;
  const std::string_view actual = "No. 1\nx\nNo. 2\ny\nNo. 3\nz\nEND\n 4 seconds \nPrompt ";
  EXPECT_TRUE(same_transcript("No. 1\n{...}\nEND\n {seconds} seconds \nPrompt ", actual));
  EXPECT_TRUE(same_transcript("No. 1\nx\n{...}\nNo. 3\nz\nEND\n{...}\nPrompt ", actual));
  EXPECT_TRUE(same_transcript("{...}\nNo. 2\n{...}\nNo. 3\n{...}\nPrompt ", actual));
  EXPECT_TRUE(same_transcript("No. 1\nx\n{...}\nNo. 2\ny\nNo. 3\nz\nEND\n{...}\nPrompt ", actual));
  // A wrong end, an end that stops short of the transcript's end, a wrong head.
  EXPECT_FALSE(
      same_transcript("No. 1\n{...}\nNo. 3\ny\nEND\n {seconds} seconds \nPrompt ", actual));
  EXPECT_FALSE(same_transcript("No. 1\n{...}\nNo. 3\nz\nEND\n", actual));
  EXPECT_FALSE(same_transcript("No. 2\n{...}\nPrompt ", actual));
  // Groups out of order, and an end that would reuse lines of the head.
  EXPECT_FALSE(same_transcript("No. 1\n{...}\nNo. 3\n{...}\nNo. 2\n{...}\nPrompt ", actual));
  EXPECT_FALSE(
      same_transcript("No. 1\nx\nNo. 2\n{...}\nNo. 2\ny\nNo. 3\nz\nEND\n"
                      " {seconds} seconds \nPrompt ",
                      actual));
  // Only a line of its own elides; a group is matched at its first occurrence, and no line of
  // the transcript is matched twice.
  EXPECT_FALSE(same_transcript("No. 1\n {...}\nPrompt ", actual));
  EXPECT_TRUE(same_transcript("a\n{...}\nb\n{...}\nb\nc\n", "a\nb\nc\nb\nc\n"));
  EXPECT_FALSE(same_transcript("a\n{...}\nb\nc\n{...}\nc\n", "a\nb\nc\n"));
}

}  // namespace

namespace {

// The class checker: the eight images of a square are distinct, include its transpose and share
// one class; a square not among them has another class.
TEST(SquareSymmetryTest, EightImagesShareOneClass) {
  using frame::test_support::class_representative;
  using frame::test_support::Square;
  const Square square{{1, 14, 15, 4}, {12, 7, 6, 9}, {8, 11, 10, 5}, {13, 2, 3, 16}};
  const Square transpose{{1, 12, 8, 13}, {14, 7, 11, 2}, {15, 6, 10, 3}, {4, 9, 5, 16}};
  const Square turned{{13, 8, 12, 1}, {2, 11, 7, 14}, {3, 10, 6, 15}, {16, 5, 9, 4}};
  const auto all = frame::test_support::images(square);
  EXPECT_EQ(std::set<Square>(all.begin(), all.end()).size(), 8U);
  EXPECT_NE(std::find(all.begin(), all.end(), transpose), all.end());
  EXPECT_EQ(frame::test_support::quarter_turn(square), turned);
  for (const Square& image : all)
    EXPECT_EQ(class_representative(image), class_representative(square));
  const Square swapped{{1, 15, 14, 4}, {12, 7, 6, 9}, {8, 11, 10, 5}, {13, 2, 3, 16}};
  EXPECT_NE(class_representative(swapped), class_representative(square));
}

}  // namespace
