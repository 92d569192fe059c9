// sq5-type-f-line-search: counts the 5 x 5 magic squares with 1 in the centre (F type), one of
// each class of the eight rotations and reflections, placing row 3, column 3 and both diagonals
// as whole sets from the table of elements through the 1 and varying their order by exchanges;
// prints the table, then every 10,000th square with the seconds so far, and the count.
#include <cstdint>

#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "sq5/line_search_run.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/type_line_searches.hpp"

namespace sq5_type_f_line_search {

namespace {

constexpr sq5::LineSearchTexts texts{
    .table_heading = "*********  elements  *********\n",
    .with_one_line = std::nullopt,
    .count_line = std::nullopt,
    .table_row = "%4d%4d%4d%4d%4d\n",
    .count_after_table = frame::Format<int>("\n n=%5d \n\n"),
    .after_heading = "\n",
    .progress_heading = " No.= %4d0000\n\n",
    .progress_row = "%4d%4d%4d%4d%4d\n",
    .after_progress_rows = "\n",
    .interim_seconds_line = "   %d seconds \n\n",
    .before_total = "\n*****  5 x 5   F-type  ***  end  ****** \n\n",
    .total_line = "found  ss= %d  s = %d  magic  squares \n\n",
    .after_total = "",
    .seconds_line = "%d seconds \n\n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

void run_to(frame::Console& console, std::int64_t last_square) {
  const auto& elements = sq5::centre_elements();
  sq5::run_line_search<sq5::TypeFLineSearch, texts>(console, elements,
                                                    static_cast<int>(elements.size()), last_square);
}

}  // namespace

void run(frame::Console& console) {
  run_to(console, frame::search::to_the_end);
}

// The run as if the search ended at square `last_square`.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t last_square = cut.found();
  run_to(console, last_square);
}

}  // namespace sq5_type_f_line_search
