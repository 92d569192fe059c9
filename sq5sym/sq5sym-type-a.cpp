// sq5sym-type-a: lists the symmetric 5 x 5 magic squares of the A type, 1 in the top-left
// corner, one of each pair of mirror images about the main diagonal.
#include "frame/console.hpp"
#include "sq5sym/listing.hpp"

namespace sq5sym_type_a {

namespace {

constexpr sq5sym::ListingTexts texts{
    .number_line = "\n No. %9d\n\n",
    .row = " %3d %3d %3d %3d %3d\n",
    .after_square = "\n",
    .total_line = "\n found %9d  5x5 A_type symmetric m.s. \n\n",
    .seconds_line = "%d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq5sym::run_listing(console, texts, sq5sym::type_a);
}

}  // namespace sq5sym_type_a
