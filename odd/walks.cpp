#include "odd/walks.hpp"

namespace odd {

namespace {

int centre_index(int n) {
  return (n - 1) / 2 + 1;
}

// Wraps an index that left 1..N by at most N back into 1..N.
int wrap(int x, int n) {
  if (x > n) return x - n;
  if (x < 1) return x + n;
  return x;
}

}  // namespace

void diagonal_walk(frame::Grid& grid) {
  const int n = grid.order();
  if (n < 1) return;
  int r = n;
  int c = centre_index(n);
  grid(r, c) = 1;
  for (int k = 2; k <= n * n; ++k) {
    ++r;
    ++c;
    if (r > n && c <= n) r = 1;
    if (r <= n && c > n) c = 1;
    if (r > n && c > n) {  // past the bottom-right corner
      r -= 2;
      c -= 1;
    }
    if (grid(r, c) > 0) {  // collision, tested on the cell the corner move gave as well
      r -= 2;
      c -= 1;
    }
    grid(r, c) = k;
  }
}

void diagonal_walk_modular(frame::Grid& grid) {
  const int n = grid.order();
  if (n < 1) return;
  int r = n;
  int c = centre_index(n);
  for (int k = 1; k <= n * n; ++k) {
    if (grid(r, c) != 0) {
      r -= 2;
      if (r <= 0) r += n;
      c -= 1;
      if (c <= 0) c += n;
    }
    grid(r, c) = k;
    r = wrap(r + 1, n);
    c = wrap(c + 1, n);
  }
}

void below_centre_walk(frame::Grid& grid) {
  const int n = grid.order();
  if (n < 1) return;
  int r = wrap(centre_index(n) + 1, n);
  int c = centre_index(n);
  for (int k = 1; k <= n * n; ++k) {
    if (grid(r, c) != 0) {  // two rows below the previous cell, placed without a test
      r = wrap(r + 1, n);
      c = wrap(c - 1, n);
    }
    grid(r, c) = k;
    r = wrap(r + 1, n);
    c = wrap(c + 1, n);
  }
}

void knight_walk(frame::Grid& grid) {
  const int n = grid.order();
  if (n < 1) return;
  int r = n;
  int c = centre_index(n);
  for (int k = 1; k <= n * n; ++k) {
    if (grid(r, c) != 0) {  // directly above the previous cell, placed without a test
      r = wrap(r + 1, n);
      c = wrap(c + 1, n);
    }
    grid(r, c) = k;
    r = wrap(r - 2, n);
    c = wrap(c - 1, n);
  }
}

}  // namespace odd
