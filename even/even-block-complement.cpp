// even-block-complement: reads an order N = 4m and prints a magic square of it: the numbers
// in natural order, then the off-diagonal cells of every 4 x 4 block replaced by their
// complements through exchanges with their mirror cells.
#include "even/doubly_even.hpp"
#include "even/square_table.hpp"
#include "frame/construction.hpp"
#include "frame/grid.hpp"

namespace even_block_complement {

namespace {

constexpr frame::ConstructionTexts texts{
    .order_prompt = " 全偶数 Ｎ＝ 4 m  ＞＞＞ ",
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
      [](frame::Console& out, int n) { even::print_square(out, even::block_complement(n), n); });
}

}  // namespace even_block_complement
