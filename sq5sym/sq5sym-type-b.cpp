// sq5sym-type-b: lists the symmetric 5 x 5 magic squares of the B type, 1 in row 2 of column 1
// (the edge cell below the top-left corner), a cell that no rotation or reflection keeps.
#include "frame/console.hpp"
#include "sq5sym/listing.hpp"

namespace sq5sym_type_b {

namespace {

constexpr sq5sym::ListingTexts texts{
    .number_line = "\n No. %9d\n\n",
    .row = " %3d %3d %3d %3d %3d\n",
    .after_square = "\n",
    .total_line = "\n found %9d 5x5 B_type symmetric m.s. \n\n",
    .seconds_line = "%d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq5sym::run_listing(console, texts, sq5sym::type_b);
}

}  // namespace sq5sym_type_b
