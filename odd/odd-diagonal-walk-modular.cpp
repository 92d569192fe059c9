// odd-diagonal-walk-modular: the square of odd-diagonal-walk, built by a place-then-advance
// loop in which every move wraps around the square.
#include "frame/construction.hpp"
#include "frame/grid.hpp"
#include "odd/walks.hpp"

namespace odd_diagonal_walk_modular {

namespace {

constexpr frame::ConstructionTexts texts{
    .order_prompt = "奇数 Ｎ＝＞＞＞ ",
    .order_heading = "%2d 次の魔方陣\n\n",
    .closing_first_line = "\n  Please  input  any  number  and  push  Enter key  \n\n",
    .closing_second_line = " 任意の数 Ｎ＝　＞＞＞ ",
    .newline_after_closing_read = false,
    .newline_after_order_read = true,
};

}  // namespace

void run(frame::Console& console) {
  frame::run_construction(console, texts, frame::largest_square_order,
                          [](frame::Console& out, int n) {
                            frame::Grid grid(n);
                            odd::diagonal_walk_modular(grid);
                            frame::print_grid(out, grid, 4);
                          });
}

}  // namespace odd_diagonal_walk_modular
