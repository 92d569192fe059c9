// The ordered parallel runner on a small search of its own: the order of what it hands on, its
// stop, its errors, and the counting sink and status line around it.
#include "frame/search/runner.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "frame/search/counting_sink.hpp"
#include "frame/testing.hpp"

namespace {

using frame::search::Flow;

// Item k finds the numbers 1000 k + 1 to 1000 k + (k mod 7), with uneven work between them, so
// that parallel items finish out of order; item `failing` throws.
class CountingSearch {
 public:
  using Item = int;
  using Found = std::int64_t;

  explicit CountingSearch(int items, int failing = -1) : items_(items), failing_(failing) {}

  std::vector<int> items() const {
    std::vector<int> all;
    for (int k = 0; k < items_; ++k) all.push_back(k);
    return all;
  }

  template <class Sink>
  Flow run(const int& item, Sink& sink) {
    if (item == failing_) throw std::runtime_error("item failed");
    for (std::int64_t j = 1; j <= item % 7; ++j) {
      volatile std::int64_t work = 0;
      for (int spin = 0; spin < (item * 7919) % 2000; ++spin) work = work + spin;
      if (sink(1000 * std::int64_t{item} + j) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

 private:
  int items_;
  int failing_;
};

static_assert(frame::search::Search<CountingSearch>);

// The same search with its items streamed one by one, as a search with no end in sight gives
// them: none is listed before the run.
class StreamedCountingSearch : public CountingSearch {
 public:
  using CountingSearch::CountingSearch;

  class Stream {
   public:
    explicit Stream(int items) : items_(items) {}
    bool next(int& item) {
      if (next_ == items_) return false;
      item = next_++;
      return true;
    }

   private:
    int items_;
    int next_ = 0;
  };

  Stream item_stream() const { return Stream(static_cast<int>(items().size())); }
};

static_assert(frame::search::StreamedSearch<StreamedCountingSearch>);

std::vector<std::int64_t> found_with(int workers, std::size_t stop_after = 0,
                                     Flow* flow = nullptr) {
  std::vector<std::int64_t> found;
  auto collect = [&](const std::int64_t& value) {
    found.push_back(value);
    return found.size() == stop_after ? Flow::stop : Flow::go_on;
  };
  const Flow result = frame::search::run(CountingSearch(500), collect, nullptr, workers);
  if (flow != nullptr) *flow = result;
  return found;
}

TEST(RunnerTest, HandsOnWhatEveryItemFoundInTheSerialOrderWhateverTheWorkers) {
  const auto serial = found_with(1);
  ASSERT_EQ(serial.size(), 1494U);  // 71 full weeks of 0 + 1 + ... + 6, and 0..3 of the next
  for (const int workers : {2, 3, 8}) EXPECT_EQ(found_with(workers), serial) << workers;
}

TEST(RunnerTest, AStreamedSearchIsHandedOnInTheSerialOrderToo) {
  const auto serial = found_with(1);
  for (const int workers : {1, 2, 3}) {
    std::vector<std::int64_t> found;
    auto collect = [&](const std::int64_t& value) {
      found.push_back(value);
      return found.size() == 1000 ? Flow::stop : Flow::go_on;
    };
    EXPECT_EQ(frame::search::run(StreamedCountingSearch(500), collect, nullptr, workers),
              Flow::stop);
    EXPECT_EQ(found, std::vector<std::int64_t>(serial.begin(), serial.begin() + 1000)) << workers;
  }
  std::size_t all = 0;
  auto count = [&](const std::int64_t&) {
    ++all;
    return Flow::go_on;
  };
  EXPECT_EQ(frame::search::run(StreamedCountingSearch(500), count, nullptr, 2), Flow::go_on);
  EXPECT_EQ(all, serial.size());
}

TEST(RunnerTest, AStopGivesTheSerialPrefix) {
  const auto serial = found_with(1);
  for (const int workers : {1, 2, 8}) {
    for (const std::size_t k : {1U, 250U, 1493U}) {
      Flow flow = Flow::go_on;
      const auto prefix = found_with(workers, k, &flow);
      EXPECT_EQ(flow, Flow::stop);
      EXPECT_EQ(prefix, std::vector<std::int64_t>(serial.begin(), serial.begin() + k))
          << workers << " workers, k = " << k;
    }
  }
}

TEST(RunnerTest, AFailingItemFailsTheRun) {
  auto ignore = [](const std::int64_t&) { return Flow::go_on; };
  for (const int workers : {1, 2}) {
    EXPECT_THROW(frame::search::run(CountingSearch(200, 150), ignore, nullptr, workers),
                 std::runtime_error);
  }
}

TEST(RunnerTest, CountingSinkPrintsEveryBlockWithItsRunningNumber) {
  const std::string printed = frame::testing::run_in_memory(
      [](frame::Console& console) {
        auto sink = frame::search::counting_sink<std::int64_t>(
            console, 100, [](frame::Console& out, std::int64_t running_number, std::int64_t v) {
              out.print("%lld: %lld\n", static_cast<long long>(running_number),
                        static_cast<long long>(v));
            });
        frame::search::run(CountingSearch(60), sink, &console, 2);
        console.print("total %lld\n", static_cast<long long>(sink.count()));
      },
      "");
  // Items 0..59 find 0, 1, ..., 6, 0, 1, ... numbers: 8 weeks of 21, then 0 + 1 + 2 + 3, 174
  // in all. Items 0..27 find 84, items 28..33 another 15, so the 100th is the first of item 34.
  EXPECT_EQ(printed, "100: 34001\ntotal 174\n");
}

TEST(RunnerTest, WorkersComeFromMagicThreadsOrEveryCore) {
  const int every_core = frame::search::worker_count();
  ASSERT_EQ(setenv("MAGIC_THREADS", "3", 1), 0);
  EXPECT_EQ(frame::search::worker_count(), 3);
  for (const char* wrong : {"0", "-2", "two", "3x", ""}) {
    ASSERT_EQ(setenv("MAGIC_THREADS", wrong, 1), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(frame::search::worker_count(), every_core) << wrong;
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("MAGIC_THREADS"), std::string::npos) << wrong;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
  }
  ASSERT_EQ(unsetenv("MAGIC_THREADS"), 0);
  EXPECT_EQ(frame::search::worker_count(), every_core);
}

TEST(StatusLineTest, ShowsItemsSquaresElapsedAndTimeLeft) {
  using std::chrono::seconds;
  EXPECT_EQ(frame::search::status_text(412, 2000, 1234567, seconds(83)),
            "412/2000 items (20.6%), 1,234,567 squares, 0:01:23 elapsed, about 0:05:20 left");
  // Nothing done yet: no end in sight, the rate instead.
  EXPECT_EQ(frame::search::status_text(0, 50, 12000, seconds(4)),
            "0/50 items (0.0%), 12,000 squares, 0:00:04 elapsed, 3,000 squares/s");
  // Items not counted in advance: the rate all along.
  EXPECT_EQ(
      frame::search::status_text(412, frame::search::unknown_item_count, 1234567, seconds(83)),
      "412 items, 1,234,567 squares, 0:01:23 elapsed, 14,874 squares/s");
}

TEST(StatusLineTest, NothingIsWrittenWhereThereIsNoTerminal) {
  std::FILE* terminal = std::tmpfile();
  ASSERT_NE(terminal, nullptr);
  frame::testing::run_in_memory(
      [&](frame::Console& console) {
        frame::search::StatusLine none(nullptr, 10);
        none.update(5, 100, console);
        frame::search::StatusLine shown(terminal, 10);
        shown.update(5, 100, console);  // within the first second: not yet
      },
      "");
  EXPECT_EQ(std::ftell(terminal), 0L);
  std::fclose(terminal);
}

}  // namespace
