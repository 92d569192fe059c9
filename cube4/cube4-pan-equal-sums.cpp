// cube4-pan-equal-sums: counts the pan-magic 4 x 4 x 4 magic cubes with 1 in (4,1,1) whose
// partner cells (two steps on in every direction) all sum to 65, one of each class of the 48
// rotations and reflections, with one count line for each number `m12` of (4,1,2).
#include <cstdint>

#include "cube4/count_lines.hpp"
#include "cube4/layers.hpp"
#include "cube4/pan_search.hpp"
#include "cube4/value_runs.hpp"
#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "frame/search/runner.hpp"

namespace cube4_pan_equal_sums {

namespace {

struct Texts {
  frame::Text warning;
  frame::Format<long long, int, int, int> count_line;
  frame::Format<long long, int, int> total_line;
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

constexpr Texts texts{
    .warning = "\n  ******    Waite  for  a  month ,  please   ******  \n",
    .count_line = "\n  count= %12lld     C=%3d    D=%3d     m12=%2d ",
    .total_line = "\n\n  Total ( 4 x 4 x 4  pan - magic  cubes ) = %11lld    C=%3d    D=%3d    \n",
    .seconds_line = "\n   %d seconds \n",
    .closing_prompt = "\n   Please  input  any  number  and  push  Enter key  \n",
};

constexpr int partner_sum = 65;

}  // namespace

void run_values(frame::Console& console, int first_m12, int last_m12) {
  console.start_clock();
  console.print_text(texts.warning);
  console.flush();
  cube4::CountLines lines(console, [&](std::int64_t count, int m12) {
    console.print(texts.count_line, static_cast<long long>(count), partner_sum, partner_sum, m12);
  });
  frame::search::run(cube4::PanSearch::equal_sums(first_m12, last_m12), lines, &console);
  console.print(texts.total_line, static_cast<long long>(lines.total()), partner_sum, partner_sum);
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

void run(frame::Console& console) {
  run_values(console, 2, 64);
}

// The run over m12 = `value` alone: for tests.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t value = cut.value();
  run_values(console, static_cast<int>(value), static_cast<int>(value));
}

}  // namespace cube4_pan_equal_sums
