// Squares per second of a search, on one thread and on every core: the benchmarks of the long
// searches register theirs through `add_search`.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "frame/search/runner.hpp"

namespace bench {

// Squares met up to `prefix` (0: the whole search), on `workers` threads.
template <class Search>
void squares_per_second(benchmark::State& state, std::int64_t prefix, int workers) {
  std::int64_t squares = 0;
  for (auto _ : state) {
    std::int64_t met = 0;
    auto count = [&](const typename Search::Found&) {
      ++met;
      return met == prefix ? frame::search::Flow::stop : frame::search::Flow::go_on;
    };
    frame::search::run(Search(), count, nullptr, workers);
    squares += met;
    state.counters["squares"] = static_cast<double>(met);
  }
  state.counters["squares_per_second"] =
      benchmark::Counter(static_cast<double>(squares), benchmark::Counter::kIsRate);
}

// `name`/threads:1 and `name`/threads:<cores>, each run once.
template <class Search>
void add_search(const std::string& name, std::int64_t prefix) {
  const int cores = frame::search::worker_count();
  for (const int workers : {1, cores}) {
    benchmark::RegisterBenchmark((name + "/threads:" + std::to_string(workers)).c_str(),
                                 squares_per_second<Search>, prefix, workers)
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
  }
}

}  // namespace bench
