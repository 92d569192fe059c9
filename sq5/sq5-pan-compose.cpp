// sq5-pan-compose: lists the 144 pan-magic 5 x 5 squares of the numbers 0..24 with 0 in the
// centre, one of each class of rotations and reflections, each composed from a table of low
// digits and a table of high digits placed in a fixed pattern; no search.
#include "frame/console.hpp"
#include "frame/format.hpp"
#include "sq5/pan.hpp"

namespace sq5_pan_compose {

namespace {

constexpr frame::Format<int> number_line = "\n No. %9d\n\n";
constexpr frame::Format<int, int, int, int, int> row = " %3d %3d %3d %3d %3d \n";
constexpr frame::Text after_square = "\n";
constexpr frame::Text end_line = "\n*  5 x 5  pan _ magic squares  * end *\n\n";
constexpr frame::Format<int> seconds_line = "\n %d seconds \n";
constexpr frame::Text closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n";

}  // namespace

void run(frame::Console& console) {
  console.start_clock();
  int running_number = 0;
  for (const sq5::Square& square : sq5::composed_pan_squares()) {
    ++running_number;
    console.print(number_line, running_number);
    for (int r = 1; r <= 5; ++r) {
      console.print(row, square.at(r, 1), square.at(r, 2), square.at(r, 3), square.at(r, 4),
                    square.at(r, 5));
    }
    console.print_text(after_square);
  }
  console.print_text(end_line);
  console.print_seconds(seconds_line);
  console.closing_prompt(closing_prompt);
}

}  // namespace sq5_pan_compose
