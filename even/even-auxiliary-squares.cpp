// even-auxiliary-squares: reads an order N = 4m and prints a magic square of it, combined from
// an auxiliary square A of digits 1..N and its transpose B: each number is N (A - 1) + B,
// computed just before it is printed.
#include <cstddef>
#include <vector>

#include "even/doubly_even.hpp"
#include "frame/construction.hpp"
#include "frame/grid.hpp"

namespace even_auxiliary_squares {

namespace {

constexpr frame::ConstructionTexts texts{
    .order_prompt = " 全偶数 Ｎ＝4 m  ＞＞＞ ",
    .order_heading = "\n %2d 次の魔方陣 \n\n",
    .closing_first_line = "\n  Please  input  any  number  and  push  Enter key  \n\n",
    .closing_second_line = "　任意の数 Ｎ＝ ＞＞＞ ",
    .newline_after_closing_read = true,
    .newline_after_order_read = false,
};

void print_combined_square(frame::Console& console, int n) {
  if (n < 1) return;
  const frame::Grid a = even::auxiliary_square(n);
  const frame::Grid b = even::transposed(a, n);
  std::vector<int> row(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c)
      row[static_cast<std::size_t>(c - 1)] = even::combined_number(a, b, n, r, c);
    console.print_cells(row, 4);
    console.print("\n");
  }
}

}  // namespace

void run(frame::Console& console) {
  frame::run_construction(console, texts, frame::largest_square_order, print_combined_square,
                          /*tables=*/2);
}

}  // namespace even_auxiliary_squares
