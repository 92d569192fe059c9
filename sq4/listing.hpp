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
  const char* square_heading;  // one field: the running number
  const char* row;             // four fields: one row of the square, columns 1 to 4
  const char* end_line;        // nullptr where the program has none
  const char* seconds_line;    // one "%d" field
  const char* closing_first_line;
  const char* closing_second_line = nullptr;  // set for the two-line closing prompt
  bool newline_after_closing_read = false;
};

// Every square of `search` under its running number. The texts are a template argument so that
// the compiler checks every format against its arguments.
template <const ListingTexts& texts, frame::search::Search S>
void run_listing(frame::Console& console, const S& search) {
  console.start_clock();
  auto sink = frame::search::counting_sink<Square>(
      console, 1, [](frame::Console& out, std::int64_t running_number, const Square& s) {
        out.print(texts.square_heading, static_cast<int>(running_number));
        for (int r = 1; r <= order; ++r) out.print(texts.row, s(r, 1), s(r, 2), s(r, 3), s(r, 4));
      });
  frame::search::run(search, sink, &console);
  if (texts.end_line != nullptr) console.print_text(texts.end_line);
  console.print_seconds(texts.seconds_line);
  if (texts.closing_second_line != nullptr) {
    console.closing_prompt(texts.closing_first_line, texts.closing_second_line,
                           texts.newline_after_closing_read);
  } else {
    console.closing_prompt(texts.closing_first_line);
  }
}

}  // namespace sq4
