/*
 * Computes the digits of three auxiliary cubes row by row and prints them as adjacent blocks. The
 * walk over layers and rows, the headings and the line ends are left to print_layers, while the
 * row callback fills a single buffer that each row overwrites before it is printed.
 */
#include "cubes/side_by_side.hpp"

#include <span>

namespace cubes {

void print_digit_blocks(frame::Console& console, const DigitRows& digits, int columns) {
  for (std::size_t block = 0; block < digits.size(); ++block) {
    if (block > 0) print_block_gap(console);
    console.print_cells(
        std::span<const int>(digits[block]).first(static_cast<std::size_t>(columns)), 2);
  }
}

void print_block_gap(frame::Console& console) {
  console.print("     ");
}

void print_auxiliary_cubes(frame::Console& console, const AuxiliaryCubes& cubes) {
  console.print_text(cubes.title);
  console.print_text(cubes.column_header);
  const LayerLayout layout{.heading = cubes.layer_heading,
                           .layers = from_top(cubes.order),
                           .rows = from_top(cubes.order),
                           .row_start = "",
                           .layer_end = "\n"};
  DigitRows digits{};
  print_layers(console, layout, [&](int y, int z) {
    for (std::size_t block = 0; block < digits.size(); ++block) {
      for (int x = 1; x <= cubes.order; ++x) {
        // Coordinates count from 1 but the buffer from 0, so the order may be at most 7,
        // largest_auxiliary_order.
        digits[block][static_cast<std::size_t>(x - 1)] =
            generation_digit(cubes.coefficients[block], cubes.order, x, y, z);
      }
    }
    print_digit_blocks(console, digits, cubes.order);
  });
  console.closing_prompt(cubes.closing_prompt);
}

}  // namespace cubes
