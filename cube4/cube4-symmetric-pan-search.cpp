// cube4-symmetric-pan-search: counts the 4 x 4 x 4 magic cubes that are symmetric (complements
// in mirror cells) and pan-magic (partner cells two steps on in every direction sum to C or
// D = 130 - C by parity), for C = 33 to 64, searching layer 4 only; prints the count and the
// seconds so far for each C that has cubes, then the total.
#include <cstdint>

#include "cube4/count_lines.hpp"
#include "cube4/layers.hpp"
#include "cube4/symmetric_pan_search.hpp"
#include "cube4/value_runs.hpp"
#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "frame/search/runner.hpp"

namespace cube4_symmetric_pan_search {

namespace {

struct Texts {
  frame::Text title;
  frame::Format<long long, int, int, int> count_line;
  frame::Format<long long> total_line;
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

constexpr Texts texts{
    .title = "\n  4 x 4 x 4  symmetric  pan _ magic  cubes \n",
    .count_line = "\n  symmetric  pan _   %6lld      C= %3d   D= %3d   ( %6d  seconds ) \n",
    .total_line = "\n\n  total = %7lld   \n\n",
    .seconds_line = "\n %d seconds \n",
    .closing_prompt = "\n  Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run_values(frame::Console& console, int first_c, int last_c) {
  console.start_clock();
  console.print_text(texts.title);
  console.flush();
  // A value without cubes prints no line.
  cube4::CountLines lines(console, [&](std::int64_t count, int c) {
    if (count == 0) return;
    console.print(texts.count_line, static_cast<long long>(count), c, 130 - c,
                  static_cast<int>(console.elapsed_seconds()));
  });
  frame::search::run(cube4::SymmetricPanSearch(first_c, last_c), lines, &console);
  console.print(texts.total_line, static_cast<long long>(lines.total()));
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

void run(frame::Console& console) {
  run_values(console, 33, 64);
}

// The run over c = `value` alone: for tests.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t value = cut.value();
  run_values(console, static_cast<int>(value), static_cast<int>(value));
}

}  // namespace cube4_symmetric_pan_search
