// The four walks that place 1, 2, ..., N*N one after another, each number one fixed step from
// the previous one, with a collision move when the step lands on an occupied cell.
#pragma once

#include "frame/grid.hpp"

namespace odd {

using Walk = void (*)(frame::Grid&);

// Start (N, h), step one down and one right; on a collision, or when the step leaves past the
// bottom-right corner, the cell directly above the previous one, unwrapped.
void diagonal_walk(frame::Grid& grid);

// The same square, written as place-then-advance with every move wrapped.
void diagonal_walk_modular(frame::Grid& grid);

// Start directly below the centre, step one down and one right; on a collision the cell two
// rows below the previous one.
void below_centre_walk(frame::Grid& grid);

// Start (N, h), step two up and one left; on a collision the cell directly above the previous
// one.
void knight_walk(frame::Grid& grid);

}  // namespace odd
