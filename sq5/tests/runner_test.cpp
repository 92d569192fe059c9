// A type search on any number of threads prints byte for byte what it prints on one, here over
// its first 200,000 squares: twenty progress blocks, cut at an item that is still running.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/console.hpp"
#include "frame/testing.hpp"

namespace sq5_type_c_cell_search {
void run_until(frame::Console&, std::int64_t);
}

namespace {

TEST(RunnerTest, Sq5TypeCPrintsTheSameOnEveryNumberOfThreads) {
  const auto first_squares = [](frame::Console& console) {
    sq5_type_c_cell_search::run_until(console, 200'000);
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
