// The constructions of a magic square of order N = 4m + 2. Like the doubly even ones, they
// return their table with the square in rows and columns 1..N; other orders run the same steps
// and give a square that is not magic; an order below 1 gives the empty square.
#pragma once

#include "frame/grid.hpp"

namespace even {

// The zig-zag of the doubly even square over rows 1..N - 2, a pass of 2N numbers of its own
// over the two bottom rows, and four exchanges that mend the sums; the direction of the pass and
// the exchanges depend on N mod 8 (2 or 6; for other orders neither runs).
frame::Grid singly_zigzag(int n);

// A border of the numbers 1..2N - 2 and their complements around an inner square of order
// N - 2 = 4m, which holds 2N - 1 .. N*N - 2N + 2 by the block pattern of complements.
frame::Grid singly_bordered(int n);

}  // namespace even
