// Whole runs of the enumeration programs, from the start of the clock to the closing prompt,
// with their output written to /dev/null: the search and the formatting of what it finds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "frame/console.hpp"

namespace sq4_all {
void run(frame::Console&);
}
namespace sq4_type_b {
void run(frame::Console&);
}
namespace sq5sym_all {
void run(frame::Console&);
}
namespace sq5sym_type_c {
void run(frame::Console&);
}
namespace cube_third_order_listing {
void run(frame::Console&);
}
namespace cube_eleventh_order_orthogonal_coefficients {
void run(frame::Console&);
}

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

template <void (*run)(frame::Console&)>
void whole_run(benchmark::State& state) {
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

BENCHMARK(whole_run<sq4_all::run>)->Name("sq4-all")->Unit(benchmark::kMillisecond);
BENCHMARK(whole_run<sq4_type_b::run>)->Name("sq4-type-b")->Unit(benchmark::kMillisecond);
BENCHMARK(whole_run<sq5sym_all::run>)->Name("sq5sym-all")->Unit(benchmark::kMillisecond);
BENCHMARK(whole_run<sq5sym_type_c::run>)->Name("sq5sym-type-c")->Unit(benchmark::kMillisecond);
BENCHMARK(whole_run<cube_third_order_listing::run>)
    ->Name("cube-third-order-listing")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(whole_run<cube_eleventh_order_orthogonal_coefficients::run>)
    ->Name("cube-eleventh-order-orthogonal-coefficients")
    ->Unit(benchmark::kMillisecond);

}  // namespace
