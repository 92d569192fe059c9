// sq4-type-a6: prints the 4 x 4 magic squares of the type, 1 and 16 at the two ends of a
// diagonal, each once up to rotation and reflection (12 in all), under their running numbers,
// then the end line and the seconds the run took. 16 stands top right and 1 bottom left; the
// search fills the top-left corner first, then the cells whose lines force the others.
#include "frame/console.hpp"
#include "sq4/searches.hpp"

namespace sq4_type_a6 {

namespace {

constexpr const char* square_heading = "\n No. %4d\n\n";
constexpr const char* row_format = " %2d  %2d  %2d  %2d \n";
constexpr const char* end_line = "\n *******  (A-6)_type   END   ******* \n\n";
constexpr const char* seconds_line = " %d seconds \n";
constexpr const char* closing_line = "\n Please  input  any  number  and  push  Enter key  \n";

}  // namespace

void run(frame::Console& console) {
  console.start_clock();
  int running_number = 0;
  const auto print_square = [&](const sq4::Square& s) {
    console.print(square_heading, ++running_number);
    for (int r = 1; r <= 4; ++r) console.print(row_format, s(r, 1), s(r, 2), s(r, 3), s(r, 4));
  };
  sq4::type_a6_squares(print_square);
  console.print_text(end_line);
  console.print_seconds(seconds_line);
  console.closing_prompt(closing_line);
}

}  // namespace sq4_type_a6
