/*
 * Reads cubes back from printed text and checks their properties by direct summing. layers_in cuts
 * fixed-width fields into squares and cubes_of groups them; the checkers then take the target sum
 * from the cube's own size, not from the transcript. Each checker tests the shape first, directly
 * or through every_slice, so that indexing stays in bounds and a ragged cube gives false. An empty
 * cube passes the shape test and all checks, so a caller has to check the size itself.
 */
#include "cubes/tests/cube_checks.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace cubes::test_support {

namespace {

using frame::test_support::Square;

std::size_t order_of(const Cube& cube) {
  return cube.size();
}

bool is_cube_shape(const Cube& cube) {
  const std::size_t n = cube.size();
  return std::all_of(cube.begin(), cube.end(), [&](const Square& layer) {
    return layer.size() == n && std::all_of(layer.begin(), layer.end(),
                                            [&](const auto& row) { return row.size() == n; });
  });
}

long long constant_of(const Cube& cube) {
  return cube_magic_constant(static_cast<long long>(order_of(cube)));
}

// The slices of a cube in one of three directions: 0 the layers, 1 the rows through all layers,
// 2 the columns through all layers.
Square slice(const Cube& cube, int direction, std::size_t index) {
  const std::size_t n = order_of(cube);
  Square square(n, std::vector<long long>(n));
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = 0; b < n; ++b) {
      if (direction == 0) square[a][b] = cube[index][a][b];
      if (direction == 1) square[a][b] = cube[a][index][b];
      if (direction == 2) square[a][b] = cube[a][b][index];
    }
  }
  return square;
}

template <class SliceCheck>
bool every_slice(const Cube& cube, SliceCheck&& check) {
  // slice indexes without checking, so the shape has to be known before the first call.
  if (!is_cube_shape(cube)) return false;
  for (int direction = 0; direction < 3; ++direction) {
    for (std::size_t index = 0; index < order_of(cube); ++index) {
      if (!check(slice(cube, direction, index))) return false;
    }
  }
  return true;
}

}  // namespace

long long cube_magic_constant(long long order) {
  // The numbers 1 to N N N sum to N N N (N N N + 1) / 2, shared equally by N N parallel lines. The
  // halving is exact, since either N or N N N + 1 is even. Order 5 gives 5 * 126 / 2 = 315.
  return order * (order * order * order + 1) / 2;
}

std::vector<Square> layers_in(std::string_view transcript, std::string_view heading, int order,
                              int width, int offset) {
  std::vector<Square> layers;
  const auto field = static_cast<std::size_t>(width);
  std::size_t at = transcript.find(heading);
  while (at != std::string_view::npos) {
    // Moves to the end of the heading line, so whatever follows the heading there is not read as a
    // row.
    at = transcript.find('\n', at);
    Square layer;
    while (at != std::string_view::npos && static_cast<int>(layer.size()) < order) {
      const std::size_t end = transcript.find('\n', at + 1);
      // On a last line without a line end, `end` is npos and the length becomes huge; substr cuts
      // it at the end of the text, and the loop then stops.
      const std::string_view line = transcript.substr(at + 1, end - at - 1);
      at = end;
      // Empty lines do not count towards the order; a line of blanks does, and is parsed as a row.
      if (line.empty()) continue;
      std::vector<long long> row;
      for (int i = 0; i < order; ++i) {
        const std::size_t start =
            static_cast<std::size_t>(offset) + static_cast<std::size_t>(i) * field;
        // A line too short for all its fields leaves a short row, which the shape test of the
        // checkers later rejects.
        if (start + field > line.size()) break;
        // stoll skips the blanks that pad the field and throws if no number follows them.
        row.push_back(std::stoll(std::string(line.substr(start, field))));
      }
      layer.push_back(row);
    }
    layers.push_back(layer);
    // The search goes on from the end of the last row read, so heading text inside the rows just
    // read does not start another layer.
    at = at == std::string_view::npos ? at : transcript.find(heading, at);
  }
  return layers;
}

std::vector<Cube> cubes_of(const std::vector<Square>& layers, int order) {
  std::vector<Cube> cubes;
  // Layers left over at the end that do not fill a cube are dropped: 7 layers of order 3 give two
  // cubes. The order must be positive, or the loop would not advance.
  for (std::size_t first = 0; first + static_cast<std::size_t>(order) <= layers.size();
       first += static_cast<std::size_t>(order)) {
    cubes.emplace_back(layers.begin() + static_cast<std::ptrdiff_t>(first),
                       layers.begin() + static_cast<std::ptrdiff_t>(first) + order);
  }
  return cubes;
}

bool holds_each_number_once(const Cube& cube) {
  if (!is_cube_shape(cube)) return false;
  const auto n = static_cast<long long>(order_of(cube));
  std::vector<bool> seen(static_cast<std::size_t>(n * n * n + 1), false);
  for (const Square& layer : cube) {
    for (const auto& row : layer) {
      for (const long long v : row) {
        // The range is tested before the value serves as an index. N N N cells in 1..N N N without
        // a repeat must hold every number, so nothing needs checking afterwards.
        if (v < 1 || v > n * n * n || seen[static_cast<std::size_t>(v)]) return false;
        seen[static_cast<std::size_t>(v)] = true;
      }
    }
  }
  return true;
}

bool lines_at_constant(const Cube& cube) {
  if (!is_cube_shape(cube)) return false;
  const std::size_t n = order_of(cube);
  const long long constant = constant_of(cube);
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = 0; b < n; ++b) {
      long long row = 0;
      long long column = 0;
      long long pillar = 0;
      for (std::size_t k = 0; k < n; ++k) {
        // a and b change their meaning: layer and row for the row sum, layer and column for the
        // column sum, row and column for the pillar.
        row += cube[a][b][k];
        column += cube[a][k][b];
        pillar += cube[k][a][b];
      }
      if (row != constant || column != constant || pillar != constant) return false;
    }
  }
  return true;
}

bool space_diagonals_at_constant(const Cube& cube) {
  if (!is_cube_shape(cube)) return false;
  const std::size_t n = order_of(cube);
  std::array<long long, 4> sums{};
  for (std::size_t k = 0; k < n; ++k) {
    // The layer index only runs forwards, because a diagonal walked backwards has the same sum;
    // this leaves four directions instead of eight.
    const std::size_t back = n - 1 - k;
    sums[0] += cube[k][k][k];
    sums[1] += cube[k][k][back];
    sums[2] += cube[k][back][k];
    sums[3] += cube[k][back][back];
  }
  return std::all_of(sums.begin(), sums.end(), [&](long long s) { return s == constant_of(cube); });
}

bool broken_space_diagonals_at_constant(const Cube& cube) {
  if (!is_cube_shape(cube)) return false;
  const std::size_t n = order_of(cube);
  // Every broken diagonal meets layer 0 in exactly one cell, so starting from each cell there in
  // four directions reaches all of them.
  for (std::size_t row = 0; row < n; ++row) {
    for (std::size_t column = 0; column < n; ++column) {
      std::array<long long, 4> sums{};
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t down = (row + k) % n;
        // n is added before subtracting to keep the unsigned value from wrapping below zero: row
        // 1, k = 3, n = 5 gives 3.
        const std::size_t up = (row + n - k) % n;
        const std::size_t right = (column + k) % n;
        const std::size_t left = (column + n - k) % n;
        sums[0] += cube[k][down][right];
        sums[1] += cube[k][down][left];
        sums[2] += cube[k][up][right];
        sums[3] += cube[k][up][left];
      }
      for (const long long sum : sums) {
        if (sum != constant_of(cube)) return false;
      }
    }
  }
  return true;
}

bool slice_diagonals_at_constant(const Cube& cube) {
  const long long constant = constant_of(cube);
  return every_slice(cube, [&](const Square& square) {
    long long diagonal = 0;
    long long anti_diagonal = 0;
    for (std::size_t i = 0; i < square.size(); ++i) {
      diagonal += square[i][i];
      anti_diagonal += square[i][square.size() - 1 - i];
    }
    return diagonal == constant && anti_diagonal == constant;
  });
}

bool slices_panmagic(const Cube& cube) {
  const long long constant = constant_of(cube);
  return every_slice(cube, [&](const Square& square) {
    const std::size_t n = square.size();
    for (std::size_t shift = 0; shift < n; ++shift) {
      long long row = 0;
      long long column = 0;
      long long down = 0;
      long long up = 0;
      for (std::size_t i = 0; i < n; ++i) {
        row += square[shift][i];
        column += square[i][shift];
        down += square[i][(i + shift) % n];
        // For n = 5 and shift 1 the columns are 1, 0, 4, 3, 2. Shift n - 1 gives the unbroken
        // anti-diagonal, as shift 0 gives the main diagonal in `down`.
        up += square[i][(shift + n - i) % n];
      }
      if (row != constant || column != constant || down != constant || up != constant) {
        return false;
      }
    }
    return true;
  });
}

bool point_symmetric(const Cube& cube) {
  if (!is_cube_shape(cube)) return false;
  const std::size_t n = order_of(cube);
  const auto order = static_cast<long long>(n);
  const long long pair_sum = order * order * order + 1;
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = 0; b < n; ++b) {
      for (std::size_t c = 0; c < n; ++c) {
        // In an odd order the centre cell is its own partner and must hold half the pair sum, 365
        // for order 9.
        if (cube[a][b][c] + cube[n - 1 - a][n - 1 - b][n - 1 - c] != pair_sum) return false;
      }
    }
  }
  return true;
}

std::vector<Cube> symmetry_images(const Cube& cube) {
  std::vector<Cube> images;
  if (!is_cube_shape(cube)) return images;
  const std::size_t n = order_of(cube);
  // Must start in ascending order, since next_permutation stops after the last arrangement; 6 axis
  // orders times 8 flips give the 48 images, the first being the cube itself.
  std::array<std::size_t, 3> axes{0, 1, 2};
  do {
    for (int flips = 0; flips < 8; ++flips) {
      // The copy only supplies the shape; the mapping is one-to-one, so every cell is overwritten.
      Cube image = cube;
      for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = 0; b < n; ++b) {
          for (std::size_t c = 0; c < n; ++c) {
            const std::array<std::size_t, 3> from{a, b, c};
            std::array<std::size_t, 3> to{};
            for (std::size_t i = 0; i < 3; ++i) {
              const std::size_t v = from[axes[i]];
              // Bit i of flips mirrors axis i of the image: flips = 5 mirrors axes 0 and 2.
              to[i] = (flips >> i & 1) != 0 ? n - 1 - v : v;
            }
            image[to[0]][to[1]][to[2]] = cube[a][b][c];
          }
        }
      }
      images.push_back(image);
    }
  } while (std::next_permutation(axes.begin(), axes.end()));
  return images;
}

}  // namespace cubes::test_support
