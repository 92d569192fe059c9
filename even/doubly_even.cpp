#include "even/doubly_even.hpp"

#include "even/square_table.hpp"

namespace even {

namespace {

// Positions 2 and 3 of a 4 x 4 block (counted 1 to 4) are its middle ones, 1 and 4 its outer
// ones; a position is a row or column number of the square, taken mod 4.
bool is_middle_of_block(int position) {
  const int p = position % 4;
  return p == 2 || p == 3;
}

// The zig-zag turns into the next row where a half row ends.
bool starts_half_row(int c, int n) {
  const int h = n / 2;
  return c == h + 1 || c == n + 1 || c == 3 * h + 1;
}

}  // namespace

void fill_natural_order(frame::Grid& table, int n, int offset, int first_number) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) table(offset + i, offset + j) = first_number + n * (i - 1) + j - 1;
  }
}

void exchange_block_pattern(frame::Grid& table, int n, int offset) {
  // The pattern is symmetric under the mirror, so the upper half meets every pair once.
  for (int i = 1; i <= n / 2; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (is_middle_of_block(i) != is_middle_of_block(j)) {
        exchange(table, offset + i, offset + j, offset + n + 1 - i, offset + n + 1 - j);
      }
    }
  }
}

void fill_zigzag_downwards(frame::Grid& table, int n, int last_number) {
  int r = 1;
  int c = 0;
  for (int k = 1; k <= last_number; ++k) {
    ++c;
    if (starts_half_row(c, n)) ++r;
    if (c <= n) {
      table(r, c) = k;
    } else {
      table(r, 2 * n + 1 - c) = k;
    }
    if (c == 2 * n) {
      ++r;
      c = 0;
    }
  }
}

void fill_zigzag_upwards(frame::Grid& table, int n, int first_row, int first_number,
                         int last_number) {
  int r = first_row;
  int c = 0;
  for (int k = first_number; k <= last_number; ++k) {
    ++c;
    if (starts_half_row(c, n)) --r;
    if (c <= n) {
      table(r, n + 1 - c) = k;
    } else {
      table(r, c - n) = k;
    }
    if (c == 2 * n) {
      --r;
      c = 0;
    }
  }
}

frame::Grid block_complement(int n) {
  frame::Grid table(n);
  if (n < 1) return table;
  fill_natural_order(table, n, 0, 1);
  exchange_block_pattern(table, n, 0);
  return table;
}

frame::Grid quarter_complement(int n) {
  frame::Grid table(n);
  if (n < 1) return table;
  fill_natural_order(table, n, 0, 1);
  const int q = n / 4;
  // The upper half of the rows; each exchange complements a cell and its mirror cell.
  for (int r = 1; r <= n / 2; ++r) {
    for (int c = 1; c <= n; ++c) {
      const bool outer_row = r <= q;
      const bool outer_column = c <= q || c > 3 * q;
      if (outer_row != outer_column) exchange(table, r, c, n + 1 - r, n + 1 - c);
    }
  }
  return table;
}

frame::Grid zigzag(int n) {
  // For an order 4m + 3 (and order 1) the downward zig-zag ends one row below the square and
  // the upward one in row 0: the table keeps a spare row and column for what lands there.
  frame::Grid table(n + 1);
  if (n < 1) return table;
  const int half = n * n / 2;
  fill_zigzag_downwards(table, n, half);
  fill_zigzag_upwards(table, n, n, half + 1, n * n);
  exchange(table, n - 1, 2, n, 2);
  exchange(table, n - 1, n - 1, n, n - 1);
  return table;
}

frame::Grid auxiliary_square(int n) {
  frame::Grid a(n);
  if (n < 1) return a;
  const int h = n / 2;
  const auto fill_quarter = [&](int first, int last) {
    for (int r = first; r <= last; ++r) {
      for (int c = first; c <= last; ++c) a(r, c) = r % 2 == c % 2 ? r : n + 1 - r;
    }
  };
  fill_quarter(1, h);
  fill_quarter(h + 1, n);
  // Each empty cell takes the digit of its mirror image across the middle column.
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      if (a(r, c) == 0) a(r, c) = a(r, n + 1 - c);
    }
  }
  return a;
}

frame::Grid transposed(const frame::Grid& a, int n) {
  frame::Grid b(n);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) b(r, c) = a(c, r);
  }
  return b;
}

}  // namespace even
