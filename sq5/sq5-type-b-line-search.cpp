// sq5-type-b-line-search: counts the 5 x 5 magic squares with 1 in the cell below the top-left
// corner (B type), placing column 1 and rows 2, 1 and 4 as whole sets from the table of elements
// and varying their order by exchanges; prints the table, then every 10,000th square with the
// seconds so far, and the count.
#include <cstdint>

#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "sq5/line_search_run.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/type_line_searches.hpp"

namespace sq5_type_b_line_search {

namespace {

constexpr sq5::LineSearchTexts texts{
    .table_heading = "******  elements  *******\n",
    .with_one_line = frame::Format<int>("c=%5d\n"),
    .count_line = frame::Format<int>("n=%5d\n"),
    .table_row = "%5d%5d%5d%5d%5d\n",
    .count_after_table = std::nullopt,
    .after_heading = "",
    .progress_heading = "No. %4d0000 \n\n",
    .progress_row = "%5d%5d%5d%5d%5d\n",
    .after_progress_rows = "",
    .interim_seconds_line = "\n   %d seconds \n\n",
    .before_total = "\n *****  5 x 5 _ B type  ***  end  *****\n",
    .total_line = "\n found  ss= %d   s= %d  magic squares\n ",
    .after_total = "",
    .seconds_line = "%d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

void run_to(frame::Console& console, std::int64_t last_square) {
  const sq5::ElementTable& table = sq5::element_table();
  sq5::run_line_search<sq5::TypeBLineSearch, texts>(console, table.elements, table.with_one,
                                                    last_square);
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

}  // namespace sq5_type_b_line_search
