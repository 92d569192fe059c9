// cube-third-order-listing: prints every magic cube of order 3 made of the numbers 1..27 (rows,
// columns, pillars and the four space diagonals at 42), one of each class of cubes that differ by
// a rotation or reflection, each under its running number, then the seconds the search took.
// Every cube is built point-symmetric: 14 in the centre, complements (summing to 28) in mirror
// cells. Four corner numbers are searched; each other cell follows from a line sum or is the
// complement of its mirror cell, and the middle layer is computed last, in one step.
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "cubes/layers.hpp"
#include "frame/console.hpp"
#include "frame/number_table.hpp"
#include "frame/search/counting_sink.hpp"

namespace cube_third_order_listing {

namespace {

constexpr frame::Format<int> running_number_line = "\n No.%2d \n";
constexpr cubes::LayerHeading layer_heading = "\n         第  %2d  面  \n";
constexpr frame::Text row_start = "\n       ";
constexpr frame::Text layer_end = "\n";
constexpr frame::Format<int> seconds_line = "\n %d seconds \n";
constexpr frame::Text closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n";

constexpr int magic_constant = 42;
constexpr int largest_number = 27;
constexpr int centre_number = 14;
constexpr int pair_sum = largest_number + 1;  // a number and its complement

constexpr frame::ForcedRange forced = frame::forced_range(3, largest_number, magic_constant);
using FreeNumbers = frame::NumberTable<forced.first, forced.last>;

struct Cell {
  int x;  // column
  int y;  // row
  int z;  // layer
};

constexpr Cell mirror(Cell cell) {
  return {4 - cell.x, 4 - cell.y, 4 - cell.z};
}

constexpr int complement(int v) {
  return pair_sum - v;
}

// Cells (x, y, z), each 1..3; index 0 of every coordinate holds nothing.
class Cube {
 public:
  int& operator[](Cell cell) { return cells_[index(cell)]; }
  int operator[](Cell cell) const { return cells_[index(cell)]; }

  // Columns 1 to 3 of row y of layer z.
  std::span<const int> row(int y, int z) const {
    return std::span(cells_).subspan(index({1, y, z}), 3);
  }

 private:
  static std::size_t index(Cell cell) {
    return static_cast<std::size_t>(cell.z) * 16 + static_cast<std::size_t>(cell.y) * 4 +
           static_cast<std::size_t>(cell.x);
  }

  std::array<int, 64> cells_{};
};

class Listing {
 public:
  // Step 1: 14 in the centre, every other number free.
  Listing() {
    cube_[{2, 2, 2}] = centre_number;
    free_.take(centre_number);
  }

  // Reports every cube found, in the order of the corner numbers, to `sink(cube)`, until the
  // sink stops the search.
  template <class Sink>
  void search(Sink&& sink);

 private:
  // A number placed with its complement in the mirror cell for as long as it lives, when both
  // are free; otherwise nothing is placed.
  class PairPlacement {
   public:
    PairPlacement(Listing& listing, Cell cell, int v) : listing_(listing), v_(v) {
      placed_ = listing_.pair_free(v_);
      if (!placed_) return;
      listing_.cube_[cell] = v_;
      listing_.cube_[mirror(cell)] = complement(v_);
      listing_.free_.take(v_);
      listing_.free_.take(complement(v_));
    }
    PairPlacement(const PairPlacement&) = delete;
    PairPlacement& operator=(const PairPlacement&) = delete;
    ~PairPlacement() {
      if (!placed_) return;
      listing_.free_.release(v_);
      listing_.free_.release(complement(v_));
    }
    explicit operator bool() const { return placed_; }

   private:
    Listing& listing_;
    int v_;
    bool placed_;
  };

  bool pair_free(int v) const { return free_.available(v) && free_.available(complement(v)); }

  bool complete_middle_layer();

  Cube cube_;
  FreeNumbers free_{1, largest_number};
};

template <class Sink>
void Listing::search(Sink&& sink) {
  // Step 2: the smallest corner number a at (1, 1, 3); its complement fills the opposite corner.
  for (int a = 1; a < centre_number; ++a) {
    const PairPlacement corner_a(*this, {1, 1, 3}, a);
    if (!corner_a) continue;
    // Step 3: b at (1, 3, 3); 28 - b >= a keeps a the smallest corner.
    for (int b = a + 1; b <= largest_number; ++b) {
      if (complement(b) < a) continue;
      const PairPlacement corner_b(*this, {1, 3, 3}, b);
      if (!corner_b) continue;
      // Step 4: (1, 2, 3) closes the column between a and b.
      const int edge_ab = magic_constant - a - b;
      const PairPlacement between_ab(*this, {1, 2, 3}, edge_ab);
      if (!between_ab) continue;
      // Step 5: c at (3, 1, 3); b < c, and 28 - c >= a.
      for (int c = b + 1; c <= largest_number; ++c) {
        if (complement(c) < a) continue;
        const PairPlacement corner_c(*this, {3, 1, 3}, c);
        if (!corner_c) continue;
        // Step 6: (2, 1, 3) closes the row between a and c.
        const PairPlacement between_ac(*this, {2, 1, 3}, magic_constant - a - c);
        if (!between_ac) continue;
        // Step 7: d at (1, 1, 1), under a; c < d, and 28 - d >= a.
        for (int d = c + 1; d <= largest_number; ++d) {
          if (complement(d) < a) continue;
          const PairPlacement corner_d(*this, {1, 1, 1}, d);
          if (!corner_d) continue;
          // Steps 8 to 10: the rest of layer 3, each closing a line of it: row 3 and column 3
          // end in the complement of d, and row 2 joins the two edges found so far.
          const PairPlacement bottom_edge(*this, {2, 3, 3}, centre_number - b + d);
          if (!bottom_edge) continue;
          const int edge_right = centre_number - c + d;
          const PairPlacement right_edge(*this, {3, 2, 3}, edge_right);
          if (!right_edge) continue;
          const PairPlacement face_centre(*this, {2, 2, 3}, magic_constant - edge_ab - edge_right);
          if (!face_centre) continue;
          // Step 11: the middle layer, whole.
          if (complete_middle_layer() && sink(cube_) == frame::search::Flow::stop) return;
        }
      }
    }
  }
}

// The eight outer cells of layer 2 from the pillars and lines they close, tested against the
// free numbers in this order and stored only when all of them are free.
bool Listing::complete_middle_layer() {
  const int a = cube_[{1, 1, 3}];
  const int b = cube_[{1, 3, 3}];
  const int c = cube_[{3, 1, 3}];
  const int d = cube_[{1, 1, 1}];
  const int top_left = magic_constant - a - d;
  const int bottom_left = centre_number - b + c;
  const int top_right = centre_number - c + b;
  const int bottom_right = a + d - centre_number;
  const std::array<std::pair<Cell, int>, 8> middle{{
      {{1, 1, 2}, top_left},
      {{1, 3, 2}, bottom_left},
      {{3, 1, 2}, top_right},
      {{3, 3, 2}, bottom_right},
      {{1, 2, 2}, magic_constant - top_left - bottom_left},
      {{3, 2, 2}, magic_constant - top_right - bottom_right},
      {{2, 1, 2}, magic_constant - top_left - top_right},
      {{2, 3, 2}, magic_constant - bottom_left - bottom_right},
  }};
  for (const auto& [cell, v] : middle) {
    if (!free_.available(v)) return false;
  }
  for (const auto& [cell, v] : middle) cube_[cell] = v;
  return true;
}

}  // namespace

void run(frame::Console& console) {
  Listing listing;
  console.start_clock();
  const cubes::LayerLayout layout{.heading = layer_heading,
                                  .layers = cubes::from_top(3),
                                  .rows = {1, 3},
                                  .row_start = row_start,
                                  .layer_end = layer_end};
  auto sink = frame::search::counting_sink<Cube>(
      console, 1, [&](frame::Console& out, std::int64_t running_number, const Cube& cube) {
        out.print(running_number_line, static_cast<int>(running_number));
        cubes::print_layers(out, layout, [&](int y, int z) { out.print_cells(cube.row(y, z), 4); });
      });
  listing.search(sink);
  console.print_seconds(seconds_line);
  console.closing_prompt(closing_prompt);
}

}  // namespace cube_third_order_listing
