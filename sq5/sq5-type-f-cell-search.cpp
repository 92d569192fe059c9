// sq5-type-f-cell-search: counts the 5 x 5 magic squares with 1 in the centre (F type), one of
// each class of the eight rotations and reflections, filling the cells one by one in the order
// of the F-type step list; every 10,000th square is printed.
#include <cstdint>
#include <optional>

#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "sq5/cell_search.hpp"
#include "sq5/type_lists.hpp"
#include "sq5/type_search_run.hpp"

namespace sq5_type_f_cell_search {

namespace {

constexpr sq5::TypeSearchTexts texts{
    .title = "\n***  5 x 5  F_type  magic  squares  ***\n",
    .number_line = "\n No. %9d\n\n",
    .row = " %3d %3d %3d %3d %3d\n",
    .after_block = "\n",
    .interim_seconds_line = std::nullopt,
    .end_line = "\n ***    5 x 5   F_type   ***   END   *** \n",
    .total_line = "\n found %9d  magic  squares \n\n",
    .seconds_line = "\n %d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

using Search = sq5::CellSearch<sq5::type_f>;

}  // namespace

void run(frame::Console& console) {
  sq5::run_type_search<Search, texts>(console);
}

// The run as if the search ended at square `last_square`.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t last_square = cut.found();
  sq5::run_type_search<Search, texts>(console, last_square);
}

}  // namespace sq5_type_f_cell_search
