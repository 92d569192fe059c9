// sq6-element-set-partitions: lists the element sets of order 6 (six numbers with the sum 111
// and the sum of squares 2701), then every partition of 1..36 into six of them, each as the
// rows of a 6 x 6 table under the count of squares found so far, and below each partition the
// column partitions and diagonals that would make it a square.
#include <cstddef>
#include <vector>

#include "frame/console.hpp"
#include "sq6/element_sets.hpp"

namespace sq6_element_set_partitions {

namespace {

struct Texts {
  frame::Text title;
  frame::Text notice;
  frame::Format<int> set_entry;  // takes the set's number
  frame::Format<int> set_number;
  frame::Format<int> listed_seconds_line;
  frame::Format<int> count_line;
  frame::Format<int> table_number;
  frame::Format<int> seconds_line;
  frame::Text closing_prompt;
};

constexpr Texts texts{
    .title = "**********  6 x 6   all  element  sets  **********\n",
    .notice = "\n  しばらく(44 秒)　お待ちください　\n",
    .set_entry = "no.= %5d      ",
    .set_number = "%3d",
    .listed_seconds_line = "\n\n    %d seconds \n\n",
    .count_line = " no.  %9d \n",
    .table_number = " %3d ",
    .seconds_line = "\n\n    %d seconds \n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
};

void print_partition(frame::Console& console, int square_count, const sq6::SetTable& rows) {
  console.print(texts.count_line, square_count);
  for (const sq6::ElementSet& row : rows) {
    for (const int v : row.numbers) console.print(texts.table_number, v);
    console.print_text("\n");
  }
  console.print_text("\n");
}

}  // namespace

void run(frame::Console& console) {
  console.start_clock();
  console.print_text(texts.title);
  console.print_text(texts.notice);
  const std::vector<sq6::ElementSet> table = sq6::element_sets();
  for (std::size_t n = 0; n < table.size(); ++n) {
    console.print(texts.set_entry, static_cast<int>(n + 1));
    for (const int v : table[n].numbers) console.print(texts.set_number, v);
    console.print_text("\n");
  }
  console.print_seconds(texts.listed_seconds_line);
  int square_count = 0;
  sq6::partition_search(
      table, [&](const sq6::SetTable& rows) { print_partition(console, square_count, rows); },
      [&](const sq6::SetTable& rows, const sq6::Square&) {
        ++square_count;
        print_partition(console, square_count, rows);
      });
  console.print_seconds(texts.seconds_line);
  console.closing_prompt(texts.closing_prompt);
}

}  // namespace sq6_element_set_partitions
