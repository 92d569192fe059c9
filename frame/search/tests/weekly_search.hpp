// A small search for the tests of the journal: item k finds k mod 5 squares, 100 k + 1,
// 100 k + 2, ..., after a pause of its own; every item searched is counted.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "frame/search/search.hpp"

namespace frame::search::testing {

inline std::atomic<int> items_searched{0};

class WeeklySearch {
 public:
  using Item = int;
  using Found = std::int64_t;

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

 private:
  int items_;
  std::chrono::milliseconds pause_;
};

}  // namespace frame::search::testing
