// The run of a construction program: order prompt, order heading, the square, closing prompt.
#pragma once

#include <cstdint>
#include <functional>

#include "frame/console.hpp"

namespace frame {

// The largest order whose numbers 1..N*N fit in an int.
inline constexpr std::int64_t largest_square_order = 46340;

struct ConstructionTexts {
  const char* order_prompt;
  const char* order_heading;  // one "%2d" field, which takes N
  const char* closing_first_line;
  const char* closing_second_line;
  bool newline_after_closing_read;
  bool newline_after_order_read = false;  // a lone "\n" between the read and the heading
};

// Prints the rows of the square of order N (N may be 0 or negative: then there are none).
using SquarePrinter = std::function<void(Console&, int n)>;

// Reads N and prints the heading, the square and the blank line after it, then the closing
// prompt. An order above `largest_order`, or below what an int holds, gets a one-line message
// in place of the heading and the square.
void run_construction(Console& console, const ConstructionTexts& texts, std::int64_t largest_order,
                      const SquarePrinter& print_square);

}  // namespace frame
