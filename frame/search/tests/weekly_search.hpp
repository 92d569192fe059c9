// A small search for the tests of the journal: item k finds k mod 5 squares, 100 k + 1,
// 100 k + 2, ..., after a pause of its own; every item searched is counted. Its streamed form
// counts the items its streams give.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "frame/search/search.hpp"

namespace frame::search::test_support {

inline std::atomic<int> items_searched{0};
inline std::atomic<int> items_streamed{0};

class WeeklySearch {
 public:
  using Item = int;
  using Found = std::int64_t;
  static constexpr Counted<Found> counted = one_square_each<Found>;
  static constexpr std::uint32_t revision = 1;

  explicit WeeklySearch(int items, std::chrono::milliseconds pause = {})
      : items_(items), pause_(pause) {}

  std::vector<int> items() const {
    std::vector<int> all(static_cast<std::size_t>(items_));
    for (int k = 0; k < items_; ++k) all[static_cast<std::size_t>(k)] = k;
    return all;
  }

  template <class Sink>
  Flow run(const int& item, Sink& sink) {
    ++items_searched;
    if (pause_.count() > 0) std::this_thread::sleep_for(pause_);
    for (std::int64_t j = 1; j <= item % 5; ++j) {
      if (sink(100 * std::int64_t{item} + j) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

 protected:
  int item_count() const { return items_; }

 private:
  int items_;
  std::chrono::milliseconds pause_;
};

// The same items, streamed one by one: none is listed before the run.
class StreamedWeeklySearch : private WeeklySearch {
 public:
  using WeeklySearch::counted;
  using WeeklySearch::Found;
  using WeeklySearch::Item;
  using WeeklySearch::revision;
  using WeeklySearch::run;
  using WeeklySearch::WeeklySearch;

  class Stream {
   public:
    Stream(int next, int end) : next_(next), end_(end) {}
    bool next(int& item) {
      if (next_ >= end_) return false;
      ++items_streamed;
      item = next_++;
      return true;
    }

   private:
    int next_;
    int end_;
  };

  Stream item_stream() const { return {0, item_count()}; }
  Stream item_stream_after(const int& last) const { return {last + 1, item_count()}; }
};

}  // namespace frame::search::test_support
