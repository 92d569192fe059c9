// sq5sym-type-c: lists the symmetric 5 x 5 magic squares of the C type, 1 in the middle of the
// left edge, one of each pair of mirror images about the middle row: (1, 1) below (5, 1).
#include "frame/console.hpp"
#include "sq5sym/listing.hpp"

namespace sq5sym_type_c {

namespace {

constexpr sq5sym::ListingTexts texts{
    .number_line = "\n No. %9d\n\n",
    .row = " %3d %3d %3d %3d %3d\n",
    .after_square = "\n",
    .total_line = "\n found %6d 5x5 C_type symmetric m.s.\n\n",
    .seconds_line = "%d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq5sym::run_listing(console, texts, sq5sym::type_c);
}

}  // namespace sq5sym_type_c
