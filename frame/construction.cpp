/*
 * Takes a construction program from its order prompt to its closing prompt, with the caller
 * supplying the texts and the function that prints the square. The order stays 64 bits wide until
 * both range checks have passed, then goes as an int to the memory check, the heading and the
 * printer. A refused order skips those steps but still reaches the closing prompt.
 */
#include "frame/construction.hpp"

#include <limits>
#include <string>

#include "frame/memory.hpp"

namespace frame {

std::optional<int> read_construction_order(Console& console, Text order_prompt,
                                           bool newline_after_read, std::int64_t largest_order) {
  const std::int64_t order = console.read_order(order_prompt);
  if (newline_after_read) console.print("\n");
  // Zero and negative orders pass as long as an int holds them; the printer then has no rows to
  // print.
  if (order > largest_order) {
    console.print("\n Order %lld is out of range: this program builds orders up to %lld.\n",
                  static_cast<long long>(order), static_cast<long long>(largest_order));
    return std::nullopt;
  }
  if (order < std::numeric_limits<int>::min()) {
    console.print("\n Order %lld is out of range: an order below %d cannot be read.\n",
                  static_cast<long long>(order), std::numeric_limits<int>::min());
    return std::nullopt;
  }
  return static_cast<int>(order);
}

void require_memory_for_tables(int n, int tables) {
  if (n < 1 || tables < 1) return;
  // Widened before the sum and the products, which could overflow an int. With 4-byte ints, one
  // table of order 48 counts as 50 * 50 * 4 = 10000 bytes.
  const auto side = static_cast<std::uint64_t>(n) + 2;
  const std::uint64_t bytes = static_cast<std::uint64_t>(tables) * side * side * sizeof(int);
  const std::string what = "order " + std::to_string(n);
  require_memory(bytes, available_memory_bytes(), what.c_str());
}

void run_construction(Console& console, const ConstructionTexts& texts, std::int64_t largest_order,
                      const SquarePrinter& print_square, int tables) {
  const std::optional<int> n = read_construction_order(
      console, texts.order_prompt, texts.newline_after_order_read, largest_order);
  if (n) {
    require_memory_for_tables(*n, tables);
    console.print(texts.order_heading, *n);
    console.flush();  // the heading shows while a large square is being built
    print_square(console, *n);
    console.print("\n");
  }
  console.closing_prompt(texts.closing_first_line, texts.closing_second_line,
                         texts.newline_after_closing_read);
}

}  // namespace frame
