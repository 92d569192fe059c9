// The run of a 6 x 6 type search: the clock, the listing of the completions of the line through
// the 1, the search with a progress block every 10,000 squares and a line at every carry of the
// counter chain, the counters, the end line, the seconds line and the closing prompt.
#pragma once

#include <cstdint>

#include "frame/console.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"
#include "sq6/completions.hpp"
#include "sq6/square.hpp"
#include "sq6/square_counter.hpp"

namespace sq6 {

struct TypeSearchTexts {
  frame::Text table_heading;       // empty: none
  frame::Format<int> table_entry;  // takes the entry's number
  bool table_shows_the_one;        // the entry begins with the 1
  frame::Format<int> table_number;
  frame::Text table_end;                            // after the last entry
  frame::Format<int> progress_line;                 // takes s2
  frame::Format<int, int, int, int, int, int> row;  // one row of the square
  frame::Text after_square;
  frame::Format<int> progress_seconds_line;
  frame::Format<int> s3_line;
  frame::Format<int> s4_line;
  frame::Format<int> s5_line;
  frame::Format<int> carry_seconds_line;
  frame::Format<int, int, int, int, int> counters_line;  // s5, s4, s3, s2, s
  frame::Text end_line;
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

template <const TypeSearchTexts& texts>
void print_completion_table(frame::Console& console) {
  if constexpr (!texts.table_heading.empty()) console.print_text(texts.table_heading);
  const auto& table = completions_of_one();
  for (std::size_t n = 0; n < table.size(); ++n) {
    console.print(texts.table_entry, static_cast<int>(n + 1));
    if constexpr (texts.table_shows_the_one) console.print(texts.table_number, 1);
    for (const std::int8_t v : table[n].numbers) console.print(texts.table_number, int{v});
    console.print_text("\n");
  }
  if constexpr (!texts.table_end.empty()) console.print_text(texts.table_end);
}

template <const TypeSearchTexts& texts>
void print_square(frame::Console& console, const Square& square) {
  for (int r = 1; r <= order; ++r) {
    console.print(texts.row, square.at(r, 1), square.at(r, 2), square.at(r, 3), square.at(r, 4),
                  square.at(r, 5), square.at(r, 6));
  }
  console.print_text(texts.after_square);
}

// The progress block of every 10,000th square, and the lines of the carries it makes.
template <const TypeSearchTexts& texts>
void print_progress_block(frame::Console& console, std::int64_t running_number,
                          const Square& square) {
  const Carries carried = carries(running_number);
  console.print(texts.progress_line, carried.s2);
  print_square<texts>(console, square);
  console.print_seconds(texts.progress_seconds_line);
  for (const auto& [shown, line] :
       {std::pair{carried.s3, texts.s3_line}, std::pair{carried.s4, texts.s4_line},
        std::pair{carried.s5, texts.s5_line}}) {
    if (shown == 0) break;
    console.print(line, shown);
    console.print_seconds(texts.carry_seconds_line);
  }
}

// With a last square, the run ends there as if the search had found no more: the beginning of
// a run, for tests.
template <class Search, const TypeSearchTexts& texts>
void run_type_search(frame::Console& console,
                     std::int64_t last_square = frame::search::to_the_end) {
  console.start_clock();
  print_completion_table<texts>(console);
  auto sink = frame::search::counting_sink<Square>(console, frame::search::progress_period,
                                                   print_progress_block<texts>);
  frame::search::run_until(Search(), sink, &console, last_square);
  const CounterChain chain = counter_chain(sink.count());
  console.print(texts.counters_line, chain.s5, chain.s4, chain.s3, chain.s2, chain.s);
  console.print_text(texts.end_line);
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

}  // namespace sq6
