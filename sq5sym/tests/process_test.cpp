// The real executables, run as processes: the encoding follows the locale, the ending is the
// expected one with the measured seconds, and the exit status is 0 whatever is typed.
#include <gtest/gtest.h>

#include <string>

#include "frame/console.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::test_support::run_process;

const std::string program_dir = PROGRAM_DIR;

// The number of squares printed: the count of running number lines.
int count_of(const std::string& output, const std::string& number_line) {
  int count = 0;
  for (std::size_t at = output.find(number_line); at != std::string::npos;
       at = output.find(number_line, at + 1)) {
    ++count;
  }
  return count;
}

TEST(SymmetricProcessTest, ListsTheATypeInEitherEncodingAndExitsWithZero) {
  const std::string ending =
      "\n found      7792  5x5 A_type symmetric m.s. \n\n{seconds} seconds \n"
      "\n Please  input  any  number  and  push  Enter key  \n";
  for (const char* locale : {"C.UTF-8", "C"}) {
    for (const char* typed : {"0\n", "", "x\n", "\n\n7\n"}) {
      const auto result = run_process(program_dir + "/sq5sym-type-a", typed, locale);
      EXPECT_EQ(result.exit_status, 0) << locale << " " << typed;
      EXPECT_EQ(result.error, "");
      EXPECT_EQ(count_of(result.output, "\n No. "), 7792) << locale << " " << typed;
      const std::size_t total_at = result.output.rfind("\n found");
      ASSERT_NE(total_at, std::string::npos) << locale;
      EXPECT_TRUE(frame::test_support::same_transcript(ending, result.output.substr(total_at)))
          << locale << " " << typed;
    }
  }
}

}  // namespace
