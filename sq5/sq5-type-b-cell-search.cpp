// sq5-type-b-cell-search: counts the 5 x 5 magic squares with 1 in (2, 1), below the top-left
// corner (B type), filling the cells one by one in the order of the B-type step list; every
// 10,000th square is printed.
#include <cstdint>
#include <optional>

#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "sq5/cell_search.hpp"
#include "sq5/type_lists.hpp"
#include "sq5/type_search_run.hpp"

namespace sq5_type_b_cell_search {

namespace {

constexpr sq5::TypeSearchTexts texts{
    .title = "",
    .number_line = "\n No. %9d\n\n",
    .row = " %3d %3d %3d %3d %3d\n",
    .after_block = "\n",
    .interim_seconds_line = std::nullopt,
    .end_line = "\n ***    5 x 5   B_type   ***   END   *** \n",
    .total_line = "\n  found  %9d  magic  squares \n\n",
    .seconds_line = "%d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

using Search = sq5::CellSearch<sq5::type_b>;

}  // namespace

void run(frame::Console& console) {
  sq5::run_type_search<Search, texts>(console);
}

// The run as if the search ended at square `last_square`.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t last_square = cut.found();
  sq5::run_type_search<Search, texts>(console, last_square);
}

}  // namespace sq5_type_b_cell_search
