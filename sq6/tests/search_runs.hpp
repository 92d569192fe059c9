// The two type searches as their tests run them, with one sink for all the tests: each search is
// compiled once for them (search_runs.cpp), not once in every test file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "sq6/a_type_search.hpp"
#include "sq6/d_type_search.hpp"
#include "sq6/square.hpp"

namespace sq6::test_support {

// The sink of the tests: keeps the squares it is handed, and tells the run to stop once it
// holds `limit` of them, or once it has answered `go_on_answers` questions whether to stop.
struct SquareList {
  std::size_t limit = std::numeric_limits<std::size_t>::max();
  int go_on_answers = std::numeric_limits<int>::max();
  mutable int asked = 0;
  std::vector<Square> squares;
  Flow operator()(const Square& square) {
    squares.push_back(square);
    return squares.size() == limit ? Flow::stop : Flow::go_on;
  }
  bool stop_requested() const { return ++asked > go_on_answers; }
};

// The search's `run` of one work item into `sink`.
Flow run_item(ATypeSearch& search, const Square& item, SquareList& sink);
Flow run_item(DTypeSearch& search, const Square& item, SquareList& sink);

// The first `count` squares of a search, in order: its items one after another, as a run on
// one thread takes them.
template <class Search>
std::vector<Square> first_squares(std::size_t count) {
  Search search;
  SquareList list;
  list.limit = count;
  auto stream = Search().item_stream();
  Square item;
  while (stream.next(item) && run_item(search, item, list) == Flow::go_on) {
  }
  return list.squares;
}

}  // namespace sq6::test_support
