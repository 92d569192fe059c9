// odd-panmagic-formula: reads an odd order N not divisible by 3 and prints a pan-magic
// square computed cell by cell: every row, column and broken diagonal reaches the magic constant.
#include "frame/construction.hpp"
#include "odd/formulas.hpp"

namespace odd_panmagic_formula {

namespace {

constexpr frame::ConstructionTexts texts{
    .order_prompt = " ３の倍数でない奇数 Ｎ＝ ＞＞＞  ",
    .order_heading = "\n %2d 次の魔方陣 \n\n",
    .closing_first_line = "\n  Please  input  any  number  and  push  Enter key  \n\n",
    .closing_second_line = "　任意の数 Ｎ＝ ＞＞＞ ",
    .newline_after_closing_read = true,
};

}  // namespace

void run(frame::Console& console) {
  frame::run_construction(
      console, texts, frame::largest_square_order,
      [](frame::Console& out, int n) { odd::print_formula_square(out, n, odd::panmagic_formula); },
      /*tables=*/0);
}

}  // namespace odd_panmagic_formula
