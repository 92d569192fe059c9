// The squares each search lists, collected in the order they are reported.
#pragma once

#include <vector>

#include "frame/test_support.hpp"
#include "sq4/searches.hpp"

namespace sq4::test_support {

using Listing = std::vector<Square>;

// Runs the search to its end through run_serial, with a sink that copies each reported square, so
// the listing keeps the search's own order.
template <frame::search::Search S>
Listing collected(const S& search) {
  Listing listing;
  auto collect = [&listing](const Square& square) {
    listing.push_back(square);
    // Flow::stop here would cut the listing short and break the expected totals, such as 880.
    return frame::search::Flow::go_on;
  };
  frame::search::run_serial(search, collect);
  return listing;
}

inline Listing all_listing() {
  return collected(AllSquares(RangeTestedNumbers(1, 16)));
}
// Differs from all_listing only in its number table, so the two can be compared square by square.
inline Listing all_margin_table_listing() {
  return collected(AllSquares(MarginNumbers()));
}
inline Listing type_a_listing() {
  return collected(TypeASquares());
}
inline Listing type_b_listing() {
  return collected(TypeBSquares());
}
inline Listing type_a6_listing() {
  return collected(TypeA6Squares());
}
inline Listing corner_column_listing() {
  return collected(CornerColumnSquares());
}

// The square as rows of numbers, for the shared checkers.
inline frame::test_support::Square rows_of(const Square& square) {
  frame::test_support::Square rows(4);
  for (int r = 1; r <= 4; ++r) {
    // Square counts rows and columns from 1, the vectors from 0: square(4, 1) lands in rows[3][0].
    for (int c = 1; c <= 4; ++c) rows[static_cast<std::size_t>(r - 1)].push_back(square(r, c));
  }
  return rows;
}

}  // namespace sq4::test_support
