// The search for the pan-magic 4 x 4 x 4 magic cubes with 1 in (4,1,1): layers 4 and 3 cell by
// cell, each number x placed in a cell of class T (C where layer + row + column is even, D
// otherwise, C + D = 130) together with T - x, which belongs to the partner cell two steps on in
// every direction. The cubes met, and so the count of each outer value, are those of the plain
// levels: each chosen cell's candidates are first filtered by bit masks to those for which the
// cells forced before the next chosen cell find acceptable numbers, and a comparison of two
// rules for one cell is made as soon as it no longer depends on the candidates. In layer 3
// that puts the test of (3,2,4), which leaves one number for (3,2,3) in the plain order, before
// (3,2,2): (3,2,3) then follows from row 2 once column 4 gives (3,2,4).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cube4/free_numbers.hpp"
#include "cube4/layers.hpp"
#include "frame/search/search.hpp"

namespace cube4 {

class PanSearch {
 public:
  // A work item: the partner sum C of class C, (4,1,2) = `m12` and (4,1,3). `value` is the
  // outer value whose count the item adds to: `m12` for equal partner sums, C otherwise.
  struct Item {
    int value;
    int c;
    int m12;
    int a13;
    bool closes_value;
    std::array<std::uint8_t, 3> filler{};  // always 0, where padding would be
  };
  using Found = ValueCount;
  static constexpr frame::search::Counted<Found> counted = cubes_by_value;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  // Equal partner sums: C = D = 65, one count for each `m12` that is accepted (2..63).
  static PanSearch equal_sums(int first_m12 = 2, int last_m12 = 64) {
    return PanSearch(true, 65, 65, first_m12, last_m12);
  }
  // Unequal partner sums: one count for each C of first_c..last_c (33..64).
  static PanSearch unequal_sums(int first_c = 33, int last_c = 64) {
    return PanSearch(false, first_c, last_c, 2, 64);
  }

  std::vector<Item> items() const {
    std::vector<Item> listed;
    for (int c = first_c_; c <= last_c_; ++c) {
      for (int m12 = first_m12_; m12 <= last_m12_; ++m12) {
        // An `m12` that 1 or its partner C - 1 leaves no room for is never tried.
        if (!accepts_first_pair(c, m12)) continue;
        for (int a13 = 2; a13 <= c - 1; ++a13) {
          listed.push_back({equal_ ? m12 : c, c, m12, a13, false});
        }
        if (equal_) listed.back().closes_value = true;
      }
      if (!equal_) listed.back().closes_value = true;
    }
    return listed;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    ItemCubeCounter<Sink> counter{sink};
    if (visit_subtree(item, counter) == Flow::stop) return Flow::stop;
    return sink(ValueCount{item.value, counter.count, item.closes_value});
  }

  // A part of an item, for counting an item piece by piece: the numbers of (4,2,1), (4,3,1)
  // and (4,3,2) (0: all of them).
  struct Part {
    int a21 = 0;
    int a31 = 0;
    int a32 = 0;
  };

  // Every cube below the item (or a part of it), each handed to `visit(search)` while it is
  // complete; stops early when `visit` is told that its run must stop.
  template <class Visit>
  Flow visit_subtree(const Item& item, Visit& visit) {
    return visit_subtree(item, visit, Part{});
  }
  template <class Visit>
  Flow visit_subtree(const Item& item, Visit& visit, const Part& part) {
    part_ = part;
    c_ = item.c;
    d_ = magic_constant - c_;
    Flow flow = Flow::go_on;
    // 1 in (4,1,1), with its partner C - 1.
    a_[1][1] = 1;
    place(1, c_, [&] {
      place(item.m12, d_, [&, this] {
        a_[1][2] = item.m12;
        place(item.a13, c_, [&, this] {
          a_[1][3] = item.a13;
          // (4,1,4), row 1, larger than (4,1,2).
          const int a14 = magic_constant - 1 - a_[1][2] - a_[1][3];
          if (a14 <= a_[1][2]) return;
          place(a14, d_, [&, this] {
            a_[1][4] = a14;
            flow = layer4_row3(visit);
          });
        });
      });
    });
    return flow;
  }

  Layers layers() const {
    Layers result;
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        result.at(4, r, c) = a_[r][c];
        result.at(3, r, c) = b_[r][c];
      }
    }
    return result;
  }

 private:
  // A half, rows 1 and 3 of layer 3: the numbers it takes with their partners (in both masks
  // of the free numbers) and its chosen cells.
  struct Half {
    Mask up, down;
    int b11, b12, b13;
  };

  PanSearch(bool equal, int first_c, int last_c, int first_m12, int last_m12)
      : equal_(equal),
        first_c_(first_c),
        last_c_(last_c),
        first_m12_(first_m12),
        last_m12_(last_m12) {}

  static bool accepts_first_pair(int c, int m12) {
    const int d = magic_constant - c;
    const int partner = d - m12;
    return m12 != 1 && m12 != c - 1 && partner >= 1 && partner <= largest && partner != 1 &&
           partner != c - 1 && 2 * m12 != d;
  }

  // A number x of class T is accepted when x and T - x are free and differ.
  bool accepts(int x, int t) const {
    return free_.contains(x) && free_.contains(t - x) && 2 * x != t;
  }
  template <class Below>
  void place(int x, int t, Below&& below) {
    if (!accepts(x, t)) return;
    free_.take(x);
    free_.take(t - x);
    below();
    free_.release(t - x);
    free_.release(x);
  }
  // The candidates x for which the number `sign` x + k, in a cell of class T, has itself and
  // its partner T less it free.
  static Mask fits(const FreeNumbers& free, int sign, int k, int t) {
    return free_at(free, sign, k) & free_at(free, -sign, t - k);
  }
  Mask fits(int sign, int k, int t) const { return fits(free_, sign, k, t); }
  Mask chosen(int t) const { return fits(1, 0, t); }

  // 1. (4,2,1) [D] above (4,1,2), then row 3 of layer 4 with (4,4,1) [D] of column 1, larger
  // than (4,2,1). With rows 1 and 3 known, rows 1 and 3 of layer 3 are closed (row 3 of layer 3
  // holds the pillar partners of row 1), so they are listed once here, before rows 2 and 4.
  template <class Visit>
  Flow layer4_row3(Visit& visit) {
    Flow flow = Flow::go_on;
    Mask a21s = chosen(d_) & candidates(a_[1][2] + 1, largest) & only(part_.a21);
    while (a21s != 0 && flow == Flow::go_on) {
      const int a21 = pop_lowest(a21s);
      a_[2][1] = a21;
      place(a21, d_, [&] {
        // (4,3,1) [C], with (4,4,1) [D]. A run that must stop leaves the item before the next
        // (4,3,1): below one lies a small part of an item that may take minutes.
        const int k41 = magic_constant - 1 - a21;
        Mask a31s = chosen(c_) & fits(-1, k41, d_) & candidates(1, k41 - a21 - 1) & only(part_.a31);
        while (a31s != 0) {
          if (frame::search::stop_requested(visit)) {
            flow = Flow::stop;
            return;
          }
          const int a31 = pop_lowest(a31s);
          a_[3][1] = a31;
          place(a31, c_, [&] {
            a_[4][1] = k41 - a31;
            place(a_[4][1], d_, [&] {
              // (4,3,2) [D].
              Mask a32s = chosen(d_) & only(part_.a32);
              while (a32s != 0) {
                const int a32 = pop_lowest(a32s);
                a_[3][2] = a32;
                place(a32, d_, [&] {
                  // (4,3,3) [C], with (4,3,4) [D] of row 3.
                  const int k34 = magic_constant - a31 - a32;
                  Mask a33s = chosen(c_) & fits(-1, k34, d_);
                  while (a33s != 0) {
                    const int a33 = pop_lowest(a33s);
                    a_[3][3] = a33;
                    place(a33, c_, [&] {
                      a_[3][4] = k34 - a33;
                      place(a_[3][4], d_, [&] {
                        list_halves();
                        if (!halves_.empty()) layer4_rows24(visit);
                      });
                    });
                  }
                });
              }
            });
          });
        }
      });
    }
    return flow;
  }

  // 2. Rows 1 and 3 of layer 3, from the numbers still free: (3,1,1) [D] above (4,2,1), with
  // (3,3,3) [D] of pillar (3,3), whose partner number (in (1,1,1)) is larger than (3,1,1);
  // (3,1,2) [C] with (3,3,4) [C] of pillar (3,4); (3,1,3) [D] with (3,3,1) [D] of pillar (3,1),
  // (3,1,4) [C] of row 1 and (3,3,2) [C] of pillar (3,2), which must equal row 3. Each half
  // keeps the numbers it takes, and a bit set per number marks the halves that take it, so that
  // rows 2 and 4 of layer 4 cut the halves they leave no room for.
  void list_halves() {
    halves_.clear();
    const Mask up_before = free_.mask();
    const Mask down_before = free_.mirror();
    // 2 (3,1,1) < D - 1 + (4,3,3).
    const int d33 = 1 - a_[3][3];
    Mask b11s = chosen(d_) & candidates(a_[2][1] + 1, (d_ - 2 + a_[3][3]) / 2) & fits(1, d33, d_);
    while (b11s != 0) {
      const int b11 = pop_lowest(b11s);
      place(b11, d_, [&] {
        place(b11 + d33, d_, [&] {
          const int d34 = a_[1][2] - a_[3][4];
          Mask b12s = chosen(c_) & fits(1, d34, c_);
          while (b12s != 0) {
            const int b12 = pop_lowest(b12s);
            place(b12, c_, [&] {
              place(b12 + d34, c_, [&] {
                const int d31 = a_[1][3] - a_[3][1];
                const int k14 = magic_constant - b11 - b12;
                const int k32 = a_[1][4] + k14 - a_[3][2];
                if (k32 != magic_constant - d31 - (b11 + d33) - (b12 + d34)) return;
                Mask b13s = chosen(d_) & fits(1, d31, d_) & fits(-1, k14, c_) & fits(-1, k32, c_);
                while (b13s != 0) {
                  const int b13 = pop_lowest(b13s);
                  place(b13, d_, [&] {
                    place(b13 + d31, d_, [&] {
                      place(k14 - b13, c_, [&] {
                        place(k32 - b13, c_, [&] {
                          halves_.push_back({up_before & ~free_.mask(),
                                             down_before & ~free_.mirror(), b11, b12, b13});
                        });
                      });
                    });
                  });
                }
              });
            });
          }
        });
      });
    }
    words_ = (halves_.size() + 63) / 64;
    users_.assign(largest * words_, 0);
    for (std::size_t i = 0; i < halves_.size(); ++i) {
      for (Mask numbers = halves_[i].up; numbers != 0; numbers &= numbers - 1) {
        users_[static_cast<std::size_t>(std::countr_zero(numbers)) * words_ + i / 64] |=
            Mask{1} << (i % 64);
      }
    }
    for (auto& alive : alive_) alive.resize(words_);
  }

  // The halves living after a level: those living before it (all, for the first) that leave
  // the numbers placed at it free: cells given as (number, class), each with its partner.
  template <std::size_t n>
  bool cut(std::size_t level, const std::array<std::array<int, 2>, n>& cells) {
    Mask any = 0;
    for (std::size_t w = 0; w < words_; ++w) {
      Mask alive = level > 0 ? alive_[level - 1][w] : ~Mask{0};
      if (level == 0 && w + 1 == words_ && halves_.size() % 64 != 0) {
        alive &= (Mask{1} << (halves_.size() % 64)) - 1;
      }
      for (const auto& [x, t] : cells) {
        alive &= ~(users_[static_cast<std::size_t>(x - 1) * words_ + w] |
                   users_[static_cast<std::size_t>(t - x - 1) * words_ + w]);
      }
      alive_[level][w] = alive;
      any |= alive;
    }
    return any != 0;
  }

  // 3. The rest of rows 2 and 4 of layer 4: (4,2,2) [C] with (4,4,2) [C] of column 2, then
  // (4,2,3) [D] with (4,2,4) [C] of row 2, (4,4,3) [D] of column 3 and (4,4,4) [C] of column 4;
  // row 4 then sums to 130 through the other seven lines.
  template <class Visit>
  void layer4_rows24(Visit& visit) {
    const int k42 = magic_constant - a_[1][2] - a_[3][2];
    Mask a22s = chosen(c_) & fits(-1, k42, c_);
    while (a22s != 0) {
      const int a22 = pop_lowest(a22s);
      a_[2][2] = a22;
      place(a22, c_, [&] {
        a_[4][2] = k42 - a22;
        place(a_[4][2], c_, [&] {
          if (cut<2>(0, {{{a22, c_}, {a_[4][2], c_}}})) layer4_last(visit);
        });
      });
    }
  }

  template <class Visit>
  void layer4_last(Visit& visit) {
    const int k24 = magic_constant - a_[2][1] - a_[2][2];
    const int k43 = magic_constant - a_[1][3] - a_[3][3];
    const int d44 = magic_constant - a_[1][4] - a_[3][4] - k24;
    Mask a23s = chosen(d_) & fits(-1, k24, c_) & fits(-1, k43, d_) & fits(1, d44, c_);
    while (a23s != 0) {
      const int a23 = pop_lowest(a23s);
      a_[2][3] = a23;
      place(a23, d_, [&] {
        a_[2][4] = k24 - a23;
        place(a_[2][4], c_, [&] {
          a_[4][3] = k43 - a23;
          place(a_[4][3], d_, [&] {
            a_[4][4] = a23 + d44;
            place(a_[4][4], c_, [&] {
              if (cut<4>(1, {{{a23, d_}, {a_[2][4], c_}, {a_[4][3], d_}, {a_[4][4], c_}}})) {
                layer3(visit);
              }
            });
          });
        });
      });
    }
  }

  // 4. Layer 3: each living half of rows 1 and 3, with rows 2 and 4 from the numbers it leaves.
  template <class Visit>
  void layer3(Visit& visit) {
    // Column 4 gives (3,2,4) = k24 - (3,2,2), since (3,4,4) = (3,2,2) + (4,2,2) - (4,4,4);
    // row 2 then gives (3,2,3) = 130 - (3,2,1) - k24, whatever (3,2,2) is.
    const int d43 = a_[2][1] - a_[4][3];
    for (std::size_t w = 0; w < words_; ++w) {
      for (Mask bits = alive_[1][w]; bits != 0; bits &= bits - 1) {
        const Half& half = halves_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        const int b14 = magic_constant - half.b11 - half.b12 - half.b13;
        const int b34 = half.b12 + a_[1][2] - a_[3][4];
        const int k24 = magic_constant - b14 - b34 - a_[2][2] + a_[4][4];
        const int k23 = magic_constant - k24;
        const int k41 = a_[2][3] + k23 - a_[4][1];
        // (3,2,1) [C], with (3,4,3) [C] of pillar (4,3), (3,2,3) [C] of row 2 and (3,4,1) [C]
        // of pillar (4,1).
        const FreeNumbers left = free_.without(half.up, half.down);
        Mask b21s = fits(left, 1, 0, c_) & fits(left, 1, d43, c_) & fits(left, -1, k23, c_) &
                    fits(left, -1, k41, c_);
        if (b21s == 0) continue;
        set_half(half);
        free_.take(half.up, half.down);
        while (b21s != 0) {
          const int b21 = pop_lowest(b21s);
          b_[2][1] = b21;
          place(b21, c_, [&] {
            b_[4][3] = b21 + d43;
            place(b_[4][3], c_, [&] {
              b_[2][3] = k23 - b21;
              place(b_[2][3], c_, [&] {
                b_[4][1] = k41 - b21;
                place(b_[4][1], c_, [&] { layer3_last(visit, k24); });
              });
            });
          });
        }
        free_.release(half.up, half.down);
      }
    }
  }

  void set_half(const Half& half) {
    b_[1][1] = half.b11;
    b_[3][3] = half.b11 + 1 - a_[3][3];
    b_[1][2] = half.b12;
    b_[3][4] = half.b12 + a_[1][2] - a_[3][4];
    b_[1][3] = half.b13;
    b_[3][1] = half.b13 + a_[1][3] - a_[3][1];
    b_[1][4] = magic_constant - half.b11 - half.b12 - half.b13;
    b_[3][2] = a_[1][4] + b_[1][4] - a_[3][2];
  }

  template <class Visit>
  void layer3_last(Visit& visit, int k24) {
    // (3,2,2) [D], with (3,4,4) [D] of pillar (4,4), (3,2,4) [D] of column 4 and (3,4,2) [D] of
    // pillar (4,2), which must equal row 4 and column 2: both the same for every (3,2,2).
    const int d44 = a_[2][2] - a_[4][4];
    const int k42 = a_[2][4] + k24 - a_[4][2];
    if (k42 != magic_constant - b_[4][1] - b_[4][3] - d44) return;
    if (k42 != magic_constant - b_[1][2] - b_[3][2]) return;
    Mask b22s = chosen(d_) & fits(1, d44, d_) & fits(-1, k24, d_) & fits(-1, k42, d_);
    while (b22s != 0) {
      const int b22 = pop_lowest(b22s);
      b_[2][2] = b22;
      place(b22, d_, [&] {
        b_[4][4] = b22 + d44;
        place(b_[4][4], d_, [&] {
          b_[2][4] = k24 - b22;
          place(b_[2][4], d_, [&] {
            b_[4][2] = k42 - b22;
            place(b_[4][2], d_, [&] { visit(*this); });
          });
        });
      });
    }
  }

  bool equal_;
  int first_c_;
  int last_c_;
  int first_m12_;
  int last_m12_;
  int c_ = 0;
  int d_ = 0;
  Part part_;
  std::array<std::array<int, 5>, 5> a_{};  // layer 4, [row][column] from 1
  std::array<std::array<int, 5>, 5> b_{};  // layer 3
  FreeNumbers free_ = all_free;

  std::vector<Half> halves_;
  std::size_t words_ = 0;
  std::vector<Mask> users_;                   // number-major: the halves taking each number
  std::array<std::vector<Mask>, 2> alive_{};  // after (4,4,2), after (4,4,4)
};

static_assert(frame::search::Search<PanSearch>);

}  // namespace cube4
