// sq5sym-all: lists every symmetric 5 x 5 magic square (complements in mirror cells, 13 in the
// centre), one of each class of rotations and reflections: the smallest corner number stands
// top-left and the smaller of the two other corner numbers top-right.
#include "frame/console.hpp"
#include "sq5sym/listing.hpp"

namespace sq5sym_all {

namespace {

constexpr sq5sym::ListingTexts texts{
    .number_line = "\n No. %9d\n\n",
    .row = " %3d %3d %3d %3d %3d\n",
    .after_square = "\n",
    .total_line = "\n found %9d 5x5 symmetric m.s. \n\n",
    .seconds_line = "%d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq5sym::run_listing(console, texts, sq5sym::all_squares);
}

}  // namespace sq5sym_all
