// The search for the symmetric 4 x 4 x 4 magic cubes: the 32 cells S1..S32 of layers 4 and 3
// in their numbered order, each number placed with its complement (65 less it), which belongs
// to the mirror cell. The cubes met, and so the count for each value of S1 (`m11`), are those
// of the plain nested levels; each chosen cell's candidates are first filtered, all at once by
// bit masks, to those for which every cell its line rules force before the next chosen cell
// finds a free number, so the forced cells are tried only where they can pass.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "cube4/free_numbers.hpp"
#include "cube4/layers.hpp"
#include "frame/search/search.hpp"

namespace cube4 {

class SymmetricSearch {
  // shifted_down() by a fixed amount of less than 64 either way, taken apart once so that it
  // costs two shifts and no branch on its direction, which changes from side to side.
  struct Shift {
    std::uint8_t right = 0;
    std::uint8_t left = 0;
    static constexpr bool fits(int by) { return by > -64 && by < 64; }
    static constexpr Shift by(int places) {
      return {static_cast<std::uint8_t>(places > 0 ? places : 0),
              static_cast<std::uint8_t>(places < 0 ? -places : 0)};
    }
    constexpr Mask of(Mask mask) const { return (mask >> right) << left; }
  };

 public:
  // A work item: S1 = `m11`, S2 and S3. An `m11` without any S2 has one empty item (S2 = 0),
  // so that its count is still reported.
  struct Item {
    int m11;
    int s2;
    int s3;
    bool closes_value;
    std::array<std::uint8_t, 3> filler{};  // always 0, where padding would be
  };
  using Found = ValueCount;
  static constexpr frame::search::Counted<Found> counted = cubes_by_value;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  // The search over m11 = first..last.
  explicit SymmetricSearch(int first_m11 = 1, int last_m11 = 32)
      : first_m11_(first_m11), last_m11_(last_m11) {}

  std::vector<Item> items() const {
    std::vector<Item> listed;
    for (int m11 = first_m11_; m11 <= last_m11_; ++m11) {
      // S2 between m11 and its complement keeps m11 the smallest corner.
      if (m11 + 1 > 64 - m11) {
        listed.push_back({m11, 0, 0, true});
        continue;
      }
      for (int s2 = m11 + 1; s2 <= 64 - m11; ++s2) {
        for (int s3 = 1; s3 <= largest; ++s3) listed.push_back({m11, s2, s3, false});
      }
      listed.back().closes_value = true;
    }
    return listed;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    ItemCubeCounter<Sink> counter{sink};
    if (visit_subtree(item, counter) == Flow::stop) return Flow::stop;
    return sink(ValueCount{item.m11, counter.count, item.closes_value});
  }

  // A part of an item, for counting an item piece by piece: the numbers of S5, S6 and S7
  // (0: all of them).
  struct Part {
    int s5 = 0;
    int s6 = 0;
    int s7 = 0;
  };

  // Every cube below the item (or a part of it), each handed to `visit(search)` while it is
  // complete, or counted in bulk by a visitor that can; stops early when `visit` is told that
  // its run must stop.
  template <class Visit>
  Flow visit_subtree(const Item& item, Visit& visit) {
    return visit_subtree(item, visit, Part{});
  }
  template <class Visit>
  Flow visit_subtree(const Item& item, Visit& visit, const Part& part) {
    part_ = part;
    if (item.s2 == 0) return Flow::go_on;
    s_[1] = item.m11;
    s_[2] = item.s2;
    s_[3] = item.s3;
    if (!free_.contains(s_[1])) return Flow::go_on;
    Flow flow = Flow::go_on;
    take(s_[1]);
    if (free_.contains(s_[2])) {
      take(s_[2]);
      if (free_.contains(s_[3])) {
        take(s_[3]);
        // S4, pillar (4,4).
        s_[4] = s_[1] + s_[3] - s_[2];
        if (free_.contains(s_[4])) {
          take(s_[4]);
          flow = corners(visit);
          release(s_[4]);
        }
        release(s_[3]);
      }
      release(s_[2]);
    }
    release(s_[1]);
    return flow;
  }

  // The numbers of layers 4 and 3 while a cube is complete.
  Layers layers() const {
    static constexpr std::array<std::array<int, 3>, 33> where{{
        {0, 0, 0}, {4, 1, 1}, {4, 4, 4}, {3, 1, 1}, {3, 4, 4}, {4, 1, 4}, {4, 4, 1},
        {3, 1, 4}, {3, 4, 1}, {4, 1, 2}, {4, 1, 3}, {4, 4, 3}, {4, 4, 2}, {3, 1, 2},
        {3, 1, 3}, {3, 4, 3}, {3, 4, 2}, {4, 2, 1}, {4, 3, 1}, {4, 3, 4}, {4, 2, 4},
        {3, 2, 1}, {3, 3, 1}, {3, 3, 4}, {3, 2, 4}, {4, 2, 2}, {4, 3, 2}, {4, 2, 3},
        {4, 3, 3}, {3, 2, 2}, {3, 2, 3}, {3, 3, 2}, {3, 3, 3},
    }};
    Layers result;
    for (std::size_t i = 1; i < where.size(); ++i) {
      result.at(where[i][0], where[i][1], where[i][2]) = s_[i];
    }
    return result;
  }

 private:
  // A number and its complement are placed and removed together.
  void take(int x) {
    free_.take(x);
    free_.take(complement_sum - x);
  }
  void release(int x) {
    free_.release(x);
    free_.release(complement_sum - x);
  }
  // The candidates x of a chosen cell for which `sign` x + k is free. The free numbers are
  // symmetric (a number is free exactly when its complement is), so k - x is free exactly when
  // x + 65 - k is.
  Mask moving_with(int k) const { return free_at(free_, 1, k); }
  Mask moving_against(int k) const { return free_at(free_, 1, complement_sum - k); }

  // Places the forced number of S`cell`, runs `below` and removes it; nothing when not free.
  template <class Below>
  void forced(int cell, int v, Below&& below) {
    if (!free_.contains(v)) return;
    s_[cell] = v;
    take(v);
    below();
    release(v);
  }
  // The same for a number whose cell is written later.
  template <class Below>
  void forced(int v, Below&& below) {
    if (!free_.contains(v)) return;
    take(v);
    below();
    release(v);
  }

  // 1. The corners S5, S6 of layer 4 with S7 and S8 below them: S5 < S6 < 65 - S2, S5 above m11.
  template <class Visit>
  Flow corners(Visit& visit) {
    const int m11 = s_[1];
    Mask s5s = free_.mask() & candidates(m11 + 1, 64 - m11) & only(part_.s5);
    while (s5s != 0) {
      s_[5] = pop(s5s);
      take(s_[5]);
      Flow flow = Flow::go_on;
      Mask s6s = free_.mask() & candidates(s_[5] + 1, 64 - s_[2]) & only(part_.s6);
      while (s6s != 0 && flow == Flow::go_on) {
        s_[6] = pop(s6s);
        take(s_[6]);
        flow = layer3_corners(visit);
        release(s_[6]);
      }
      release(s_[5]);
      if (flow == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  template <class Visit>
  Flow layer3_corners(Visit& visit) {
    // S7, with S8 on pillar (4,1): S5 + S7 - S6. A run that must stop leaves the item before
    // the next S7: below one lies a small part of an item that may take minutes.
    const int d8 = s_[5] - s_[6];
    Mask s7s = free_.mask() & moving_with(d8) & only(part_.s7);
    while (s7s != 0) {
      if (frame::search::stop_requested(visit)) return Flow::stop;
      s_[7] = pop(s7s);
      take(s_[7]);
      forced(8, s_[7] + d8, [&] {
        list_sides();
        if (!sides_.empty()) outer_edges(visit);
      });
      release(s_[7]);
    }
    return Flow::go_on;
  }

  // 2. The sides of the inner rows, columns 1 and 4 of both layers (S17 to S24): their lines
  // are closed by the corners alone, so they are listed once here, from the numbers still free.
  // Each side then lives on while the edges below leave its numbers free: a bit set of the
  // sides that use each pair, cut from the living ones as the edges take their pairs.
  void list_sides() {
    sides_.clear();
    const Mask before = free_.mask();
    const int k18 = magic_constant - s_[1] - s_[6];
    const int k20 = magic_constant - s_[5] - s_[2];
    // S17 with S18 (column 1, layer 4), S19 with S20 (column 4, layer 4).
    Mask s17s = free_.mask() & moving_against(k18);
    while (s17s != 0) {
      s_[17] = pop(s17s);
      take(s_[17]);
      forced(18, k18 - s_[17], [&] {
        Mask s19s = free_.mask() & moving_against(k20);
        while (s19s != 0) {
          s_[19] = pop(s19s);
          take(s_[19]);
          forced(20, k20 - s_[19], [&] { layer3_sides(before); });
          release(s_[19]);
        }
      });
      release(s_[17]);
    }
    words_ = (sides_.size() + 63) / 64;
    users_.assign(32 * words_, 0);
    for (std::size_t i = 0; i < sides_.size(); ++i) {
      for (Mask pairs = pairs_of(sides_[i].numbers); pairs != 0; pairs &= pairs - 1) {
        users_[static_cast<std::size_t>(std::countr_zero(pairs)) * words_ + i / 64] |= Mask{1}
                                                                                       << (i % 64);
      }
    }
    for (auto& alive : alive_) alive.resize(words_);
  }

  void layer3_sides(Mask before) {
    // S22 = k22 - S21 (column 1, layer 3), S23 = S21 + d23 (pillar (3,4)),
    // S24 = S18 + S22 - S20 = k24 - S21 (pillar (2,4)) against column 4 of layer 3.
    const int k22 = magic_constant - s_[3] - s_[8];
    const int d23 = s_[17] - s_[19];
    const int k24 = s_[18] + k22 - s_[20];
    if (k24 != magic_constant - s_[7] - s_[4] - d23) return;
    Mask s21s = free_.mask() & moving_against(k22) & moving_with(d23) & moving_against(k24);
    while (s21s != 0) {
      const int s21 = pop(s21s);
      take(s21);
      forced(k22 - s21, [&] {
        forced(s21 + d23, [&] {
          forced(k24 - s21, [&] {
            sides_.push_back({before & ~free_.mask(), s_[17], s_[19], s21, s_[17] + s_[20],
                              Shift::by(s_[17] + s_[20] - complement_sum)});
          });
        });
      });
      release(s21);
    }
  }

  // The living sides of a level: those of the level above less those using the pairs of x, y.
  bool cut(std::size_t level, std::initializer_list<int> numbers) {
    Mask any = 0;
    for (std::size_t w = 0; w < words_; ++w) {
      Mask alive = level == 0 ? ~Mask{0} : alive_[level - 1][w];
      if (level == 0 && w + 1 == words_ && sides_.size() % 64 != 0) {
        alive &= (Mask{1} << (sides_.size() % 64)) - 1;
      }
      for (const int x : numbers) alive &= ~users_[pair_index(x) * words_ + w];
      alive_[level][w] = alive;
      any |= alive;
    }
    return any != 0;
  }

  // 3. The edges of rows 1 and 4 of both layers: S9 with S10 (row 1, layer 4), S11 with S12
  // (row 4, layer 4), S13 with S14 (row 1, layer 3), S15 and S16 (pillars (4,3), (4,2)).
  template <class Visit>
  void outer_edges(Visit& visit) {
    const int k10 = magic_constant - s_[1] - s_[5];
    Mask s9s = free_.mask() & moving_against(k10);
    while (s9s != 0) {
      s_[9] = pop(s9s);
      take(s_[9]);
      forced(10, k10 - s_[9], [&] {
        if (!cut(0, {s_[9], s_[10]})) return;
        const int k12 = magic_constant - s_[6] - s_[2];
        Mask s11s = free_.mask() & moving_against(k12);
        while (s11s != 0) {
          s_[11] = pop(s11s);
          take(s_[11]);
          forced(12, k12 - s_[11], [&] {
            if (cut(1, {s_[11], s_[12]})) layer3_edges(visit);
          });
          release(s_[11]);
        }
      });
      release(s_[9]);
    }
  }

  template <class Visit>
  void layer3_edges(Visit& visit) {
    // S14 = k14 - S13 (row 1 of layer 3), S15 = S13 + d15 (pillar (4,3)),
    // S16 = S10 + S14 - S12 = k16 - S13 (pillar (4,2)), which must equal row 4 of layer 3:
    // 130 - S8 - S15 - S4 = k16row - S13, the same for every S13.
    const int k14 = magic_constant - s_[3] - s_[7];
    const int d15 = s_[9] - s_[11];
    const int k16 = s_[10] + k14 - s_[12];
    const int k16row = magic_constant - s_[8] - s_[4] - d15;
    if (k16 != k16row) return;
    Mask s13s = free_.mask() & moving_against(k14) & moving_with(d15) & moving_against(k16);
    while (s13s != 0) {
      s_[13] = pop(s13s);
      take(s_[13]);
      forced(14, k14 - s_[13], [&] {
        forced(15, s_[13] + d15, [&] { forced(16, k16 - s_[13], [&] { inner(visit); }); });
      });
      release(s_[13]);
    }
  }

  // 4. The inner rows: for each living side, the middles of rows 2 and 3 from the numbers it
  // leaves: S25 with S26 (column 2), S27 (row 2) and S28 (row 3, against column 3), then S29
  // with S30, S31, S32. Most sides leave no S25, which the candidates' mask shows before
  // anything is placed.
  template <class Visit>
  void inner(Visit& visit) {
    const int k18 = magic_constant - s_[1] - s_[6];
    const int k20 = magic_constant - s_[5] - s_[2];
    const int k22 = magic_constant - s_[3] - s_[8];
    const int k26 = magic_constant - s_[9] - s_[12];
    // The sides living after S12 that leave the pairs of S13 to S16 free.
    std::array<const Mask*, 4> edge_users{};
    for (std::size_t i = 0; i < 4; ++i) edge_users[i] = &users_[pair_index(s_[13 + i]) * words_];
    // S28 = S25 + d28 by row 3 equals 130 - S10 - S27 - S11 by column 3 for every side, since
    // S9 + S10 + S11 + S12 = S17 + S18 + S19 + S20 by the columns 1 and 4 of layer 4.
    const int s9_s12 = s_[9] + s_[12];
    const int ends = (magic_constant - s_[5] - s_[2]) + (magic_constant - s_[7] - s_[4]);
    const int k31 = magic_constant - s_[13] - s_[16];
    // The tests of S25 shift the numbers a side leaves by amounts that are the same for every
    // side, but for S27 = 130 - (S17 + S20) - S25: S26 = k26 - S25, and S28 = S25 + d28 where
    // d28 = S17 + S20 + d28_less_ends, since S18 + S19 = k18 + k20 - (S17 + S20). S28 is tested
    // as the number `beyond_s27` above S27's complement, both shifted by S27's move at once.
    const Shift to_s26 = Shift::by(complement_sum - k26);
    const int d28_less_ends = s9_s12 - k18 - k20;
    const int beyond_s27 = d28_less_ends + complement_sum;
    if (!Shift::fits(beyond_s27)) return;
    const Shift to_s28 = Shift::by(beyond_s27);
    const Mask free = free_.mask();
    for (std::size_t w = 0; w < words_; ++w) {
      const Mask alive = alive_[1][w] & ~(edge_users[0][w] | edge_users[1][w] | edge_users[2][w] |
                                          edge_users[3][w]);
      for (Mask bits = alive; bits != 0; bits &= bits - 1) {
        const Side& side = sides_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        // The free numbers are closed under complements, so k - x is free exactly when
        // x + 65 - k is: S25 with S26, S27 and S28 all free.
        const Mask left = free & ~side.numbers;
        Mask s25s = left & to_s26.of(left) & side.to_s27.of(left & to_s28.of(left));
        if (s25s == 0) continue;
        // S29 of the other middle, from the same numbers: S30 = 130 - S21 - S24 - S29 (row 2),
        // S31 = k31 - S29 (column 2), S32 = S29 - d28 (row 3), where S21 + S24 = ends - (S17 +
        // S20) by pillar (2,1).
        const int d28 = side.ends + d28_less_ends;
        const int k30 = magic_constant - ends + side.ends;
        if ((left & shifted_down(left, complement_sum - k30) &
             shifted_down(left, complement_sum - k31) & shifted_down(left, -d28)) == 0) {
          continue;
        }
        s_[17] = side.s17;
        s_[18] = k18 - side.s17;
        s_[19] = side.s19;
        s_[20] = k20 - side.s19;
        s_[21] = side.s21;
        s_[22] = k22 - side.s21;
        s_[23] = side.s21 + side.s17 - side.s19;
        s_[24] = s_[18] + s_[22] - s_[20];
        const int k27 = magic_constant - side.ends;
        take_closed(free_, side.numbers);
        while (s25s != 0) {
          s_[25] = pop(s25s);
          take(s_[25]);
          forced(26, k26 - s_[25], [&] {
            forced(27, k27 - s_[25],
                   [&] { forced(28, s_[25] + d28, [&] { layer3_middle(visit); }); });
          });
          release(s_[25]);
        }
        release_closed(free_, side.numbers);
      }
    }
  }

  template <class Visit>
  void layer3_middle(Visit& visit) {
    // S30 = k30 - S29 (row 2), S31 = k31 - S29 (column 2) against pillar (3,2):
    // S27 + S30 - S26; S32 = S29 + d32 (row 3) against column 3 and pillar (3,3).
    const int k30 = magic_constant - s_[21] - s_[24];
    const int k31 = magic_constant - s_[13] - s_[16];
    const int d32 = s_[13] + s_[16] - s_[22] - s_[23];
    if (k31 != s_[27] + k30 - s_[26]) return;
    if (d32 != s_[21] + s_[24] - s_[14] - s_[15]) return;
    if (d32 != s_[25] - s_[28]) return;
    Mask s29s = free_.mask() & moving_against(k30) & moving_against(k31) & moving_with(d32);
    while (s29s != 0) {
      s_[29] = pop(s29s);
      take(s_[29]);
      forced(30, k30 - s_[29], [&] {
        forced(31, k31 - s_[29], [&] { forced(32, s_[29] + d32, [&] { visit(*this); }); });
      });
      release(s_[29]);
    }
  }

  // The pairs among a set of numbers closed under complements, bit x - 1 for the smaller x.
  static Mask pairs_of(Mask numbers) { return numbers & 0xFFFF'FFFFULL; }
  static std::size_t pair_index(int x) {
    return static_cast<std::size_t>((x <= complement_sum / 2 ? x : complement_sum - x) - 1);
  }

  static int pop(Mask& mask) {
    const int x = std::countr_zero(mask) + 1;
    mask &= mask - 1;
    return x;
  }

  int first_m11_;
  int last_m11_;
  Part part_;
  std::array<int, 33> s_{};
  FreeNumbers free_ = all_free;

  // A side: the numbers it takes (with their complements) and its chosen cells.
  // S17 + S20 is kept for the middles' rules.
  struct Side {
    Mask numbers;
    int s17, s19, s21;
    int ends;
    Shift to_s27;  // S27 = 130 - (S17 + S20) - S25
  };
  std::vector<Side> sides_;
  std::size_t words_ = 0;
  std::vector<Mask> users_;                   // pair-major: the sides using each pair
  std::array<std::vector<Mask>, 2> alive_{};  // after S10, S12
};

static_assert(frame::search::Search<SymmetricSearch>);

}  // namespace cube4
