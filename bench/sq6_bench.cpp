// The 6 x 6 type searches, squares per second: the first squares of the A-type and D-type
// searches, on one thread and on every core. Only counted, nothing printed.
// `build/release/bench/sq6-bench --benchmark_filter=D` picks a search by name.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "frame/search/runner.hpp"
#include "sq6/a_type_search.hpp"
#include "sq6/d_type_search.hpp"

namespace {

using frame::search::Flow;

// Squares met up to `prefix`, on `workers` threads.
template <class Search>
void squares_per_second(benchmark::State& state, std::int64_t prefix, int workers) {
  std::int64_t squares = 0;
  for (auto _ : state) {
    std::int64_t met = 0;
    auto count = [&](const sq6::Square&) {
      ++met;
      return met == prefix ? Flow::stop : Flow::go_on;
    };
    frame::search::run(Search(), count, nullptr, workers);
    squares += met;
    state.counters["squares"] = static_cast<double>(met);
  }
  state.counters["squares_per_second"] =
      benchmark::Counter(static_cast<double>(squares), benchmark::Counter::kIsRate);
}

template <class Search>
void add(const std::string& name, std::int64_t prefix) {
  const int cores = frame::search::worker_count();
  for (const int workers : {1, cores}) {
    benchmark::RegisterBenchmark((name + "/threads:" + std::to_string(workers)).c_str(),
                                 squares_per_second<Search>, prefix, workers)
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::int64_t prefix = 1'000'000;
  add<sq6::ATypeSearch>("A/first_1M", prefix);
  add<sq6::DTypeSearch>("D/first_1M", prefix);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
