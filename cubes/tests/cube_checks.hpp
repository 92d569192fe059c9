// Small checkers for cubes read back from a transcript, independent of the constructions: each
// number once, the lines and diagonals at the magic constant, point symmetry, and the 48
// rotations and reflections. A cube is held in printing order, layer by layer, row by row; every
// property checked here holds or fails alike whichever way its axes run.
#pragma once

#include <string_view>
#include <vector>

#include "frame/test_support.hpp"

namespace cubes::test_support {

using Cube = std::vector<frame::test_support::Square>;  // [layer][row][column]

long long cube_magic_constant(long long order);

// Every layer printed in the transcript: the `order` non-empty lines after each line that holds
// `heading`, each read as `order` fields of `width` characters starting `offset` characters in.
std::vector<frame::test_support::Square> layers_in(std::string_view transcript,
                                                   std::string_view heading, int order, int width,
                                                   int offset = 0);

// Consecutive layers grouped into cubes of `order` layers each.
std::vector<Cube> cubes_of(const std::vector<frame::test_support::Square>& layers, int order);

bool holds_each_number_once(const Cube& cube);
// Every row, column and pillar.
bool lines_at_constant(const Cube& cube);
// The four diagonals through the centre, corner to corner.
bool space_diagonals_at_constant(const Cube& cube);
// All 4 N N space diagonals, continued cyclically across the faces (the four above among them).
bool broken_space_diagonals_at_constant(const Cube& cube);
// The two diagonals of every slice, in all three directions.
bool slice_diagonals_at_constant(const Cube& cube);
// Every slice, in all three directions, pan-magic: rows, columns and broken diagonals.
bool slices_panmagic(const Cube& cube);
// Every two cells placed point-symmetrically about the centre sum to N N N + 1.
bool point_symmetric(const Cube& cube);

// The 48 images of a cube under the rotations and reflections that keep it in place.
std::vector<Cube> symmetry_images(const Cube& cube);

}  // namespace cubes::test_support
