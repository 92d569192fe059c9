// The 5 x 5 type searches, squares per second: a fixed prefix of the A, B and C searches and the
// whole F search, on one thread and on every core, and the F list run plainly, step by step,
// which the engine is measured against; and the two counts of all squares by centre on centre 1.
// Only counted, nothing printed.
// `build/release/bench/sq5-bench --benchmark_filter=F` picks searches by name.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/squares_per_second.hpp"
#include "frame/search/runner.hpp"
#include "sq5/cell_search.hpp"
#include "sq5/centre_search.hpp"
#include "sq5/reference/plain_steps.hpp"
#include "sq5/set_search.hpp"
#include "sq5/type_lists.hpp"

namespace {

using frame::search::Flow;

// A count by centre, squares per second: the tallies of its items added up, on `workers`
// threads.
template <class Search>
void tallied_squares_per_second(benchmark::State& state, Search search, int workers) {
  std::int64_t squares = 0;
  for (auto _ : state) {
    std::int64_t met = 0;
    auto add = [&](const typename Search::Found& tally) {
      met += tally.squares;
      return Flow::go_on;
    };
    frame::search::run(search, add, nullptr, workers);
    squares += met;
    state.counters["squares"] = static_cast<double>(met);
  }
  state.counters["squares_per_second"] =
      benchmark::Counter(static_cast<double>(squares), benchmark::Counter::kIsRate);
}

template <class Search>
void add_tallied(const std::string& name, const Search& search) {
  const int cores = frame::search::worker_count();
  for (const int workers : {1, cores}) {
    benchmark::RegisterBenchmark((name + "/threads:" + std::to_string(workers)).c_str(),
                                 tallied_squares_per_second<Search>, search, workers)
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::int64_t prefix = 5'000'000;
  bench::add_search<sq5::CellSearch<sq5::type_a>>("A/first_5M", prefix);
  bench::add_search<sq5::CellSearch<sq5::type_b>>("B/first_5M", prefix);
  bench::add_search<sq5::CellSearch<sq5::type_c>>("C/first_5M", prefix);
  bench::add_search<sq5::CellSearch<sq5::type_f>>("F/whole", 0);
  // The plain list is one work item: one thread.
  benchmark::RegisterBenchmark("F_plain/first_500k",
                               bench::squares_per_second<sq5::PlainSteps<sq5::type_f>>, 500'000, 1)
      ->Unit(benchmark::kSecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("F/first_500k",
                               bench::squares_per_second<sq5::CellSearch<sq5::type_f>>, 500'000, 1)
      ->Unit(benchmark::kSecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("F_plain/whole",
                               bench::squares_per_second<sq5::PlainSteps<sq5::type_f>>, 0, 1)
      ->Unit(benchmark::kSecond)
      ->Iterations(1);
  // All squares with centre 1 (the F-type squares), cell by cell and from line sets.
  add_tallied("AllByCentre/centre_1", sq5::CentreSearch(1, 1));
  add_tallied("AllByCentreSets/centre_1", sq5::sets::SetSearch(0, 0));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
