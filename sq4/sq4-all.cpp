// sq4-all: prints every 4 x 4 magic square once up to rotation and reflection, 880 in all,
// each under its running number as the search finds it, then the end line and the seconds the
// run took. The search tries the corners, then the cells whose lines force the others; a
// used-number table without margins records the numbers placed, and every forced value is
// tested against 1..16 before its flag is read.
#include "frame/console.hpp"
#include "sq4/searches.hpp"

namespace sq4_all {

namespace {

constexpr const char* square_heading = "\n No. %4d\n\n";
constexpr const char* row_format = "%3d  %3d  %3d  %3d\n";
constexpr const char* end_line = "\n ***  4x4  all magic squares  ***  END  *** \n\n";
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
  sq4::all_squares(sq4::RangeTestedNumbers(1, 16), print_square);
  console.print_text(end_line);
  console.print_seconds(seconds_line);
  console.closing_prompt(closing_line);
}

}  // namespace sq4_all
