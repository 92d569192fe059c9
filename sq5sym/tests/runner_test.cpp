// The listing on any number of threads: byte for byte the serial output, and a stopped run gives
// the serial run's first squares.
#include "frame/search/runner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/program_table.hpp"
#include "frame/test_support.hpp"
#include "sq5sym/symmetric_search.hpp"

namespace {

using frame::search::Flow;
using sq5sym::Square;

TEST(RunnerTest, Sq5symAllPrintsTheSameOnEveryNumberOfThreads) {
  const std::string serial =
      frame::test_support::run_in_memory_with_threads(frame::program_entry("sq5sym-all").run, 1);
  ASSERT_NE(serial.find("\n found     48544 5x5 symmetric m.s. \n"), std::string::npos);
  for (const int threads : {2, 3, 8}) {
    // Compared line by line: the output is too long for a full diff.
    EXPECT_TRUE(frame::test_support::same_transcript(
        serial, frame::test_support::run_in_memory_with_threads(
                    frame::program_entry("sq5sym-all").run, threads)))
        << threads << " threads";
  }
}

TEST(RunnerTest, Sq5symAllStoppedAtTheKthSquareGivesTheSerialPrefix) {
  const sq5sym::SymmetricSquares search(sq5sym::all_squares);
  std::vector<Square> serial;
  auto all = [&](const Square& square) {
    serial.push_back(square);
    return Flow::go_on;
  };
  frame::search::run_serial(search, all);
  ASSERT_EQ(serial.size(), 48544U);
  for (const int workers : {2, 8}) {
    for (const std::size_t k : {1U, 20000U, 48543U}) {
      std::vector<Square> first;
      auto take = [&](const Square& square) {
        first.push_back(square);
        return first.size() == k ? Flow::stop : Flow::go_on;
      };
      EXPECT_EQ(frame::search::run(search, take, nullptr, workers), Flow::stop);
      EXPECT_TRUE(first == std::vector<Square>(serial.begin(), serial.begin() + k))
          << workers << " workers, k = " << k;
    }
  }
}

}  // namespace
