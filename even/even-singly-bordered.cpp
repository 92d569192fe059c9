// even-singly-bordered: reads an order N = 4m + 2 and prints a magic square of it: a border of
// the numbers 1..2N - 2 and their complements around an inner square of order 4m, built in
// natural order with the block pattern of complements.
#include "even/singly_even.hpp"
#include "even/square_table.hpp"
#include "frame/construction.hpp"
#include "frame/grid.hpp"

namespace even_singly_bordered {

namespace {

constexpr frame::ConstructionTexts texts{
    .order_prompt = " 半偶数 Ｎ＝4m+2  ＞＞＞ ",
    .order_heading = "\n %2d 次の魔方陣\n\n",
    .closing_first_line = "\n  Please  input  any  number  and  push  Enter key  \n\n",
    .closing_second_line = "　任意の数 Ｎ＝ ＞＞＞ ",
    .newline_after_closing_read = true,
    .newline_after_order_read = false,
};

}  // namespace

void run(frame::Console& console) {
  frame::run_construction(
      console, texts, frame::largest_square_order,
      [](frame::Console& out, int n) { even::print_square(out, even::singly_bordered(n), n); });
}

}  // namespace even_singly_bordered
