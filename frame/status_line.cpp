/*
 * Turns the progress of a search into one line of text and keeps that line current on a terminal.
 * The caller stores its progress and may draw it, while a ticker thread started by begin redraws
 * in between; both work on the same progress, times and shown flag under one mutex. A new search
 * first ends the one before it, resume moves the base for rate and time left, and end stops the
 * ticker, wipes the line and adds to the running item total. Unflushed output keeps the line off
 * until the flush is reported.
 */
#include "frame/status_line.hpp"

#include <cmath>
#include <utility>

namespace frame {

namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

// Not in the first second of a search, then at most four times a second; the ticker looks at
// the clock as often as the line may be redrawn.
constexpr auto first_draw = std::chrono::seconds(1);
constexpr auto redraw_interval = std::chrono::milliseconds(250);

// 1234567 as "1,234,567".
std::string with_separators(std::int64_t value) {
  const std::string digits = std::to_string(value);
  // A minus sign is copied first and not counted as a digit, so -123456 gives "-123,456" and not
  // "-,123,456".
  const std::size_t first = value < 0 ? 1 : 0;
  std::string text = digits.substr(0, first);
  for (std::size_t at = first; at < digits.size(); ++at) {
    // A comma goes where the digits left are a multiple of three: in 1234567 before index 1 (six
    // left) and index 4 (three left).
    if (at > first && (digits.size() - at) % 3 == 0) text += ',';
    text += digits[at];
  }
  return text;
}

// Hours are neither padded nor wrapped into days: 3725 gives "1:02:05", 90000 gives "25:00:00".
std::string clock_time(std::int64_t total_seconds) {
  char text[32];
  std::snprintf(
      text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(total_seconds / 3600),
      static_cast<long long>(total_seconds / 60 % 60), static_cast<long long>(total_seconds % 60));
  return text;
}

}  // namespace

std::string status_text(const Progress& progress, std::chrono::steady_clock::duration elapsed) {
  const double elapsed_seconds = std::chrono::duration<double>(elapsed).count();
  const std::string noun(progress.noun);
  const auto rate = [&] {
    const auto found_here = static_cast<double>(progress.objects - progress.objects_resumed);
    const double per_second = elapsed_seconds > 0 ? found_here / elapsed_seconds : 0;
    return with_separators(static_cast<std::int64_t>(per_second)) + " " + noun + "/s";
  };
  const std::string time_taken = with_separators(progress.objects) + " " + noun + ", " +
                                 clock_time(duration_cast<seconds>(elapsed).count()) + " elapsed, ";
  if (progress.items == unknown_item_count) {
    return std::to_string(progress.items_done) + " items, " + time_taken + rate();
  }
  // A search of no items counts as complete, which avoids dividing zero by zero.
  const double fraction = progress.items == 0 ? 1.0
                                              : static_cast<double>(progress.items_done) /
                                                    static_cast<double>(progress.items);
  char percent[16];
  std::snprintf(percent, sizeof percent, "%.1f%%", 100.0 * fraction);
  const std::string text = std::to_string(progress.items_done) + "/" +
                           std::to_string(progress.items) + " items (" + percent + "), " +
                           time_taken;
  // With no item done in this run the estimate would divide by zero, and with none left there is
  // nothing to estimate.
  if (progress.items_done <= progress.items_resumed || progress.items_done >= progress.items) {
    return text + rate();
  }
  const auto done_here = static_cast<double>(progress.items_done - progress.items_resumed);
  const auto left = static_cast<double>(progress.items - progress.items_done);
  // Assumes the remaining items take as long as this run's did: 10 items in 60 s with 40 left
  // gives 240 s, "0:04:00".
  return text + "about " + clock_time(std::llround(elapsed_seconds * left / done_here)) + " left";
}

void StatusLine::show_on(std::FILE* terminal, Clock clock) {
  const std::lock_guard lock(mutex_);
  // Wipes the old terminal before the pointer to it is replaced.
  erase();
  terminal_ = terminal;
  clock_ = std::move(clock);
  watching_.store(terminal != nullptr, std::memory_order_relaxed);
}

void StatusLine::begin(std::size_t items, std::string_view noun) {
  // Called before the lock is taken, since end locks the same non-recursive mutex itself.
  end();
  {
    const std::lock_guard lock(mutex_);
    searching_ = true;
    progress_ = Progress{.items = items, .noun = noun};
    if (terminal_ == nullptr) return;
    start_ = last_drawn_ = clock_();
  }
  ticker_ = std::jthread([this](std::stop_token stop) { tick(stop); });
}

void StatusLine::end() {
  // Joined without holding the mutex: the ticker must take it again to leave its wait, so joining
  // under it would deadlock.
  if (ticker_.joinable()) {
    ticker_.request_stop();
    ticker_.join();
  }
  const std::lock_guard lock(mutex_);
  erase();
  if (!searching_) return;
  searching_ = false;
  items_searched_before_ += items_searched_now();
}

void StatusLine::resume(std::size_t items_done, std::int64_t objects) {
  const std::lock_guard lock(mutex_);
  progress_.items_done = progress_.items_resumed = items_done;
  progress_.objects = progress_.objects_resumed = objects;
  if (searching_ && terminal_ != nullptr) start_ = last_drawn_ = clock_();
}

bool StatusLine::record(std::size_t items_done, std::int64_t objects) {
  const std::lock_guard lock(mutex_);
  progress_.items_done = items_done;
  progress_.objects = objects;
  return due_now().has_value();
}

void StatusLine::draw_when_due() {
  const std::lock_guard lock(mutex_);
  if (output_pending_.load(std::memory_order_relaxed)) return;
  // Checked again here because the ticker may have drawn since record returned true.
  if (const auto now = due_now()) draw(*now);
}

std::size_t StatusLine::items_searched() const {
  const std::lock_guard lock(mutex_);
  return items_searched_before_ + (searching_ ? items_searched_now() : 0);
}

void StatusLine::output_written() {
  // Already pending, the line is off, and only this thread clears it.
  if (output_pending_.load(std::memory_order_relaxed)) return;
  // A draw under way finishes before the lock is granted and is then erased; a later one sees the
  // flag.
  const std::lock_guard lock(mutex_);
  output_pending_.store(true, std::memory_order_relaxed);
  erase();
}

void StatusLine::output_flushed() {
  if (!output_pending_.load(std::memory_order_relaxed)) return;
  const std::lock_guard lock(mutex_);
  output_pending_.store(false, std::memory_order_relaxed);
}

std::optional<std::chrono::steady_clock::time_point> StatusLine::due_now() {
  if (!searching_ || terminal_ == nullptr) return std::nullopt;
  const auto now = clock_();
  if (now - start_ < first_draw || now - last_drawn_ < redraw_interval) return std::nullopt;
  return now;
}

void StatusLine::draw(std::chrono::steady_clock::time_point now) {
  const std::string text = status_text(progress_, now - start_);
  // Returns to the first column and clears to the end of the line, so a shorter text leaves no
  // remains of a longer one.
  std::fprintf(terminal_, "\r\033[K%s", text.c_str());
  std::fflush(terminal_);
  shown_ = true;
  last_drawn_ = now;
}

void StatusLine::erase() {
  if (!shown_) return;
  std::fputs("\r\033[K", terminal_);
  std::fflush(terminal_);
  shown_ = false;
}

std::size_t StatusLine::items_searched_now() const {
  const Progress& at = progress_;
  return at.items_done > at.items_resumed ? at.items_done - at.items_resumed : 0;
}

void StatusLine::tick(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    const auto now = due_now();
    if (now && !output_pending_.load(std::memory_order_relaxed)) draw(*now);
    // Releases the mutex while waiting; the predicate is false throughout, so only the timeout or
    // a stop request ends the wait.
    ticks_.wait_for(lock, stop, redraw_interval, [] { return false; });
  }
}

}  // namespace frame
