// The side-by-side table of three auxiliary cubes (A), (B), (C): under each layer heading one
// text line per row, holding the digits of the row in each cube, the three blocks five spaces
// apart. The auxiliary cubes whose digits are linear forms of the coordinates are printed whole
// here; a program that adds a block of its own prints the blocks and then its own.
#pragma once

#include <array>

#include "cubes/generation.hpp"
#include "cubes/layers.hpp"
#include "frame/console.hpp"

namespace cubes {

inline constexpr int largest_auxiliary_order = 7;

// The digits of one row in each of the three cubes, by column from the first.
using DigitRows = std::array<std::array<int, largest_auxiliary_order>, 3>;

// Blocks (A), (B), (C) of the first `columns` digits, each digit in two characters.
void print_digit_blocks(frame::Console& console, const DigitRows& digits, int columns);

// The space between two blocks.
void print_block_gap(frame::Console& console);

struct AuxiliaryCubes {
  frame::Text title;
  frame::Text column_header;
  LayerHeading layer_heading;
  frame::Text closing_prompt;
  int order;
  std::array<Coefficients, 3> coefficients;  // of (A), (B), (C)
};

// Title and column header, layers N down to 1 with rows N down to 1, closing prompt.
void print_auxiliary_cubes(frame::Console& console, const AuxiliaryCubes& cubes);

}  // namespace cubes
