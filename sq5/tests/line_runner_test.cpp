// A type search from line sets on any number of threads prints byte for byte what it prints on
// one, here over its first 60,000 squares: six progress blocks, cut at an item still running.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

TEST(RunnerTest, Sq5TypeALineSearchPrintsTheSameOnEveryNumberOfThreads) {
  const auto first_squares = [](frame::Console& console) {
    frame::program_entry("sq5-type-a-line-search")
        .run_until(console, {frame::Cut::Measure::found, 60'000});
  };
  const std::string serial =
      frame::test_support::run_in_memory_with_threads(first_squares, 1, "1\n");
  ASSERT_NE(serial.find("\n No.    60000 \n"), std::string::npos);
  ASSERT_NE(serial.find(" found  ss= 6   s= 0  magic  squares \n"), std::string::npos);
  for (const int threads : {2, 3}) {
    EXPECT_TRUE(frame::test_support::run_in_memory_with_threads(first_squares, threads, "1\n") ==
                serial)
        << threads << " threads";
  }
}

}  // namespace
