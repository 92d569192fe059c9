// cube-sixth-order-perfect: prints three auxiliary cubes (A), (B), (C) of order 6 and, beside
// them, the perfect magic cube of order 6 composed from them as 9A + 3B + C + 1 (every row,
// column, pillar and broken space diagonal at 651), layer by layer from layer 0, then the seconds
// it took. (A) spreads the quarters of each layer over 0..7 and 8..14 by the residue of
// x + y + z; (B) and (C) are residues mod 3; in the 3 x 3 x 3 eighths of the cube whose index sum
// is odd, the composed numbers are replaced by their complements.
#include <array>
#include <span>

#include "cubes/side_by_side.hpp"

namespace cube_sixth_order_perfect {

namespace {

constexpr frame::Text title = "              6 次立体完全 補助方陣 \n\n";
constexpr frame::Text column_header =
    "    (A)               (B)             (C)               6次立体完全方陣 \n\n";
constexpr cubes::LayerHeading layer_heading = "  第 %2d 面  \n\n";
constexpr frame::Format<int> composed_field = "%3d ";
constexpr frame::Format<int> seconds_line = "\n %d seconds \n";
constexpr frame::Text closing_prompt = "\n  Please  input  any  number  and  push  Enter key  \n";

constexpr int order = 6;
constexpr int largest_number = order * order * order;

// Remainder mod 3 made non-negative.
constexpr int residue(int v) {
  const int remainder = v % 3;
  return remainder < 0 ? remainder + 3 : remainder;
}

// Coordinates x, y, z run 0..5.
constexpr int digit_a(int x, int y, int z) {
  const int quarter = x / 3 + 2 * (y / 3);  // 0..3, the 3 x 3 quarter of the layer
  const int s = z < 3 ? quarter : 3 - quarter;
  switch ((x + y + z) % 3) {
    case 0:
      return s;
    case 1:
      return s + 4;
    default:
      return 14 - 2 * s;
  }
}

constexpr int digit_b(int x, int y, int z) {
  return residue(y + z - x);
}

constexpr int digit_c(int x, int y, int z) {
  return residue(x + y - z);
}

// The number of the cell from its three digits: complemented in the 3 x 3 x 3 eighths whose
// index sum is odd.
constexpr int composed_number(const cubes::DigitRows& digits, int x, int y, int z) {
  const auto column = static_cast<std::size_t>(x);
  const int n = 9 * digits[0][column] + 3 * digits[1][column] + digits[2][column] + 1;
  const int eighth = x / 3 + y / 3 + z / 3;
  return eighth % 2 == 0 ? n : largest_number + 1 - n;
}

// The digits of the row being printed, kept until its composed numbers are printed.
struct Perfect {
  cubes::DigitRows digits{};

  void print_row(frame::Console& console, int y, int z) {
    for (int x = 0; x < order; ++x) {
      const auto column = static_cast<std::size_t>(x);
      digits[0][column] = digit_a(x, y, z);
      digits[1][column] = digit_b(x, y, z);
      digits[2][column] = digit_c(x, y, z);
    }
    cubes::print_digit_blocks(console, digits, order);
    cubes::print_block_gap(console);
    for (int x = 0; x < order; ++x) console.print(composed_field, composed_number(digits, x, y, z));
  }
};

}  // namespace

void run(frame::Console& console) {
  console.print_text(title);
  console.print_text(column_header);
  console.start_clock();
  const cubes::LayerLayout layout{.heading = layer_heading,
                                  .layers = {0, order - 1},
                                  .rows = {0, order - 1},
                                  .row_start = "",
                                  .layer_end = "\n"};
  Perfect perfect;
  cubes::print_layers(console, layout, [&](int y, int z) { perfect.print_row(console, y, z); });
  console.print_seconds(seconds_line);
  console.closing_prompt(closing_prompt);
}

}  // namespace cube_sixth_order_perfect
