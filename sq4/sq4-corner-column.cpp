// sq4-corner-column: prints the 4 x 4 magic squares with 16 and 1 at the two ends of a side
// (88 in all, each once up to rotation and reflection), under their running numbers, then the
// end line and the seconds the run took. 16 stands top left and 1 bottom left; the search fills
// column 1 and the right-hand corners first, then the cells whose lines force the others.
#include "frame/console.hpp"
#include "sq4/searches.hpp"

namespace sq4_corner_column {

namespace {

constexpr const char* square_heading = "\n No. %4d\n\n";
constexpr const char* row_format = " %2d  %2d  %2d  %2d \n";
constexpr const char* end_line = "\n *******  END  ******* \n\n";
constexpr const char* seconds_line = " %d seconds \n";
constexpr const char* closing_first_line =
    "\n Please  input  any  number  and  push  Enter key  \n\n";
constexpr const char* closing_second_line = "　任意の数 Ｎ＝　＞＞＞ ";
constexpr bool line_end_after_closing_read = false;

}  // namespace

void run(frame::Console& console) {
  console.start_clock();
  int running_number = 0;
  const auto print_square = [&](const sq4::Square& s) {
    console.print(square_heading, ++running_number);
    for (int r = 1; r <= 4; ++r) console.print(row_format, s(r, 1), s(r, 2), s(r, 3), s(r, 4));
  };
  sq4::corner_column_squares(print_square);
  console.print_text(end_line);
  console.print_seconds(seconds_line);
  console.closing_prompt(closing_first_line, closing_second_line, line_end_after_closing_read);
}

}  // namespace sq4_corner_column
