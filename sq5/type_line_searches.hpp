// The 5 x 5 type searches that place whole lines from the element tables: A type (1 at (1, 1)),
// B type (1 at (2, 1)) and F type (1 at (3, 3)). Each places two to four lines as sets, varies
// the order inside them with exchange loops and forces the remaining cells by line sums; the
// levels below are numbered as the searches are described, outermost first.
//
// A free cell's number is marked used while the deeper levels run, like every other number
// placed: otherwise a forced cell could repeat it, and since row 5 (and in the F search column 5)
// is never tested, a square holding a number twice would be counted.
//
// The work items are the two outermost sets, in the order they are tried.
#pragma once

#include <array>
#include <vector>

#include "frame/search/search.hpp"
#include "sq5/line_search.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/square.hpp"

namespace sq5 {

// The four cells of a line besides the one a set shares with the lines placed before it.
using FourCells = std::array<int, 4>;

class TypeALineSearch {
 public:
  using Item = std::array<int, 2>;  // the column-1 set, the row-1 set
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;

  // Column 1's set comes before row 1's in the table: one of each pair of squares that are
  // mirror images in the main diagonal.
  std::vector<Item> items() const {
    std::vector<Item> items;
    for (int i = 1; i <= table_->with_one - 1; ++i) {
      for (int j = i + 1; j <= table_->with_one; ++j) {
        if (((*table_)[i].mask & (*table_)[j].mask) == bit(1)) items.push_back({i, j});
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    board_.reset_with_one_at(cell_at(1, 1));
    // 1. Column set: the other four members into (2, 1)..(5, 1).
    return with_element(board_, (*table_)[item[0]], 1, column_1, [&] {
      // 2. Row-1 set, none of its four members used: (1, 2)..(1, 5).
      return with_element(board_, (*table_)[item[1]], 1, row_1, [&] { return level_3(sink); });
    });
  }

 private:
  static constexpr FourCells column_1{cell_at(2, 1), cell_at(3, 1), cell_at(4, 1), cell_at(5, 1)};
  static constexpr FourCells row_1{cell_at(1, 2), cell_at(1, 3), cell_at(1, 4), cell_at(1, 5)};
  static constexpr FourCells row_2{cell_at(2, 2), cell_at(2, 3), cell_at(2, 4), cell_at(2, 5)};
  static constexpr FourCells row_4{cell_at(4, 2), cell_at(4, 3), cell_at(4, 4), cell_at(4, 5)};

  LineBoard& b() { return board_; }
  int at(int r, int c) const { return board_[cell_at(r, c)]; }

  // A set without 1 through the number at (r, 1), the only member used, into `cells`.
  template <class Next>
  Flow each_row_set_through(int r, const FourCells& cells, Next&& next) {
    const int v = at(r, 1);
    for (const int k : table_->index[static_cast<std::size_t>(v)]) {
      const Element& element = (*table_)[k];
      if ((element.mask & board_.used()) != bit(v)) continue;
      if (with_element(board_, element, v, cells, next) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  template <class Sink>
  Flow level_3(Sink& sink) {
    // 3. Exchange loop on (2, 1), partners (3, 1), (4, 1), (5, 1).
    return keep_exchanges(b(), cell_at(2, 1),
                          std::array{cell_at(3, 1), cell_at(4, 1), cell_at(5, 1)}, [&] {
                            // 4. Row-2 set through the number at (2, 1).
                            return each_row_set_through(2, row_2, [&] { return level_5(sink); });
                          });
  }

  template <class Sink>
  Flow level_5(Sink& sink) {
    // A run that must stop leaves the item here, before each row-2 set's subtree.
    if (frame::search::stop_requested(sink)) return Flow::stop;
    // 5. Exchange loop on (4, 1), partners (3, 1), (5, 1).
    return keep_exchanges(b(), cell_at(4, 1), std::array{cell_at(3, 1), cell_at(5, 1)}, [&] {
      // 6. Row-4 set through the number at (4, 1).
      return each_row_set_through(4, row_4, [&] { return level_7(sink); });
    });
  }

  template <class Sink>
  Flow level_7(Sink& sink) {
    // 7. Exchange loop on (3, 1), partner (5, 1).
    return keep_exchanges(b(), cell_at(3, 1), std::array{cell_at(5, 1)}, [&] {
      // 8. Exchange loop on (1, 5), partners (1, 2), (1, 3), (1, 4).
      return keep_exchanges(
          b(), cell_at(1, 5), std::array{cell_at(1, 2), cell_at(1, 3), cell_at(1, 4)}, [&] {
            // 9. Exchange loop on (2, 4), partners (2, 2), (2, 3), (2, 5).
            return keep_exchanges(b(), cell_at(2, 4),
                                  std::array{cell_at(2, 2), cell_at(2, 3), cell_at(2, 5)},
                                  [&] { return level_10(sink); });
          });
    });
  }

  template <class Sink>
  Flow level_10(Sink& sink) {
    // 10. Exchange loop on (4, 2), partners (4, 3), (4, 4), (4, 5); the centre forced by the
    // anti-diagonal.
    return keep_exchanges(
        b(), cell_at(4, 2), std::array{cell_at(4, 3), cell_at(4, 4), cell_at(4, 5)}, [&] {
          const int centre = 65 - at(1, 5) - at(2, 4) - at(4, 2) - at(5, 1);
          return with_forced(b(), cell_at(3, 3), centre, [&] {
            // 11. Exchange loop on (2, 2), partners (2, 3), (2, 5).
            return keep_exchanges(b(), cell_at(2, 2), std::array{cell_at(2, 3), cell_at(2, 5)},
                                  [&] { return level_12(sink); });
          });
        });
  }

  template <class Sink>
  Flow level_12(Sink& sink) {
    // 12. Exchange loop on (4, 4), partners (4, 3), (4, 5); (5, 5) forced by the main diagonal.
    return keep_exchanges(b(), cell_at(4, 4), std::array{cell_at(4, 3), cell_at(4, 5)}, [&] {
      const int corner = 64 - at(2, 2) - at(3, 3) - at(4, 4);
      return with_forced(b(), cell_at(5, 5), corner, [&] {
        // 13. Exchange loop on (2, 3), partner (2, 5).
        return keep_exchanges(b(), cell_at(2, 3), std::array{cell_at(2, 5)},
                              [&] { return level_14(sink); });
      });
    });
  }

  template <class Sink>
  Flow level_14(Sink& sink) {
    // 14. Exchange loop on (4, 3), partner (4, 5); (3, 5) forced by column 5.
    return keep_exchanges(b(), cell_at(4, 3), std::array{cell_at(4, 5)}, [&] {
      const int v35 = 65 - at(1, 5) - at(2, 5) - at(4, 5) - at(5, 5);
      return with_forced(b(), cell_at(3, 5), v35, [&] {
        // 15. Exchange loop on (1, 3), partners (1, 2), (1, 4); (5, 3) forced by column 3.
        return keep_exchanges(b(), cell_at(1, 3), std::array{cell_at(1, 2), cell_at(1, 4)}, [&] {
          const int v53 = 65 - at(1, 3) - at(2, 3) - at(3, 3) - at(4, 3);
          return with_forced(b(), cell_at(5, 3), v53, [&] { return level_16(sink); });
        });
      });
    });
  }

  template <class Sink>
  Flow level_16(Sink& sink) {
    // 16. (3, 2) free, marked used; (3, 4) forced by row 3.
    return with_each_free(b(), cell_at(3, 2), [&] {
      const int v34 = 65 - at(3, 1) - at(3, 2) - at(3, 3) - at(3, 5);
      return with_forced(b(), cell_at(3, 4), v34, [&] {
        // 17. Exchange loop on (1, 2), partner (1, 4); (5, 2) and (5, 4) forced by columns 2
        // and 4, tested only, then the square is complete.
        return keep_exchanges(b(), cell_at(1, 2), std::array{cell_at(1, 4)}, [&] {
          const int v52 = 65 - at(1, 2) - at(2, 2) - at(3, 2) - at(4, 2);
          const int v54 = 65 - at(1, 4) - at(2, 4) - at(3, 4) - at(4, 4);
          if (!board_.acceptable(v52) || !board_.acceptable(v54) || v52 == v54) {
            return Flow::go_on;
          }
          board_[cell_at(5, 2)] = v52;
          board_[cell_at(5, 4)] = v54;
          return sink(board_.square());
        });
      });
    });
  }

  const ElementTable* table_ = &element_table();
  LineBoard board_;
};

class TypeBLineSearch {
 public:
  using Item = std::array<int, 2>;  // the column-1 set, the row-2 set
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;

  std::vector<Item> items() const {
    std::vector<Item> items;
    for (int i = 1; i <= table_->with_one; ++i) {
      for (int j = 1; j <= table_->with_one; ++j) {
        if (((*table_)[i].mask & (*table_)[j].mask) == bit(1)) items.push_back({i, j});
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    board_.reset_with_one_at(cell_at(2, 1));
    // 1. Column set: the other four members into (1, 1), (3, 1), (4, 1), (5, 1).
    return with_element(board_, (*table_)[item[0]], 1, column_1, [&] {
      // 2. Row-2 set, none of its four members used: (2, 2)..(2, 5).
      return with_element(board_, (*table_)[item[1]], 1, row_2, [&] { return level_3(sink); });
    });
  }

 private:
  static constexpr FourCells column_1{cell_at(1, 1), cell_at(3, 1), cell_at(4, 1), cell_at(5, 1)};
  static constexpr FourCells row_1{cell_at(1, 2), cell_at(1, 3), cell_at(1, 4), cell_at(1, 5)};
  static constexpr FourCells row_2{cell_at(2, 2), cell_at(2, 3), cell_at(2, 4), cell_at(2, 5)};
  static constexpr FourCells row_4{cell_at(4, 2), cell_at(4, 3), cell_at(4, 4), cell_at(4, 5)};

  LineBoard& b() { return board_; }
  int at(int r, int c) const { return board_[cell_at(r, c)]; }

  template <class Next>
  Flow each_row_set_through(int r, const FourCells& cells, Next&& next) {
    const int v = at(r, 1);
    for (const int k : table_->index[static_cast<std::size_t>(v)]) {
      const Element& element = (*table_)[k];
      if ((element.mask & board_.used()) != bit(v)) continue;
      if (with_element(board_, element, v, cells, next) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  template <class Sink>
  Flow level_3(Sink& sink) {
    // 3. Exchange loop on (1, 1), partners (3, 1), (4, 1), (5, 1).
    return keep_exchanges(b(), cell_at(1, 1),
                          std::array{cell_at(3, 1), cell_at(4, 1), cell_at(5, 1)}, [&] {
                            // 4. Row-1 set through the number at (1, 1).
                            return each_row_set_through(1, row_1, [&] { return level_5(sink); });
                          });
  }

  template <class Sink>
  Flow level_5(Sink& sink) {
    // A run that must stop leaves the item here, before each row-1 set's subtree.
    if (frame::search::stop_requested(sink)) return Flow::stop;
    // 5. Exchange loop on (4, 1), partners (3, 1), (5, 1).
    return keep_exchanges(b(), cell_at(4, 1), std::array{cell_at(3, 1), cell_at(5, 1)}, [&] {
      // 6. Row-4 set through the number at (4, 1).
      return each_row_set_through(4, row_4, [&] { return level_7(sink); });
    });
  }

  template <class Sink>
  Flow level_7(Sink& sink) {
    // 7. Exchange loop on (3, 1), partner (5, 1).
    return keep_exchanges(b(), cell_at(3, 1), std::array{cell_at(5, 1)}, [&] {
      // 8. Exchange loop on (2, 4), partners (2, 2), (2, 3), (2, 5).
      return keep_exchanges(
          b(), cell_at(2, 4), std::array{cell_at(2, 2), cell_at(2, 3), cell_at(2, 5)}, [&] {
            // 9. Exchange loop on (1, 5), partners (1, 2), (1, 3), (1, 4).
            return keep_exchanges(b(), cell_at(1, 5),
                                  std::array{cell_at(1, 2), cell_at(1, 3), cell_at(1, 4)},
                                  [&] { return level_10(sink); });
          });
    });
  }

  template <class Sink>
  Flow level_10(Sink& sink) {
    // 10. Exchange loop on (4, 2), partners (4, 3), (4, 4), (4, 5); the centre forced by the
    // anti-diagonal.
    return keep_exchanges(
        b(), cell_at(4, 2), std::array{cell_at(4, 3), cell_at(4, 4), cell_at(4, 5)}, [&] {
          const int centre = 65 - at(1, 5) - at(2, 4) - at(4, 2) - at(5, 1);
          return with_forced(b(), cell_at(3, 3), centre, [&] {
            // 11. Exchange loop on (2, 2), partners (2, 3), (2, 5).
            return keep_exchanges(b(), cell_at(2, 2), std::array{cell_at(2, 3), cell_at(2, 5)},
                                  [&] { return level_12(sink); });
          });
        });
  }

  template <class Sink>
  Flow level_12(Sink& sink) {
    // 12. Exchange loop on (4, 4), partners (4, 3), (4, 5); (5, 5) forced by the main diagonal.
    return keep_exchanges(b(), cell_at(4, 4), std::array{cell_at(4, 3), cell_at(4, 5)}, [&] {
      const int corner = 65 - at(1, 1) - at(2, 2) - at(3, 3) - at(4, 4);
      return with_forced(b(), cell_at(5, 5), corner, [&] {
        // 13. Exchange loop on (2, 3), partner (2, 5).
        return keep_exchanges(b(), cell_at(2, 3), std::array{cell_at(2, 5)},
                              [&] { return level_14(sink); });
      });
    });
  }

  template <class Sink>
  Flow level_14(Sink& sink) {
    // 14. Exchange loop on (4, 3), partner (4, 5); (3, 5) forced by column 5.
    return keep_exchanges(b(), cell_at(4, 3), std::array{cell_at(4, 5)}, [&] {
      const int v35 = 65 - at(1, 5) - at(2, 5) - at(4, 5) - at(5, 5);
      return with_forced(b(), cell_at(3, 5), v35, [&] {
        // 15. Exchange loop on (1, 3), partners (1, 2), (1, 4); (5, 3) forced by column 3.
        return keep_exchanges(b(), cell_at(1, 3), std::array{cell_at(1, 2), cell_at(1, 4)}, [&] {
          const int v53 = 65 - at(1, 3) - at(2, 3) - at(3, 3) - at(4, 3);
          return with_forced(b(), cell_at(5, 3), v53, [&] { return level_16(sink); });
        });
      });
    });
  }

  template <class Sink>
  Flow level_16(Sink& sink) {
    // 16. Exchange loop on (1, 2), partner (1, 4).
    return keep_exchanges(b(), cell_at(1, 2), std::array{cell_at(1, 4)}, [&] {
      // 17. (3, 2) free, marked used; (3, 4) by row 3, (5, 2) by column 2 and (5, 4) by
      // column 4, tested only and pairwise different, then the square is complete.
      return with_each_free(b(), cell_at(3, 2), [&] {
        const int v34 = 65 - at(3, 1) - at(3, 2) - at(3, 3) - at(3, 5);
        const int v52 = 65 - at(1, 2) - at(2, 2) - at(3, 2) - at(4, 2);
        const int v54 = 65 - at(1, 4) - at(2, 4) - v34 - at(4, 4);
        if (!board_.acceptable(v34) || !board_.acceptable(v52) || !board_.acceptable(v54) ||
            v34 == v52 || v34 == v54 || v52 == v54) {
          return Flow::go_on;
        }
        board_[cell_at(3, 4)] = v34;
        board_[cell_at(5, 2)] = v52;
        board_[cell_at(5, 4)] = v54;
        return sink(board_.square());
      });
    });
  }

  const ElementTable* table_ = &element_table();
  LineBoard board_;
};

class TypeFLineSearch {
 public:
  using Item = std::array<int, 2>;  // the row-3 set, the column-3 set
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;

  // Row 3's set before column 3's: one of each pair exchanged by the diagonal reflections and
  // the quarter turns.
  std::vector<Item> items() const {
    std::vector<Item> items;
    const int n = static_cast<int>(table_->size());
    for (int i = 1; i <= n - 1; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        if ((element(i).mask & element(j).mask) == bit(1)) items.push_back({i, j});
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    board_.reset_with_one_at(cell_at(3, 3));
    // 1. Row-3 set: (3, 1), (3, 2), (3, 4), (3, 5).
    return with_element(board_, element(item[0]), 1, row_3, [&] {
      // 2. Column-3 set, disjoint from what is placed: (1, 3), (2, 3), (4, 3), (5, 3).
      return with_element(board_, element(item[1]), 1, column_3, [&] { return level_3(sink); });
    });
  }

 private:
  static constexpr FourCells row_3{cell_at(3, 1), cell_at(3, 2), cell_at(3, 4), cell_at(3, 5)};
  static constexpr FourCells column_3{cell_at(1, 3), cell_at(2, 3), cell_at(4, 3), cell_at(5, 3)};
  static constexpr FourCells main_diagonal{cell_at(1, 1), cell_at(2, 2), cell_at(4, 4),
                                           cell_at(5, 5)};
  static constexpr FourCells anti_diagonal{cell_at(1, 5), cell_at(2, 4), cell_at(4, 2),
                                           cell_at(5, 1)};

  const Element& element(int k) const { return (*table_)[static_cast<std::size_t>(k - 1)]; }
  LineBoard& b() { return board_; }
  int at(int r, int c) const { return board_[cell_at(r, c)]; }

  // Every set of the table that shares only the 1 with what is placed, in table order.
  template <class Next>
  Flow each_disjoint_set(const FourCells& cells, Next&& next) {
    for (const Element& candidate : *table_) {
      if ((candidate.mask & board_.used()) != bit(1)) continue;
      if (with_element(board_, candidate, 1, cells, next) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

  // (3, 1) < (3, 5), tested after each exchange that may move (3, 5).
  bool row_3_ascends() const { return at(3, 1) <= at(3, 5); }
  // (1, 3) < (5, 3).
  bool column_3_ascends() const { return at(1, 3) <= at(5, 3); }

  template <class Sink>
  Flow level_3(Sink& sink) {
    // 3. Main-diagonal set.
    return each_disjoint_set(main_diagonal, [&] {
      // 4. Anti-diagonal set; a run that must stop leaves the item before each one's subtree.
      return each_disjoint_set(anti_diagonal, [&] {
        if (frame::search::stop_requested(sink)) return Flow::stop;
        // 5. (1, 2) free, marked used.
        return with_each_free(b(), cell_at(1, 2), [&] {
          // 6. Exchange loop on (1, 1), partners (2, 2), (4, 4), (5, 5).
          return keep_exchanges(
              b(), cell_at(1, 1), std::array{cell_at(2, 2), cell_at(4, 4), cell_at(5, 5)}, [&] {
                // 7. Exchange loop on (1, 3), partners (2, 3), (4, 3); the
                // largest of column 3's set stays at (5, 3).
                return keep_exchanges(b(), cell_at(1, 3), std::array{cell_at(2, 3), cell_at(4, 3)},
                                      [&] { return level_8(sink); });
              });
        });
      });
    });
  }

  template <class Sink>
  Flow level_8(Sink& sink) {
    // 8. Exchange loop on (1, 5), partners (2, 4), (4, 2), (5, 1); (1, 4) forced by row 1.
    return keep_exchanges(
        b(), cell_at(1, 5), std::array{cell_at(2, 4), cell_at(4, 2), cell_at(5, 1)}, [&] {
          const int v14 = 65 - at(1, 1) - at(1, 2) - at(1, 3) - at(1, 5);
          return with_forced(b(), cell_at(1, 4), v14, [&] {
            // 9. (2, 1) free, marked used.
            return with_each_free(b(), cell_at(2, 1), [&] {
              // 10. Exchange loop on (3, 1), partners (3, 2), (3, 4); the largest of row 3's
              // set stays at (3, 5).
              return keep_exchanges(b(), cell_at(3, 1), std::array{cell_at(3, 2), cell_at(3, 4)},
                                    [&] { return level_11(sink); });
            });
          });
        });
  }

  template <class Sink>
  Flow level_11(Sink& sink) {
    // 11. Exchange loop on (5, 1), partners (4, 2), (2, 4); (4, 1) forced by column 1.
    return keep_exchanges(b(), cell_at(5, 1), std::array{cell_at(4, 2), cell_at(2, 4)}, [&] {
      const int v41 = 65 - at(1, 1) - at(2, 1) - at(3, 1) - at(5, 1);
      return with_forced(b(), cell_at(4, 1), v41, [&] {
        // 12. Exchange loop on (2, 2), partners (4, 4), (5, 5).
        return keep_exchanges(b(), cell_at(2, 2), std::array{cell_at(4, 4), cell_at(5, 5)},
                              [&] { return level_13(sink); });
      });
    });
  }

  template <class Sink>
  Flow level_13(Sink& sink) {
    // 13. Exchange loop on (3, 2), partners (3, 4), (3, 5), while (3, 1) <= (3, 5).
    return keep_exchanges_while(
        b(), cell_at(3, 2), std::array{cell_at(3, 4), cell_at(3, 5)},
        [&] { return row_3_ascends(); },
        [&] {
          // 14. Exchange loop on (4, 2), partner (2, 4); (5, 2) forced by column 2.
          return keep_exchanges(b(), cell_at(4, 2), std::array{cell_at(2, 4)}, [&] {
            const int v52 = 65 - at(1, 2) - at(2, 2) - at(3, 2) - at(4, 2);
            return with_forced(b(), cell_at(5, 2), v52, [&] {
              // 15. Exchange loop on (3, 4), partner (3, 5), while (3, 1) <= (3, 5).
              return keep_exchanges_while(
                  b(), cell_at(3, 4), std::array{cell_at(3, 5)}, [&] { return row_3_ascends(); },
                  [&] { return level_16(sink); });
            });
          });
        });
  }

  template <class Sink>
  Flow level_16(Sink& sink) {
    // 16. Exchange loop on (4, 4), partner (5, 5); (5, 4) forced by column 4.
    return keep_exchanges(b(), cell_at(4, 4), std::array{cell_at(5, 5)}, [&] {
      const int v54 = 65 - at(1, 4) - at(2, 4) - at(3, 4) - at(4, 4);
      return with_forced(b(), cell_at(5, 4), v54, [&] {
        // 17. Exchange loop on (2, 3), partners (4, 3), (5, 3), while (1, 3) <= (5, 3); (2, 5)
        // forced by row 2.
        return keep_exchanges_while(
            b(), cell_at(2, 3), std::array{cell_at(4, 3), cell_at(5, 3)},
            [&] { return column_3_ascends(); },
            [&] {
              const int v25 = 65 - at(2, 1) - at(2, 2) - at(2, 3) - at(2, 4);
              return with_forced(b(), cell_at(2, 5), v25, [&] { return level_18(sink); });
            });
      });
    });
  }

  template <class Sink>
  Flow level_18(Sink& sink) {
    // 18. Exchange loop on (4, 3), partner (5, 3), while (1, 3) <= (5, 3); (4, 5) forced by
    // row 4, tested only, then the square is complete.
    return keep_exchanges_while(
        b(), cell_at(4, 3), std::array{cell_at(5, 3)}, [&] { return column_3_ascends(); },
        [&] {
          const int v45 = 65 - at(4, 1) - at(4, 2) - at(4, 3) - at(4, 4);
          if (!board_.acceptable(v45)) return Flow::go_on;
          board_[cell_at(4, 5)] = v45;
          return sink(board_.square());
        });
  }

  const std::vector<Element>* table_ = &centre_elements();
  LineBoard board_;
};

static_assert(frame::search::Search<TypeALineSearch>);
static_assert(frame::search::Search<TypeBLineSearch>);
static_assert(frame::search::Search<TypeFLineSearch>);

}  // namespace sq5
