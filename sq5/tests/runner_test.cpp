// A type search on any number of threads prints byte for byte what it prints on one, here over
// its first 200,000 squares: twenty progress blocks, cut at an item that is still running.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

TEST(RunnerTest, Sq5TypeCPrintsTheSameOnEveryNumberOfThreads) {
  const auto first_squares = [](frame::Console& console) {
    frame::program_entry("sq5-type-c-cell-search")
        .run_until(console, {frame::Cut::Measure::found, 200'000});
  };
  const std::string serial =
      frame::test_support::run_in_memory_with_threads(first_squares, 1, "1\n");
  ASSERT_NE(serial.find("\n No.    200000\n"), std::string::npos);
  ASSERT_NE(serial.find("\n  found     200000  magic  squares \n"), std::string::npos);
  for (const int threads : {2, 3}) {
    EXPECT_EQ(frame::test_support::run_in_memory_with_threads(first_squares, threads, "1\n"),
              serial)
        << threads << " threads";
  }
}

}  // namespace
