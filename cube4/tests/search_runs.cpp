/*
 * Runs the cube searches below one item for the tests, in two ways. The visit and count functions
 * walk the item's subtree with a visitor of their own, which adds to the caller's tally or keeps a
 * total, while run_item hands the item to the search's own run and lets the sink take the count. A
 * tally is added to and not reset, so several visits can share one.
 */
#include "cube4/tests/search_runs.hpp"

namespace cube4::test_support {

namespace {

struct Visitor {
  Tally& tally;
  const Check& check;
  template <class Search>
  void operator()(const Search& search) {
    ++tally.cubes;
    // An empty std::function throws when called, so a visit without a check only counts.
    if (!check) return;
    const std::string fault = check(search.layers());
    if (fault.empty()) return;
    // Tests the count before the increment, so later faults raise the number but keep the first
    // text.
    if (tally.faults++ == 0) tally.first_fault = fault;
  }
};

}  // namespace

frame::search::Flow visit(SymmetricSearch& search, const SymmetricSearch::Item& item, Tally& tally,
                          const Check& check, const SymmetricSearch::Part& part) {
  Visitor visitor{tally, check};
  return search.visit_subtree(item, visitor, part);
}

std::int64_t count(SymmetricSearch& search, const SymmetricSearch::Item& item,
                   const SymmetricSearch::Part& part) {
  CubeCounter counter;
  search.visit_subtree(item, counter, part);
  return counter.count;
}

frame::search::Flow visit(PanSearch& search, const PanSearch::Item& item, Tally& tally,
                          const Check& check, const PanSearch::Part& part) {
  Visitor visitor{tally, check};
  return search.visit_subtree(item, visitor, part);
}

frame::search::Flow visit(SymmetricPanSearch& search, const SymmetricPanSearch::Item& item,
                          Tally& tally, const Check& check) {
  Visitor visitor{tally, check};
  return search.visit_subtree(item, visitor);
}

frame::search::Flow run_item(SymmetricSearch& search, const SymmetricSearch::Item& item,
                             ItemSink& sink) {
  return search.run(item, sink);
}

frame::search::Flow run_item(PanSearch& search, const PanSearch::Item& item, ItemSink& sink) {
  return search.run(item, sink);
}

frame::search::Flow run_item(SymmetricPanSearch& search, const SymmetricPanSearch::Item& item,
                             ItemSink& sink) {
  return search.run(item, sink);
}

}  // namespace cube4::test_support
