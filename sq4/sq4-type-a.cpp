// sq4-type-a: prints the 4 x 4 magic squares of the A type, 1 in a corner, each once up to
// rotation and reflection (208 in all), under their running numbers, then the end line and the
// seconds the run took. 1 stands in the bottom-left corner and the search fills the other
// corners first, then the cells whose lines force the others.
#include "frame/console.hpp"
#include "sq4/listing.hpp"
#include "sq4/searches.hpp"

namespace sq4_type_a {

namespace {

constexpr sq4::ListingTexts texts{
    .square_heading = "\n No. %4d\n\n",
    .row = "%3d  %3d  %3d  %3d\n",
    .end_line = "\n *******   4x4  A_type   END   ******* \n\n",
    .seconds_line = " %d seconds \n",
    .closing_first_line = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq4::run_listing(console, texts, sq4::TypeASquares());
}

}  // namespace sq4_type_a
