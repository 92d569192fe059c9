// The listing on any number of threads: byte for byte the serial output, and a stopped run gives
// the serial run's first squares.
#include "frame/search/runner.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/program_table.hpp"
#include "frame/test_support.hpp"
#include "sq4/tests/listings.hpp"

namespace {

using frame::search::Flow;

TEST(RunnerTest, Sq4AllPrintsTheSameOnEveryNumberOfThreads) {
  const std::string serial =
      frame::test_support::run_in_memory_with_threads(frame::program_entry("sq4-all").run, 1);
  ASSERT_NE(serial.find("\n No.  880\n"), std::string::npos);
  for (const int threads : {2, 3, 8}) {
    // Compared line by line: the output is too long for a full diff.
    EXPECT_TRUE(frame::test_support::same_transcript(
        serial, frame::test_support::run_in_memory_with_threads(frame::program_entry("sq4-all").run,
                                                                threads)))
        << threads << " threads";
  }
}

TEST(RunnerTest, Sq4AllStoppedAtTheKthSquareGivesTheSerialPrefix) {
  const sq4::test_support::Listing serial = sq4::test_support::all_listing();
  for (const int workers : {2, 8}) {
    for (const std::size_t k : {1U, 440U, 879U}) {
      sq4::test_support::Listing first;
      auto take = [&](const sq4::Square& square) {
        first.push_back(square);
        return first.size() == k ? Flow::stop : Flow::go_on;
      };
      EXPECT_EQ(frame::search::run(sq4::AllSquares(sq4::RangeTestedNumbers(1, 16)), take, nullptr,
                                   workers),
                Flow::stop);
      EXPECT_TRUE(first == sq4::test_support::Listing(serial.begin(), serial.begin() + k))
          << workers << " workers, k = " << k;
    }
  }
}

}  // namespace
