// The run of a 4 x 4 listing program: the clock, every square under its running number the
// moment the search finds it, the end line, the seconds line and the closing prompt.
#pragma once

#include <cstdint>

#include "frame/console.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"
#include "frame/search/search.hpp"
#include "sq4/board.hpp"

namespace sq4 {

struct ListingTexts {
  frame::Format<int> square_heading;      // takes the running number
  frame::Format<int, int, int, int> row;  // one row of the square, columns 1 to 4
  frame::Text end_line;                   // empty where the program has none
  frame::Format<int> seconds_line;        // takes the seconds
  frame::Text closing_first_line;
  frame::Text closing_second_line = "";  // set for the two-line closing prompt
  bool newline_after_closing_read = false;
};

// Every square of `search` under its running number.
template <frame::search::Search S>
void run_listing(frame::Console& console, const ListingTexts& texts, const S& search) {
  console.start_clock();
  auto sink = frame::search::counting_sink<Square>(
      console, 1, [&texts](frame::Console& out, std::int64_t running_number, const Square& s) {
        out.print(texts.square_heading, static_cast<int>(running_number));
        for (int r = 1; r <= order; ++r) out.print(texts.row, s(r, 1), s(r, 2), s(r, 3), s(r, 4));
      });
  frame::search::run(search, sink, &console);
  console.print_text(texts.end_line);
  console.print_seconds(texts.seconds_line);
  if (texts.closing_second_line.empty()) {
    console.closing_prompt(texts.closing_first_line);
  } else {
    console.closing_prompt(texts.closing_first_line, texts.closing_second_line,
                           texts.newline_after_closing_read);
  }
}

}  // namespace sq4
