// cube4-symmetric-search: counts the symmetric 4 x 4 x 4 magic cubes (a number and its
// complement 65 less it in mirror cells), one of each class of the 48 rotations and reflections,
// by the number `m11` of corner (4,1,1), the smallest corner. Layers 4 and 3 are searched cell
// by cell; every 10,000th cube of an `m11` is announced, every `m11` gets its count line.
#include <cstdint>

#include "cube4/count_lines.hpp"
#include "cube4/layers.hpp"
#include "cube4/symmetric_search.hpp"
#include "cube4/value_runs.hpp"
#include "frame/console.hpp"
#include "frame/cut.hpp"
#include "frame/search/runner.hpp"

namespace cube4_symmetric_search {

namespace {

struct Texts {
  frame::Text title;
  frame::Format<long long, int> number_line;
  frame::Format<long long, int> count_line;
  frame::Format<long long> total_line;
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

constexpr Texts texts{
    .title = "\n  all  4 x 4 x 4  symmetric  magic  cubes  \n",
    .number_line = "\n No. %11lld    m11= %2d",
    .count_line = "\n count= %11lld    m11= %2d",
    .total_line = "\n\n Total= %11lld ",
    .seconds_line = "\n %d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace

void run_values(frame::Console& console, int first_m11, int last_m11,
                std::int64_t last_progress_line) {
  console.start_clock();
  console.print_text(texts.title);
  console.flush();
  cube4::CountLines lines(
      console,
      [&](std::int64_t count, int m11) {
        console.print(texts.count_line, static_cast<long long>(count), m11);
      },
      [&](std::int64_t n, int m11) {
        console.print(texts.number_line, static_cast<long long>(n), m11);
      },
      last_progress_line);
  frame::search::run(cube4::SymmetricSearch(first_m11, last_m11), lines, &console);
  console.print(texts.total_line, static_cast<long long>(lines.total()));
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

void run(frame::Console& console) {
  run_values(console, 1, 32);
}

// The run over m11 = 29, the largest value with cubes, ended right after the progress line of
// cube `last` (a multiple of 10,000): for tests.
void run_until(frame::Console& console, frame::Cut cut) {
  const std::int64_t last = cut.found();
  run_values(console, 29, 29, last);
}

}  // namespace cube4_symmetric_search
