// Whole runs of the enumeration programs, from the start of the clock to the closing prompt,
// with their output written to /dev/null: the search and the formatting of what it finds.
// `--benchmark_filter=NAME` picks programs by name.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "frame/console.hpp"
#include "frame/program_table.hpp"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The programs whose whole run is a search or a listing, fast enough to repeat.
constexpr std::string_view benchmarked[] = {
    "sq4-all",
    "sq4-type-b",
    "sq5sym-all",
    "sq5sym-type-c",
    "cube-third-order-listing",
    "cube-eleventh-order-orthogonal-coefficients",
};

void whole_run(benchmark::State& state, void (*run)(frame::Console&)) {
  const std::unique_ptr<std::FILE, FileCloser> input(std::tmpfile());
  const std::unique_ptr<std::FILE, FileCloser> output(std::fopen("/dev/null", "w"));
  frame::SystemClock clock;
  for (auto _ : state) {
    std::rewind(input.get());
    frame::Console console(input.get(), output.get(), frame::Encoding::utf8, clock);
    run(console);
    console.flush();
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const frame::ProgramEntry& program : frame::program_table()) {
    for (const std::string_view name : benchmarked) {
      if (program.name != name) continue;
      benchmark::RegisterBenchmark(std::string(name).c_str(), whole_run, program.run)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
