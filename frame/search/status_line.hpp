// A line on standard error for a person waiting on a long search: items done, squares so far,
// time elapsed and time left. Shown only when standard error is a terminal; standard output is
// never touched.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace frame {
class Console;
}

namespace frame::search {

// The item count of a search whose items are not counted in advance.
inline constexpr std::size_t unknown_item_count = SIZE_MAX;

// The line's text, e.g. "412/2016 items (20.4%), 1,234,567 squares, 0:01:23 elapsed, about
// 0:05:25 left"; before the first item is done, the rate of squares instead of the time left.
// With an unknown item count, e.g. "412 items, 1,234,567 squares, 0:01:23 elapsed, 14,874
// squares/s".
std::string status_text(std::size_t items_done, std::size_t items, std::int64_t squares,
                        std::chrono::steady_clock::duration elapsed);

class StatusLine {
 public:
  // Draws on `terminal` (none: the line is never shown) the progress through `items` items.
  StatusLine(std::FILE* terminal, std::size_t items);
  // On standard error when it is a terminal.
  explicit StatusLine(std::size_t items);
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;
  ~StatusLine();

  // Redraws the line when it is due: not in the first second, then at most four times a
  // second. The console's output is flushed first, so that the program's own text is never
  // written after the line.
  void update(std::size_t items_done, std::int64_t squares, Console& console);

  // Takes the line off the terminal; the next update draws it again.
  void erase();

 private:
  std::FILE* terminal_;
  std::size_t items_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_drawn_ = start_;
  bool shown_ = false;
};

}  // namespace frame::search
