/*
 * Computes each number from its coordinates at the moment its row is printed, so no cube is ever
 * stored. The printing routine walks the layers and rows from the top coordinate down, and each
 * row collects its numbers before sending them out together. A member without a layer heading
 * takes a single pass over its rows.
 */
#include "cubes/coefficient_cubes.hpp"

namespace cubes {

namespace {

// One printed row of numbers, columns 1 to N.
using NumberRow = std::array<int, largest_coefficient_order>;

void print_row(frame::Console& console, const CoefficientCube& member, int y, int z) {
  // The buffer has a fixed size, so the order must not exceed largest_coefficient_order.
  NumberRow row{};
  for (int x = 1; x <= member.order; ++x) {
    row[static_cast<std::size_t>(x - 1)] = cell_number(member, x, y, z);
  }
  console.print_cells(std::span<const int>(row).first(static_cast<std::size_t>(member.order)),
                      member.width);
}

}  // namespace

int cell_number(const CoefficientCube& member, int x, int y, int z) {
  int number = 0;
  int place = 1;  // N to the power of the digit's position
  // The lowest digit comes first: in fifth_order_perfect, cell (1, 1, 1) has digits 3, 1, 1 and
  // gives 3 + 5 + 25 + 1 = 34.
  for (int k = 0; k < member.digit_count; ++k) {
    int digit =
        generation_digit(member.coefficients[static_cast<std::size_t>(k)], member.order, x, y, z);
    // The raw digit is the index, so a table needs N entries, and they must be a permutation of
    // 0..N-1 to keep the numbers distinct.
    if (!member.digit_table.empty()) digit = member.digit_table[static_cast<std::size_t>(digit)];
    number += digit * place;
    place *= member.order;
  }
  return number + 1;
}

void print_coefficient_cube(frame::Console& console, const CoefficientCube& member) {
  console.print_text(member.title);
  if (member.timed) console.start_clock();
  if (member.layer_heading) {
    const LayerLayout layout{.heading = *member.layer_heading,
                             .layers = from_top(member.order),
                             .rows = from_top(member.order),
                             .row_start = "",
                             .layer_end = ""};
    print_layers(console, layout, [&](int y, int z) { print_row(console, member, y, z); });
  } else {
    for_each_coordinate(from_top(member.order), [&](int y) {
      // The square's z coefficients are 0, so any z would give the same row.
      print_row(console, member, y, 0);
      console.print("\n");
    });
  }
  console.print_text(member.after_cube);
  if (member.timed) console.print_seconds("\n %d seconds \n");
  console.closing_prompt(member.closing_prompt);
}

}  // namespace cubes
