// The search for the 4 x 4 x 4 magic cubes that are both symmetric and pan-magic: only layer 4
// is searched, each number x of a cell of class T (the other class T') placed with its
// quadruple, x, its partner's T - x, its mirror's 65 - x and its mirror's partner's
// T' - (65 - x), which together cover the cube; a complete layer 4 is counted when the cube's
// pillars all sum to 130. Each chosen cell's candidates are first filtered by bit masks to
// those whose quadruple, and the quadruples of the cells forced before the next chosen cell,
// are free; the eight pillars whose numbers are known before (4,3,3) force (4,3,2), and are
// tested again before (4,3,3).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cube4/free_numbers.hpp"
#include "cube4/layers.hpp"
#include "frame/search/search.hpp"

namespace cube4 {

class SymmetricPanSearch {
 public:
  // A work item: C, (4,1,1) and (4,1,2).
  struct Item {
    int c;
    int a11;
    int a12;
    bool closes_value;
    std::array<std::uint8_t, 3> filler{};  // always 0, where padding would be
  };
  using Found = ValueCount;
  static constexpr frame::search::Counted<Found> counted = cubes_by_value;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  explicit SymmetricPanSearch(int first_c = 33, int last_c = 64)
      : first_c_(first_c), last_c_(last_c) {}

  std::vector<Item> items() const {
    std::vector<Item> listed;
    for (int c = first_c_; c <= last_c_; ++c) {
      for (int a11 = 1; a11 <= largest; ++a11) {
        for (int a12 = 1; a12 <= largest; ++a12) listed.push_back({c, a11, a12, false});
      }
      listed.back().closes_value = true;
    }
    return listed;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    ItemCubeCounter<Sink> counter{sink};
    if (visit_subtree(item, counter) == Flow::stop) return Flow::stop;
    return sink(ValueCount{item.c, counter.count, item.closes_value});
  }

  // Every cube below the item, each handed to `visit(search)` while it is complete; stops early
  // when `visit` is told that its run must stop.
  template <class Visit>
  Flow visit_subtree(const Item& item, Visit& visit) {
    c_ = item.c;
    d_ = magic_constant - c_;
    a_[1][1] = item.a11;
    a_[1][2] = item.a12;
    Flow flow = Flow::go_on;
    place(item.a11, c_, [&] { place(item.a12, d_, [&] { flow = row1(visit); }); });
    return flow;
  }

  // Layers 4 and 3 of the complete cube.
  Layers layers() const {
    Layers result;
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        result.at(4, r, c) = cube_[4][r][c];
        result.at(3, r, c) = cube_[3][r][c];
      }
    }
    return result;
  }

 private:
  int other(int t) const { return t == c_ ? d_ : c_; }

  // x in a cell of class T is accepted when its quadruple is free and x, T - x differ, as do
  // 65 - x and T' - (65 - x); the four numbers are then all different, since C, D differ from 65.
  bool accepts(int x, int t) const {
    const int mirror = complement_sum - x;
    return free_.contains(x) && free_.contains(t - x) && free_.contains(mirror) &&
           free_.contains(other(t) - mirror) && 2 * x != t && 2 * mirror != other(t);
  }
  template <class Below>
  void place(int x, int t, Below&& below) {
    if (!accepts(x, t)) return;
    const int mirror = complement_sum - x;
    free_.take(x);
    free_.take(t - x);
    free_.take(mirror);
    free_.take(other(t) - mirror);
    below();
    free_.release(other(t) - mirror);
    free_.release(mirror);
    free_.release(t - x);
    free_.release(x);
  }
  // The candidates x for which the quadruple of `sign` x + k in a cell of class T is free.
  Mask fits(int sign, int k, int t) const {
    return free_at(free_, sign, k) & free_at(free_, -sign, t - k) &
           free_at(free_, -sign, complement_sum - k) &
           free_at(free_, sign, other(t) - complement_sum + k);
  }
  Mask chosen(int t) const { return fits(1, 0, t); }

  template <class Visit>
  Flow row1(Visit& visit) {
    // (4,1,3) [C], with (4,1,4) [D] of row 1, whose mirror number 65 - (4,1,4) is larger than
    // (4,1,1): (4,1,3) > 65 - (4,1,2). A run that must stop leaves the item before the next
    // (4,1,3).
    const int k14 = magic_constant - a_[1][1] - a_[1][2];
    Mask a13s = chosen(c_) & fits(-1, k14, d_) & candidates(complement_sum - a_[1][2] + 1, largest);
    while (a13s != 0) {
      if (frame::search::stop_requested(visit)) return Flow::stop;
      const int a13 = pop_lowest(a13s);
      a_[1][3] = a13;
      place(a13, c_, [&] {
        a_[1][4] = k14 - a13;
        place(a_[1][4], d_, [&] { row2(visit); });
      });
    }
    return Flow::go_on;
  }

  template <class Visit>
  void row2(Visit& visit) {
    // (4,2,1) [D] above (4,1,2).
    Mask a21s = chosen(d_) & candidates(a_[1][2] + 1, largest);
    while (a21s != 0) {
      const int a21 = pop_lowest(a21s);
      a_[2][1] = a21;
      place(a21, d_, [&] {
        // (4,2,2) [C], its mirror number 65 - (4,2,2) larger than (4,2,1).
        Mask a22s = chosen(c_) & candidates(1, complement_sum - a21 - 1);
        while (a22s != 0) {
          const int a22 = pop_lowest(a22s);
          a_[2][2] = a22;
          place(a22, c_, [&] {
            // (4,2,3) [D], with (4,2,4) [C] of row 2.
            const int k24 = magic_constant - a21 - a22;
            Mask a23s = chosen(d_) & fits(-1, k24, c_);
            while (a23s != 0) {
              const int a23 = pop_lowest(a23s);
              a_[2][3] = a23;
              place(a23, d_, [&] {
                a_[2][4] = k24 - a23;
                place(a_[2][4], c_, [&] { rows34(visit); });
              });
            }
          });
        }
      });
    }
  }

  template <class Visit>
  void rows34(Visit& visit) {
    // (4,3,1) [C], with (4,4,1) [D] of column 1, whose mirror number is larger than (4,1,1):
    // (4,3,1) > 65 - (4,2,1); then (4,3,2) [D] with (4,4,2) [C] of column 2. The pillars hold
    // four cells of layer 4 each; those of (1,4), (2,3), (3,2), (4,1) join (4,1,4), (4,2,3),
    // (4,3,2) and (4,4,1) in one equation, (4,3,2) = (4,1,4) + (4,2,3) - (4,4,1), and those of
    // (1,3), (2,4), (3,1), (4,2) join (4,1,3), (4,2,4), (4,3,1), (4,4,2): (4,4,2) = (4,1,3) +
    // (4,2,4) - (4,3,1). With the columns both make (4,3,2) = (4,3,1) + e, by two values of e
    // that must agree, so (4,3,2) is forced, and no cube lies below the others.
    const int k41 = magic_constant - a_[1][1] - a_[2][1];
    const int k42 = magic_constant - a_[1][2] - a_[2][2];
    const int e = a_[1][4] + a_[2][3] - k41;
    if (e != k42 - a_[1][3] - a_[2][4]) return;
    Mask a31s = chosen(c_) & fits(-1, k41, d_) &
                candidates(complement_sum - a_[2][1] + 1, largest) & fits(1, e, d_) &
                fits(-1, k42 - e, c_);
    while (a31s != 0) {
      const int a31 = pop_lowest(a31s);
      a_[3][1] = a31;
      place(a31, c_, [&] {
        a_[4][1] = k41 - a31;
        place(a_[4][1], d_, [&] {
          a_[3][2] = a31 + e;
          place(a_[3][2], d_, [&] {
            a_[4][2] = k42 - a_[3][2];
            place(a_[4][2], c_, [&] { last(visit); });
          });
        });
      });
    }
  }

  // The sum of pillar (row, column) of the cube, from the four layer-4 cells whose quadruples
  // hold its numbers: its own, the one whose partner it holds, the mirror of the one whose
  // mirror it holds, and the one whose mirror's partner it holds.
  int pillar_sum(int row, int column) const {
    const auto wrap = [](int i) { return (i - 1) % 4 + 1; };
    const auto class_of = [&](int r, int c) { return (r + c) % 2 == 0 ? c_ : d_; };
    const int partner_row = wrap(row + 2);
    const int partner_column = wrap(column + 2);
    const int source_row = wrap(7 - row);
    const int source_column = wrap(7 - column);
    return a_[row][column] + class_of(partner_row, partner_column) -
           a_[partner_row][partner_column] + complement_sum - a_[5 - row][5 - column] +
           other(class_of(source_row, source_column)) - complement_sum +
           a_[source_row][source_column];
  }

  // The eight pillars whose numbers are known before (4,3,3): those of rows 1, 2 in columns
  // 3, 4 and of rows 3, 4 in columns 1, 2. A layer 4 on which one of them misses 130 cannot be
  // completed to a counted cube.
  bool known_pillars_hold() const {
    for (int row = 1; row <= 4; ++row) {
      for (const int column : row <= 2 ? std::array{3, 4} : std::array{1, 2}) {
        if (pillar_sum(row, column) != magic_constant) return false;
      }
    }
    return true;
  }

  template <class Visit>
  void last(Visit& visit) {
    if (!known_pillars_hold()) return;
    // (4,3,3) [C], with (4,3,4) [D] of row 3, (4,4,3) [D] of column 3 and (4,4,4) [C] of
    // column 4, larger than (4,1,1).
    const int k34 = magic_constant - a_[3][1] - a_[3][2];
    const int k43 = magic_constant - a_[1][3] - a_[2][3];
    const int d44 = a_[3][1] + a_[3][2] - a_[1][4] - a_[2][4];
    Mask a33s = chosen(c_) & fits(-1, k34, d_) & fits(-1, k43, d_) & fits(1, d44, c_) &
                candidates(a_[1][1] - d44 + 1, largest);
    while (a33s != 0) {
      const int a33 = pop_lowest(a33s);
      a_[3][3] = a33;
      place(a33, c_, [&] {
        a_[3][4] = k34 - a33;
        place(a_[3][4], d_, [&] {
          a_[4][3] = k43 - a33;
          place(a_[4][3], d_, [&] {
            a_[4][4] = a33 + d44;
            place(a_[4][4], c_, [&] {
              if (complete_cube()) visit(*this);
            });
          });
        });
      });
    }
  }

  // Writes all 64 cells from the quadruples of layer 4; true when all 16 pillars sum to 130
  // and every cell of layer 2 and its mirror in layer 3 sum to 65.
  bool complete_cube() {
    const auto wrap = [](int i) { return (i - 1) % 4 + 1; };
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        const int x = a_[r][c];
        const int t = (4 + r + c) % 2 == 0 ? c_ : d_;
        const int mirror = complement_sum - x;
        cube_[4][r][c] = x;
        cube_[2][wrap(r + 2)][wrap(c + 2)] = t - x;
        cube_[1][5 - r][5 - c] = mirror;
        cube_[3][wrap(5 - r + 2)][wrap(5 - c + 2)] = other(t) - mirror;
      }
    }
    int pillars = 0;
    int mirrored = 0;
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        const int sum = cube_[1][r][c] + cube_[2][r][c] + cube_[3][r][c] + cube_[4][r][c];
        pillars += sum == magic_constant ? 1 : 0;
        mirrored += cube_[2][r][c] + cube_[3][5 - r][5 - c] == complement_sum ? 1 : 0;
      }
    }
    return pillars == 16 && mirrored == 16;
  }

  int first_c_;
  int last_c_;
  int c_ = 0;
  int d_ = 0;
  std::array<std::array<int, 5>, 5> a_{};  // layer 4, [row][column] from 1
  std::array<std::array<std::array<int, 5>, 5>, 5> cube_{};
  FreeNumbers free_ = all_free;
};

static_assert(frame::search::Search<SymmetricPanSearch>);

}  // namespace cube4
