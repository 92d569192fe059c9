// Where the four cube programs take their counts, in the serial order: each value's counts are
// added up, and once the value closes its count line is printed and its count goes to the
// total. A program that announces every 10,000th cube prints a progress line first for each
// multiple of the progress period that the value's running count passes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "cube4/layers.hpp"
#include "frame/console.hpp"
#include "frame/search/search.hpp"

namespace cube4 {

// `count_line(count, value)` prints the line of a closed value; `progress_line(n, value)`, when
// given, the line of the n-th cube, and the run stops after the line of `last_progress_line`
// (0: none stops it).
template <class CountLine, class ProgressLine = std::nullptr_t>
class CountLines {
 public:
  CountLines(frame::Console& console, CountLine count_line, ProgressLine progress_line = nullptr,
             std::int64_t last_progress_line = 0)
      : console_(console),
        count_line_(count_line),
        progress_line_(progress_line),
        last_progress_line_(last_progress_line) {}

  frame::search::Flow operator()(const ValueCount& found) {
    if constexpr (!std::is_same_v<ProgressLine, std::nullptr_t>) {
      // The numbers of the cubes in between were announced as the serial search met them.
      constexpr std::int64_t period = frame::search::progress_period;
      for (std::int64_t n = (count_ / period + 1) * period; n <= count_ + found.count;
           n += period) {
        progress_line_(n, found.value);
        console_.flush();
        if (n == last_progress_line_) return frame::search::Flow::stop;
      }
    }
    count_ += found.count;
    if (found.closes_value) {
      count_line_(count_, found.value);
      console_.flush();
      total_ += count_;
      count_ = 0;
    }
    return frame::search::Flow::go_on;
  }

  // The counts of the values closed so far.
  std::int64_t total() const { return total_; }

 private:
  frame::Console& console_;
  CountLine count_line_;
  ProgressLine progress_line_;
  std::int64_t last_progress_line_;
  std::int64_t count_ = 0;
  std::int64_t total_ = 0;
};

}  // namespace cube4
