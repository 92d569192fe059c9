// sq5-type-a-cell-search: counts the 5 x 5 magic squares with 1 in the top-left corner (A type),
// one of each pair of mirror images in the main diagonal, filling the cells one by one in the
// order of the A-type step list; every 10,000th square is printed with the seconds so far.
#include <cstdint>

#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "sq5/cell_search.hpp"
#include "sq5/type_lists.hpp"
#include "sq5/type_search_run.hpp"

namespace sq5_type_a_cell_search {

namespace {

constexpr sq5::TypeSearchTexts texts{
    .title = "\n***    5 x 5  A_type  magic  squares    ***\n",
    .number_line = "\n No. %9d\n\n",
    .row = " %3d %3d %3d %3d %3d\n",
    .after_block = "\n",
    .interim_seconds_line = frame::Format<int>(" %5d  seconds \n"),
    .end_line = "\n ***    5 x 5   A_type   ***   END   *** \n",
    .total_line = "\n        Total = %9d \n\n",
    .seconds_line = "\n %5d  seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

using Search = sq5::CellSearch<sq5::type_a>;

}  // namespace

void run(frame::Console& console) {
  sq5::run_type_search<Search, texts>(console);
}

// The run as if the search ended at square `last_square`.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t last_square = cut.found();
  sq5::run_type_search<Search, texts>(console, last_square);
}

}  // namespace sq5_type_a_cell_search
