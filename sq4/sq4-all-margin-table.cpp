// sq4-all-margin-table: the 880 squares of sq4-all in the same order, from the same search, with
// its own output formats. The numbers still free are kept in a table that also covers every
// value a forced cell can take outside 1..16, those margins never free, so a single lookup
// admits or rejects each forced value.
#include "frame/console.hpp"
#include "sq4/searches.hpp"

namespace sq4_all_margin_table {

namespace {

constexpr const char* square_heading = "\n No. %3d\n\n";
constexpr const char* row_format = " %3d %3d %3d %3d\n";
constexpr const char* seconds_line = "\n  %d seconds \n";
constexpr const char* closing_line = "\n  Please  input  any  number  and  push  Enter key  \n";

}  // namespace

void run(frame::Console& console) {
  console.start_clock();
  int running_number = 0;
  const auto print_square = [&](const sq4::Square& s) {
    console.print(square_heading, ++running_number);
    for (int r = 1; r <= 4; ++r) console.print(row_format, s(r, 1), s(r, 2), s(r, 3), s(r, 4));
  };
  sq4::all_squares(sq4::MarginNumbers(), print_square);
  console.print_seconds(seconds_line);
  console.closing_prompt(closing_line);
}

}  // namespace sq4_all_margin_table
