// The 4 x 4 x 4 cube searches on fixed subtrees, cubes per second of CPU: the filtered levels of
// the programs against the plain levels, one thread each, with the same count as the proof that
// both met the same cubes; and the programs' searches on every core over a few outer values.
// `build/release/bench/cube4-bench --benchmark_filter=symmetric` picks searches by name.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cube4/pan_search.hpp"
#include "cube4/reference/plain_searches.hpp"
#include "cube4/symmetric_pan_search.hpp"
#include "cube4/symmetric_search.hpp"
#include "frame/search/runner.hpp"

namespace {

struct SymmetricSubtree {
  int m11, s2, s3;
};
// Below S1, S2, S3.
const std::vector<SymmetricSubtree> symmetric_subtrees = {{29, 33, 8}, {29, 32, 4}, {28, 34, 13}};

// Below C and (4,1,2) = m12, every (4,1,3).
struct PanSubtree {
  int c, m12;
};
const std::vector<PanSubtree> pan_subtrees = {{65, 55}, {65, 56}, {49, 56}, {33, 56}};

void report(benchmark::State& state, std::int64_t cubes) {
  state.counters["cubes"] = static_cast<double>(cubes);
  state.counters["cubes_per_second"] =
      benchmark::Counter(static_cast<double>(cubes), benchmark::Counter::kIsRate);
}

void symmetric_filtered(benchmark::State& state) {
  std::int64_t cubes = 0;
  for (auto _ : state) {
    cube4::SymmetricSearch search;
    cube4::CubeCounter counter;
    for (const auto& t : symmetric_subtrees)
      search.visit_subtree({t.m11, t.s2, t.s3, false}, counter);
    cubes = counter.count;
  }
  report(state, cubes);
}

void symmetric_plain(benchmark::State& state) {
  std::int64_t cubes = 0;
  for (auto _ : state) {
    cube4::plain::SymmetricLevels plain;
    cubes = 0;
    for (const auto& t : symmetric_subtrees) cubes += plain.count(t.m11, t.s2, t.s3);
  }
  report(state, cubes);
}

void pan_filtered(benchmark::State& state) {
  std::int64_t cubes = 0;
  for (auto _ : state) {
    auto search = cube4::PanSearch::equal_sums();
    cube4::CubeCounter counter;
    for (const auto& t : pan_subtrees) {
      for (int a13 = 2; a13 < t.c; ++a13)
        search.visit_subtree({0, t.c, t.m12, a13, false}, counter);
    }
    cubes = counter.count;
  }
  report(state, cubes);
}

void pan_plain(benchmark::State& state) {
  std::int64_t cubes = 0;
  for (auto _ : state) {
    cube4::plain::PanLevels plain;
    cubes = 0;
    for (const auto& t : pan_subtrees) {
      for (int a13 = 2; a13 < t.c; ++a13) cubes += plain.count(t.c, t.m12, a13);
    }
  }
  report(state, cubes);
}

// A program's search over a range of outer values through the runner, on `workers` threads. The
// search is made afresh for each run, as a program makes it: its copies share what it counted.
template <class Make>
void whole_values(benchmark::State& state, Make make, int workers) {
  std::int64_t cubes = 0;
  for (auto _ : state) {
    cubes = 0;
    auto add = [&](const cube4::ValueCount& found) {
      cubes += found.count;
      return frame::search::Flow::go_on;
    };
    frame::search::run(make(), add, nullptr, workers);
  }
  report(state, cubes);
}

template <class Make>
void add_whole(const std::string& name, const Make& make) {
  const int cores = frame::search::worker_count();
  for (const int workers : {1, cores}) {
    benchmark::RegisterBenchmark((name + "/threads:" + std::to_string(workers)).c_str(),
                                 whole_values<Make>, make, workers)
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  using Measure = void (*)(benchmark::State&);
  const std::pair<const char*, Measure> one_thread[] = {{"symmetric/filtered", symmetric_filtered},
                                                        {"symmetric/plain", symmetric_plain},
                                                        {"pan/filtered", pan_filtered},
                                                        {"pan/plain", pan_plain}};
  for (const auto& [name, measure] : one_thread) {
    benchmark::RegisterBenchmark(name, measure)->Unit(benchmark::kSecond)->Iterations(1);
  }
  add_whole("symmetric/m11_28_to_32", [] { return cube4::SymmetricSearch(28, 32); });
  add_whole("pan_equal/m12_54_to_64", [] { return cube4::PanSearch::equal_sums(54, 64); });
  add_whole("symmetric_pan/C_33", [] { return cube4::SymmetricPanSearch(33, 33); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
