// sq4-type-a6: prints the 4 x 4 magic squares of the type, 1 and 16 at the two ends of a
// diagonal, each once up to rotation and reflection (12 in all), under their running numbers,
// then the end line and the seconds the run took. 16 stands top right and 1 bottom left; the
// search fills the top-left corner first, then the cells whose lines force the others.
#include "frame/console.hpp"
#include "sq4/listing.hpp"
#include "sq4/searches.hpp"

namespace sq4_type_a6 {

namespace {

constexpr sq4::ListingTexts texts{
    .square_heading = "\n No. %4d\n\n",
    .row = " %2d  %2d  %2d  %2d \n",
    .end_line = "\n *******  (A-6)_type   END   ******* \n\n",
    .seconds_line = " %d seconds \n",
    .closing_first_line = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq4::run_listing(console, texts, sq4::TypeA6Squares());
}

}  // namespace sq4_type_a6
