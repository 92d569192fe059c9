#include "frame/construction.hpp"

#include <limits>

namespace frame {

std::optional<int> read_construction_order(Console& console, const char* order_prompt,
                                           bool newline_after_read, std::int64_t largest_order) {
  const std::int64_t order = console.read_order(order_prompt);
  if (newline_after_read) console.print("\n");
  if (order > largest_order || order < std::numeric_limits<int>::min()) {
    console.print("\n Order %lld is out of range: this program builds orders up to %lld.\n",
                  static_cast<long long>(order), static_cast<long long>(largest_order));
    return std::nullopt;
  }
  return static_cast<int>(order);
}

}  // namespace frame
