// The run of a type search from line sets: the clock, the element table, the search with a
// progress block every 10,000 squares followed by the seconds so far, the end and total lines
// (the count as ss ten-thousands and s), the seconds line and the closing prompt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "frame/console.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/square.hpp"

namespace sq5 {

struct LineSearchTexts {
  frame::Text table_heading;
  std::optional<frame::Format<int>> with_one_line;  // takes c, the elements holding 1
  std::optional<frame::Format<int>> count_line;     // takes n, printed before the table
  frame::Format<int, int, int, int, int> table_row;
  std::optional<frame::Format<int>> count_after_table;  // takes n, printed after the table
  frame::Text after_heading;                            // before the table rows
  frame::Format<int> progress_heading;                  // takes ss
  frame::Format<int, int, int, int, int> progress_row;
  frame::Text after_progress_rows;
  frame::Format<int> interim_seconds_line;
  frame::Text before_total;
  frame::Format<int, int> total_line;  // takes ss and s
  frame::Text after_total;
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

template <const LineSearchTexts& texts>
void print_element_table(frame::Console& console, std::span<const Element> elements, int with_one) {
  console.print_text(texts.table_heading);
  const int n = static_cast<int>(elements.size());
  if constexpr (texts.with_one_line.has_value()) console.print(*texts.with_one_line, with_one);
  if constexpr (texts.count_line.has_value()) console.print(*texts.count_line, n);
  console.print_text(texts.after_heading);
  for (const Element& element : elements) {
    const auto& m = element.members;
    console.print(texts.table_row, m[0], m[1], m[2], m[3], m[4]);
  }
  if constexpr (texts.count_after_table.has_value()) console.print(*texts.count_after_table, n);
}

template <const LineSearchTexts& texts>
void print_progress_block(frame::Console& console, std::int64_t running_number,
                          const Square& square) {
  console.print(texts.progress_heading,
                static_cast<int>(running_number / frame::search::progress_period));
  for (int r = 1; r <= 5; ++r) {
    console.print(texts.progress_row, square.at(r, 1), square.at(r, 2), square.at(r, 3),
                  square.at(r, 4), square.at(r, 5));
  }
  console.print_text(texts.after_progress_rows);
  console.print_seconds(texts.interim_seconds_line);
}

// With a last square, the run ends there as if the search had found no more: the beginning of
// a run, for tests.
template <class Search, const LineSearchTexts& texts>
void run_line_search(frame::Console& console, std::span<const Element> elements, int with_one,
                     std::int64_t last_square = frame::search::to_the_end) {
  console.start_clock();
  print_element_table<texts>(console, elements, with_one);
  auto sink = frame::search::counting_sink<Square>(console, frame::search::progress_period,
                                                   print_progress_block<texts>);
  frame::search::run_until(Search(), sink, &console, last_square);
  const auto ss = static_cast<int>(sink.count() / frame::search::progress_period);
  const auto s = static_cast<int>(sink.count() % frame::search::progress_period);
  console.print_text(texts.before_total);
  console.print(texts.total_line, ss, s);
  console.print_text(texts.after_total);
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

}  // namespace sq5
