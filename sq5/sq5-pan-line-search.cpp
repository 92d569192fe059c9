// sq5-pan-line-search: lists pan-magic 5 x 5 squares of 1..25 with 1 in the centre: rows 1 and 2
// are taken from the table of elements in all arrangements, rows 3 to 5 follow from them by the
// pan-magic row rule, and a square is listed when (1, 2) is smaller than the six cells (2, 1),
// (2, 5), (4, 1), (4, 5), (5, 1) and (5, 5). Prints the table first.
#include "frame/console.hpp"
#include "frame/format.hpp"
#include "sq5/line_sets.hpp"
#include "sq5/pan.hpp"

namespace sq5_pan_line_search {

namespace {

constexpr frame::Text table_heading = "**********  elements  ************\n";
constexpr frame::Format<int, int, int, int, int, int> table_row =
    "No. %5d      %3d %3d %3d %3d %3d\n";
constexpr frame::Format<int> table_count = "           総組数 　　n = %5d 組\n";
constexpr frame::Text table_end = "***********  elements  ************* \n";
constexpr frame::Text wait_line = "***　しばらく(61s)　お待ち下さい　*** \n";
constexpr frame::Text before_search = "\n";
constexpr frame::Format<int> number_line = "\n No. %4d \n\n";
constexpr frame::Format<int, int, int, int, int> row = "%5d%5d%5d%5d%5d\n";
constexpr frame::Text end_line = "\n *  5 x 5  pan _ magic  squares  * end *\n";
constexpr frame::Format<int> seconds_line = "   %d seconds \n";
constexpr frame::Text after_seconds = "\n";
constexpr frame::Text closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n";

}  // namespace

void run(frame::Console& console) {
  console.start_clock();
  console.print_text(table_heading);
  const auto& table = sq5::elements_without_one();
  int k = 0;
  for (const sq5::Element& element : table) {
    const auto& m = element.members;
    console.print(table_row, ++k, m[0], m[1], m[2], m[3], m[4]);
  }
  console.print(table_count, k);
  console.print_text(table_end);
  console.print_text(wait_line);
  console.print_text(before_search);
  int running_number = 0;
  sq5::pan_line_search([&](const sq5::Square& square, bool ordered) {
    if (!ordered) return;
    console.print(number_line, ++running_number);
    for (int r = 1; r <= 5; ++r) {
      console.print(row, square.at(r, 1), square.at(r, 2), square.at(r, 3), square.at(r, 4),
                    square.at(r, 5));
    }
  });
  console.print_text(end_line);
  console.print_seconds(seconds_line);
  console.print_text(after_seconds);
  console.closing_prompt(closing_prompt);
}

}  // namespace sq5_pan_line_search
