/*
 * Formats and draws a one-line progress report that overwrites itself in place. status_text
 * computes the whole text from its arguments alone, while StatusLine keeps the terminal, the start
 * time and whether a line is showing. update draws that text, and erase, which the destructor also
 * calls, clears whatever update left.
 */
#include "frame/search/status_line.hpp"

#include <unistd.h>

#include <cmath>

#include "frame/console.hpp"

namespace frame::search {

namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr auto first_draw = std::chrono::seconds(1);
constexpr auto redraw_interval = std::chrono::milliseconds(250);

// 1234567 as "1,234,567".
std::string with_separators(std::int64_t value) {
  const std::string digits = std::to_string(value);
  const std::size_t first = value < 0 ? 1 : 0;
  std::string text = digits.substr(0, first);
  for (std::size_t at = first; at < digits.size(); ++at) {
    // Counted from the right: 1234567 takes a comma with 6 and with 3 digits left; `at > first`
    // keeps -123456 from becoming "-,123,456".
    if (at > first && (digits.size() - at) % 3 == 0) text += ',';
    text += digits[at];
  }
  return text;
}

std::string clock_time(std::int64_t total_seconds) {
  char text[32];
  // Hours are neither padded nor capped: 5025 seconds give "1:23:45".
  std::snprintf(
      text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(total_seconds / 3600),
      static_cast<long long>(total_seconds / 60 % 60), static_cast<long long>(total_seconds % 60));
  return text;
}

}  // namespace

std::string status_text(std::size_t items_done, std::size_t items, std::int64_t squares,
                        steady_clock::duration elapsed) {
  const double elapsed_seconds = std::chrono::duration<double>(elapsed).count();
  const auto rate = [&] {
    const double per_second =
        elapsed_seconds > 0 ? static_cast<double>(squares) / elapsed_seconds : 0;
    return with_separators(static_cast<std::int64_t>(per_second)) + " squares/s";
  };
  const std::string time_taken = with_separators(squares) + " squares, " +
                                 clock_time(duration_cast<seconds>(elapsed).count()) + " elapsed, ";
  if (items == unknown_item_count) {
    return std::to_string(items_done) + " items, " + time_taken + rate();
  }
  const double fraction =
      items == 0 ? 1.0 : static_cast<double>(items_done) / static_cast<double>(items);
  char percent[16];
  std::snprintf(percent, sizeof percent, "%.1f%%", 100.0 * fraction);
  const std::string text = std::to_string(items_done) + "/" + std::to_string(items) + " items (" +
                           percent + "), " + time_taken;
  // With no item done the division below would be by zero, and with all done nothing is left to
  // estimate.
  if (items_done == 0 || items_done == items) return text + rate();
  // Assumes the remaining items go at the average pace so far: a quarter done in 60 s leaves 60 *
  // 0.75 / 0.25 = 180 s.
  const double left = elapsed_seconds * (1.0 - fraction) / fraction;
  return text + "about " + clock_time(std::llround(left)) + " left";
}

StatusLine::StatusLine(std::FILE* terminal, std::size_t items)
    : terminal_(terminal), items_(items) {}

StatusLine::StatusLine(std::size_t items)
    : StatusLine(::isatty(STDERR_FILENO) == 1 ? stderr : nullptr, items) {}

StatusLine::~StatusLine() {
  erase();
}

void StatusLine::update(std::size_t items_done, std::int64_t squares, Console& console) {
  if (terminal_ == nullptr) return;
  const auto now = steady_clock::now();
  // After an erase shown_ is false, so the next update past the first second redraws without
  // waiting for the interval.
  if (now - start_ < first_draw || (shown_ && now - last_drawn_ < redraw_interval)) return;
  console.flush();
  const std::string text = status_text(items_done, items_, squares, now - start_);
  std::fprintf(terminal_, "\r\033[K%s", text.c_str());
  std::fflush(terminal_);
  shown_ = true;
  last_drawn_ = now;
}

void StatusLine::erase() {
  // shown_ is set only past update's null check, so terminal_ is never null below.
  if (!shown_) return;
  std::fputs("\r\033[K", terminal_);
  std::fflush(terminal_);
  shown_ = false;
}

}  // namespace frame::search
