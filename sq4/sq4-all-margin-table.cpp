// sq4-all-margin-table: the 880 squares of sq4-all in the same order, from the same search, with
// its own output formats. The numbers still free are kept in a table that also covers every
// value a forced cell can take outside 1..16, those margins never free, so a single lookup
// admits or rejects each forced value.
#include "frame/console.hpp"
#include "sq4/listing.hpp"
#include "sq4/searches.hpp"

namespace sq4_all_margin_table {

namespace {

constexpr sq4::ListingTexts texts{
    .square_heading = "\n No. %3d\n\n",
    .row = " %3d %3d %3d %3d\n",
    .end_line = "",
    .seconds_line = "\n  %d seconds \n",
    .closing_first_line = "\n  Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run(frame::Console& console) {
  sq4::run_listing(console, texts, sq4::AllSquares(sq4::MarginNumbers()));
}

}  // namespace sq4_all_margin_table
