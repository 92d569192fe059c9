// sq5-all-by-centre-sets: counts all 5 x 5 magic squares, one of each class of the eight
// rotations and reflections, by the number in the centre, from line sets: it lists the 1394
// elements (five numbers summing to 65, shown zero-based), then for the centres 1 to 13 combines
// five row sets and five column sets with one of twelve orders of the main diagonal, and tests
// the anti-diagonal, counting the squares below each middle column in bulk. Within a centre every
// 10,000th square prints the running count.
#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "frame/search/runner.hpp"
#include "sq5/set_search.hpp"

namespace sq5_all_by_centre_sets {

namespace {

using sq5::sets::CentreCount;

struct Texts {
  frame::Format<int, int, int, int, int, int> element_line;  // k + 1 and the five members
  frame::Format<int> table_size_line;
  frame::Text wait_line;
  frame::Format<int, int> centre_line;  // the centre (1 to 13) and a count
  frame::Text before_counts;
  frame::Format<int> total_line;
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

constexpr Texts texts{
    .element_line = " no. %4d     %3d%3d%3d%3d%3d\n",
    .table_size_line = "\n   element  table size =  %4d   \n\n",
    .wait_line = "   Waite  for  3  days, please. \n\n",
    .centre_line = " center number = %2d  is  %9d \n",
    .before_counts = "\n",
    .total_line = "\n                 Total = %9d \n\n",
    .seconds_line = "%d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

using frame::search::progress_period;

// Takes the counts of the work items in the serial order: the running count of the centre, a
// line each time it reaches a multiple of 10,000, and the centre's line when its last item is
// in. What it prints depends only on the counts, not on how the centres were cut into items.
class CentreLines {
 public:
  explicit CentreLines(frame::Console& console) : console_(console) {}

  frame::search::Flow operator()(const CentreCount& count) {
    if (count.centre != centre_) finish_centre();
    centre_ = count.centre;
    const std::int64_t before = running_count_;
    running_count_ += count.squares;
    for (std::int64_t reached = (before / progress_period + 1) * progress_period;
         reached <= running_count_; reached += progress_period) {
      print_line(reached);
    }
    return frame::search::Flow::go_on;
  }

  // The last centre's line, once the search is over.
  void finish_centre() {
    if (centre_ < 0) return;
    by_centre_[centre_] = running_count_;
    print_line(running_count_);
    running_count_ = 0;
    centre_ = -1;
  }

  std::int64_t count_of(int centre) const { return by_centre_[centre]; }

 private:
  void print_line(std::int64_t count) {
    console_.print(texts.centre_line, centre_ + 1, static_cast<int>(count));
    console_.flush();
  }

  frame::Console& console_;
  int centre_ = -1;
  std::int64_t running_count_ = 0;
  std::array<std::int64_t, sq5::sets::last_centre + 1> by_centre_{};
};

template <class Search>
void run_search(frame::Console& console, const Search& search) {
  console.start_clock();
  // 1. The element table, listed zero-based.
  const sq5::sets::ZeroBasedTable table = sq5::sets::make_zero_based_table();
  for (int k = 0; k < table.size; ++k) {
    const std::array<int, 5>& v = table.entries[k].numbers;
    console.print(texts.element_line, k + 1, v[0], v[1], v[2], v[3], v[4]);
  }
  console.print(texts.table_size_line, table.size);
  console.print_text(texts.wait_line);
  console.flush();

  // 2. The centres 1 to 13 in turn.
  CentreLines lines(console);
  frame::search::run(search, lines, &console);
  lines.finish_centre();

  // 3. Every centre's count; the centres 14 to 25 repeat 12 to 1.
  console.print_text(texts.before_counts);
  std::int64_t total = 0;
  for (int z = 0; z <= sq5::sets::last_centre; ++z) {
    console.print(texts.centre_line, z + 1, static_cast<int>(lines.count_of(z)));
    total += (z == sq5::sets::last_centre ? 1 : 2) * lines.count_of(z);
  }
  console.print(texts.total_line, static_cast<int>(total));
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

}  // namespace

void run(frame::Console& console) {
  run_search(console, sq5::sets::SetSearch());
}

// The run as if the search ended after its first `items` work items.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t items = cut.items();
  run_search(console,
             frame::search::FirstItems(sq5::sets::SetSearch(), static_cast<std::size_t>(items)));
}

}  // namespace sq5_all_by_centre_sets
