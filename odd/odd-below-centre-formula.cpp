// odd-below-centre-formula: reads an odd order N and prints, cell by cell from a closed
// formula, the square that odd-below-centre-walk builds.
#include "frame/construction.hpp"
#include "odd/formulas.hpp"

namespace odd_below_centre_formula {

namespace {

constexpr frame::ConstructionTexts texts{
    .order_prompt = " 奇数 Ｎ＝ ＞＞＞ ",
    .order_heading = "\n %2d 次の魔方陣 \n\n",
    .closing_first_line = "\n  Please  input  any  number  and  push  Enter  key  \n\n",
    .closing_second_line = "　任意の数 Ｎ＝＞＞＞ ",
    .newline_after_closing_read = true,
};

}  // namespace

void run(frame::Console& console) {
  frame::run_construction(
      console, texts, frame::largest_square_order,
      [](frame::Console& out, int n) {
        odd::print_formula_square(out, n, odd::below_centre_formula);
      },
      /*tables=*/0);
}

}  // namespace odd_below_centre_formula
