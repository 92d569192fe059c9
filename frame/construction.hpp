// The run of a construction program: order prompt, order heading, the square, closing prompt.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "frame/console.hpp"

namespace frame {

// The largest order whose numbers 1..N*N fit in an int.
inline constexpr std::int64_t largest_square_order = 46340;

struct ConstructionTexts {
  Text order_prompt;
  Format<int> order_heading;  // takes N
  Text closing_first_line;
  Text closing_second_line;
  bool newline_after_closing_read;
  bool newline_after_order_read = false;  // a lone "\n" between the read and the heading
};

// Prints the rows of the square of order N (N may be 0 or negative: then there are none).
using SquarePrinter = std::function<void(Console&, int n)>;

// Prints the order prompt and reads N, then the lone "\n" where the program has one. An order
// above `largest_order`, or below what an int holds, gets a one-line message and no value.
std::optional<int> read_construction_order(Console& console, Text order_prompt,
                                           bool newline_after_read, std::int64_t largest_order);

// Refuses, before anything is built, an order whose `tables` square tables (each of order N
// with a spare row and column) would not fit in the memory still available.
void require_memory_for_tables(int n, int tables);

// Reads N and prints the heading, the square and the blank line after it, then the closing
// prompt. `tables` is the number of order-N tables the method holds at once (0 for a square
// computed row by row).
void run_construction(Console& console, const ConstructionTexts& texts, std::int64_t largest_order,
                      const SquarePrinter& print_square, int tables = 1);

}  // namespace frame
