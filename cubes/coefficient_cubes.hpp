// Magic cubes composed from three auxiliary cubes given by generation coefficients: the number
// of a cell is d0 + N d1 + N N d2 + 1, each digit a linear form of the cell's coordinates taken
// modulo N and, in some cubes, passed through a digit table. One construction, seven members;
// the member that is a square composes two digits of the row and column alone.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "cubes/generation.hpp"
#include "cubes/layers.hpp"
#include "frame/console.hpp"

namespace cubes {

inline constexpr int largest_coefficient_order = 11;

struct CoefficientCube {
  frame::Text title;
  int order;
  int digit_count;  // three for a cube; two for the square, which has no layers
  std::array<Coefficients, 3> coefficients;   // of d0, d1, d2
  std::span<const int> digit_table;           // raw digit to the digit used; empty: none
  int width;                                  // field of every number
  std::optional<LayerHeading> layer_heading;  // none for the square
  bool timed;              // clock read after the title, seconds line after the last layer
  frame::Text after_cube;  // printed after the last row
  frame::Text closing_prompt;
};

// The number of cell (x, y, z); the square's numbers ignore z.
int cell_number(const CoefficientCube& member, int x, int y, int z);

// The whole run: title, layers N down to 1 with rows N down to 1, closing prompt.
void print_coefficient_cube(frame::Console& console, const CoefficientCube& member);

namespace members {

inline constexpr std::array<int, 8> eighth_order_digits{1, 3, 5, 7, 6, 4, 2, 0};
inline constexpr std::array<int, 9> ninth_order_digits{0, 2, 3, 7, 4, 1, 5, 6, 8};

inline constexpr CoefficientCube fifth_order_perfect{
    .title = " 5 次立体 完全 魔方陣\n",
    .order = 5,
    .digit_count = 3,
    .coefficients = {{{1, 1, 1}, {1, 1, 4}, {1, 4, 1}}},
    .digit_table = {},
    .width = 4,
    .layer_heading = LayerHeading("\n      第  %2d  面  \n\n"),
    .timed = false,
    .after_cube = "\n",
    .closing_prompt = "\n  Please  input  any  number  and  push  Enter key  \n",
};

inline constexpr CoefficientCube seventh_order_perfect{
    .title = " 7 次立体 完全 魔方陣\n",
    .order = 7,
    .digit_count = 3,
    .coefficients = {{{1, 1, 1}, {1, 2, 2}, {1, 2, 5}}},
    .digit_table = {},
    .width = 4,
    .layer_heading = LayerHeading("\n         第  %2d  面  \n\n"),
    .timed = false,
    .after_cube = "",
    .closing_prompt = "\n\n  Please  input  any  number  and  push  Enter key  \n",
};

inline constexpr CoefficientCube eighth_order{
    .title = " 8 次の立体魔方陣\n",
    .order = 8,
    .digit_count = 3,
    .coefficients = {{{1, 1, 1}, {1, 4, 4}, {4, 4, 1}}},
    .digit_table = eighth_order_digits,
    .width = 4,
    .layer_heading = LayerHeading("\n           第  %2d  面  \n\n"),
    .timed = false,
    .after_cube = "",
    .closing_prompt = "\n\n  Please  input  any  number  and  push  Enter key  \n",
};

inline constexpr CoefficientCube ninth_order_symmetric_super_perfect{
    .title = " 9 次 対称型 立体 超完全 魔方陣\n",
    .order = 9,
    .digit_count = 3,
    .coefficients = {{{1, 2, 5}, {2, 1, 5}, {2, 5, 1}}},
    .digit_table = ninth_order_digits,
    .width = 4,
    .layer_heading = LayerHeading("\n           第  %2d  面  \n\n"),
    .timed = true,
    .after_cube = "",
    .closing_prompt = "\n  Please  input  any  number  and  push  Enter key  \n",
};

inline constexpr CoefficientCube eleventh_order_super_perfect{
    .title = " 11次立体 超_完全 魔方陣\n",
    .order = 11,
    .digit_count = 3,
    .coefficients = {{{1, 2, 4}, {1, 2, 5}, {1, 3, 5}}},
    .digit_table = {},
    .width = 5,
    .layer_heading = LayerHeading("\n    第  %2d  面  \n\n"),
    .timed = false,
    .after_cube = "",
    .closing_prompt = "\n  Please  input  any  number  and  push  Enter key  \n",
};

inline constexpr CoefficientCube eleventh_order_super_perfect_symmetric{
    .title = " 11次立体 超_完全 魔方陣 (対称型) \n",
    .order = 11,
    .digit_count = 3,
    .coefficients = {{{1, 2, 7}, {2, 1, 7}, {2, 7, 1}}},
    .digit_table = {},
    .width = 5,
    .layer_heading = LayerHeading("\n    第  %2d  面  \n\n"),
    .timed = false,
    .after_cube = "",
    .closing_prompt = "\n\n  Please  input  any  number  and  push  Enter key  \n",
};

// The same construction in two dimensions: d0 = (x + 3y) mod 5, d1 = (3x + y) mod 5.
inline constexpr CoefficientCube fifth_order_perfect_symmetric_square{
    .title = "   5次 完全 魔方陣 (対称型)   \n\n",
    .order = 5,
    .digit_count = 2,
    .coefficients = {{{1, 3, 0}, {3, 1, 0}, {0, 0, 0}}},
    .digit_table = {},
    .width = 5,
    .layer_heading = std::nullopt,
    .timed = false,
    .after_cube = "",
    .closing_prompt = "\n\n  Please  input  any  number  and  push  Enter key  \n",
};

}  // namespace members

}  // namespace cubes
