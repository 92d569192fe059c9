// The 5 x 5 searches from line sets, squares per second: a fixed prefix of the A, B and F type
// searches on one thread and on every core, and the whole pan-magic search on one thread (the
// squares that pass its value tests, of which it lists 144). Only counted, nothing printed.
// `build/release/bench/sq5-line-bench --benchmark_filter=F` picks searches by name.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/squares_per_second.hpp"
#include "frame/search/runner.hpp"
#include "sq5/pan.hpp"
#include "sq5/type_line_searches.hpp"

namespace {

void pan_line_search(benchmark::State& state) {
  std::int64_t squares = 0;
  for (auto _ : state) {
    std::int64_t passed = 0;
    sq5::pan_line_search([&](const sq5::Square&, bool) { ++passed; });
    squares += passed;
    state.counters["squares"] = static_cast<double>(passed);
  }
  state.counters["squares_per_second"] =
      benchmark::Counter(static_cast<double>(squares), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::int64_t prefix = 2'000'000;
  bench::add_search<sq5::TypeALineSearch>("A_lines/first_2M", prefix);
  bench::add_search<sq5::TypeBLineSearch>("B_lines/first_2M", prefix);
  bench::add_search<sq5::TypeFLineSearch>("F_lines/first_2M", prefix);
  benchmark::RegisterBenchmark("pan_lines/whole", pan_line_search)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
