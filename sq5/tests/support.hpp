// What the 5 x 5 tests share: squares written as rows and read back, the squares a search
// meets (serially, or below one work item) collected by one sink, and a sample of indices
// spread over a whole item list.
//
// The squares of the seven type searches are collected once, in support.cpp: the other test
// files call the same functions without compiling the searches again.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <ostream>
#include <vector>

#include "frame/search/search.hpp"
#include "frame/test_support.hpp"
#include "sq5/cell_search.hpp"
#include "sq5/square.hpp"
#include "sq5/type_line_searches.hpp"
#include "sq5/type_lists.hpp"

namespace sq5 {

// A square in failure messages, row by row.
void PrintTo(const Square& square, std::ostream* out);

}  // namespace sq5

namespace sq5::test_support {

// A square written row by row, as the programs print it.
using Rows = std::array<std::array<int, 5>, 5>;

Square square_of(const Rows& rows);

// The square as rows for the independent checkers, every number increased by `shift`.
frame::test_support::Square rows_of(const Square& square, int shift = 0);

// Every `step`-th index of a list of `size`, starting in the middle of the first stretch, and
// the last index, so that the sample reaches both ends of the list.
std::vector<std::size_t> spread(std::size_t size, std::size_t samples);

// The sink of every search in the tests: the squares in the order met, up to `limit`.
struct SquareList {
  std::size_t limit = std::numeric_limits<std::size_t>::max();
  std::vector<Square> squares;

  frame::search::Flow operator()(const Square& square) {
    squares.push_back(square);
    return squares.size() == limit ? frame::search::Flow::stop : frame::search::Flow::go_on;
  }
};

// The first `count` squares a search meets, serially.
template <class Search>
std::vector<Square> first_squares(std::size_t count) {
  SquareList list{count, {}};
  frame::search::run_serial(Search(), list);
  return list.squares;
}

// The squares a search meets below one of its items, in order.
template <class Search, class Item>
std::vector<Square> squares_below(Search search, const Item& item) {
  SquareList list;
  search.run(item, list);
  return list.squares;
}

extern template std::vector<Square> first_squares<CellSearch<type_a>>(std::size_t);
extern template std::vector<Square> first_squares<CellSearch<type_b>>(std::size_t);
extern template std::vector<Square> first_squares<CellSearch<type_c>>(std::size_t);
extern template std::vector<Square> first_squares<CellSearch<type_f>>(std::size_t);
extern template std::vector<Square> first_squares<TypeALineSearch>(std::size_t);
extern template std::vector<Square> first_squares<TypeBLineSearch>(std::size_t);
extern template std::vector<Square> first_squares<TypeFLineSearch>(std::size_t);
extern template std::vector<Square> squares_below(CellSearch<type_f>,
                                                  const CellSearch<type_f>::Item&);

}  // namespace sq5::test_support
