// A small program on the search frame for the tests of runs that stop and go on: 400 items of
// about a millisecond each, item k finding k mod 5 squares (100 k + 1, 100 k + 2, ...), a line
// for every 7th square and the count at the end. On standard error, the items it searched.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "frame/console.hpp"
#include "frame/program.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"
#include "frame/search/tests/weekly_search.hpp"

namespace {

void run(frame::Console& console) {
  console.print_text("slow search\n");
  auto sink = frame::search::counting_sink<std::int64_t>(
      console, 7, [](frame::Console& out, std::int64_t number, const std::int64_t& square) {
        out.print("%lld: %lld\n", static_cast<long long>(number), static_cast<long long>(square));
      });
  frame::search::run(frame::search::testing::WeeklySearch(400, std::chrono::milliseconds(1)), sink,
                     &console);
  console.print("count %lld\n", static_cast<long long>(sink.count()));
  std::fprintf(stderr, "searched %d items\n", frame::search::testing::items_searched.load());
}

}  // namespace

int main() {
  return frame::run_program("journal-probe", run);
}
