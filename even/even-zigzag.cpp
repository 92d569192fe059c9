// even-zigzag: reads an order N = 4m and prints a magic square of it: the first half of the
// numbers runs down the square in a zig-zag of half rows, the second half up from the
// bottom-right corner into the cells left empty, and two exchanges between the bottom rows mend
// the sums of two columns.
#include "even/doubly_even.hpp"
#include "even/square_table.hpp"
#include "frame/construction.hpp"
#include "frame/grid.hpp"

namespace even_zigzag {

namespace {

constexpr frame::ConstructionTexts texts{
    .order_prompt = " 全偶数 Ｎ＝4 m  ＞＞＞ ",
    .order_heading = "\n %2d 次の魔方陣 \n\n",
    .closing_first_line = "\n  Please  input  any  number  and  push  Enter key  \n\n",
    .closing_second_line = "　任意の数 Ｎ＝ ＞＞＞ ",
    .newline_after_closing_read = true,
    .newline_after_order_read = false,
};

}  // namespace

void run(frame::Console& console) {
  frame::run_construction(
      console, texts, frame::largest_square_order,
      [](frame::Console& out, int n) { even::print_square(out, even::zigzag(n), n); });
}

}  // namespace even_zigzag
