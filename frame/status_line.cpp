#include "frame/status_line.hpp"

#include <cmath>
#include <utility>

namespace frame {

namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

constexpr auto first_draw = std::chrono::seconds(1);
constexpr auto redraw_interval = std::chrono::milliseconds(250);

// 1234567 as "1,234,567".
std::string with_separators(std::int64_t value) {
  const std::string digits = std::to_string(value);
  const std::size_t first = value < 0 ? 1 : 0;
  std::string text = digits.substr(0, first);
  for (std::size_t at = first; at < digits.size(); ++at) {
    if (at > first && (digits.size() - at) % 3 == 0) text += ',';
    text += digits[at];
  }
  return text;
}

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
  const double fraction = progress.items == 0 ? 1.0
                                              : static_cast<double>(progress.items_done) /
                                                    static_cast<double>(progress.items);
  char percent[16];
  std::snprintf(percent, sizeof percent, "%.1f%%", 100.0 * fraction);
  const std::string text = std::to_string(progress.items_done) + "/" +
                           std::to_string(progress.items) + " items (" + percent + "), " +
                           time_taken;
  if (progress.items_done <= progress.items_resumed || progress.items_done >= progress.items) {
    return text + rate();
  }
  const auto done_here = static_cast<double>(progress.items_done - progress.items_resumed);
  const auto left = static_cast<double>(progress.items - progress.items_done);
  return text + "about " + clock_time(std::llround(elapsed_seconds * left / done_here)) + " left";
}

void StatusLine::show_on(std::FILE* terminal, Clock clock) {
  erase();
  terminal_ = terminal;
  clock_ = std::move(clock);
}

void StatusLine::begin(std::size_t items, std::string_view noun) {
  erase();
  running_ = terminal_ != nullptr;
  progress_ = Progress{.items = items, .noun = noun};
  if (running_) start_ = last_drawn_ = clock_();
}

void StatusLine::end() {
  erase();
  running_ = false;
}

void StatusLine::resume(std::size_t items_done, std::int64_t objects) {
  progress_.items_done = progress_.items_resumed = items_done;
  progress_.objects = progress_.objects_resumed = objects;
  if (running_) start_ = last_drawn_ = clock_();
}

bool StatusLine::due() {
  if (!running_) return false;
  const auto now = clock_();
  return now - start_ >= first_draw && (!shown_ || now - last_drawn_ >= redraw_interval);
}

void StatusLine::draw(std::size_t items_done, std::int64_t objects) {
  if (!running_) return;
  const auto now = clock_();
  progress_.items_done = items_done;
  progress_.objects = objects;
  const std::string text = status_text(progress_, now - start_);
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

}  // namespace frame
