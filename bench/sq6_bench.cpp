// The 6 x 6 type searches, squares per second: the first squares of the A-type and D-type
// searches, on one thread and on every core. Only counted, nothing printed.
// `build/release/bench/sq6-bench --benchmark_filter=D` picks a search by name.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/squares_per_second.hpp"
#include "frame/search/runner.hpp"
#include "sq6/a_type_search.hpp"
#include "sq6/d_type_search.hpp"

int main(int argc, char** argv) {
  constexpr std::int64_t prefix = 1'000'000;
  bench::add_search<sq6::ATypeSearch>("A/first_1M", prefix);
  bench::add_search<sq6::DTypeSearch>("D/first_1M", prefix);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
