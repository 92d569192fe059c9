// The run of a type search: the clock, the title where the program has one, the search with a
// progress block every 10,000 squares, the end line, the total, the seconds line and the closing
// prompt.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/console.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"
#include "sq5/square.hpp"

namespace sq5 {

struct TypeSearchTexts {
  frame::Text title;                                       // empty: none
  frame::Format<int> number_line;                          // takes the running number
  frame::Format<int, int, int, int, int> row;              // one row of the square
  frame::Text after_block;                                 // closes the square
  std::optional<frame::Format<int>> interim_seconds_line;  // takes the seconds so far
  frame::Text end_line;
  frame::Format<int> total_line;  // takes the count of squares
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

template <const TypeSearchTexts& texts>
void print_progress_block(frame::Console& console, std::int64_t running_number,
                          const Square& square) {
  console.print(texts.number_line, static_cast<int>(running_number));
  for (int r = 1; r <= order; ++r) {
    console.print(texts.row, square.at(r, 1), square.at(r, 2), square.at(r, 3), square.at(r, 4),
                  square.at(r, 5));
  }
  console.print_text(texts.after_block);
  if constexpr (texts.interim_seconds_line.has_value()) {
    console.print_seconds(*texts.interim_seconds_line);
  }
}

// The texts are a template argument, so that a program without a title or interim seconds line
// has no test for them in its run. With a last square, the run ends there as if the search had
// found no more: the beginning of a run, for tests.
template <class Search, const TypeSearchTexts& texts>
void run_type_search(frame::Console& console,
                     std::int64_t last_square = frame::search::to_the_end) {
  console.start_clock();
  if constexpr (!texts.title.empty()) console.print_text(texts.title);
  auto sink = frame::search::counting_sink<Square>(console, frame::search::progress_period,
                                                   print_progress_block<texts>);
  frame::search::run_until(Search(), sink, &console, last_square);
  console.print_text(texts.end_line);
  console.print(texts.total_line, static_cast<int>(sink.count()));
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

}  // namespace sq5
