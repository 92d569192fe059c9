// odd-knight-walk: reads an odd order N and prints the magic square of the knight's
// walk: 1 in the middle of the bottom row, each next number two up and one left (wrapping), and
// on a collision the cell directly above the previous one.
#include "frame/construction.hpp"
#include "frame/grid.hpp"
#include "odd/walks.hpp"

namespace odd_knight_walk {

namespace {

constexpr frame::ConstructionTexts texts{
    .order_prompt = " 奇数 Ｎ＝ ＞＞＞ ",
    .order_heading = "\n %2d 次の魔方陣 \n\n",
    .closing_first_line = "\n  Please  input  any  number  and  push  Enter  key  \n\n",
    .closing_second_line = "　任意の数 Ｎ＝＞＞＞ ",
    .newline_after_closing_read = true,
    .newline_after_order_read = false,
};

}  // namespace

void run(frame::Console& console) {
  frame::run_construction(console, texts, frame::largest_square_order,
                          [](frame::Console& out, int n) {
                            frame::Grid grid(n);
                            odd::knight_walk(grid);
                            frame::print_grid(out, grid, 4);
                          });
}

}  // namespace odd_knight_walk
