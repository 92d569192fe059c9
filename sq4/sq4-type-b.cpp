// sq4-type-b: prints the 4 x 4 magic squares of the B type, 1 on an edge cell next to a
// corner, each once up to rotation and reflection (464 in all), under their running numbers,
// then the end line and the seconds the run took. 1 stands second from the bottom in column 1;
// the search fills the corners first, then the cells whose lines force the others.
#include "frame/console.hpp"
#include "sq4/listing.hpp"
#include "sq4/searches.hpp"

namespace sq4_type_b {

namespace {

constexpr sq4::ListingTexts texts{
    .square_heading = "\n No. %4d\n\n",
    .row = "%3d  %3d  %3d  %3d\n",
    .end_line = "\n *******  4 x 4  B_type  *****  END  ******* \n\n",
    .seconds_line = " %d seconds \n",
    .closing_first_line = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq4::run_listing(console, texts, sq4::TypeBSquares());
}

}  // namespace sq4_type_b
