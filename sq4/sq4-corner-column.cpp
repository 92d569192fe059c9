// sq4-corner-column: prints the 4 x 4 magic squares with 16 and 1 at the two ends of a side
// (88 in all, each once up to rotation and reflection), under their running numbers, then the
// end line and the seconds the run took. 16 stands top left and 1 bottom left; the search fills
// column 1 and the right-hand corners first, then the cells whose lines force the others.
#include "frame/console.hpp"
#include "sq4/listing.hpp"
#include "sq4/searches.hpp"

namespace sq4_corner_column {

namespace {

constexpr sq4::ListingTexts texts{
    .square_heading = "\n No. %4d\n\n",
    .row = " %2d  %2d  %2d  %2d \n",
    .end_line = "\n *******  END  ******* \n\n",
    .seconds_line = " %d seconds \n",
    .closing_first_line = "\n Please  input  any  number  and  push  Enter key  \n\n",
    .closing_second_line = "　任意の数 Ｎ＝　＞＞＞ ",
    .newline_after_closing_read = false,
};

}  // namespace

void run(frame::Console& console) {
  sq4::run_listing(console, texts, sq4::CornerColumnSquares());
}

}  // namespace sq4_corner_column
