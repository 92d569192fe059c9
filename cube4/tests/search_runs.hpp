// The cube searches as their tests run them, with one visitor and one sink for all the tests:
// each search is compiled once for them (search_runs.cpp), not once in every test file.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "cube4/layers.hpp"
#include "cube4/pan_search.hpp"
#include "cube4/symmetric_pan_search.hpp"
#include "cube4/symmetric_search.hpp"
#include "frame/search/search.hpp"

namespace cube4::test_support {

// What is wrong with a cube, given the layers its search fixes: "" when nothing.
using Check = std::function<std::string(const Layers&)>;

// The cubes a visit met, and how many of them its check found at fault, with the first fault.
struct Tally {
  std::int64_t cubes = 0;
  std::int64_t faults = 0;
  std::string first_fault;
};

// Every cube below an item (a part of it, where given) added to `tally`, each checked with
// `check` when one is given.
frame::search::Flow visit(SymmetricSearch& search, const SymmetricSearch::Item& item, Tally& tally,
                          const Check& check = {}, const SymmetricSearch::Part& part = {});
frame::search::Flow visit(PanSearch& search, const PanSearch::Item& item, Tally& tally,
                          const Check& check = {}, const PanSearch::Part& part = {});
frame::search::Flow visit(SymmetricPanSearch& search, const SymmetricPanSearch::Item& item,
                          Tally& tally, const Check& check = {});

// The cubes below a symmetric item (a part of it, where given) as the programs count them, in
// bulk, without meeting each cube.
std::int64_t count(SymmetricSearch& search, const SymmetricSearch::Item& item,
                   const SymmetricSearch::Part& part = {});

// The sink of a work item run as the programs run it: keeps the count it is handed, and tells
// the run to stop once it has answered `go_on_answers` questions whether to.
struct ItemSink {
  int go_on_answers = std::numeric_limits<int>::max();
  mutable int asked = 0;
  int counts = 0;
  std::int64_t count = -1;
  frame::search::Flow operator()(const ValueCount& found) {
    ++counts;
    count = found.count;
    return frame::search::Flow::go_on;
  }
  bool stop_requested() const { return ++asked > go_on_answers; }
};

// The search's `run` of one work item into `sink`.
frame::search::Flow run_item(SymmetricSearch& search, const SymmetricSearch::Item& item,
                             ItemSink& sink);
frame::search::Flow run_item(PanSearch& search, const PanSearch::Item& item, ItemSink& sink);
frame::search::Flow run_item(SymmetricPanSearch& search, const SymmetricPanSearch::Item& item,
                             ItemSink& sink);

}  // namespace cube4::test_support
