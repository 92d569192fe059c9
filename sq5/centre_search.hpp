// All 5 x 5 magic squares by the number in the centre, cell by cell: the step engine of the type
// searches on a list whose outermost step is the centre, 1 to 13, with every other number free
// from 1. The corners come first: (1, 1) is the smallest corner and (5, 1) > (1, 5), which keeps
// one square of each class of the eight rotations and reflections, all of which keep the centre.
// Each square is also tested for being perfect: the eight broken diagonals at 65 as well.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frame/search/search.hpp"
#include "sq5/cell_search.hpp"
#include "sq5/square.hpp"
#include "sq5/step_list.hpp"

namespace sq5 {

// The list below the centre: the four corners, the two diagonals, then as the F-type list.
inline constexpr StepList all_by_centre{
    .type_cell = {3, 3},
    .untested_line = column(5),
    .steps = {{
        /*  1 */ free_ascending({1, 1}),
        /*  2 */ free_above({5, 5}, {1, 1}),
        /*  3 */ free_above({1, 5}, {1, 1}),
        /*  4 */ free_above({5, 1}, {1, 5}),
        /*  5 */ free_ascending({2, 2}),
        /*  6 */ forced({4, 4}, main_diagonal),
        /*  7 */ free_ascending({2, 4}),
        /*  8 */ forced({4, 2}, anti_diagonal),
        /*  9 */ free_ascending({1, 2}),
        /* 10 */ free_ascending({1, 3}),
        /* 11 */ forced({1, 4}, row(1)),
        /* 12 */ free_ascending({5, 2}),
        /* 13 */ forced({3, 2}, column(2)),
        /* 14 */ free_ascending({5, 3}),
        /* 15 */ forced({5, 4}, row(5)),
        /* 16 */ forced({3, 4}, column(4)),
        /* 17 */ free_ascending({2, 3}),
        /* 18 */ forced({4, 3}, column(3)),
        /* 19 */ free_ascending({2, 1}),
        /* 20 */ forced({2, 5}, row(2)),
        /* 21 */ free_ascending({3, 1}),
        /* 22 */ forced({3, 5}, row(3)),
        /* 23 */ forced({4, 1}, column(1)),
        /* 24 */ test_only({4, 5}, row(4)),
    }},
};

static_assert(check(all_by_centre) == ListError::none);

inline constexpr int first_centre = 1;
inline constexpr int last_centre = (largest_number + 1) / 2;

// The eight broken diagonals, four each way, as the perfect test sums them.
inline constexpr std::array<std::array<Cell, order>, 8> broken_diagonals{{
    {{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}},
    {{{1, 3}, {2, 4}, {3, 5}, {4, 1}, {5, 2}}},
    {{{1, 4}, {2, 5}, {3, 1}, {4, 2}, {5, 3}}},
    {{{1, 5}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}},
    {{{1, 1}, {2, 5}, {3, 4}, {4, 3}, {5, 2}}},
    {{{1, 2}, {2, 1}, {3, 5}, {4, 4}, {5, 3}}},
    {{{1, 3}, {2, 2}, {3, 1}, {4, 5}, {5, 4}}},
    {{{1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 5}}},
}};

// A magic square is perfect when its broken diagonals reach 65 too.
constexpr bool is_perfect(const Square& square) {
  for (const auto& diagonal : broken_diagonals) {
    int sum = 0;
    for (const Cell cell : diagonal) sum += square.at(cell.row, cell.column);
    if (sum != magic_constant) return false;
  }
  return true;
}

// What one work item found: its centre, its squares and its perfect squares.
struct CentreTally {
  int centre;
  std::int64_t squares;
  std::int64_t perfect;
};

// Two tallies of one centre are one tally: the program adds each centre's tallies up and prints
// only the sums.
constexpr bool fold_centre_tallies(CentreTally& last, const CentreTally& next) {
  if (next.centre != last.centre) return false;
  last.squares += next.squares;
  last.perfect += next.perfect;
  return true;
}

inline constexpr frame::search::Counted<CentreTally> tallies_by_centre{
    .noun = "squares",
    .objects = [](const CentreTally& tally) { return tally.squares; },
    .fold = fold_centre_tallies,
};

// The search of the centres from `first` to `last`, reporting one tally per work item. An item
// is a centre and the numbers of (1, 1), (5, 5) and (1, 5): the first centres hold the most
// work, so they are cut finely enough to keep every core busy to the end.
class CentreSearch {
 public:
  using Cells = CellSearch<all_by_centre, -2>;
  static_assert(std::tuple_size_v<Cells::Item> == 3);

  struct Item {
    int centre;
    Cells::Item corners;
    std::int8_t filler = 0;  // always 0, where padding would be
    friend bool operator==(const Item&, const Item&) = default;
  };
  using Found = CentreTally;
  static constexpr frame::search::Counted<Found> counted = tallies_by_centre;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  explicit CentreSearch(int first = first_centre, int last = last_centre)
      : first_(first), last_(last) {}

  std::vector<Item> items() const {
    std::vector<Item> items;
    for (int centre = first_; centre <= last_; ++centre) {
      for (const Cells::Item& corners : Cells(centre).items()) items.push_back({centre, corners});
    }
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    Tally<Sink> tally{sink, {item.centre, 0, 0}};
    if (Cells(item.centre).run(item.corners, tally) == Flow::stop) return Flow::stop;
    return sink(static_cast<const CentreTally&>(tally.counts));
  }

 private:
  // The squares of one item counted, with the question whether the run must stop passed on to
  // the sink the tally goes to.
  template <class Sink>
  struct Tally {
    const Sink& sink;
    CentreTally counts;
    Flow operator()(const Square& square) {
      ++counts.squares;
      if (is_perfect(square)) ++counts.perfect;
      return Flow::go_on;
    }
    bool stop_requested() const { return frame::search::stop_requested(sink); }
  };

  int first_;
  int last_;
};

static_assert(frame::search::Search<CentreSearch>);

}  // namespace sq5
