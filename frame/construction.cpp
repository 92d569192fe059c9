#include "frame/construction.hpp"

#include <limits>

namespace frame {

void run_construction(Console& console, const ConstructionTexts& texts, std::int64_t largest_order,
                      const SquarePrinter& print_square) {
  const std::int64_t order = console.read_order(texts.order_prompt);
  if (texts.newline_after_order_read) console.print("\n");
  if (order > largest_order || order < std::numeric_limits<int>::min()) {
    console.print("\n Order %lld is out of range: this program builds orders up to %lld.\n",
                  static_cast<long long>(order), static_cast<long long>(largest_order));
  } else {
    const int n = static_cast<int>(order);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    console.print(texts.order_heading, n);
#pragma GCC diagnostic pop
    print_square(console, n);
    console.print("\n");
  }
  console.closing_prompt(texts.closing_first_line, texts.closing_second_line,
                         texts.newline_after_closing_read);
}

}  // namespace frame
