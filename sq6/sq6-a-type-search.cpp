// sq6-a-type-search: counts the 6 x 6 magic squares with 1 in the top-left corner (A type), one
// of each pair of transposes. It lists the elements (the rows and columns through the 1), then
// fills row 1 and column 1 with two different elements, rows 2 to 4 from the sets that complete
// them, and the rest by exchanges within the rows and forced cells; every 10,000th square is
// printed. The search has no end in sight.
#include <cstdint>

#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "sq6/a_type_search.hpp"
#include "sq6/type_search_run.hpp"

namespace sq6_a_type_search {

namespace {

constexpr sq6::TypeSearchTexts texts{
    .table_heading = "**********  elements  **********\n",
    .table_entry = "no.= %4d    ",
    .table_shows_the_one = true,
    .table_number = "%3d",
    .table_end = "\n",
    .progress_line = "no.=%6d0000\n\n",
    .row = " %2d %2d %2d %2d %2d %2d\n",
    .after_square = "\n",
    .progress_seconds_line = " %d seconds \n\n",
    .s3_line = "s3=%6d",
    .s4_line = "s4=%6d",
    .s5_line = "s5=%6d",
    .carry_seconds_line = "      %d seconds \n",
    .counters_line = "s5=%5d s4=%5d s3=%5d s2=%5d s=%5d\n",
    .end_line = "****  6x6 A-type  ***  end  ****\n",
    .seconds_line = "%d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq6::run_type_search<sq6::ATypeSearch, texts>(console);
}

// The run as if the search ended at square `last_square`.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t last_square = cut.found();
  sq6::run_type_search<sq6::ATypeSearch, texts>(console, last_square);
}

}  // namespace sq6_a_type_search
