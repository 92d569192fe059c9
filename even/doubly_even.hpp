// The constructions of a magic square of order N = 4m, and the steps they share with the
// constructions of order 4m + 2: the natural-order fill, the block pattern of complements and
// the zig-zag fill of half rows.
//
// Every construction returns its table with the square in rows and columns 1..N. Orders that
// are not of the construction's form run the same steps and give a square that is not magic;
// an order below 1 gives the empty square, with no step run. N*N must fit in an int.
#pragma once

#include "frame/grid.hpp"

namespace even {

// Fills the square of order n whose top-left cell is (offset + 1, offset + 1) in natural
// order: its row i holds first_number + n (i - 1) .. first_number + n (i - 1) + n - 1.
void fill_natural_order(frame::Grid& table, int n, int offset, int first_number);

// In the upper half of the rows of that square, exchanges the off-diagonal cells of every
// 4 x 4 block with their mirror cells; in a square filled in natural order this replaces
// each of them and each of its mirror cells by its complement.
void exchange_block_pattern(frame::Grid& table, int n, int offset);

// The downward zig-zag from row 1: per 2N numbers, the left half of a row left to right, the
// right half of the next row left to right, the right half of the next row right to left, the
// left half of the next row right to left. Places 1..last_number.
void fill_zigzag_downwards(frame::Grid& table, int n, int last_number);

// The upward zig-zag from first_row, the downward one turned through half a turn: it starts at
// the right end of first_row and fills the cells the downward zig-zag left empty.
void fill_zigzag_upwards(frame::Grid& table, int n, int first_row, int first_number,
                         int last_number);

// Natural order, then the block pattern of complements.
frame::Grid block_complement(int n);

// Natural order, then complements in the outer quarters of the rows within the middle half of
// the columns, and in the middle half of the rows within the outer quarters of the columns.
frame::Grid quarter_complement(int n);

// The downward zig-zag of 1..N*N/2, the upward zig-zag of the rest from the bottom row, and two
// exchanges between the two bottom rows that mend the sums of columns 2 and N - 1.
frame::Grid zigzag(int n);

// The auxiliary square A of digits 1..N: in the upper-left and lower-right quarters the row
// number where row and column are both odd or both even, its complement digit N + 1 - r
// elsewhere; each quarter is then mirrored into the empty quarter beside it.
frame::Grid auxiliary_square(int n);

// B(r, c) = A(c, r).
frame::Grid transposed(const frame::Grid& a, int n);

// The number of the magic square at (r, c): N (A(r, c) - 1) + B(r, c).
inline int combined_number(const frame::Grid& a, const frame::Grid& b, int n, int r, int c) {
  return n * (a(r, c) - 1) + b(r, c);
}

}  // namespace even
