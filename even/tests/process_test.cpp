// The real executables, run as processes: encoding by locale, exit status, orders too large.
#include <gtest/gtest.h>

#include <string>

#include "frame/console.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::test_support::run_process;

const std::string program_dir = PROGRAM_DIR;

TEST(EvenProcessTest, EncodingFollowsTheLocale) {
  // The typed 4 and 0 do not appear here, since piped input is not echoed. The line break right
  // after each prompt is therefore printed by the program itself.
  const std::string expected =
      " 全偶数 Ｎ＝4 m  ＞＞＞ \n  4 次の魔方陣 \n\n"
      "   1   2  15  16\n  13  14   3   4\n  12   7  10   5\n   8  11   6   9\n\n"
      "\n  Please  input  any  number  and  push  Enter key  \n\n　任意の数 Ｎ＝ ＞＞＞ \n";
  const std::string program = program_dir + "/even-zigzag";
  // The 4 answers the order prompt and the 0 the closing prompt.
  const auto utf8 = run_process(program, "4\n0\n", "C.UTF-8");
  EXPECT_EQ(utf8.output, expected);
  EXPECT_EQ(utf8.exit_status, 0);
  const auto cp932 = run_process(program, "4\n0\n", "C");
  // The expected text is UTF-8 in this source, so it cannot be compared byte for byte with CP932
  // output; the helper is told the encoding instead.
  EXPECT_TRUE(frame::test_support::same_transcript(expected, cp932.output, frame::Encoding::cp932));
  EXPECT_EQ(cp932.exit_status, 0);
}

TEST(EvenProcessTest, OrdersTooLargeGetOneLineAndTheClosingPrompt) {
  for (const char* program :
       {"even-block-complement", "even-quarter-complement", "even-zigzag", "even-auxiliary-squares",
        "even-singly-zigzag", "even-singly-bordered"}) {
    // 46341 is the first order whose square overflows a 32-bit int: 46340 * 46340 = 2147395600
    // still fits below 2147483647, while 46341 * 46341 = 2147488281 does not.
    const auto result = run_process(program_dir + "/" + program, "46341\n1\n");
    EXPECT_EQ(result.exit_status, 0) << program;
    EXPECT_NE(result.output.find("\n Order 46341 is out of range: this program builds orders up to "
                                 "46340.\n\n  Please  input  any  number"),
              std::string::npos)
        << program;
    EXPECT_EQ(result.output.find("次の魔方陣"), std::string::npos) << program;
  }
}

}  // namespace
