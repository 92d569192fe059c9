// sq4-all: prints every 4 x 4 magic square once up to rotation and reflection, 880 in all,
// each under its running number as the search finds it, then the end line and the seconds the
// run took. The search tries the corners, then the cells whose lines force the others; a
// used-number table without margins records the numbers placed, and every forced value is
// tested against 1..16 before its flag is read.
#include "frame/console.hpp"
#include "sq4/listing.hpp"
#include "sq4/searches.hpp"

namespace sq4_all {

namespace {

constexpr sq4::ListingTexts texts{
    .square_heading = "\n No. %4d\n\n",
    .row = "%3d  %3d  %3d  %3d\n",
    .end_line = "\n ***  4x4  all magic squares  ***  END  *** \n\n",
    .seconds_line = " %d seconds \n",
    .closing_first_line = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq4::run_listing(console, texts, sq4::AllSquares(sq4::RangeTestedNumbers(1, 16)));
}

}  // namespace sq4_all
