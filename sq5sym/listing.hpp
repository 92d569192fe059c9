// The run of a listing program: the clock, every square under its running number the moment the
// search finds it, the total, the seconds line and the closing prompt.
#pragma once

#include <cstdint>

#include "frame/console.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"
#include "sq5sym/symmetric_search.hpp"

namespace sq5sym {

struct ListingTexts {
  const char* number_line;   // one "%9d" field: the running number
  const char* row;           // five "%3d" fields: one row of the square
  const char* after_square;  // closes each square
  const char* total_line;    // one field: the count of squares
  const char* seconds_line;  // one "%d" field
  const char* closing_prompt;
};

// The texts are a template argument so that the compiler checks every format against its
// arguments.
template <const ListingTexts& texts>
void run_listing(frame::Console& console, const Member& member) {
  console.start_clock();
  auto sink = frame::search::counting_sink<Square>(
      console, 1, [](frame::Console& out, std::int64_t running_number, const Square& square) {
        out.print(texts.number_line, static_cast<int>(running_number));
        for (const auto& row : square) out.print(texts.row, row[0], row[1], row[2], row[3], row[4]);
        out.print_text(texts.after_square);
      });
  frame::search::run(SymmetricSquares(member), sink, &console);
  console.print(texts.total_line, static_cast<int>(sink.count()));
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

}  // namespace sq5sym
