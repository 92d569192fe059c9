// A small program on the search frame for the tests of runs that stop and go on: 400 items of
// about a millisecond each, item k finding k mod 5 squares (100 k + 1, 100 k + 2, ...), a line
// for every 7th square and the count at the end; then a second search of 60 items without a
// pause, a line for every 3rd square. On standard error, the items it searched. Its journal
// takes a checkpoint after every item, so that a run killed at any moment has one to go on from.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "frame/console.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/journal.hpp"
#include "frame/search/runner.hpp"
#include "frame/search/search_program.hpp"
#include "frame/search/tests/weekly_search.hpp"

namespace {

// Each square's running number and the square, on a line.
void print_block(frame::Console& out, std::int64_t number, const std::int64_t& square) {
  out.print("%lld: %lld\n", static_cast<long long>(number), static_cast<long long>(square));
}

void run(frame::Console& console) {
  using frame::search::test_support::WeeklySearch;
  if (auto* journal = frame::search::Journal::of_process(console.program_name())) {
    journal->set_checkpoint_interval({});
  }
  console.print_text("slow search\n");
  auto sink = frame::search::counting_sink<std::int64_t>(console, 7, print_block);
  frame::search::run(WeeklySearch(400, std::chrono::milliseconds(1)), sink, &console);
  console.print("count %lld\n", static_cast<long long>(sink.count()));
  // A second search in the same run of the program.
  auto second = frame::search::counting_sink<std::int64_t>(console, 3, print_block);
  frame::search::run(WeeklySearch(60), second, &console);
  console.print("second count %lld\n", static_cast<long long>(second.count()));
  std::fprintf(stderr, "searched %d items\n", frame::search::test_support::items_searched.load());
}

}  // namespace

int main() {
  return frame::search::run_search_program("journal-probe", run);
}
