// A small program on the search frame for the tests of runs that stop and go on: 400 items of
// about a millisecond each, item k finding k mod 5 squares (100 k + 1, 100 k + 2, ...), a line
// for every 7th square and the count at the end. On standard error, the items it searched.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "frame/console.hpp"
#include "frame/program.hpp"
#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"

namespace {

std::atomic<int> items_searched{0};

class SlowSearch {
 public:
  using Item = int;
  using Found = std::int64_t;

  std::vector<int> items() const {
    std::vector<int> all(400);
    for (int k = 0; k < 400; ++k) all[k] = k;
    return all;
  }

  template <class Sink>
  frame::search::Flow run(const int& item, Sink& sink) {
    ++items_searched;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (std::int64_t j = 1; j <= item % 5; ++j) {
      if (sink(100 * std::int64_t{item} + j) == frame::search::Flow::stop) {
        return frame::search::Flow::stop;
      }
    }
    return frame::search::Flow::go_on;
  }
};

void run(frame::Console& console) {
  console.print_text("slow search\n");
  auto sink = frame::search::counting_sink<std::int64_t>(
      console, 7, [](frame::Console& out, std::int64_t number, const std::int64_t& square) {
        out.print("%lld: %lld\n", static_cast<long long>(number), static_cast<long long>(square));
      });
  frame::search::run(SlowSearch(), sink, &console);
  console.print("count %lld\n", static_cast<long long>(sink.count()));
  std::fprintf(stderr, "searched %d items\n", items_searched.load());
}

}  // namespace

int main() {
  return frame::run_program("journal-probe", run);
}
