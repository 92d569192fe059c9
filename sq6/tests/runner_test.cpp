// A 6 x 6 type search on any number of threads prints byte for byte what it prints on one, here
// over its first 30,000 squares: three progress blocks, cut at an item that is still running.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

TEST(RunnerTest, Sq6TypeDPrintsTheSameOnEveryNumberOfThreads) {
  const auto first_squares = [](frame::Console& console) {
    frame::program_entry("sq6-d-type-search")
        .run_until(console, {frame::Cut::Measure::found, 30'000});
  };
  const std::string serial =
      frame::test_support::run_in_memory_with_threads(first_squares, 1, "1\n");
  ASSERT_NE(serial.find("\nno.=     30000\n"), std::string::npos);
  ASSERT_NE(serial.find("\ns5=   0 s4=   0 s3=   0 s2=   3 s=   0\n"), std::string::npos);
  for (const int threads : {2, 3}) {
    EXPECT_TRUE(frame::test_support::run_in_memory_with_threads(first_squares, threads, "1\n") ==
                serial)
        << threads << " threads";
  }
}

}  // namespace
