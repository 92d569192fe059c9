// The coefficient triples a < b < c, c <= 10, from which auxiliary cubes of order 11 for
// super-perfect magic cubes are generated: none of a + b + c, a + b - c, a - b + c, a - b - c,
// a + b, a - b, b + c, b - c, c + a, c - a is a multiple of 11. In ascending order.
#pragma once

#include <array>

#include "cubes/generation.hpp"

namespace cubes {

inline constexpr std::array<Coefficients, 40> eleventh_order_triples{{
    {1, 2, 4},  {1, 2, 5},  {1, 2, 6},  {1, 2, 7},  {1, 3, 5},  {1, 3, 6},  {1, 4, 9}, {1, 5, 8},
    {1, 5, 9},  {1, 6, 8},  {1, 6, 9},  {1, 7, 9},  {2, 3, 4},  {2, 3, 7},  {2, 4, 8}, {2, 4, 10},
    {2, 5, 10}, {2, 6, 10}, {2, 7, 8},  {2, 7, 10}, {3, 4, 5},  {3, 4, 6},  {3, 4, 9}, {3, 5, 7},
    {3, 5, 10}, {3, 6, 7},  {3, 6, 10}, {3, 7, 9},  {4, 5, 8},  {4, 6, 8},  {4, 8, 9}, {4, 9, 10},
    {5, 7, 8},  {5, 8, 10}, {5, 9, 10}, {6, 7, 8},  {6, 8, 10}, {6, 9, 10}, {7, 8, 9}, {7, 9, 10},
}};

}  // namespace cubes
