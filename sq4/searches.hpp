// The searches over 4 x 4 magic squares: all of them, and those of one type fixed by where 1
// (and 16) stand. Each tries its cells in a fixed order and the free numbers of a cell in
// increasing order, so the order of the squares is the order of the trials; every forced cell is
// 34 less the other three cells of its line. Each completed square goes to `report`; a search
// neither counts nor prints.
#pragma once

#include <vector>

#include "frame/search/search.hpp"
#include "sq4/board.hpp"

namespace sq4 {

using frame::search::Flow;

// Every 4 x 4 magic square once, in the one orientation of its eight rotations and reflections
// with the smallest corner at the top left and the top-right corner below the bottom-left one.
// `numbers` is the table of placed numbers; both kinds give the same squares.
template <class Numbers>
class AllSquares {
 public:
  // The cells placed by the outer steps, up to the first of row 1's middle cells.
  using Item = Square;
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  explicit AllSquares(Numbers numbers) : board_(numbers) {}

  std::vector<Square> items() const {
    Board board = board_;
    const Board<Numbers>& s = board;
    std::vector<Square> items;
    // 1. The top-left corner.
    for (int v11 = 1; v11 <= 16; ++v11) {
      const auto at11 = board.candidate(1, 1, v11);
      if (!at11) continue;
      // 2. The top-right corner, larger than the top-left one.
      for (int v14 = v11 + 1; v14 <= 16; ++v14) {
        const auto at14 = board.candidate(1, 4, v14);
        if (!at14) continue;
        // 3. The bottom-left corner, larger than the top-right one: this removes the reflection in
        //    the main diagonal.
        for (int v41 = v14 + 1; v41 <= 16; ++v41) {
          const auto at41 = board.candidate(4, 1, v41);
          if (!at41) continue;
          // 4. The four corners sum to 34 in every 4 x 4 magic square; the bottom-right corner
          //    must also exceed the top-left one, so that the top-left is the smallest corner.
          const int v44 = 34 - s(1, 1) - s(1, 4) - s(4, 1);
          if (v44 <= s(1, 1)) continue;
          const auto at44 = board.forced(4, 4, v44);
          if (!at44) continue;
          items.push_back(board.placed());
        }
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Square& item, Sink& report) {
    Board<Numbers>& board = board_;
    const Board<Numbers>& s = board;
    const auto outer = board.place_item(item);
    // 5. S(1,2); row 1 forces S(1,3).
    for (int v12 = 1; v12 <= 16; ++v12) {
      const auto at12 = board.candidate(1, 2, v12);
      if (!at12) continue;
      const auto at13 = board.forced(1, 3, 34 - s(1, 1) - s(1, 2) - s(1, 4));
      if (!at13) continue;
      // 6. S(2,2); the main diagonal forces S(3,3).
      for (int v22 = 1; v22 <= 16; ++v22) {
        const auto at22 = board.candidate(2, 2, v22);
        if (!at22) continue;
        const auto at33 = board.forced(3, 3, 34 - s(1, 1) - s(2, 2) - s(4, 4));
        if (!at33) continue;
        // 7. S(2,3); the other diagonal forces S(3,2), then columns 2 and 3 their bottoms.
        for (int v23 = 1; v23 <= 16; ++v23) {
          const auto at23 = board.candidate(2, 3, v23);
          if (!at23) continue;
          const auto at32 = board.forced(3, 2, 34 - s(1, 4) - s(2, 3) - s(4, 1));
          if (!at32) continue;
          const auto at42 = board.forced(4, 2, 34 - s(1, 2) - s(2, 2) - s(3, 2));
          if (!at42) continue;
          const auto at43 = board.forced(4, 3, 34 - s(1, 3) - s(2, 3) - s(3, 3));
          if (!at43) continue;
          // 8. S(2,1); column 1 forces S(3,1), row 2 S(2,4), row 3 S(3,4). Row 4 and
          //    column 4 follow from the others, the sixteen numbers summing to 136.
          for (int v21 = 1; v21 <= 16; ++v21) {
            const auto at21 = board.candidate(2, 1, v21);
            if (!at21) continue;
            const auto at31 = board.forced(3, 1, 34 - s(1, 1) - s(2, 1) - s(4, 1));
            if (!at31) continue;
            const auto at24 = board.forced(2, 4, 34 - s(2, 1) - s(2, 2) - s(2, 3));
            if (!at24) continue;
            const int v34 = 34 - s(3, 1) - s(3, 2) - s(3, 3);
            if (!board.admits(v34)) continue;
            if (report(board.completed(3, 4, v34)) == Flow::stop) return Flow::stop;
          }
        }
      }
    }
    return Flow::go_on;
  }

 private:
  Board<Numbers> board_;
};

// The A type: 1 in a corner, here the bottom-left one. The reflection in the diagonal through
// that corner is removed by keeping the top-left corner below the bottom-right one.
class TypeASquares {
 public:
  // The cells placed by the outer steps, up to the first of row 1's middle cells.
  using Item = Square;
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  TypeASquares() { board_.fix(4, 1, 1); }

  std::vector<Square> items() const {
    Board board = board_;
    const Board<RangeTestedNumbers>& s = board;
    std::vector<Square> items;
    // 1. The top-left corner.
    for (int v11 = 2; v11 <= 16; ++v11) {
      const auto at11 = board.candidate(1, 1, v11);
      if (!at11) continue;
      // 2. The bottom-right corner, larger than the top-left one; the corner rule forces the
      //    top-right corner.
      for (int v44 = v11 + 1; v44 <= 16; ++v44) {
        const auto at44 = board.candidate(4, 4, v44);
        if (!at44) continue;
        const auto at14 = board.forced(1, 4, 34 - s(1, 1) - s(4, 4) - s(4, 1));
        if (!at14) continue;
        items.push_back(board.placed());
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Square& item, Sink& report) {
    Board<RangeTestedNumbers>& board = board_;
    const Board<RangeTestedNumbers>& s = board;
    const auto outer = board.place_item(item);
    // 3. S(1,2); row 1 forces S(1,3).
    for (int v12 = 1; v12 <= 16; ++v12) {
      const auto at12 = board.candidate(1, 2, v12);
      if (!at12) continue;
      const auto at13 = board.forced(1, 3, 34 - s(1, 1) - s(1, 2) - s(1, 4));
      if (!at13) continue;
      // 4. S(2,2); the main diagonal forces S(3,3).
      for (int v22 = 1; v22 <= 16; ++v22) {
        const auto at22 = board.candidate(2, 2, v22);
        if (!at22) continue;
        const auto at33 = board.forced(3, 3, 34 - s(1, 1) - s(2, 2) - s(4, 4));
        if (!at33) continue;
        // 5. S(2,3); the other diagonal forces S(3,2), then columns 2 and 3 their bottoms.
        for (int v23 = 1; v23 <= 16; ++v23) {
          const auto at23 = board.candidate(2, 3, v23);
          if (!at23) continue;
          const auto at32 = board.forced(3, 2, 34 - s(1, 4) - s(2, 3) - s(4, 1));
          if (!at32) continue;
          const auto at42 = board.forced(4, 2, 34 - s(1, 2) - s(2, 2) - s(3, 2));
          if (!at42) continue;
          const auto at43 = board.forced(4, 3, 34 - s(1, 3) - s(2, 3) - s(3, 3));
          if (!at43) continue;
          // 6. S(2,1); column 1 forces S(3,1), row 2 S(2,4), row 3 S(3,4).
          for (int v21 = 1; v21 <= 16; ++v21) {
            const auto at21 = board.candidate(2, 1, v21);
            if (!at21) continue;
            const auto at31 = board.forced(3, 1, 34 - s(1, 1) - s(2, 1) - s(4, 1));
            if (!at31) continue;
            const auto at24 = board.forced(2, 4, 34 - s(2, 1) - s(2, 2) - s(2, 3));
            if (!at24) continue;
            const int v34 = 34 - s(3, 1) - s(3, 2) - s(3, 3);
            if (!board.admits(v34)) continue;
            if (report(board.completed(3, 4, v34)) == Flow::stop) return Flow::stop;
          }
        }
      }
    }
    return Flow::go_on;
  }

 private:
  Board<RangeTestedNumbers> board_{RangeTestedNumbers(1, 16)};
};

// The B type: 1 on an edge cell next to a corner, here S(3,1). No rotation or reflection keeps
// that cell in place, so every square of the type is listed in this one orientation.
class TypeBSquares {
 public:
  // The cells placed by the outer steps, up to the first of row 1's middle cells.
  using Item = Square;
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  TypeBSquares() { board_.fix(3, 1, 1); }

  std::vector<Square> items() const {
    Board board = board_;
    const Board<RangeTestedNumbers>& s = board;
    std::vector<Square> items;
    // 1. The top-left corner.
    for (int v11 = 2; v11 <= 16; ++v11) {
      const auto at11 = board.candidate(1, 1, v11);
      if (!at11) continue;
      // 2. The bottom-right corner.
      for (int v44 = 2; v44 <= 16; ++v44) {
        const auto at44 = board.candidate(4, 4, v44);
        if (!at44) continue;
        // 3. The top-right corner; the corner rule forces the bottom-left one, then column 1
        //    forces S(2,1).
        for (int v14 = 2; v14 <= 16; ++v14) {
          const auto at14 = board.candidate(1, 4, v14);
          if (!at14) continue;
          const auto at41 = board.forced(4, 1, 34 - s(1, 1) - s(4, 4) - s(1, 4));
          if (!at41) continue;
          const auto at21 = board.forced(2, 1, 34 - s(1, 1) - s(3, 1) - s(4, 1));
          if (!at21) continue;
          items.push_back(board.placed());
        }
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Square& item, Sink& report) {
    Board<RangeTestedNumbers>& board = board_;
    const Board<RangeTestedNumbers>& s = board;
    const auto outer = board.place_item(item);
    // 4. S(1,2); row 1 forces S(1,3).
    for (int v12 = 2; v12 <= 16; ++v12) {
      const auto at12 = board.candidate(1, 2, v12);
      if (!at12) continue;
      const auto at13 = board.forced(1, 3, 34 - s(1, 1) - s(1, 2) - s(1, 4));
      if (!at13) continue;
      // 5. S(2,2); the main diagonal forces S(3,3).
      for (int v22 = 2; v22 <= 16; ++v22) {
        const auto at22 = board.candidate(2, 2, v22);
        if (!at22) continue;
        const auto at33 = board.forced(3, 3, 34 - s(1, 1) - s(2, 2) - s(4, 4));
        if (!at33) continue;
        // 6. S(2,3); the other diagonal forces S(3,2), columns 2 and 3 their bottoms, row 2
        //    S(2,4) and row 3 S(3,4).
        for (int v23 = 1; v23 <= 16; ++v23) {
          const auto at23 = board.candidate(2, 3, v23);
          if (!at23) continue;
          const auto at32 = board.forced(3, 2, 34 - s(1, 4) - s(2, 3) - s(4, 1));
          if (!at32) continue;
          const auto at42 = board.forced(4, 2, 34 - s(1, 2) - s(2, 2) - s(3, 2));
          if (!at42) continue;
          const auto at43 = board.forced(4, 3, 34 - s(1, 3) - s(2, 3) - s(3, 3));
          if (!at43) continue;
          const auto at24 = board.forced(2, 4, 34 - s(2, 1) - s(2, 2) - s(2, 3));
          if (!at24) continue;
          const int v34 = 34 - s(3, 1) - s(3, 2) - s(3, 3);
          if (!board.admits(v34)) continue;
          if (report(board.completed(3, 4, v34)) == Flow::stop) return Flow::stop;
        }
      }
    }
    return Flow::go_on;
  }

 private:
  Board<RangeTestedNumbers> board_{RangeTestedNumbers(2, 16)};
};

// The last steps of the and corner-column searches, the same in both once the corners,
// column 1 and row 1 stand.
template <class Sink>
Flow fill_inner_cells(Board<RangeTestedNumbers>& board, Sink& report) {
  const Board<RangeTestedNumbers>& s = board;
  // 4. S(2,2); the main diagonal forces S(3,3).
  for (int v22 = 2; v22 <= 15; ++v22) {
    const auto at22 = board.candidate(2, 2, v22);
    if (!at22) continue;
    const auto at33 = board.forced(3, 3, 34 - s(1, 1) - s(2, 2) - s(4, 4));
    if (!at33) continue;
    // 5. S(2,3); the other diagonal forces S(3,2), column 2 S(4,2), row 4 S(4,3), row 3 S(3,4)
    //    and row 2 S(2,4). Columns 3 and 4 follow from the corner rule and the rows.
    for (int v23 = 2; v23 <= 15; ++v23) {
      const auto at23 = board.candidate(2, 3, v23);
      if (!at23) continue;
      const auto at32 = board.forced(3, 2, 34 - s(1, 4) - s(2, 3) - s(4, 1));
      if (!at32) continue;
      const auto at42 = board.forced(4, 2, 34 - s(1, 2) - s(2, 2) - s(3, 2));
      if (!at42) continue;
      const auto at43 = board.forced(4, 3, 34 - s(4, 1) - s(4, 2) - s(4, 4));
      if (!at43) continue;
      const auto at34 = board.forced(3, 4, 34 - s(3, 1) - s(3, 2) - s(3, 3));
      if (!at34) continue;
      const int v24 = 34 - s(2, 1) - s(2, 2) - s(2, 3);
      if (!board.admits(v24)) continue;
      if (report(board.completed(2, 4, v24)) == Flow::stop) return Flow::stop;
    }
  }
  return Flow::go_on;
}

// The type: 1 and 16 at the two ends of a diagonal, here 16 top right and 1 bottom left.
// The reflection in that diagonal is removed by keeping the top-left corner below 9, hence
// below the bottom-right one.
class TypeA6Squares {
 public:
  // The cells placed by the outer steps, up to the first of row 1's middle cells.
  using Item = Square;
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  TypeA6Squares() {
    board_.fix(1, 4, 16);
    board_.fix(4, 1, 1);
  }

  std::vector<Square> items() const {
    Board board = board_;
    const Board<RangeTestedNumbers>& s = board;
    std::vector<Square> items;
    // 1. The top-left corner; the corner rule forces the bottom-right one.
    for (int v11 = 2; v11 <= 8; ++v11) {
      const auto at11 = board.candidate(1, 1, v11);
      if (!at11) continue;
      const auto at44 = board.forced(4, 4, 34 - s(1, 1) - s(1, 4) - s(4, 1));
      if (!at44) continue;
      items.push_back(board.placed());
    }
    return items;
  }

  template <class Sink>
  Flow run(const Square& item, Sink& report) {
    Board<RangeTestedNumbers>& board = board_;
    const Board<RangeTestedNumbers>& s = board;
    const auto outer = board.place_item(item);
    // 2. S(1,2); row 1 forces S(1,3).
    for (int v12 = 2; v12 <= 15; ++v12) {
      const auto at12 = board.candidate(1, 2, v12);
      if (!at12) continue;
      const auto at13 = board.forced(1, 3, 34 - s(1, 1) - s(1, 2) - s(1, 4));
      if (!at13) continue;
      // 3. S(2,1); column 1 forces S(3,1).
      for (int v21 = 2; v21 <= 15; ++v21) {
        const auto at21 = board.candidate(2, 1, v21);
        if (!at21) continue;
        const auto at31 = board.forced(3, 1, 34 - s(1, 1) - s(2, 1) - s(4, 1));
        if (!at31) continue;
        // 4. and 5.
        if (fill_inner_cells(board, report) == Flow::stop) return Flow::stop;
      }
    }
    return Flow::go_on;
  }

 private:
  Board<RangeTestedNumbers> board_{RangeTestedNumbers(2, 15)};
};

// 16 and 1 at the two ends of a side, here 16 top left and 1 bottom left. No rotation or
// reflection keeps both in place, so every such square is listed in this one orientation.
class CornerColumnSquares {
 public:
  // The cells placed by the outer steps, up to the first of row 1's middle cells.
  using Item = Square;
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  CornerColumnSquares() {
    board_.fix(1, 1, 16);
    board_.fix(4, 1, 1);
  }

  std::vector<Square> items() const {
    Board board = board_;
    const Board<RangeTestedNumbers>& s = board;
    std::vector<Square> items;
    // 1. S(2,1); column 1 forces S(3,1).
    for (int v21 = 2; v21 <= 15; ++v21) {
      const auto at21 = board.candidate(2, 1, v21);
      if (!at21) continue;
      const auto at31 = board.forced(3, 1, 34 - s(1, 1) - s(2, 1) - s(4, 1));
      if (!at31) continue;
      // 2. The top-right corner; the corner rule forces the bottom-right one.
      for (int v14 = 2; v14 <= 15; ++v14) {
        const auto at14 = board.candidate(1, 4, v14);
        if (!at14) continue;
        const auto at44 = board.forced(4, 4, 34 - s(1, 1) - s(1, 4) - s(4, 1));
        if (!at44) continue;
        items.push_back(board.placed());
      }
    }
    return items;
  }

  template <class Sink>
  Flow run(const Square& item, Sink& report) {
    Board<RangeTestedNumbers>& board = board_;
    const Board<RangeTestedNumbers>& s = board;
    const auto outer = board.place_item(item);
    // 3. S(1,2); row 1 forces S(1,3).
    for (int v12 = 2; v12 <= 15; ++v12) {
      const auto at12 = board.candidate(1, 2, v12);
      if (!at12) continue;
      const auto at13 = board.forced(1, 3, 34 - s(1, 1) - s(1, 2) - s(1, 4));
      if (!at13) continue;
      // 4. and 5.
      if (fill_inner_cells(board, report) == Flow::stop) return Flow::stop;
    }
    return Flow::go_on;
  }

 private:
  Board<RangeTestedNumbers> board_{RangeTestedNumbers(2, 15)};
};

}  // namespace sq4
