// cube4-pan-unequal-sums: counts the pan-magic 4 x 4 x 4 magic cubes with 1 in (4,1,1) whose
// partner cells (two steps on in every direction) sum to C in the cells of 1's parity class and
// to D = 130 - C in the others, for C = 33 to 64, one of each class of the 48 rotations and
// reflections, with one count line for each C.
#include <cstdint>

#include "cube4/count_lines.hpp"
#include "cube4/layers.hpp"
#include "cube4/pan_search.hpp"
#include "cube4/value_runs.hpp"
#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "frame/search/runner.hpp"

namespace cube4_pan_unequal_sums {

namespace {

struct Texts {
  frame::Text warning;
  frame::Format<long long, int, int, int> count_line;
  frame::Format<long long> total_line;
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

constexpr Texts texts{
    .warning = "\n  *****   Waite  for  half  a  day , please   ***** \n",
    .count_line = "\n  count= %11lld      C=%3d    D=%3d    m11=%2d ",
    .total_line = "\n\n  Total ( 4 x 4 x 4  pan - magic  cubes ) = %9lld   \n",
    .seconds_line = "\n   %d seconds \n",
    .closing_prompt = "\n   Please  input  any  number  and  push  Enter key  \n",
};

// The number of (4,1,1), shown in every count line.
constexpr int m11 = 1;

}  // namespace

void run_values(frame::Console& console, int first_c, int last_c) {
  console.start_clock();
  console.print_text(texts.warning);
  console.flush();
  cube4::CountLines lines(console, [&](std::int64_t count, int c) {
    console.print(texts.count_line, static_cast<long long>(count), c, 130 - c, m11);
  });
  frame::search::run(cube4::PanSearch::unequal_sums(first_c, last_c), lines, &console);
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

}  // namespace cube4_pan_unequal_sums
