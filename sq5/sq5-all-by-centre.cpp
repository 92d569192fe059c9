// sq5-all-by-centre: counts all 5 x 5 magic squares, one of each class of the eight rotations
// and reflections, by the number in the centre, cell by cell: the centres 1 to 13 in turn, then
// the corners and the other cells in the order of the list, the perfect squares among them
// counted too. A square with centre c turns into one with centre 26 - c when every number x is
// replaced by 26 - x, so the centres 14 to 25 repeat 12 to 1 and are not searched.
#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "frame/search/runner.hpp"
#include "sq5/centre_search.hpp"

namespace sq5_all_by_centre {

namespace {

struct Texts {
  frame::Text title;
  frame::Text wait_line;
  frame::Text found_heading;
  frame::Format<int, int, int, int> centre_pair_line;  // c, 26 - c, squares, perfect squares
  frame::Format<int, int, int> middle_centre_line;     // 13, squares, perfect squares
  frame::Format<int, int> total_line;                  // squares, perfect squares
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

constexpr Texts texts{
    .title = "\n   5 x 5  all  magic  squares  \n",
    .wait_line = "\n   しばらく　お待ち下さい　( 5,611 s ) \n",
    .found_heading = "\n\n found  5 x 5  all  magic  squares \n\n",
    .centre_pair_line = " center number = %2d , %2d   is   %9d  (perfect %4d) \n",
    .middle_centre_line = " center number =    %2d     is   %9d  (perfect %4d) \n",
    .total_line = "\n              Total = %9d  (perfect %4d) \n\n",
    .seconds_line = " %d seconds \n\n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

struct Counts {
  std::int64_t squares = 0;
  std::int64_t perfect = 0;
};

template <class Search>
void run_search(frame::Console& console, const Search& search) {
  console.start_clock();
  console.print_text(texts.title);
  console.print_text(texts.wait_line);
  console.flush();

  // 1. Each centre's squares and perfect squares, added up item by item.
  std::array<Counts, sq5::last_centre + 1> by_centre{};
  auto add = [&](const sq5::CentreTally& tally) {
    by_centre[tally.centre].squares += tally.squares;
    by_centre[tally.centre].perfect += tally.perfect;
    return frame::search::Flow::go_on;
  };
  frame::search::run(search, add, &console);

  // 2. The centres c and 26 - c share a line; the middle centre 13 stands alone, and counts once
  // in the total.
  console.print_text(texts.found_heading);
  Counts all;
  for (int centre = sq5::first_centre; centre <= sq5::last_centre; ++centre) {
    const Counts& counts = by_centre[centre];
    const int times = centre == sq5::last_centre ? 1 : 2;
    all.squares += times * counts.squares;
    all.perfect += times * counts.perfect;
    if (centre < sq5::last_centre) {
      console.print(texts.centre_pair_line, centre, sq5::largest_number + 1 - centre,
                    static_cast<int>(counts.squares), static_cast<int>(counts.perfect));
    } else {
      console.print(texts.middle_centre_line, centre, static_cast<int>(counts.squares),
                    static_cast<int>(counts.perfect));
    }
  }
  console.print(texts.total_line, static_cast<int>(all.squares), static_cast<int>(all.perfect));
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

}  // namespace

void run(frame::Console& console) {
  run_search(console, sq5::CentreSearch());
}

// The run as if the search ended after its first `items` work items.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t items = cut.items();
  run_search(console,
             frame::search::FirstItems(sq5::CentreSearch(), static_cast<std::size_t>(items)));
}

}  // namespace sq5_all_by_centre
