// A line on standard error for a person waiting on a long search: items done, squares (or cubes)
// so far, time elapsed and time left. The console owns it: shown only when standard error is a
// terminal, and taken off before anything is written to standard output, which never carries it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace frame {

// The item count of a search whose items are not counted in advance.
inline constexpr std::size_t unknown_item_count = SIZE_MAX;

// Where a search stands.
struct Progress {
  std::size_t items_done = 0;
  std::size_t items = unknown_item_count;
  std::int64_t objects = 0;  // squares or cubes found so far
  std::string_view noun = "squares";
  // What a journal gave back before this run searched anything: counted in the totals, not in
  // the rate or the time left.
  std::size_t items_resumed = 0;
  std::int64_t objects_resumed = 0;
};

// The line's text, e.g. "412/2016 items (20.4%), 1,234,567 squares, 0:01:23 elapsed, about
// 0:05:25 left"; before the first item of this run is done, the rate instead of the time left.
// With an unknown item count, e.g. "412 items, 1,234,567 squares, 0:01:23 elapsed, 14,874
// squares/s". `elapsed` is the time this run has searched.
std::string status_text(const Progress& progress, std::chrono::steady_clock::duration elapsed);

class StatusLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // Shown nowhere until `show_on`.
  StatusLine() = default;
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  // Draws on `terminal` from now on (none: never), reading the time from `clock`.
  void show_on(std::FILE* terminal, Clock clock = std::chrono::steady_clock::now);

  // A search begins, and its clock with it; a search has ended: no line until the next begins.
  void begin(std::size_t items, std::string_view noun);
  void end();

  // What a journal gave back: the search goes on from there, and its rate counts from here.
  void resume(std::size_t items_done, std::int64_t objects);

  // Whether a draw is due: not in the first second of a search, then at most four times a
  // second.
  bool due();
  void draw(std::size_t items_done, std::int64_t objects);

  // Takes the line off the terminal; the next draw puts it back.
  void erase();
  bool shown() const { return shown_; }

 private:
  std::FILE* terminal_ = nullptr;
  Clock clock_;
  bool running_ = false;
  Progress progress_;
  std::chrono::steady_clock::time_point start_{};
  std::chrono::steady_clock::time_point last_drawn_{};
  bool shown_ = false;
};

}  // namespace frame
