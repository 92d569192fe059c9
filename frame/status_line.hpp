// A line on standard error for a person waiting on a long search: items done, squares (or cubes)
// so far, time elapsed and time left. The console owns it: shown only when standard error is a
// terminal, and taken off before anything is written to standard output, which never carries it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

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

// The line on the terminal for the searches of one console. Besides the progress the committing
// end reports, a ticker thread redraws it while a search runs, so that its elapsed time and rate
// move on through an item that takes minutes. Standard output and the line usually share one
// terminal: the console tells the line when it has written output it has not yet flushed, and
// the line is never drawn over such output.
class StatusLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // Shown nowhere until `show_on`.
  StatusLine() = default;
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  // Draws on `terminal` from now on (none: never), reading the time from `clock`; the ticker
  // reads it too, from its own thread. Given before the console prints anything, and between
  // searches.
  void show_on(std::FILE* terminal, Clock clock = std::chrono::steady_clock::now);

  // A search begins, and its clock with it (and, on a terminal, the ticker); a search has
  // ended: the ticker stops and no line is drawn until the next begins.
  void begin(std::size_t items, std::string_view noun);
  void end();

  // What a journal gave back: the search goes on from there, and its rate counts from here.
  void resume(std::size_t items_done, std::int64_t objects);

  // Where the search stands now; whether a draw is due (a search runs on a terminal, its first
  // second has passed and the line was not drawn in the last quarter of a second).
  bool record(std::size_t items_done, std::int64_t objects);
  // Draws the progress last recorded when a draw is due and no output waits to be flushed.
  void draw_when_due();

  // The items this line's searches have searched in this process: items done less those given
  // back by a journal, over every search begun on it.
  std::size_t items_searched() const;

  // The console's side. Whether the console must report its output: a terminal is set.
  bool watches_output() const { return watching_.load(std::memory_order_relaxed); }
  // Standard output holds bytes not yet flushed: the line is taken off and stays off.
  void output_written();
  // Standard output has been flushed: the line may be drawn again.
  void output_flushed();

 private:
  // Under the lock. The time now when a draw is due.
  std::optional<std::chrono::steady_clock::time_point> due_now();
  void draw(std::chrono::steady_clock::time_point now);
  void erase();
  std::size_t items_searched_now() const;
  // The ticker's thread: draws when due and no output is pending, until the search ends.
  void tick(std::stop_token stop);

  // Guards what follows, but for `watching_` and the ticker itself. `output_pending_` changes
  // under it too, always on the console's thread, which alone reads it without the lock.
  mutable std::mutex mutex_;
  std::condition_variable_any ticks_;
  std::FILE* terminal_ = nullptr;
  Clock clock_;
  bool searching_ = false;
  Progress progress_;
  std::size_t items_searched_before_ = 0;  // by the searches that have ended
  std::chrono::steady_clock::time_point start_{};
  std::chrono::steady_clock::time_point last_drawn_{};
  bool shown_ = false;
  std::atomic<bool> output_pending_{false};
  // Set with the terminal; read by the console at every write.
  std::atomic<bool> watching_{false};
  // Last, so that it is stopped before anything it reads is destroyed.
  std::jthread ticker_;
};

}  // namespace frame
