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
  frame::Format<int> number_line;              // takes the running number
  frame::Format<int, int, int, int, int> row;  // one row of the square
  frame::Text after_square;                    // closes each square
  frame::Format<int> total_line;               // takes the count of squares
  frame::Format<int> seconds_line;             // takes the seconds
  frame::Text closing_prompt;
};

// Every square of `member` under its running number, then the total.
inline void run_listing(frame::Console& console, const ListingTexts& texts, const Member& member) {
  console.start_clock();
  auto sink = frame::search::counting_sink<Square>(
      console, 1, [&texts](frame::Console& out, std::int64_t running_number, const Square& square) {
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
