// cube-eleventh-order-coefficients: lists, as examples of generation coefficients for the
// auxiliary cubes of super-perfect magic cubes of order 11, the triples a < b < c with c <= 8
// none of whose ten sums and differences (a + b + c, a + b - c, a - b + c, a - b - c, a + b,
// a - b, b + c, b - c, c + a, c - a) is a multiple of 11.
#include <algorithm>
#include <array>

#include "frame/console.hpp"

namespace cube_eleventh_order_coefficients {

namespace {

constexpr frame::Text title = " 11次 超 立体完全 補助方陣の生成係数の例\n";
constexpr frame::Format<int> running_number_field = " no.%2d ";
constexpr frame::Format<int, int, int> triple_line = "   %2d %2d %2d \n";
constexpr frame::Text closing_prompt = "\n  Please  input  any  number  and  push  Enter key  \n";

constexpr int order = 11;

bool avoids_multiples_of_order(int a, int b, int c) {
  const std::array<int, 10> sums_and_differences{a + b + c, a + b - c, a - b + c, a - b - c, a + b,
                                                 a - b,     b + c,     b - c,     c + a,     c - a};
  return std::none_of(sums_and_differences.begin(), sums_and_differences.end(),
                      [](int v) { return v % order == 0; });
}

}  // namespace

void run(frame::Console& console) {
  console.print_text(title);
  int running_number = 0;
  for (int a = 1; a <= 6; ++a) {
    for (int b = a + 1; b <= 7; ++b) {
      for (int c = b + 1; c <= 8; ++c) {
        if (!avoids_multiples_of_order(a, b, c)) continue;
        ++running_number;
        console.print(running_number_field, running_number);
        console.print(triple_line, a, b, c);
      }
    }
  }
  console.closing_prompt(closing_prompt);
}

}  // namespace cube_eleventh_order_coefficients
