/*
 * Each overload passes the item and sink to its search's own run and returns that Flow unchanged.
 */
#include "sq6/tests/search_runs.hpp"

namespace sq6::test_support {

Flow run_item(ATypeSearch& search, const Square& item, SquareList& sink) {
  return search.run(item, sink);
}

Flow run_item(DTypeSearch& search, const Square& item, SquareList& sink) {
  return search.run(item, sink);
}

}  // namespace sq6::test_support
