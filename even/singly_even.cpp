#include "even/singly_even.hpp"

#include <cstdint>

#include "even/doubly_even.hpp"
#include "even/square_table.hpp"

namespace even {

namespace {

// N (N + d) / 2 as the construction computes it, without overflow for the largest orders.
int half_product(int n, int d) {
  return static_cast<int>(static_cast<std::int64_t>(n) * (n + d) / 2);
}

// One bottom row left to right, then the other right to left: the row of N mod 8 = 6 is N
// first, that of N mod 8 = 2 is N - 1 first.
void fill_bottom_rows(frame::Grid& table, int n, int first_number, int last_number) {
  const bool bottom_first = n % 8 == 6;
  int r = bottom_first ? n : n - 1;
  int c = 0;
  for (int k = first_number; k <= last_number; ++k) {
    ++c;
    if (c == n + 1) r += bottom_first ? -1 : 1;
    if (c <= n) {
      table(r, c) = k;
    } else {
      table(r, 2 * n + 1 - c) = k;
    }
  }
}

}  // namespace

frame::Grid singly_zigzag(int n) {
  frame::Grid table(n);
  if (n < 1) return table;
  const int h = n / 2;
  const int upper_half = half_product(n, -2);  // h numbers in each of rows 1..N - 2
  const int bottom_end = half_product(n, 2);   // then 2N numbers in the two bottom rows
  const bool form_6 = n % 8 == 6;
  const bool form_2 = n % 8 == 2;

  fill_zigzag_downwards(table, n, upper_half);
  if (form_6 || form_2) fill_bottom_rows(table, n, upper_half + 1, bottom_end);
  fill_zigzag_upwards(table, n, n - 2, bottom_end + 1, n * n);

  if (form_6) {
    exchange(table, n, 2, n, n - 1);
    exchange(table, 2, h, n, h);
    // These two move (N - 1, 2) to (2, N - 1), (2, N - 1) to (N - 1, N - 1) and
    // (N - 1, N - 1) to (N - 1, 2).
    exchange(table, 2, n - 1, n - 1, n - 1);
    exchange(table, 2, n - 1, n - 1, 2);
  } else if (form_2) {
    exchange(table, n - 1, 1, n - 1, n);
    exchange(table, 1, h + 1, n - 1, h + 1);
    // These two move (N, N) to (1, 1), (1, 1) to (N, 1) and (N, 1) to (N, N).
    exchange(table, n, 1, n, n);
    exchange(table, 1, 1, n, 1);
  }
  return table;
}

frame::Grid singly_bordered(int n) {
  frame::Grid table(n);
  if (n < 1) return table;
  const int complement_base = n * n + 1;

  // Top and bottom rows: N - 2 .. 1 on top, their complements below, and the right-hand cells.
  for (int c = 1; c <= n - 2; ++c) {
    table(1, c) = n - 1 - c;
    table(n, c) = complement_base - table(1, c);
  }
  table(1, n - 1) = 2 * n - 3;
  table(n, n - 1) = complement_base - table(1, n - 1);
  table(1, n) = n - 1;

  // Right and left columns: N .. 2N - 4 on the right, their complements on the left, then
  // 2N - 2 and the corners of the bottom row.
  for (int r = 2; r <= n - 2; ++r) {
    table(r, n) = n + r - 2;
    table(r, 1) = complement_base - table(r, n);
  }
  table(n - 1, n) = 2 * n - 2;
  table(n - 1, 1) = complement_base - table(n - 1, n);
  table(n, n) = n * n - n + 3;
  table(n, 1) = n * n - n + 2;

  // Exchanges across the border that bring its rows and columns to the magic constant.
  for (int c = 1; c <= n - 2; ++c) {
    if (c % 4 == 3 || c % 4 == 0) exchange(table, 1, c, n, c);
  }
  for (int r = 2; r <= n - 1; ++r) {
    if (r % 4 == 1 || r % 4 == 2) exchange(table, r, 1, r, n);
  }
  exchange(table, 1, n - 1, n, n - 1);

  // The inner square: natural order shifted past the border's small numbers, then the block
  // pattern of complements within it.
  fill_natural_order(table, n - 2, 1, 2 * n - 1);
  exchange_block_pattern(table, n - 2, 1);
  return table;
}

}  // namespace even
