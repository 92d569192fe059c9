// The ordered parallel runner on a small search of its own: the order of what it hands on, its
// stop, its errors, and the counting sink and status line around it.
#include "frame/search/runner.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "frame/program.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/journal.hpp"
#include "frame/search/message_pieces.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::search::Flow;

// Item k finds the numbers 1000 k + 1 to 1000 k + (k mod 7), with uneven work between them, so
// that parallel items finish out of order; item `failing` throws.
class CountingSearch {
 public:
  using Item = int;
  using Found = std::int64_t;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Found>;
  static constexpr std::uint32_t revision = 1;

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
class StreamedCountingSearch : private CountingSearch {
 public:
  using CountingSearch::counted;
  using CountingSearch::CountingSearch;
  using CountingSearch::Found;
  using CountingSearch::Item;
  using CountingSearch::revision;
  using CountingSearch::run;

  class Stream {
   public:
    Stream(int next, int items) : items_(items), next_(next) {}
    bool next(int& item) {
      if (next_ >= items_) return false;
      item = next_++;
      return true;
    }

   private:
    int items_;
    int next_;
  };

  Stream item_stream() const { return {0, static_cast<int>(items().size())}; }
  Stream item_stream_after(const int& last) const {
    return {last + 1, static_cast<int>(items().size())};
  }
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
  const std::string printed = frame::test_support::run_in_memory(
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

// Items 1 and up wait, without end, for the run to tell them to stop, as an engine's outer
// levels do; item 0 finds one square, whose commit fails.
class WaitingSearch {
 public:
  using Item = int;
  using Found = std::int64_t;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Found>;
  static constexpr std::uint32_t revision = 1;

  std::vector<int> items() const { return {0, 1, 2, 3, 4, 5, 6, 7}; }

  template <class Sink>
  Flow run(const int& item, Sink& sink) {
    if (item == 0) {
      // Reported once another item is under way.
      for (int k = 0; k < 10'000 && waiting.load() == 0; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      return sink(std::int64_t{1});
    }
    ++waiting;
    // Long enough that a test could not end without the stop: a minute.
    for (int k = 0; k < 60'000; ++k) {
      if (frame::search::stop_requested(sink)) {
        ++told_to_stop;
        return Flow::stop;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Flow::go_on;
  }

  static inline std::atomic<int> waiting{0};
  static inline std::atomic<int> told_to_stop{0};
};

TEST(RunnerTest, AFailureStopsTheItemsInFlightAtTheirNextOuterLevel) {
  auto failing = [](const std::int64_t&) -> Flow { throw std::runtime_error("disk full"); };
  for (const int workers : {2, 3}) {
    WaitingSearch::waiting = 0;
    WaitingSearch::told_to_stop = 0;
    EXPECT_THROW(frame::search::run(WaitingSearch(), failing, nullptr, workers),
                 std::runtime_error);
    EXPECT_GE(WaitingSearch::told_to_stop.load(), 1) << workers;
  }
}

TEST(StatusLineTest, ShowsItemsObjectsElapsedAndTimeLeft) {
  using std::chrono::seconds;
  EXPECT_EQ(frame::status_text({.items_done = 412, .items = 2000, .objects = 1234567}, seconds(83)),
            "412/2000 items (20.6%), 1,234,567 squares, 0:01:23 elapsed, about 0:05:20 left");
  // Nothing done yet: no end in sight, the rate instead.
  EXPECT_EQ(frame::status_text({.items_done = 0, .items = 50, .objects = 12000}, seconds(4)),
            "0/50 items (0.0%), 12,000 squares, 0:00:04 elapsed, 3,000 squares/s");
  // Items not counted in advance: the rate all along.
  EXPECT_EQ(frame::status_text({.items_done = 412, .objects = 1234567}, seconds(83)),
            "412 items, 1,234,567 squares, 0:01:23 elapsed, 14,874 squares/s");
  // A search that counts cubes says so.
  EXPECT_EQ(frame::status_text({.items_done = 3, .items = 4, .objects = 3209, .noun = "cubes"},
                               seconds(30)),
            "3/4 items (75.0%), 3,209 cubes, 0:00:30 elapsed, about 0:00:10 left");
  // Resumed at item 400 of 2000 with 1,000,000 squares: 12 items and 234,567 squares in the
  // 83 seconds of this run, so 1588 items left take about 3 hours.
  EXPECT_EQ(frame::status_text({.items_done = 412,
                                .items = 2000,
                                .objects = 1234567,
                                .items_resumed = 400,
                                .objects_resumed = 1000000},
                               seconds(83)),
            "412/2000 items (20.6%), 1,234,567 squares, 0:01:23 elapsed, about 3:03:04 left");
  EXPECT_EQ(
      frame::status_text(
          {.items_done = 412, .objects = 1234567, .items_resumed = 400, .objects_resumed = 1000000},
          seconds(83)),
      "412 items, 1,234,567 squares, 0:01:23 elapsed, 2,826 squares/s");
}

// A steady clock that the test moves on by hand, read from any thread (the status line's ticker
// reads it too), counting its readings.
class ManualClock {
 public:
  std::chrono::steady_clock::time_point now() {
    ++readings_;
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(ticks_));
  }
  void advance(std::chrono::steady_clock::duration step) { ticks_ += step.count(); }
  std::int64_t readings() const { return readings_; }
  frame::StatusLine::Clock reader() {
    return [this] { return now(); };
  }

 private:
  std::atomic<std::chrono::steady_clock::rep> ticks_{0};
  std::atomic<std::int64_t> readings_{0};
};

// The console's status line on a file standing for the terminal, which the console's output
// shares, so that the order of the two can be read back; the clock is the test's.
class StatusDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared_ = std::tmpfile();
    ASSERT_NE(shared_, nullptr);
  }
  void TearDown() override { std::fclose(shared_); }

  std::string shared_text() {
    std::fflush(shared_);
    std::rewind(shared_);
    std::string text;
    for (int ch = std::fgetc(shared_); ch != EOF; ch = std::fgetc(shared_)) {
      text += static_cast<char>(ch);
    }
    return text;
  }

  std::FILE* shared_ = nullptr;
  frame::test_support::FakeClock run_clock_;
  ManualClock clock_;
};

TEST_F(StatusDrawingTest, DrawsAfterASecondAtMostFourTimesASecondAndIsErasedBeforeOutput) {
  using std::chrono::milliseconds;
  frame::Console console(stdin, shared_, frame::Encoding::utf8, run_clock_, "test");
  frame::StatusLine& line = console.status_line();
  line.show_on(shared_, clock_.reader());
  line.begin(10, "cubes");
  const std::string drawn_at_1s =
      "\r\033[K1/10 items (10.0%), 5 cubes, 0:00:01 elapsed, about 0:00:09 left";
  console.show_progress(1, 5);  // at 0 s
  clock_.advance(milliseconds(999));
  console.show_progress(1, 5);
  EXPECT_EQ(shared_text(), "") << "not within the first second";
  clock_.advance(milliseconds(1));
  console.show_progress(1, 5);
  EXPECT_EQ(shared_text(), drawn_at_1s);
  clock_.advance(milliseconds(249));
  console.show_progress(2, 9);
  EXPECT_EQ(shared_text(), drawn_at_1s) << "not again within a quarter of a second";
  clock_.advance(milliseconds(1));
  console.show_progress(2, 9);
  const std::string drawn_again =
      drawn_at_1s + "\r\033[K2/10 items (20.0%), 9 cubes, 0:00:01 elapsed, about 0:00:05 left";
  EXPECT_EQ(shared_text(), drawn_again);
  // Any output takes the line off first, whoever prints it.
  console.print_text("No. 10000\n");
  console.flush();
  EXPECT_EQ(shared_text(), drawn_again + "\r\033[KNo. 10000\n");
  line.end();
  EXPECT_EQ(shared_text(), drawn_again + "\r\033[KNo. 10000\n") << "nothing left to erase";
}

TEST_F(StatusDrawingTest, NothingIsDrawnWhereStandardErrorIsNotATerminal) {
  frame::Console console(stdin, shared_, frame::Encoding::utf8, run_clock_, "test");
  // Where a run would show the line if standard error were this file.
  console.status_line().show_on(frame::status_line_terminal({}, shared_), clock_.reader());
  console.status_line().begin(10, "squares");
  clock_.advance(std::chrono::seconds(5));
  console.show_progress(5, 100);
  console.print_text("done\n");
  console.flush();
  console.status_line().end();
  EXPECT_EQ(shared_text(), "done\n");
}

// The status line on a pipe standing for the terminal, read as it arrives, while the console
// prints to a file of its own; the clock is the test's.
class StatusTickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    from_terminal_ = ends[0];
    terminal_ = ::fdopen(ends[1], "w");
    output_ = std::tmpfile();
    ASSERT_NE(terminal_, nullptr);
    ASSERT_NE(output_, nullptr);
    console_.emplace(stdin, output_, frame::Encoding::utf8, run_clock_, "test");
    console_->status_line().show_on(terminal_, clock_.reader());
  }
  void TearDown() override {
    console_.reset();
    std::fclose(terminal_);
    std::fclose(output_);
    ::close(from_terminal_);
  }

  // What reaches the terminal: `size` bytes, or fewer if they take more than `limit` of real
  // time to come.
  std::string drawn(std::size_t size, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string text;
    while (text.size() < size) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd terminal{from_terminal_, POLLIN, 0};
      if (::poll(&terminal, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) != 1) {
        break;
      }
      char bytes[256];
      const ::ssize_t count =
          ::read(from_terminal_, bytes, std::min(sizeof bytes, size - text.size()));
      if (count <= 0) break;
      text.append(bytes, static_cast<std::size_t>(count));
    }
    return text;
  }
  std::string drawn(std::string_view expected) { return drawn(expected.size()); }
  // What has reached the terminal so far.
  std::string drawn_so_far() { return drawn(4096, std::chrono::milliseconds(0)); }

  // Gives the ticker the time to draw, were it to: until it has looked at the clock twice more
  // (so that a look begun after what the test did before has ended), or a second and a half, in
  // which a ticker that redraws at least once a second has drawn.
  void give_the_ticker_time() {
    const std::int64_t before = clock_.readings();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (clock_.readings() < before + 2 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  static constexpr std::string_view erased = "\r\033[K";

  int from_terminal_ = -1;
  std::FILE* terminal_ = nullptr;
  std::FILE* output_ = nullptr;
  frame::test_support::FakeClock run_clock_;
  ManualClock clock_;
  std::optional<frame::Console> console_;
};

// Items 0 to 4 find one square each; item 3 waits at a gate the test opens, as an item that
// searches for minutes would keep the run there.
struct GatedSearch {
  using Item = int;
  using Found = std::int64_t;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Found>;
  static constexpr std::uint32_t revision = 1;

  std::vector<int> items() const { return {0, 1, 2, 3, 4}; }
  template <class Sink>
  Flow run(const int& item, Sink& sink) {
    if (item == 3) {
      *waiting = true;
      // Bounded, so that a failing test still ends.
      for (int k = 0; k < 30'000 && !*open; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return sink(std::int64_t{item});
  }

  std::atomic<bool>* waiting;
  std::atomic<bool>* open;
};

TEST_F(StatusTickerTest, TheLineMovesOnWhileAnItemRunsWithNoItemCommitted) {
  std::atomic<bool> waiting{false};
  std::atomic<bool> open{false};
  std::thread run([&] {
    auto ignore = [](const std::int64_t&) { return Flow::go_on; };
    frame::search::run_journalled(GatedSearch{&waiting, &open}, ignore, nullptr, &*console_, 1);
  });
  for (int k = 0; k < 5'000 && !waiting; ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(waiting) << "item 3 never ran";
  // Items 0, 1 and 2 were committed at 0 s; item 3 runs on and on.
  clock_.advance(std::chrono::seconds(2));
  const std::string at_2s =
      std::string(erased) + "3/5 items (60.0%), 3 squares, 0:00:02 elapsed, about 0:00:01 left";
  EXPECT_EQ(drawn(at_2s), at_2s);
  clock_.advance(std::chrono::seconds(58));
  const std::string at_1min =
      std::string(erased) + "3/5 items (60.0%), 3 squares, 0:01:00 elapsed, about 0:00:40 left";
  EXPECT_EQ(drawn(at_1min), at_1min);
  open = true;
  run.join();
}

TEST_F(StatusTickerTest, TheTickerLeavesTheLineOffWhileOutputWaitsToBeFlushed) {
  frame::StatusLine& line = console_->status_line();
  line.begin(10, "squares");
  console_->show_progress(2, 30);
  clock_.advance(std::chrono::seconds(1));
  const std::string at_1s =
      std::string(erased) + "2/10 items (20.0%), 30 squares, 0:00:01 elapsed, about 0:00:04 left";
  ASSERT_EQ(drawn(at_1s), at_1s);
  // Printed, not yet flushed: the line comes off at once and stays off.
  console_->print_text("No. 1\n");
  EXPECT_EQ(drawn(erased), erased);
  clock_.advance(std::chrono::seconds(1));
  give_the_ticker_time();
  EXPECT_EQ(drawn_so_far(), "") << "drawn over output still in the buffer";
  // Once the output is out, the next look draws the line again.
  console_->flush();
  const std::string at_2s =
      std::string(erased) + "2/10 items (20.0%), 30 squares, 0:00:02 elapsed, about 0:00:08 left";
  EXPECT_EQ(drawn(at_2s), at_2s);
  line.end();
}

TEST_F(StatusTickerTest, TheTickerStopsWhenTheSearchEnds) {
  frame::StatusLine& line = console_->status_line();
  line.begin(10, "squares");
  console_->show_progress(2, 30);
  clock_.advance(std::chrono::seconds(1));
  const std::string at_1s =
      std::string(erased) + "2/10 items (20.0%), 30 squares, 0:00:01 elapsed, about 0:00:04 left";
  ASSERT_EQ(drawn(at_1s), at_1s);
  line.end();
  EXPECT_EQ(drawn(erased), erased);
  const std::int64_t readings = clock_.readings();
  clock_.advance(std::chrono::seconds(5));
  give_the_ticker_time();
  EXPECT_EQ(clock_.readings(), readings) << "the clock still read";
  EXPECT_EQ(drawn_so_far(), "");
}

// The items a console's searches searched in this process, with a terminal or without: a run
// stopped within item 17 searched items 0 to 16; one resumed from its journal searched items 17
// to 119, and one run again from the whole journal searched nothing more.
TEST(StatusLineTest, CountsTheItemsSearchedInThisProcessLessThoseResumed) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("items-searched-" + std::to_string(::getpid()) + ".journal");
  for (const bool with_terminal : {false, true}) {
    std::filesystem::remove(path);
    frame::test_support::FakeClock run_clock;
    ManualClock clock;
    std::FILE* terminal = std::tmpfile();
    ASSERT_NE(terminal, nullptr);
    const auto run = [&](frame::Console& console, std::size_t stop_after) {
      std::size_t squares = 0;
      auto count = [&](const std::int64_t&) {
        return ++squares == stop_after ? Flow::stop : Flow::go_on;
      };
      frame::search::Journal journal(path.string(), "items-searched");
      journal.set_checkpoint_interval({});
      frame::search::run_journalled(CountingSearch(120), count, &journal, &console, 1);
    };
    {
      frame::Console stopped(stdin, terminal, frame::Encoding::utf8, run_clock, "test");
      frame::Console resumed(stdin, terminal, frame::Encoding::utf8, run_clock, "test");
      if (with_terminal) {
        stopped.status_line().show_on(terminal, clock.reader());
        resumed.status_line().show_on(terminal, clock.reader());
      }
      // Items 0 to 16 find 0 + 1 + ... + 6, 0 + ... + 6, 0 + 1 + 2: 45 squares; item 17 finds 3.
      run(stopped, 46);
      EXPECT_EQ(stopped.status_line().items_searched(), 17U) << with_terminal;
      run(resumed, 0);
      EXPECT_EQ(resumed.status_line().items_searched(), 120U - 17) << with_terminal;
      run(resumed, 0);
      EXPECT_EQ(resumed.status_line().items_searched(), 120U - 17) << with_terminal;
    }
    std::fclose(terminal);
  }
  std::filesystem::remove(path);
}

// A tally of 3 cubes, reported by each of 4 items: 12 cubes, not 4 squares.
struct Tally {
  std::int64_t cubes;
};
struct TallySearch {
  using Item = int;
  using Found = Tally;
  static constexpr frame::search::Counted<Tally> counted{
      .noun = "cubes", .objects = [](const Tally& tally) { return tally.cubes; }};
  static constexpr std::uint32_t revision = 1;
  std::vector<int> items() const { return {0, 1, 2, 3}; }
  template <class Sink>
  Flow run(const int&, Sink& sink) {
    return sink(Tally{3});
  }
};

TEST(StatusLineTest, ARunShowsWhatItsSearchCountsFromItsOwnDeclaration) {
  std::FILE* terminal = std::tmpfile();
  ASSERT_NE(terminal, nullptr);
  std::chrono::steady_clock::time_point now{};
  frame::test_support::FakeClock run_clock;
  {
    frame::Console console(stdin, terminal, frame::Encoding::utf8, run_clock, "test");
    console.status_line().show_on(terminal, [&] { return now += std::chrono::seconds(1); });
    auto ignore = [](const Tally&) { return Flow::go_on; };
    frame::search::run(TallySearch(), ignore, &console, 1);
  }
  std::rewind(terminal);
  char text[512] = {};
  const std::size_t read = std::fread(text, 1, sizeof text - 1, terminal);
  std::fclose(terminal);
  const std::string drawn(text, read);
  EXPECT_NE(drawn.find("4/4 items (100.0%), 12 cubes"), std::string::npos) << drawn;
  EXPECT_EQ(drawn.substr(drawn.size() - 4), "\r\033[K") << "erased at the end";
}

TEST(MessagePiecesTest, AMessageTravelsInPiecesAndIsPutTogetherAgain) {
  using frame::search::ranks::Assembly;
  std::vector<std::byte> message(1000);
  for (std::size_t k = 0; k < message.size(); ++k) message[k] = static_cast<std::byte>(k * 7);
  for (const std::size_t piece :
       {std::size_t{16}, std::size_t{100}, std::size_t{1008}, std::size_t{5000}}) {
    const auto first = frame::search::ranks::first_piece(message, piece);
    const auto later = frame::search::ranks::later_pieces(message, piece);
    EXPECT_LE(first.size(), piece);
    Assembly assembly;
    ASSERT_TRUE(assembly.begin(first));
    for (const auto part : later) {
      EXPECT_LE(part.size(), piece);
      EXPECT_FALSE(assembly.whole());
      ASSERT_TRUE(assembly.add(part));
    }
    EXPECT_TRUE(assembly.whole()) << piece;
    EXPECT_EQ(assembly.message(), message) << piece;
    EXPECT_EQ(later.size(), piece >= 1008 ? 0U : (1000 - (piece - 8) + piece - 1) / piece);
  }
  Assembly empty;
  ASSERT_TRUE(empty.begin(frame::search::ranks::first_piece({}, 16)));
  EXPECT_TRUE(empty.whole());
  EXPECT_FALSE(Assembly().begin(std::vector<std::byte>(3)));
}

}  // namespace
